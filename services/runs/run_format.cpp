// Encoding kept games (reading them is run_reader.cpp).
#include "services/runs/run_format.h"

#include "services/runs/run_writer.h"

namespace services::runs {
namespace {

// Turns a run into bytes, record by record. Integers go in as 7-bit varints, with signed ones
// zigzagged first; texts go in as a length and then at most kMaxTextBytes bytes; digests go in as
// their 32 raw bytes. EncodeRun builds a whole file in memory by handing the header, each group
// and the result, when there is one, to a RunWriter that appends to a string. PlainHeader is the
// magic followed by the version, low byte first.
void PutVarint(std::string& out, std::uint64_t value) {
    // Low seven bits first, each byte with 0x80 set while more follow: 300 gives 0xAC 0x02.
    while (value >= 0x80) {
        out += static_cast<char>((value & 0x7F) | 0x80);
        value >>= 7;
    }
    out += static_cast<char>(value);
}

// Signed values zigzagged, so that small negatives stay short.
void PutSigned(std::string& out, std::int64_t value) {
    // 0, -1, 1 and -2 become 0, 1, 2 and 3; -3 gives (-6) ^ (all ones) = 5.
    PutVarint(out, (static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63));
}

void PutText(std::string& out, std::string_view text) {
    // Longer texts are cut to 255 bytes, because the reader refuses any length above that.
    text = text.substr(0, kMaxTextBytes);
    PutVarint(out, text.size());
    out += text;
}

void PutBytes(std::string& out, const Digest& digest) { out.append(digest.begin(), digest.end()); }

bool HasCode(InputEvent::Kind kind) {
    return kind == InputEvent::Kind::Press || kind == InputEvent::Kind::Release ||
           kind == InputEvent::Kind::Click;
}

}  // namespace

std::string PlainHeader() {
    std::string out(kMagic);
    // Version 1 is written as the bytes 1, 0.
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
    // The start fields go in kStartFields order, and the reader reads them back in that same
    // order.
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
    // The step from the previous group: with previousFrame 5, a group at frame 9 stores 4.
    PutVarint(out, static_cast<std::uint64_t>(group.frame - previousFrame));
    PutVarint(out, group.events.size());
    for (const InputEvent& event : group.events) {
        out += static_cast<char>(event.kind);
        // Only Press, Release and Click carry a code byte; the reader applies the same rule to
        // find where the next kind starts.
        if (HasCode(event.kind)) out += static_cast<char>(event.code);
    }
    return out;
}

std::string EncodeResult(const RunResult& result) {
    std::string out(1, static_cast<char>(kResultTag));
    // Four zigzagged values in this fixed order, then the end reason as one byte and the 32-byte
    // end hash.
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
    // Without a result the writer is only flushed, not finished, so the file ends with no result
    // record, as for a game cut off.
    if (run.result)
        writer.Finish(*run.result);
    else
        writer.Flush();
    return file;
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
    // Reached only for a value outside the four named reasons.
    return "unknown";
}

}  // namespace services::runs
