// The run file's encoding: what is written reads back, a game cut off
// leaves a readable prefix, and damage is told from a cut-off game.
#include "services/runs/run_format.h"

#include <gtest/gtest.h>

#include "services/runs/run_writer.h"

namespace {

using namespace services::runs;
using services::runs::Run;

Run SampleRun(int groups) {
    Run run;
    run.header.gameVersion = "1.1";
    run.header.playedAt = 1797195451;
    run.header.playerName = "tester";
    run.header.fingerprint.fill(7);
    run.header.start.randomState = 123456789;
    run.header.start.tuneIndex = 3;
    run.header.start.personalBest = -5;  // signed values survive
    run.header.start.keysHeld = {32};
    run.header.start.keysDown = {32, 164};
    run.header.start.keyHits = {{{39, 2}}};
    for (int i = 0; i < groups; ++i) {
        InputGroup group{
            i % 5 == 4, i * 7, {{InputEvent::Kind::Press, static_cast<std::uint8_t>(37 + i % 4)}}};
        if (i % 3 == 0) group.events.push_back({InputEvent::Kind::Release, 40});
        if (i % 11 == 0) group.events.push_back({InputEvent::Kind::Pointer, 0});
        run.input.push_back(group);
    }
    run.result = RunResult{17750, 5, 3, 185124, EndReason::Quit, {}};
    run.result->endHash.fill(9);
    return run;
}

void ExpectSameRun(const Run& a, const Run& b) {
    EXPECT_EQ(a.header.gameVersion, b.header.gameVersion);
    EXPECT_EQ(a.header.playedAt, b.header.playedAt);
    EXPECT_EQ(a.header.playerName, b.header.playerName);
    EXPECT_EQ(a.header.fingerprint, b.header.fingerprint);
    for (const StartField& field : kStartFields)
        EXPECT_EQ(a.header.start.*field.value, b.header.start.*field.value) << field.name;
    EXPECT_EQ(a.header.start.keysHeld, b.header.start.keysHeld);
    EXPECT_EQ(a.header.start.keysDown, b.header.start.keysDown);
    EXPECT_EQ(a.header.start.keyHits, b.header.start.keyHits);
    EXPECT_EQ(a.input, b.input);
    EXPECT_EQ(a.result, b.result);
}

TEST(RunFormat, WhatIsWrittenReadsBack) {
    const services::runs::Run run = SampleRun(2000);
    Decoded decoded = DecodeRun(EncodeRun(run), 1 << 30);
    ASSERT_EQ(decoded.problem, Decoded::Problem::None) << decoded.reason;
    ExpectSameRun(decoded.run, run);
}

// A crash leaves the file as it was at the last flush: the header and the
// input up to there read back, with no result.
TEST(RunFormat, AGameCutOffLeavesItsInputUpToTheLastFlush) {
    services::runs::Run run = SampleRun(400);  // frames 0 to 2793: flushed at 602, 1204, ...
    std::string file;
    RunWriter writer([&](std::string_view bytes) {
        file += bytes;
        return true;
    });
    writer.Begin(run.header);
    std::size_t flushedGroups = 0;
    for (const InputGroup& group : run.input) {
        const std::size_t before = file.size();
        writer.Add(group);
        if (file.size() != before) flushedGroups = &group - run.input.data() + 1;
    }
    ASSERT_GT(flushedGroups, 0u);
    Decoded decoded = DecodeRun(file, 1 << 30);  // the stream never ended
    ASSERT_EQ(decoded.problem, Decoded::Problem::None) << decoded.reason;
    EXPECT_FALSE(decoded.run.result);
    ASSERT_GE(decoded.run.input.size(), flushedGroups);
    EXPECT_TRUE(std::equal(run.input.begin(), run.input.begin() + flushedGroups, decoded.run.input.begin()));
}

TEST(RunFormat, RefusesWhatIsNoWholeRun) {
    const std::string good = EncodeRun(SampleRun(50));
    std::string otherVersion = good;
    otherVersion[kMagic.size()] = 2;
    std::string trailing = good + "x";
    std::string flipped = good;
    flipped[good.size() / 2] ^= 0x10;
    struct Case {
        const char* what;
        std::string bytes;
        Decoded::Problem problem;
    };
    const Case cases[] = {
        {"text", "Score=17750\n", Decoded::Problem::NotARun},
        {"empty", "", Decoded::Problem::NotARun},
        {"other version", otherVersion, Decoded::Problem::OtherFormat},
        {"bytes after the end", trailing, Decoded::Problem::Damaged},
        {"a flipped bit", flipped, Decoded::Problem::Damaged},
    };
    for (const Case& c : cases) {
        Decoded decoded = DecodeRun(c.bytes, 1 << 30);
        EXPECT_EQ(decoded.problem, c.problem) << c.what << ": " << decoded.reason;
        EXPECT_EQ(decoded.reason.find('\n'), std::string::npos) << c.what;
    }
    Decoded tooLong = DecodeRun(good, 1000);  // claims 185124 frames
    EXPECT_EQ(tooLong.problem, Decoded::Problem::TooLong) << tooLong.reason;
}

}  // namespace
