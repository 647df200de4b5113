// Writing a kept game as it is played.
#include "services/runs/run_writer.h"

#include <zlib.h>

namespace services::runs {

// Holds the deflate state. open records that deflateInit succeeded, so the destructor calls
// deflateEnd only on a stream that was set up.
struct RunWriter::Stream {
    z_stream z{};
    bool open = false;
    ~Stream() {
        if (open) deflateEnd(&z);
    }
};

// When deflateInit fails, ok_ starts false, every later Deflate returns at once and Ok reports the
// failure.
RunWriter::RunWriter(Sink sink) : stream_(std::make_unique<Stream>()), sink_(std::move(sink)) {
    ok_ = deflateInit(&stream_->z, Z_BEST_COMPRESSION) == Z_OK;
    stream_->open = ok_;
}

RunWriter::~RunWriter() = default;

void RunWriter::Deflate(std::string_view bytes, int flush) {
    if (!ok_ || finished_) return;
    z_stream& z = stream_->z;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    z.avail_in = static_cast<uInt>(bytes.size());
    char chunk[1 << 14];
    // Output comes in 16 KiB chunks, and the loop goes on while a chunk came back full, since
    // deflate may hold more. For example, 40 KiB of output reaches the sink as 16, 16 and 8 KiB. A
    // stream error or a refused write ends the loop.
    do {
        z.next_out = reinterpret_cast<Bytef*>(chunk);
        z.avail_out = sizeof chunk;
        const int status = deflate(&z, flush);
        if (status == Z_STREAM_ERROR) ok_ = false;
        const std::size_t produced = sizeof chunk - z.avail_out;
        if (ok_ && produced > 0 && !sink_(std::string_view(chunk, produced))) ok_ = false;
    } while (ok_ && z.avail_out == 0);
}

void RunWriter::Begin(const RunHeader& header) {
    if (ok_ && !sink_(PlainHeader())) ok_ = false;
    Deflate(EncodeHeader(header), Z_SYNC_FLUSH);
}

void RunWriter::Add(const InputGroup& group) {
    // EncodeGroup is given the previous group's frame, so lastFrame_ must move only after the
    // encoding.
    Deflate(EncodeGroup(group, lastFrame_), Z_NO_FLUSH);
    lastFrame_ = group.frame;
    // With flushedFrame_ at 0, the group at frame 600 triggers the first flush.
    if (lastFrame_ - flushedFrame_ >= kFlushFrames) Flush();
}

void RunWriter::Flush() {
    Deflate({}, Z_SYNC_FLUSH);
    flushedFrame_ = lastFrame_;
}

void RunWriter::Finish(const RunResult& result) {
    // After Z_FINISH the stream is closed; finished_ turns every later Deflate, Flush included,
    // into nothing.
    Deflate(EncodeResult(result), Z_FINISH);
    finished_ = true;
}

std::string CanonicalRun(std::string_view file, std::int64_t maxFrames) {
    std::string written;
    RunWriter writer([&written](std::string_view bytes) {
        written += bytes;
        return true;
    });
    RunReader reader(file, maxFrames);
    RunHeader header;
    InputGroup group;
    if (!reader.ReadHeader(header)) return "";
    writer.Begin(header);
    while (reader.NextGroup(group)) writer.Add(group);
    if (reader.Problem() != Decoded::Problem::None) return "";
    // Without a result, the output ends with a sync flush and no stream end, like the file of a
    // game cut off at its last flush.
    if (reader.Result())
        writer.Finish(*reader.Result());
    else
        writer.Flush();
    return writer.Ok() ? written : "";
}

}  // namespace services::runs
