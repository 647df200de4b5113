// Encoding and decoding kept games.
#include "services/runs/run_format.h"

#include <zlib.h>

#include "services/runs/run_writer.h"

namespace services::runs {
namespace {

enum Tag : std::uint8_t { kHeaderTag = 0x10, kFrameGroupTag = 0x01, kWaitGroupTag = 0x02, kResultTag = 0x03 };

void PutVarint(std::string& out, std::uint64_t value) {
    while (value >= 0x80) {
        out += static_cast<char>((value & 0x7F) | 0x80);
        value >>= 7;
    }
    out += static_cast<char>(value);
}

// Signed values zigzagged, so that small negatives stay short.
void PutSigned(std::string& out, std::int64_t value) {
    PutVarint(out, (static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63));
}

void PutText(std::string& out, std::string_view text) {
    text = text.substr(0, kMaxTextBytes);
    PutVarint(out, text.size());
    out += text;
}

void PutBytes(std::string& out, const Digest& digest) { out.append(digest.begin(), digest.end()); }

bool HasCode(InputEvent::Kind kind) {
    return kind == InputEvent::Kind::Press || kind == InputEvent::Kind::Release ||
           kind == InputEvent::Kind::Click;
}

// Reads the inflated body; every read is checked against what is left, and
// the first failure sticks.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}
    bool Ok() const { return ok_; }
    bool AtEnd() const { return at_ == bytes_.size(); }
    std::size_t Position() const { return at_; }

    std::uint8_t Byte() {
        if (!ok_ || at_ >= bytes_.size()) return Fail();
        return static_cast<std::uint8_t>(bytes_[at_++]);
    }
    std::uint64_t Varint() {
        std::uint64_t value = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            std::uint8_t byte = Byte();
            value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
            if (!(byte & 0x80)) return ok_ ? value : 0;
        }
        return Fail();
    }
    std::int64_t Signed() {
        std::uint64_t raw = Varint();
        return static_cast<std::int64_t>((raw >> 1) ^ (~(raw & 1) + 1));
    }
    std::string Text() {
        std::uint64_t size = Varint();
        if (size > kMaxTextBytes || size > bytes_.size() - at_) {
            Fail();
            return "";
        }
        std::string text(bytes_.substr(at_, size));
        at_ += size;
        return text;
    }
    Digest Bytes() {
        Digest digest{};
        for (auto& byte : digest) byte = Byte();
        return digest;
    }

private:
    std::uint8_t Fail() {
        ok_ = false;
        return 0;
    }
    std::string_view bytes_;
    std::size_t at_ = 0;
    bool ok_ = true;
};

constexpr std::uint8_t kMaxKind = static_cast<std::uint8_t>(InputEvent::Kind::Focus);

// No game comes near this many frames; it keeps the sums from overflowing.
constexpr std::uint64_t kMaxFrameStep = std::uint64_t{1} << 40;

bool ReadGroup(Reader& in, bool inWait, std::int64_t& frame, InputGroup& group) {
    group.inWait = inWait;
    const std::uint64_t delta = in.Varint();
    if (delta > kMaxFrameStep) return false;
    frame += static_cast<std::int64_t>(delta);
    group.frame = frame;
    std::uint64_t count = in.Varint();
    if (count == 0 || count > kMaxEventsPerGroup) return false;
    for (std::uint64_t i = 0; i < count && in.Ok(); ++i) {
        std::uint8_t kind = in.Byte();
        if (kind > kMaxKind) return false;
        InputEvent event{static_cast<InputEvent::Kind>(kind), 0};
        if (HasCode(event.kind)) event.code = in.Byte();
        group.events.push_back(event);
    }
    return in.Ok();
}

bool ReadHeader(Reader& in, RunHeader& header) {
    if (in.Byte() != kHeaderTag) return false;
    header.gameVersion = in.Text();
    header.playedAt = in.Signed();
    header.playerName = in.Text();
    header.fingerprint = in.Bytes();
    for (const StartField& field : kStartFields) header.start.*field.value = in.Signed();
    for (auto* keys : {&header.start.keysHeld, &header.start.keysDown}) {
        const std::uint64_t count = in.Varint();
        if (count > 256) return false;
        for (std::uint64_t i = 0; i < count && in.Ok(); ++i) keys->push_back(in.Byte());
    }
    const std::uint64_t hits = in.Varint();
    if (hits > 256) return false;
    for (std::uint64_t i = 0; i < hits && in.Ok(); ++i)
        header.start.keyHits.push_back({in.Byte(), in.Byte()});
    return in.Ok();
}

bool ReadResult(Reader& in, RunResult& result) {
    result.score = in.Signed();
    result.level = in.Signed();
    result.lives = in.Signed();
    result.frames = in.Signed();
    std::uint8_t end = in.Byte();
    if (end < static_cast<std::uint8_t>(EndReason::Quit) ||
        end > static_cast<std::uint8_t>(EndReason::Signal))
        return false;
    result.end = static_cast<EndReason>(end);
    result.endHash = in.Bytes();
    return in.Ok();
}

Decoded Refusal(Decoded::Problem problem, std::string reason) {
    Decoded decoded;
    decoded.problem = problem;
    decoded.reason = std::move(reason);
    return decoded;
}

