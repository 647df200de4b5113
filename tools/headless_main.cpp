// snatchkin-headless: runs the game without a window on a virtual clock with
// scripted input, writes chosen frames as PNG and the state dump at the end.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/input_script.h"
#include "platform/platform.h"
#include "platform/screen.h"
#include "services/runs/run_format.h"
#include "services/runs/run_reader.h"
#include "services/sound_state.h"
#include "shell/headless_run.h"
#include "shell/run_replay.h"
#include "tools/video/progress.h"
#include "tools/video/video_writer.h"

namespace {

constexpr const char* kUsage =
    "usage: snatchkin-headless [options]\n"
    "  --seed N          ClockMs at start-up, and so the random seed (default 1)\n"
    "  --script FILE     input script (default: none)\n"
    "  --frames N        stop after N frames (default 36000)\n"
    "  --dir DIR         working directory of the game (default: the current one)\n"
    "  --capture LIST    frames to write as PNG, e.g. 0,10,20-25 (0 is the first)\n"
    "  --capture-dir DIR where the PNG files go (default: the current directory)\n"
    "  --dump FILE       where the state dump goes (default: standard output)\n"
    "  --run FILE        keep the game played as a run (.skrun) in FILE\n"
    "  --no-draw         draw nothing: the same play and dump, at the cost of the\n"
    "                    logic alone (no frames to capture)\n"
    "  --no-sound        mix no sound, only time it: the same play and dump\n"
    "  --replay RUN      play a kept game (.skrun) instead of the program, from its\n"
    "                    first frame (0) to its end, for --capture, --video, --dump\n"
    "  --video FILE      also write the run as a video with its sound (MP4, H.264\n"
    "                    and AAC, through the ffmpeg program)\n"
    "  --video-scale N   the video's picture at 1 or 2 times the game's size (1)\n"
    "  --video-fps N     60: every frame the run shows (the default), or 30: every\n"
    "                    second one, made in about half the time\n"
    "  --quiet           no progress line while the video is made\n"
    "  -h, --help        this text\n";

// A refusal is one line on standard error; the exit status says a bad option
// or script (2) from a failed run (1).
int Refuse(const std::string& message, int status = 2) {
    std::cerr << "snatchkin-headless: " << message << "\n";
    return status;
}

// Status 2, the bad-option exit, with a pointer to the help text.
int RefuseUsage(const std::string& message) { return Refuse(message + " (--help lists the options)"); }

// The whole text must be a number, so empty text or trailing characters fail; a sign is accepted.
bool ReadNumber(std::string_view text, int& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// "0,10,20-25" into frame numbers below the frame limit: a run never shows
// the others, and a mistyped range must not fill the memory.
bool ReadFrameList(std::string_view text, int frameLimit, std::vector<int>& frames) {
    // Empty text yields no items and no captures; an empty item, as in "1,,2", fails the number
    // read.
    std::stringstream items{std::string(text)};
    for (std::string item; std::getline(items, item, ',');) {
        // A leading minus reads as a range with no start, so a negative single frame is refused.
        auto dash = item.find('-');
        int first = 0, last = 0;
        if (dash == std::string::npos) {
            if (!ReadNumber(item, first)) return false;
            last = first;
        } else if (!ReadNumber(std::string_view(item).substr(0, dash), first) ||
                   !ReadNumber(std::string_view(item).substr(dash + 1), last) || last < first) {
            return false;
        }
        // Frames at or beyond the limit are dropped silently: "35990-40000" under a limit of 36000
        // gives ten frames. Repeats stay as given.
        for (int f = first; f <= last && f < frameLimit; ++f) frames.push_back(f);
    }
    return true;
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// The whole file, or the system's reason why not (a folder opens but cannot be read).
std::string ReadWholeFile(const std::string& path, std::string& text) {
    FileHandle file(std::fopen(path.c_str(), "rb"));
    // An empty answer means success; the file's bytes are appended to `text`, which is not cleared
    // first.
    if (!file) return std::strerror(errno);
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0;)
        text.append(buffer, got);
    // End of file leaves the error flag clear; only a read error gives errno's text.
    return std::ferror(file.get()) ? std::strerror(errno) : "";
}

// Empty when the path is a folder, else the reason.
std::string FolderProblem(const std::string& path) {
    std::error_code error;
    // The filesystem's own error where it gives one, else the text for "not a directory".
    if (!std::filesystem::is_directory(path, error)) return error ? error.message() : std::strerror(ENOTDIR);
    return "";
}

std::string FramesText(int frames) { return std::to_string(frames) + (frames == 1 ? " frame" : " frames"); }

struct Options {
    shell::HeadlessRun run;
    std::string scriptPath, dumpPath, captureList, videoPath, replayPath;
    bool framesGiven = false;
    // Stays -1 unless CheckFiles reads a --replay.
    std::int64_t claimedFrames = -1;  // the frames a kept game says it was played in
    bool quiet = false;
    int videoScale = 1;
    int videoFps = 60;
};

// Reads one option and its value; the refusal when the option is unknown or
// its value not a number it needs.
std::string ReadOption(const std::string& option, const std::string& value, Options& options) {
    shell::HeadlessRun& run = options.run;
    const std::string badValue = "bad value for " + option + ": " + value;
    if (option == "--seed") return ReadNumber(value, run.seed) ? "" : badValue;
    if (option == "--frames") {
        // Marked even for a bad value; a good one keeps a --replay from setting its own limit.
        options.framesGiven = true;
        return ReadNumber(value, run.frameLimit) && run.frameLimit > 0 ? "" : badValue;
    }
    if (option == "--video-scale")
        return ReadNumber(value, options.videoScale) && (options.videoScale == 1 || options.videoScale == 2)
                   ? ""
                   : badValue;
    if (option == "--video-fps")
        return ReadNumber(value, options.videoFps) && (options.videoFps == 60 || options.videoFps == 30)
                   ? ""
                   : badValue;
    // Paths are taken as given and checked later in CheckFiles, once every option is known.
    if (option == "--script")
        options.scriptPath = value;
    else if (option == "--dir")
        run.workDir = value;
    else if (option == "--capture")
        options.captureList = value;
    else if (option == "--capture-dir")
        run.captureDir = value;
    else if (option == "--dump")
        options.dumpPath = value;
    else if (option == "--run")
        run.runPath = value;
    else if (option == "--video")
        options.videoPath = value;
    else if (option == "--replay")
        options.replayPath = value;
    else
        return "unknown option " + option;
    return "";
}

// What the options name on disk: the script read and checked, the folders
// there. A refusal names the file and the reason.
std::string CheckFiles(Options& options) {
    shell::HeadlessRun& run = options.run;
    if (!options.scriptPath.empty()) {
        // The script is parsed here only to refuse a bad one before the run; the parsed form is
        // discarded.
        if (std::string reason = ReadWholeFile(options.scriptPath, run.script); !reason.empty())
            return "cannot read script " + options.scriptPath + ": " + reason;
        platform::InputScript parsed;
        if (std::string error; !platform::ParseInputScript(run.script, parsed, error))
            return options.scriptPath + ": " + error;
    }
    if (!options.replayPath.empty()) {
        // A replay supplies its own input and is already a kept game, so neither a script nor a
        // run file may go with it.
        if (!options.scriptPath.empty() || !run.runPath.empty())
            return "--replay takes no --script and no --run";
        std::string bytes;
        if (std::string reason = ReadWholeFile(options.replayPath, bytes); !reason.empty())
            return "cannot read run " + options.replayPath + ": " + reason;
        // Decoding is bounded by kDefaultMaxRunFrames, so an oversized run is refused with the
        // decoder's reason.
        services::runs::Decoded decoded = services::runs::DecodeRun(bytes, shell::kDefaultMaxRunFrames);
        if (decoded.problem != services::runs::Decoded::Problem::None)
            return options.replayPath + ": " + decoded.reason;
        const services::runs::Run& kept = decoded.run;
        run.steps = shell::RunInputScript(kept);
        // When the run calls the program, it checks the kept header against this build and throws
        // FatalError on a mismatch.
        run.program = [header = kept.header, path = options.replayPath] {
            if (!shell::PlayKeptGame(header))
                throw platform::FatalError(
                    path + " was played on other tables, masks or pictures than this build's");
        };
        // To the game's end, and a second more to show it.
        const std::int64_t end = kept.result          ? kept.result->frames
                                 : kept.input.empty() ? 0
                                                      : kept.input.back().frame;
        options.claimedFrames = end;
        if (!options.framesGiven)
            run.frameLimit = static_cast<int>(std::min<std::int64_t>(end + 60, 1 << 30));
    }
    // A file's folder, checked now: a long video must not fail at its end for want of one.
    const auto folderOf = [](const std::string& path) {
        // An empty path checks the current folder; "out.mp4" likewise checks the folder it would
        // land in.
        return path.empty() ? "." : std::filesystem::absolute(path).parent_path().string();
    };
    for (const auto& [option, folder] : {std::pair{"--dir", run.workDir},
                                         {"--capture-dir", run.captureDir},
                                         {"--run", folderOf(run.runPath)},
                                         {"--video", folderOf(options.videoPath)}})
        if (std::string reason = FolderProblem(folder); !reason.empty())
            return std::string("cannot use ") + option + " " + folder + ": " + reason;
    return "";
}

// Every frame shown goes to the video, and the mix up to its time: the game
// mixes only as far as its latest sound call, and the video needs it all.
void FilmRun(shell::HeadlessRun& run, video::VideoWriter& writer, video::Progress* progress) {
    // tapped makes the mix tap install once, on the first picture that finds the audio system
    // present.
    run.onPicture = [&writer, progress, tapped = false](int frame, std::int64_t ms,
                                                        platform::Pixels picture) mutable {
        writer.Frame(ms, std::move(picture));
        auto& audio = services::AudioSystem;
        if (audio && !std::exchange(tapped, true))
            audio->TapMix([&writer, &audio](std::int64_t at, const float* stereo, int frames) {
                writer.Sound(*audio->ClockStartMs(), at, stereo, frames);
            });
        // Each picture advances the mix to its time, so the sound written keeps pace with the
        // pictures.
        if (audio) audio->FollowClock(ms);
        // Frames are counted from 0, so frame + 1 of them are done.
        if (progress) progress->Done(frame + 1);
    };
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    shell::HeadlessRun& run = options.run;
    // Defaults go in before parsing, so --dir and --capture-dir override them.
    run.captureDir = ".";
    run.workDir = ".";
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        // Help is answered as soon as it is seen, but only if no earlier option has already been
        // refused.
        if (option == "-h" || option == "--help") {
            std::cout << kUsage;
            return 0;
        }
        if (option == "--quiet") {
            options.quiet = true;
            continue;
        }
        // The flags that take no value.
        if (option == "--no-draw" || option == "--no-sound") {
            (option == "--no-draw" ? run.draw : run.sound) = false;
            continue;
        }
        if (!option.starts_with("--")) return RefuseUsage("unknown option " + option);
        if (i + 1 >= argc) return RefuseUsage("missing value after " + option);
        // ++i takes the next word as the value even when it begins with "--".
        if (std::string refusal = ReadOption(option, argv[++i], options); !refusal.empty())
            return RefuseUsage(refusal);
    }
    // Parsed once every option is read, so a --frames given after --capture still bounds it; a
    // --replay limit set later by CheckFiles does not.
    if (!ReadFrameList(options.captureList, run.frameLimit, run.captures))
        return RefuseUsage("bad value for --capture: " + options.captureList);
    if (!run.draw && (!run.captures.empty() || !options.videoPath.empty()))
        return RefuseUsage("--capture and --video need drawing: leave out --no-draw");
    if (!run.sound && !options.videoPath.empty())
        return RefuseUsage("--video needs the sound: leave out --no-sound");
    // Everything that can be refused is refused before the run, not after it.
    if (std::string refusal = CheckFiles(options); !refusal.empty()) return Refuse(refusal);
    // Opening truncates the dump file before the run, so a bad path is refused before any frame is
    // played.
    FileHandle dump(options.dumpPath.empty() ? nullptr : std::fopen(options.dumpPath.c_str(), "wb"));
    if (!options.dumpPath.empty() && !dump)
        return Refuse("cannot write dump " + options.dumpPath + ": " + std::strerror(errno));

    std::optional<video::VideoWriter> writer;
    try {
        if (!options.videoPath.empty())
            writer.emplace(options.videoPath, platform::kScreenWidth, platform::kScreenHeight,
                           options.videoScale, options.videoFps);
    } catch (const std::runtime_error& e) {
        // Exit 1: the options were good but the video could not be started.
        return Refuse(std::string("cannot make the video: ") + e.what(), 1);
    }
    // The run's frames done, of as many as a kept game claims, or the frame limit.
    std::optional<video::Progress> progress;
    // The progress line's goal: a kept game's claimed length, cut to the frame limit, else the
    // limit itself.
    const std::int64_t total = options.claimedFrames >= 0
                                   ? std::min<std::int64_t>(options.claimedFrames, run.frameLimit)
                                   : run.frameLimit;
    if (writer && !options.quiet)
        progress.emplace(
            std::cerr, isatty(STDERR_FILENO) == 1, "snatchkin-headless: video", total,
            [start = std::chrono::steady_clock::now()] {
                return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            });
    if (writer) FilmRun(run, *writer, progress ? &*progress : nullptr);

    shell::HeadlessResult result = shell::RunHeadless(run);
    if (progress) progress->Finish(result.frames);
    // The run's message always goes to standard error, whatever happens after.
    std::cerr << "snatchkin-headless: " << result.message << " (" << FramesText(result.frames) << " shown)\n";
    if (writer) {
        // A video that fails to finish ends with status 1 before the dump is written.
        if (std::string problem = writer->Finish(); !problem.empty())
            return Refuse("cannot make the video: " + problem, 1);
        std::cerr << "snatchkin-headless: wrote " << options.videoPath << " (" << writer->Seconds()
                  << " s)\n";
    }
    // With no --dump the dump goes to standard output.
    if (!dump) {
        std::cout << result.dump;
        return result.ExitCode();
    }
    const bool written =
        std::fwrite(result.dump.data(), 1, result.dump.size(), dump.get()) == result.dump.size();
    // release hands the file to fclose, so the handle does not close it a second time; a failed
    // write or close gives status 1.
    if (!written || std::fclose(dump.release()) != 0)
        return Refuse("cannot write dump " + options.dumpPath + ": " + std::strerror(errno), 1);
    return result.ExitCode();
}
