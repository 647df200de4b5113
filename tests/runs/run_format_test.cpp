// The run file's encoding: what is written reads back, a game cut off
// leaves a readable prefix, and damage is told from a cut-off game.
#include "services/runs/run_format.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include "services/runs/run_reader.h"
#include "services/runs/run_writer.h"

namespace {

using namespace services::runs;
using services::runs::Run;

// Group i is at frame i * 7 and presses key 37 + i % 4. Every third group also releases key 40,
// and every eleventh group adds a pointer move. inWait is set when i % 5 == 4. For example, group
// 0 is frame 0 with a press of 37, a release of 40 and a pointer move, and group 4 is frame 28
// with inWait set.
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
    // The fourth value is the claimed frame count, 185124, which the TooLong case below relies on.
    run.result = RunResult{17750, 5, 3, 185124, EndReason::Quit, {}};
    run.result->endHash.fill(9);
    return run;
}

// The start fields are compared through the member pointers in kStartFields, each failure naming
// its field. The key lists are compared separately.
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
    // A limit of 2^30 frames is far above the 185124 frames claimed, so the limit does not reject
    // the run.
    Decoded decoded = DecodeRun(EncodeRun(run), 1 << 30);
    ASSERT_EQ(decoded.problem, Decoded::Problem::None) << decoded.reason;
    ExpectSameRun(decoded.run, run);
}

// A crash leaves the file as it was at the last flush: the header and the
// input up to there read back, with no result.
TEST(RunFormat, AGameCutOffLeavesItsInputUpToTheLastFlush) {
    // Groups run from frame 0 to 399 * 7 = 2793.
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
        // A write during Add means every group up to and including this one has reached the file.
        // The group's index comes from its address in run.input.
        if (file.size() != before) flushedGroups = &group - run.input.data() + 1;
    }
    ASSERT_GT(flushedGroups, 0u);
    // No end is written, so the reader must accept the unfinished stream and report no result.
    Decoded decoded = DecodeRun(file, 1 << 30);  // the stream never ended
    ASSERT_EQ(decoded.problem, Decoded::Problem::None) << decoded.reason;
    EXPECT_FALSE(decoded.run.result);
    // Groups beyond the last flush may also read back, so only the flushed prefix is compared.
    ASSERT_GE(decoded.run.input.size(), flushedGroups);
    EXPECT_TRUE(std::equal(run.input.begin(), run.input.begin() + flushedGroups, decoded.run.input.begin()));
}

// Each case expects a given problem and a one-line reason. The byte right after kMagic is
// overwritten with 2 to fake another format version, and one bit in the middle is flipped.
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
    // A limit of 1000 frames is below the 185124 frames the file claims.
    Decoded tooLong = DecodeRun(good, 1000);  // claims 185124 frames
    EXPECT_EQ(tooLong.problem, Decoded::Problem::TooLong) << tooLong.reason;
}

// A run file of these records, its body deflated whole.
std::string FileOf(const std::vector<InputGroup>& groups, std::int64_t frames, std::size_t copies = 1) {
    Run sample = SampleRun(0);
    std::string body = EncodeHeader(sample.header), once;
    std::int64_t previous = 0;
    for (const InputGroup& group : groups) {
        once += EncodeGroup(group, previous);
        previous = group.frame;
    }
    for (std::size_t i = 0; i < copies; ++i) body += once;
    sample.result->frames = frames;
    body += EncodeResult(*sample.result);
    uLongf size = compressBound(body.size());
    std::string packed(size, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(body.data()),
              body.size(), 6);
    packed.resize(size);
    return PlainHeader() + packed;
}

// Event codes wrap at 200 so that they fit in a uint8_t.
InputGroup Group(std::int64_t frame, std::size_t events, InputEvent::Kind kind = InputEvent::Kind::Press,
                 bool inWait = false) {
    InputGroup group{inWait, frame, {}};
    for (std::size_t i = 0; i < events; ++i)
        group.events.push_back({kind, static_cast<std::uint8_t>(i % 200)});
    return group;
}