// Inflates at most kMaxBodyBytes; `ended` says whether the stream was whole.
bool Inflate(std::string_view packed, std::string& body, bool& ended, std::string& error) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return error = "cannot inflate", false;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());
    char chunk[1 << 16];
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        body.append(chunk, sizeof chunk - stream.avail_out);
        if (body.size() > kMaxBodyBytes) {
            inflateEnd(&stream);
            return error = "inflates to more than " + std::to_string(kMaxBodyBytes >> 20) + " MiB", false;
        }
    }
    ended = status == Z_STREAM_END;
    const bool trailing = ended && stream.avail_in != 0;
    inflateEnd(&stream);
    if (status == Z_DATA_ERROR || status == Z_NEED_DICT || status == Z_MEM_ERROR || trailing)
        return error = trailing ? "bytes after the end of the run" : "the compressed body is corrupt", false;
    return true;  // Z_BUF_ERROR: the input stops short, a game cut off
}

}  // namespace

std::string PlainHeader() {
    std::string out(kMagic);
    out += static_cast<char>(kFormatVersion & 0xFF);
    out += static_cast<char>(kFormatVersion >> 8);
    return out;
}

std::string EncodeHeader(const RunHeader& header) {
    std::string out(1, static_cast<char>(kHeaderTag));
    PutText(out, header.gameVersion);
    PutSigned(out, header.playedAt);
    PutText(out, header.playerName);
    PutBytes(out, header.fingerprint);
    for (const StartField& field : kStartFields) PutSigned(out, header.start.*field.value);
    for (const auto* keys : {&header.start.keysHeld, &header.start.keysDown}) {
        PutVarint(out, keys->size());
        out.append(keys->begin(), keys->end());
    }
    PutVarint(out, header.start.keyHits.size());
    for (const auto& [key, hits] : header.start.keyHits)
        out += {static_cast<char>(key), static_cast<char>(hits)};
    return out;
}

// A frame group stores its frame as the step from the group before it; a
// group in a wait stores the step too, so the frames read back.
std::string EncodeGroup(const InputGroup& group, std::int64_t previousFrame) {
    std::string out(1, static_cast<char>(group.inWait ? kWaitGroupTag : kFrameGroupTag));
    PutVarint(out, static_cast<std::uint64_t>(group.frame - previousFrame));
    PutVarint(out, group.events.size());
    for (const InputEvent& event : group.events) {
        out += static_cast<char>(event.kind);
        if (HasCode(event.kind)) out += static_cast<char>(event.code);
    }
    return out;
}

std::string EncodeResult(const RunResult& result) {
    std::string out(1, static_cast<char>(kResultTag));
    for (std::int64_t value : {result.score, result.level, result.lives, result.frames})
        PutSigned(out, value);
    out += static_cast<char>(result.end);
    PutBytes(out, result.endHash);
    return out;
}

std::string EncodeRun(const Run& run) {
    std::string file;
    RunWriter writer([&file](std::string_view bytes) {
        file += bytes;
        return true;
    });
    writer.Begin(run.header);
    for (const InputGroup& group : run.input) writer.Add(group);
    if (run.result)
        writer.Finish(*run.result);
    else
        writer.Flush();
    return file;
}

Decoded DecodeRun(std::string_view bytes, std::int64_t maxFrames) {
    using Problem = Decoded::Problem;
    if (bytes.size() < kPlainHeaderSize || bytes.substr(0, kMagic.size()) != kMagic)
        return Refusal(Problem::NotARun, "not a run file");
    const int version = static_cast<std::uint8_t>(bytes[kMagic.size()]) |
                        static_cast<std::uint8_t>(bytes[kMagic.size() + 1]) << 8;
    if (version != kFormatVersion)
        return Refusal(Problem::OtherFormat, "run format version " + std::to_string(version) +
                                                 ", this verifier reads " + std::to_string(kFormatVersion));
    std::string body, error;
    bool ended = false;
    if (!Inflate(bytes.substr(kPlainHeaderSize), body, ended, error)) return Refusal(Problem::Damaged, error);

    Decoded decoded;
    Reader in(body);
    if (!ReadHeader(in, decoded.run.header)) return Refusal(Problem::Damaged, "damaged: the run's header");
    std::int64_t frame = 0;
    while (!in.AtEnd()) {
        const std::size_t recordStart = in.Position();
        const std::uint8_t tag = in.Byte();
        if (tag == kResultTag) {
            RunResult result;
            if (!ReadResult(in, result)) {
                if (!ended && !in.Ok()) break;  // cut off inside the result
                return Refusal(Problem::Damaged, "damaged: the claimed result");
            }
            if (!in.AtEnd()) return Refusal(Problem::Damaged, "damaged: records after the claimed result");
            if (result.frames > maxFrames)
                return Refusal(Problem::TooLong, "claims " + std::to_string(result.frames) +
                                                     " frames, more than the limit of " +
                                                     std::to_string(maxFrames));
            decoded.run.result = result;
            break;
        }
        InputGroup group;
        const bool read = (tag == kFrameGroupTag || tag == kWaitGroupTag) &&
                          ReadGroup(in, tag == kWaitGroupTag, frame, group);
        if (!read) {
            // A cut-off game may end inside a record; a whole one may not.
            if (!ended && !in.Ok()) break;
            return Refusal(Problem::Damaged,
                           "damaged: input record at body byte " + std::to_string(recordStart));
        }
        if (frame > maxFrames)
            return Refusal(Problem::TooLong,
                           "input past the limit of " + std::to_string(maxFrames) + " frames");
        decoded.run.input.push_back(std::move(group));
    }
    if (ended && !decoded.run.result) return Refusal(Problem::Damaged, "damaged: no claimed result");
    return decoded;
}

std::string EndReasonText(EndReason end) {
    switch (end) {
        case EndReason::Quit:
            return "quit";
        case EndReason::GameOver:
            return "game over";
        case EndReason::WindowClosed:
            return "window closed";
        case EndReason::Signal:
            return "ended by signal";
    }
    return "unknown";
}

}  // namespace services::runs
