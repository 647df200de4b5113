// The progress of a long job.
#include "tools/video/progress.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace video {
namespace {

// A terminal's line is rewritten at most this often: reading needs no more.
constexpr double kRewriteSeconds = 0.5;

// Rounds to the nearest second, with negatives taken as 0. So 65.6 gives "1:06", and 3725.4 gives
// "1:02:05".
std::string Duration(double seconds) {
    const auto whole = static_cast<long long>(std::max(0.0, seconds) + 0.5);
    char text[32];
    if (whole >= 3600)
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", whole / 3600, whole / 60 % 60, whole % 60);
    else
        std::snprintf(text, sizeof text, "%lld:%02lld", whole / 60, whole % 60);
    return text;
}

}  // namespace

// startSeconds_ is read after clock_ is moved in, since clock_ comes first among the members.
Progress::Progress(std::ostream& out, bool terminal, std::string lead, std::int64_t total, Clock clock)
    : out_(out),
      terminal_(terminal),
      lead_(std::move(lead)),
      total_(std::max<std::int64_t>(total, 0)),
      clock_(std::move(clock)),
      startSeconds_(clock_()) {}

std::string Progress::Line(std::int64_t done) const {
    const double elapsed = clock_() - startSeconds_;
    // A total of 0 reads as 100 %. The time left goes at the rate so far: 30 s for 250 of 1000
    // frames leaves 90 s.
    const std::int64_t percent = total_ > 0 ? done * 100 / total_ : 100;
    const double left =
        done > 0 ? elapsed * static_cast<double>(total_ - done) / static_cast<double>(done) : 0;
    return lead_ + " " + std::to_string(done) + " of " + std::to_string(total_) + " frames (" +
           std::to_string(percent) + " %), " + Duration(elapsed) + " elapsed, " + Duration(left) + " left";
}

void Progress::Show(std::int64_t done) {
    std::string line = Line(done);
    // A line equal to the last is never written again.
    if (line == shown_) return;
    if (terminal_) {
        // Spaces over what is left of a longer line before.
        const std::size_t cover = shown_.size() > line.size() ? shown_.size() - line.size() : 0;
        out_ << '\r' << line << std::string(cover, ' ') << std::flush;
    } else {
        out_ << line << '\n' << std::flush;
    }
    shown_ = std::move(line);
}

void Progress::Done(std::int64_t done) {
    // Clamped so the line never goes past the total or 100 %.
    done = std::min(done, total_);
    if (terminal_) {
        const double now = clock_();
        // The first line always shows; after it the line is rewritten at most every half second.
        if (!shown_.empty() && now - shownSeconds_ < kRewriteSeconds) return;
        shownSeconds_ = now;
        Show(done);
        return;
    }
    // With a total of 1000, 250 done is tenth 2. 290 is still tenth 2 and is skipped, and nothing
    // shows before the first tenth.
    const int tenth = total_ > 0 ? static_cast<int>(done * 10 / total_) : 10;
    if (tenth <= shownTenth_) return;
    shownTenth_ = tenth;
    Show(done);
}

void Progress::Finish(std::int64_t done) {
    // The total becomes what was done, so the last line reads 100 %.
    total_ = std::max<std::int64_t>(done, 0);
    // Elsewhere, a tenth of 10 already reported is not written twice.
    if (terminal_ || shownTenth_ < 10) Show(total_);
    // Later Done calls then report nothing elsewhere.
    shownTenth_ = 10;
    // Ends the rewritten line, so what follows starts on a line of its own.
    if (terminal_) out_ << '\n' << std::flush;
}

}  // namespace video
