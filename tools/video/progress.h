// The progress of a long job, such as a video, for a person to read: on a
// terminal one line rewritten in place, elsewhere (a log, a pipe) a line at
// each tenth of the way; never the same line twice.
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

namespace video {

class Progress {
public:
    // Seconds on a clock that only goes forward.
    using Clock = std::function<double()>;

    // Every line starts with `lead`; `total` frames are expected. `terminal`:
    // `out` shows a line rewritten in place.
    Progress(std::ostream& out, bool terminal, std::string lead, std::int64_t total, Clock clock);

    // `done` frames of the total are done.
    void Done(std::int64_t done);
    // The job is over after `done` frames, the total or fewer: the last line, at 100 %.
    void Finish(std::int64_t done);

private:
    std::string Line(std::int64_t done) const;
    void Show(std::int64_t done);

    std::ostream& out_;
    bool terminal_;
    std::string lead_;
    std::int64_t total_;
    Clock clock_;
    double startSeconds_;
    double shownSeconds_ = 0;  // when the terminal's line was last rewritten
    std::string shown_;        // the line last written
    int shownTenth_ = 0;       // the tenth of the way last reported elsewhere
};

}  // namespace video
