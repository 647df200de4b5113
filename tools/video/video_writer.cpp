// The video of a headless run through the ffmpeg program.
#include "tools/video/video_writer.h"

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "services/audio/mixer.h"

extern char** environ;

namespace video {
namespace {

namespace fs = std::filesystem;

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

// The pictures come as ToYuv420 makes them, already at the video's size. The
// colours are said, so that no player has to guess them from the size.
std::vector<std::string> EncoderArguments(int width, int height, int fps, const fs::path& out) {
    return {"ffmpeg",
            "-nostdin",
            "-y",
            "-loglevel",
            "error",
            "-f",
            "rawvideo",
            "-pixel_format",
            "yuv420p",
            "-video_size",
            std::to_string(width) + "x" + std::to_string(height),
            "-framerate",
            std::to_string(fps),
            "-i",
            "pipe:0",
            "-c:v",
            "libx264",
            "-preset",
            "veryfast",
            "-crf",
            "18",
            "-pix_fmt",
            "yuv420p",
            "-color_range",
            "tv",
            "-colorspace",
            "bt709",
            "-color_primaries",
            "bt709",
            "-color_trc",
            "iec61966-2-1",
            out.string()};
}

// The mix as the game made it, encoded while the run goes on.
std::vector<std::string> SoundArguments(const fs::path& out) {
    return {"ffmpeg",
            "-nostdin",
            "-y",
            "-loglevel",
            "error",
            "-f",
            "f32le",
            "-ar",
            std::to_string(kRate),
            "-ac",
            std::to_string(kChannels),
            "-i",
            "pipe:0",
            "-c:a",
            "aac",
            "-b:a",
            "192k",
            out.string()};
}

// Both streams as they are, into the one file asked for.
std::vector<std::string> MuxArguments(const fs::path& picture, const fs::path& sound, const fs::path& out) {
    return {"ffmpeg", "-nostdin",     "-y",         "-loglevel", "error", "-i",  picture.string(),
            "-i",     sound.string(), "-map",       "0:v",       "-map",  "1:a", "-c",
            "copy",   "-movflags",    "+faststart", out.string()};
}

// Starts the encoder with `arguments` reading a pipe; the pipe's end to write, or -1.
int StartEncoder(const std::vector<std::string>& arguments, pid_t& encoder) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return -1;
    encoder = Spawn(arguments, fds[0]);
    close(fds[0]);
    if (encoder >= 0) return fds[1];
    close(fds[1]);
    return -1;
}

fs::path MakeScratchFolder() {
    std::string name = (fs::temp_directory_path() / "snatchkin-video-XXXXXX").string();
    if (!::mkdtemp(name.data())) throw std::runtime_error("cannot make a scratch folder: " + name);
    return name;
}

}  // namespace

VideoWriter::VideoWriter(fs::path output, int width, int height, int scale, int fps)
    : output_(std::move(output)), scratch_(MakeScratchFolder()), width_(width), height_(height), clock_(fps) {
    if (width * scale % 2 != 0 || height * scale % 2 != 0) {
        Abandon();
        throw std::runtime_error("the video's width and height must be even");
    }
    // A dead encoder must show as a failed write, not end the game's process.
    std::signal(SIGPIPE, SIG_IGN);
    const int pictures = StartEncoder(
        EncoderArguments(width * scale, height * scale, fps, scratch_ / "picture.mp4"), pictureEncoder_);
    if (pictures >= 0) pictures_.emplace(pictures, scale);
    const int sound = StartEncoder(SoundArguments(scratch_ / "sound.m4a"), soundEncoder_);
    if (sound >= 0 && !(sound_ = fdopen(sound, "wb"))) close(sound);
    if (!pictures_ || !sound_) {
        Abandon();
        throw std::runtime_error("cannot start ffmpeg (Debian's ffmpeg package makes videos)");
    }
}

VideoWriter::~VideoWriter() { Abandon(); }

void VideoWriter::Abandon() {
    // The encoders first: a write they would never read fails then, and the pictures' thread ends.
    for (const pid_t encoder : {pictureEncoder_, soundEncoder_})
        if (encoder > 0) kill(encoder, SIGTERM);
    pictures_.reset();
    if (sound_) std::fclose(sound_);
    sound_ = nullptr;
    for (pid_t* encoder : {&pictureEncoder_, &soundEncoder_})
        if (*encoder > 0) Succeeded(std::exchange(*encoder, -1));
    std::error_code ignored;
    fs::remove_all(scratch_, ignored);
}

void VideoWriter::Frame(std::int64_t ms, platform::Pixels picture) {
    if (const std::int64_t times = clock_.Shown(ms); times > 0) pictures_->Send(std::move(current_), times);
    if (picture.width == width_ && picture.height == height_) {
        current_ = std::move(picture);
        return;
    }
    // Black where a picture of another size does not reach.
    current_ = {width_, height_, std::vector<std::uint32_t>(static_cast<std::size_t>(width_) * height_, 0)};
    for (int y = 0; y < std::min(height_, picture.height); ++y)
        std::copy_n(&picture.argb[static_cast<std::size_t>(y) * picture.width],
                    std::min(width_, picture.width), &current_.At(0, y));
}

void VideoWriter::Sound(std::int64_t startMs, std::int64_t at, const float* stereo, int frames) {
    if (current_.argb.empty()) return;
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
    if (!current_.argb.empty()) {
        clock_.End();
        pictures_->Send(std::move(current_), 1);
    }
    // The sound as long as the pictures: the last frame's share may not be mixed yet.
    const std::int64_t wanted = clock_.Frames() * kRate / clock_.Fps();
    const std::vector<float> silence(kChannels * 1024, 0.0f);
    while (soundFrames_ < wanted) {
        const auto count = static_cast<std::size_t>(std::min<std::int64_t>(1024, wanted - soundFrames_));
        if (std::fwrite(silence.data(), sizeof(float) * kChannels, count, sound_) != count) failed_ = true;
        soundFrames_ += static_cast<std::int64_t>(count);
    }
    const bool soundWritten = std::fclose(std::exchange(sound_, nullptr)) == 0 && !failed_;
    const bool soundEncoded = Succeeded(std::exchange(soundEncoder_, -1));
    const bool picturesWritten = pictures_->Close();
    const bool picturesEncoded = Succeeded(std::exchange(pictureEncoder_, -1));
    std::string problem;
    if (clock_.Frames() == 0)
        problem = "the run showed no frame";
    else if (!picturesWritten || !picturesEncoded)
        problem = "ffmpeg could not encode the pictures";
    else if (!soundWritten || !soundEncoded)
        problem = "ffmpeg could not encode the sound";
    else if (pid_t mux = Spawn(MuxArguments(scratch_ / "picture.mp4", scratch_ / "sound.m4a", output_), -1);
             mux < 0 || !Succeeded(mux))
        problem = "ffmpeg could not write " + output_.string();
    Abandon();
    return problem;
}

}  // namespace video
