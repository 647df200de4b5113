// The pictures of a video on their way to the encoder.
#include "tools/video/frame_pipe.h"

#include <unistd.h>

#include <cerrno>

#include "tools/video/yuv.h"

namespace video {

// Run starts at once and waits on changed_ until a picture is sent or Close is called.
FramePipe::FramePipe(int fd, int scale) : fd_(fd), scale_(scale), thread_([this] { Run(); }) {}

void FramePipe::Send(platform::Pixels&& picture, std::int64_t times) {
    std::unique_lock lock(mutex_);
    // Send blocks while kWaiting pictures wait, until Run takes one off and notifies.
    changed_.wait(lock, [this] { return waiting_.size() < kWaiting; });
    waiting_.emplace_back(std::move(picture), times);
    lock.unlock();
    changed_.notify_all();
}

// A second call finds the thread joined and answers with the kept failed_.
bool FramePipe::Close() {
    if (thread_.joinable()) {
        {
            std::lock_guard lock(mutex_);
            closing_ = true;
        }
        changed_.notify_all();
        thread_.join();
        // The pipe is closed only after the join, so no write can race the close.
        if (::close(fd_) != 0) failed_ = true;
    }
    return !failed_;
}

void FramePipe::Run() {
    std::vector<std::uint8_t> planes;
    for (;;) {
        std::pair<platform::Pixels, std::int64_t> next;
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return closing_ || !waiting_.empty(); });
            // Run returns only once closing and empty, so everything sent is written first.
            if (waiting_.empty()) return;
            next = std::move(waiting_.front());
            waiting_.pop_front();
        }
        // Taking a picture off frees room for a Send that is waiting.
        changed_.notify_all();
        // After a failed write the rest is only taken off the queue.
        if (!failed_) {
            ToYuv420(next.first, scale_, planes);
            for (std::int64_t n = 0; n < next.second && !failed_; ++n) failed_ = !Write(planes);
        }
    }
}

bool FramePipe::Write(const std::vector<std::uint8_t>& bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        // A short write goes on from where it stopped, and EINTR retries. An error or a zero-byte
        // write fails the pipe.
        const ssize_t wrote = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return false;
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

}  // namespace video