// Nothing a game writes comes near these; a file past one is refused as the
// reader gets there, having held no more than one group of its input.
TEST(RunFormat, RefusesAFileCutShortOfItsChecksumOrPastTheLimitsOfAnyGame) {
    // In tooMuch, 40 * 26400 = 1056000 is above 2^20 + 16 * 40 = 1049216. By frame 38 the count is
    // 39 * 26400 = 1029600, below 2^20 + 16 * 39 = 1049200. So the file is refused exactly at
    // frame 39.
    const std::string good = EncodeRun(SampleRun(50));
    const InputEvent::Kind pointer = InputEvent::Kind::Pointer;
    std::vector<InputGroup> tooMuch;  // by frame 39, 40 * 26400 > 2^20 + 16 * 40
    for (int frame = 0; frame < 40; ++frame) tooMuch.push_back(Group(frame, 26400));
    struct Case {
        const char* what;
        std::string bytes;
        Decoded::Problem problem;
        std::string reason;
    };
    const Case cases[] = {
        {"one byte cut off", good.substr(0, good.size() - 1), Decoded::Problem::Damaged,
         "damaged: the run ends without its checksum"},
        {"four bytes cut off", good.substr(0, good.size() - 4), Decoded::Problem::Damaged,
         "damaged: the run ends without its checksum"},
        {"the pointer moved 2^20 times and once more at one frame",
         FileOf({Group(0, 1, pointer)}, 100, (1u << 20) + 1), Decoded::Problem::Damaged,
         "damaged: more input at frame 0 than any game records"},
        {"a group of 65537 events", FileOf({Group(0, 65537)}, 100), Decoded::Problem::Damaged,
         "damaged: input record at body byte"},
        {"65537 presses at one frame", FileOf({Group(7, 40000), Group(7, 25537)}, 100),
         Decoded::Problem::Damaged, "damaged: more input at frame 7 than a game takes"},
        {"more input than its frames", FileOf(tooMuch, 100), Decoded::Problem::Damaged,
         "damaged: more input by frame 39 than any game records"},
        {"a frame step past the limit", FileOf({Group(1000001, 1)}, 100), Decoded::Problem::TooLong,
         "input past the limit of 1000000 frames"},
        {"no frames", FileOf({}, 0), Decoded::Problem::Damaged, "damaged: claims 0 frames"},
        {"frames below none", FileOf({}, -5), Decoded::Problem::Damaged, "damaged: claims -5 frames"},
        {"input after the claimed end", FileOf({Group(101, 1)}, 100), Decoded::Problem::Damaged,
         "damaged: input at frame 101, after the claimed end"},
    };
    for (const Case& c : cases) {
        const Decoded decoded = DecodeRun(c.bytes, 1000000);
        EXPECT_EQ(decoded.problem, c.problem) << c.what << ": " << decoded.reason;
        // Only the start of each reason is compared, so reasons may carry details after it, such
        // as a byte position.
        EXPECT_TRUE(decoded.reason.starts_with(c.reason)) << c.what << ": " << decoded.reason;
    }
    // At the limits themselves a file still reads.
    const Decoded atLimits = DecodeRun(FileOf({Group(0, 1, pointer)}, 100, 1u << 20), 1000000);
    EXPECT_EQ(atLimits.problem, Decoded::Problem::None) << atLimits.reason;
}

// The deliveries recorded in a pause all wait for the frame of play after it:
// they come as one group, and the pointer's moves in a row as one move.
TEST(RunFormat, TheGroupsOfOneFrameComeAsTheGameTakesThem) {
    using Kind = InputEvent::Kind;
    // The first three groups are at frame 5 and none is inWait, so they join into one group in
    // order. The run of three pointer moves among them becomes one move. The inWait group stays
    // separate and its two moves become one. The later group at frame 5 is not joined across the
    // inWait group.
    const std::vector<InputGroup> recorded = {
        {false, 5, {{Kind::Press, 80}, {Kind::Pointer, 0}}},
        {false, 5, {{Kind::Pointer, 0}}},
        {false, 5, {{Kind::Pointer, 0}, {Kind::Release, 39}, {Kind::Pointer, 0}}},
        {true, 5, {{Kind::Pointer, 0}, {Kind::Pointer, 0}}},
        {false, 5, {{Kind::Pointer, 0}}},
        {false, 6, {{Kind::Release, 80}}},
    };
    const std::vector<InputGroup> taken = {
        {false, 5, {{Kind::Press, 80}, {Kind::Pointer, 0}, {Kind::Release, 39}, {Kind::Pointer, 0}}},
        {true, 5, {{Kind::Pointer, 0}}},
        {false, 5, {{Kind::Pointer, 0}}},
        {false, 6, {{Kind::Release, 80}}},
    };
    const Decoded decoded = DecodeRun(FileOf(recorded, 100), 1000);
    ASSERT_EQ(decoded.problem, Decoded::Problem::None) << decoded.reason;
    EXPECT_EQ(decoded.run.input, taken);
}

}  // namespace
