// Writing a kept game as it is played: the records go through one deflate
// stream, flushed to the file every few seconds of play, so that a game cut
// off by a crash leaves a readable run up to the last flush.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "services/runs/run_format.h"
#include "services/runs/run_reader.h"

namespace services::runs {

class RunWriter {
public:
    // Where the bytes go; false when they could not be written.
    using Sink = std::function<bool(std::string_view)>;
    explicit RunWriter(Sink sink);
    ~RunWriter();
    RunWriter(const RunWriter&) = delete;
    RunWriter& operator=(const RunWriter&) = delete;

    // The plain header and the run's header, flushed at once.
    void Begin(const RunHeader& header);
    // Held in the stream; flushed once `kFlushFrames` frames have passed since
    // the last flush.
    void Add(const InputGroup& group);
    // Everything so far to the sink, as a readable prefix; nothing once finished.
    void Flush();
    // The claimed result and the end of the stream.
    void Finish(const RunResult& result);
    // False once a write has failed.
    bool Ok() const { return ok_; }

    static constexpr std::int64_t kFlushFrames = 600;

private:
    void Deflate(std::string_view bytes, int flush);

    struct Stream;
    std::unique_ptr<Stream> stream_;
    Sink sink_;
    bool ok_ = true;
    bool finished_ = false;
    std::int64_t lastFrame_ = 0, flushedFrame_ = 0;
};

// What a run file holds, written anew as this writer writes a game: one
// encoding of it, whatever compression or grouping the file came in. Empty
// when the file does not read.
std::string CanonicalRun(std::string_view file, std::int64_t maxFrames);

}  // namespace services::runs
