// snatchkin-verify as the score server will run it: one process, many files,
// one line each, and an exit status. Damaged and hostile files are refused
// in one line each, without a crash.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "services/runs/run_format.h"
#include "services/runs/run_reader.h"
#include "shell/headless_run.h"
#include "tests/read_file.h"
#include "tests/runs/short_game.h"
#include "tests/temp_path.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status = -1;
    std::string output;
};

Outcome RunCommand(std::string command, const std::string& arguments) {
    Outcome outcome;
    command.append(" ").append(arguments).append(" 2>&1");
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return outcome;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        outcome.output.append(buffer, got);
    const int status = ::pclose(pipe);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

Outcome Verify(const std::string& arguments) { return RunCommand(SNATCHKIN_VERIFY, arguments); }

void Write(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

using testing_support::ReadFile;

// A header the verifier takes, over a body that inflates without end.
std::string Bomb() {
    std::string zeros(40u << 20, '\0');
    uLongf size = compressBound(zeros.size());
    std::string packed(size, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(zeros.data()),
              zeros.size(), 9);
    packed.resize(size);
    return services::runs::PlainHeader() + packed;
}

TEST(Verifier, ProvesAGameAndRefusesEachBadFileInOneLine) {
    const fs::path folder = testing_support::TempPathForThisTest("verify");
    fs::create_directories(folder);
    shell::HeadlessRun run;
    run.seed = 3;
    run.script =
        "at 0 tap Enter\nat 10 tap Enter\nafter 5 tap Enter\nidle tap Space\n"
        "after 20 press Right\nafter 100 release Right\nafter 10 tap Escape\nafter 5 tap Y\n";
    run.frameLimit = 2000;
    run.draw = false;
    run.runPath = (folder / "good.skrun").string();
    ASSERT_EQ(shell::RunHeadless(run).ExitCode(), 0);
    const std::string good = ReadFile(run.runPath);

    std::string flipped = good, otherVersion = good;
    flipped[good.size() * 2 / 3] ^= 0x04;
    otherVersion[services::runs::kMagic.size()] = 9;
    const std::pair<const char*, std::string> bad[] = {
        {"truncated", good.substr(0, good.size() / 2)},
        {"flipped", flipped},
        {"oversized", services::runs::PlainHeader() + std::string(17u << 20, 'x')},
        {"bomb", Bomb()},
        {"version", otherVersion},
        {"text", "# snatchkin-headless --seed 7\n"},
    };
    std::string arguments;
    for (const auto& [name, bytes] : bad) {
        Write(folder / name, bytes);
        arguments += " " + (folder / name).string();
    }
    const Outcome refused = Verify(arguments);
    EXPECT_EQ(refused.status, 1) << refused.output;
    std::istringstream lines(refused.output);
    std::string line;
    for (const auto& [name, bytes] : bad) {
        ASSERT_TRUE(std::getline(lines, line)) << refused.output;
        EXPECT_TRUE(line.starts_with((folder / name).string() + ": REFUSED ")) << line;
    }
    EXPECT_FALSE(std::getline(lines, line)) << "one line a file: " << refused.output;

    const Outcome proved = Verify(run.runPath);
    EXPECT_EQ(proved.status, 0) << proved.output;
    EXPECT_TRUE(proved.output.starts_with(run.runPath + ": OK score=0 level=1 frames=")) << proved.output;
    EXPECT_EQ(Verify("--max-frames x " + run.runPath).status, 2);
    EXPECT_EQ(Verify("").status, 2);
    fs::remove_all(folder);
}

TEST(Verifier, InfoTellsWhatAGameHoldsAndOfADamagedFileOnlyItsRefusal) {
    const fs::path folder = testing_support::TempPathForThisTest("verify_info");
    fs::create_directories(folder);
    const std::string goodPath = (folder / "good.skrun").string();
    ASSERT_EQ(testing_support::KeepShortGame(goodPath), 0);
    std::string damaged = ReadFile(goodPath);
    damaged[damaged.size() / 2] ^= 0x10;
    Write(folder / "damaged.skrun", damaged);

    const fs::path damagedPath = folder / "damaged.skrun";
    const Outcome told = Verify("--info " + goodPath + " " + damagedPath.string());
    EXPECT_EQ(told.status, 1) << told.output;
    // A paragraph a file, its verdict last.
    const std::size_t split = told.output.find("\n\n");
    ASSERT_NE(split, std::string::npos) << told.output;
    const std::string good = "\n" + told.output.substr(0, split + 1);
    for (const char* key :
         {"game version:", "played at:", "player:", "difficulty:", "sound:", "music:", "keys:", "length:",
          "score:", "level reached:", "end:", "lives lost:", "level 1:"})
        EXPECT_NE(good.find(std::string("\n") + key + " "), std::string::npos) << key << " in" << good;
    const std::string verdict = good.substr(good.rfind('\n', good.size() - 2) + 1);
    EXPECT_TRUE(verdict.starts_with(goodPath + ": OK score=0 level=1 frames=")) << "last: " << good;
    const std::string refused = told.output.substr(split + 2);
    EXPECT_TRUE(refused.starts_with(damagedPath.string() + ": REFUSED ")) << refused;
    EXPECT_EQ(std::count(refused.begin(), refused.end(), '\n'), 2) << "its refusal alone: " << refused;
    fs::remove_all(folder);
}

// Deflated whole behind the plain header: a body as a hostile client makes one.
std::string FileOfBody(const std::string& body) {
    uLongf size = compressBound(body.size());
    std::string packed(size, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(body.data()),
              body.size(), 6);
    packed.resize(size);
    return services::runs::PlainHeader() + packed;
}

struct Measured {
    std::string output;
    double cpuSeconds = 0;  // a loaded machine stretches the wall clock, not this
    long peakKb = 0;        // resident
};

// The verifier on one file, with its time and peak resident memory.
Measured VerifyMeasured(const fs::path& file) {
    int out[2];
    if (::pipe(out) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        ::execl(SNATCHKIN_VERIFY, SNATCHKIN_VERIFY, file.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(out[1]);
    Measured measured;
    char buffer[4096];
    for (ssize_t got; (got = ::read(out[0], buffer, sizeof buffer)) > 0;) measured.output.append(buffer, got);
    ::close(out[0]);
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    measured.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                          static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    measured.peakKb = usage.ru_maxrss;
    return measured;
}

// Two hostile files: 8 million pointer moves at frame step 0 (32 MB of input
// from 32 KB), and 860 000 frames of 16 presses each, all read before its
// claim of 100 frames refuses it.
void WriteHostileFiles(const fs::path& folder, const services::runs::Run& game) {
    const std::string header = services::runs::EncodeHeader(game.header);
    std::string bomb = header;
    for (int i = 0; i < 8 << 20; ++i) bomb += std::string("\x01\x00\x01\x02", 4);
    Write(folder / "bomb.skrun", FileOfBody(bomb));
    std::string late = header;
    for (int frame = 0; frame < 860000; ++frame) {
        late += {'\x01', frame == 0 ? '\0' : '\x01', '\x10'};
        for (int i = 0; i < 16; ++i) late += {'\0', static_cast<char>(37 + i % 4)};
    }
    services::runs::RunResult claim = *game.result;
    claim.frames = 100;
    late += services::runs::EncodeResult(claim);
    Write(folder / "late.skrun", FileOfBody(late));
}

// What a file may cost the server, proved or refused: a hostile file is
// refused within a second of CPU time, and none takes the verifier past 64 MB. (The
// files are made first and let go of: a child's peak counts from the size
// of the process it was forked from.)
TEST(Verifier, StaysSmallOnAnyFileAndRefusesAHostileOneWithinASecond) {
    const fs::path folder = testing_support::TempPathForThisTest("verify_cost");
    fs::create_directories(folder);
    const fs::path kept = fs::path(SNATCHKIN_SOURCE_DIR) / "tests/replays/game.skrun";
    const services::runs::Decoded game = services::runs::DecodeRun(ReadFile(kept), 1 << 30);
    ASSERT_EQ(game.problem, services::runs::Decoded::Problem::None);
    WriteHostileFiles(folder, game.run);
    ASSERT_LT(fs::file_size(folder / "bomb.skrun"), 64u << 10);
    ASSERT_LT(fs::file_size(folder / "late.skrun"), 1u << 20);

    for (const char* name : {"bomb.skrun", "late.skrun"}) {
        const Measured refused = VerifyMeasured(folder / name);
        EXPECT_NE(refused.output.find(": REFUSED damaged: "), std::string::npos)
            << name << ": " << refused.output;
        EXPECT_LT(refused.cpuSeconds, 1.0) << name;
        EXPECT_LT(refused.peakKb, 64 << 10) << name;
    }
    const Measured proved = VerifyMeasured(kept);
    EXPECT_NE(proved.output.find(": OK score="), std::string::npos) << proved.output;
    EXPECT_LT(proved.peakKb, 64 << 10);
    fs::remove_all(folder);
}

// The server runs it on every score: it must not bring the window, sound card
// or network libraries onto the server.
TEST(Verifier, LoadsNoWindowSoundOrNetworkLibrary) {
    const Outcome loaded = RunCommand("ldd", SNATCHKIN_VERIFY);
    ASSERT_EQ(loaded.status, 0) << loaded.output;
    for (const char* library : {"libSDL2", "libX11", "libcurl"})
        EXPECT_EQ(loaded.output.find(library), std::string::npos) << library << " in\n" << loaded.output;
}

}  // namespace
