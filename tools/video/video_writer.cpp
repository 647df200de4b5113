// The video of a headless run through the ffmpeg program.
#include "tools/video/video_writer.h"

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "platform/screen.h"
#include "services/audio/mixer.h"

extern char** environ;

namespace video {
namespace {

namespace fs = std::filesystem;

constexpr int kFps = platform::kFramesPerSecond;
constexpr int kRate = services::audio::kOutputRate;
constexpr int kChannels = 2;

// Starts the program with `input` (or nothing) as its standard input; -1 when it cannot.
pid_t Spawn(const std::vector<std::string>& arguments, int input) {
    std::vector<char*> argv;
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (input >= 0)
        posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
    else
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// True when the program ended by itself with exit status 0.
bool Succeeded(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::vector<std::string> EncoderArguments(int width, int height, int scale, const fs::path& out) {
    std::vector<std::string> a{"ffmpeg",
                               "-nostdin",
                               "-y",
                               "-loglevel",
                               "error",
                               "-f",
                               "rawvideo",
                               "-pixel_format",
                               "rgb24",
                               "-video_size",
                               std::to_string(width) + "x" + std::to_string(height),
                               "-framerate",
                               std::to_string(kFps),
                               "-i",
                               "pipe:0"};
    // Whole steps, every pixel sharp, as the window scales.
    if (scale != 1)
        a.insert(a.end(), {"-vf", "scale=iw*" + std::to_string(scale) + ":ih*" + std::to_string(scale) +
                                      ":flags=neighbor"});
    a.insert(a.end(), {"-c:v", "libx264", "-preset", "veryfast", "-crf", "18", "-pix_fmt", "yuv420p", "-r",
                       std::to_string(kFps), out.string()});
    return a;
}

std::vector<std::string> MuxArguments(const fs::path& picture, const fs::path& sound, const fs::path& out) {
    return {"ffmpeg",
            "-nostdin",
            "-y",
            "-loglevel",
            "error",
            "-i",
            picture.string(),
            "-f",
            "f32le",
            "-ar",
            std::to_string(kRate),
            "-ac",
            std::to_string(kChannels),
            "-i",
            sound.string(),
            "-map",
            "0:v",
            "-map",
            "1:a",
            "-c:v",
            "copy",
            "-c:a",
            "aac",
            "-b:a",
            "192k",
            "-movflags",
            "+faststart",
            out.string()};
}

fs::path MakeScratchFolder() {
    std::string name = (fs::temp_directory_path() / "snatchkin-video-XXXXXX").string();
    if (!::mkdtemp(name.data())) throw std::runtime_error("cannot make a scratch folder: " + name);
    return name;
}

}  // namespace

VideoWriter::VideoWriter(fs::path output, int width, int height, int scale)
    : output_(std::move(output)),
      scratch_(MakeScratchFolder()),
      width_(width),
      height_(height),
      clock_(kFps) {
    // A dead encoder must show as a failed write, not end the game's process.
    std::signal(SIGPIPE, SIG_IGN);
    sound_ = std::fopen((scratch_ / "sound.f32").c_str(), "wb");
    int fds[2];
    if (!sound_ || pipe2(fds, O_CLOEXEC) != 0) {
        Abandon();
        throw std::runtime_error("cannot prepare the video's scratch files in " + scratch_.string());
    }
    encoder_ = Spawn(EncoderArguments(width, height, scale, scratch_ / "picture.mp4"), fds[0]);
    close(fds[0]);
    pipe_ = fdopen(fds[1], "wb");
    if (encoder_ < 0 || !pipe_) {
        if (!pipe_) close(fds[1]);
        Abandon();
        throw std::runtime_error("cannot start ffmpeg (Debian's ffmpeg package makes videos)");
    }
}

VideoWriter::~VideoWriter() { Abandon(); }

void VideoWriter::Abandon() {
    if (pipe_) std::fclose(pipe_);
    pipe_ = nullptr;
    if (encoder_ > 0) {
        kill(encoder_, SIGTERM);
        Succeeded(encoder_);
    }
    encoder_ = -1;
    if (sound_) std::fclose(sound_);
    sound_ = nullptr;
    std::error_code ignored;
    fs::remove_all(scratch_, ignored);
}

void VideoWriter::Emit(std::int64_t times) {
    for (; times > 0 && !failed_; --times)
        if (std::fwrite(current_.data(), 1, current_.size(), pipe_) != current_.size()) failed_ = true;
}

void VideoWriter::Frame(std::int64_t ms, const platform::Pixels& picture) {
    Emit(clock_.Shown(ms));
    current_.resize(static_cast<std::size_t>(width_) * height_ * 3);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            const std::uint32_t argb = y < picture.height && x < picture.width ? picture.At(x, y) : 0;
            unsigned char* rgb = &current_[(static_cast<std::size_t>(y) * width_ + x) * 3];
            rgb[0] = static_cast<unsigned char>(argb >> 16);
            rgb[1] = static_cast<unsigned char>(argb >> 8);
            rgb[2] = static_cast<unsigned char>(argb);
        }
}

void VideoWriter::Sound(std::int64_t startMs, std::int64_t at, const float* stereo, int frames) {
    if (current_.empty()) return;
    // The next sound frame wanted, counted from the mix's start.
    const std::int64_t first = (clock_.StartMs() - startMs) * kRate / 1000 + soundFrames_;
    const std::int64_t skip = std::max<std::int64_t>(0, first - at);
    if (skip >= frames) return;
    const auto count = static_cast<std::size_t>(frames - skip);
    if (std::fwrite(stereo + kChannels * skip, sizeof(float) * kChannels, count, sound_) != count)
        failed_ = true;
    soundFrames_ += static_cast<std::int64_t>(count);
}

std::string VideoWriter::Finish() {
    if (!current_.empty()) {
        clock_.End();
        Emit(1);
    }
    // The sound as long as the pictures: the last frame's share may not be mixed yet.
    const std::int64_t wanted = clock_.Frames() * kRate / kFps;
    const std::vector<float> silence(kChannels * 1024, 0.0f);
    while (soundFrames_ < wanted) {
        const auto count = static_cast<std::size_t>(std::min<std::int64_t>(1024, wanted - soundFrames_));
        if (std::fwrite(silence.data(), sizeof(float) * kChannels, count, sound_) != count) failed_ = true;
        soundFrames_ += static_cast<std::int64_t>(count);
    }
    const bool soundWritten = std::fclose(sound_) == 0 && !failed_;
    sound_ = nullptr;
    const bool pipeClosed = std::fclose(pipe_) == 0;
    pipe_ = nullptr;
    const bool encoded = Succeeded(std::exchange(encoder_, -1));
    std::string problem;
    if (clock_.Frames() == 0)
        problem = "the run showed no frame";
    else if (!soundWritten || !pipeClosed || !encoded)
        problem = "ffmpeg could not encode the pictures";
    else if (pid_t mux = Spawn(MuxArguments(scratch_ / "picture.mp4", scratch_ / "sound.f32", output_), -1);
             mux < 0 || !Succeeded(mux))
        problem = "ffmpeg could not write " + output_.string();
    Abandon();
    return problem;
}

}  // namespace video
