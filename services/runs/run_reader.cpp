// Reading kept games as they inflate.
#include "services/runs/run_reader.h"

#include <zlib.h>

#include <climits>

namespace services::runs {

// The body as it inflates, through a window: what has been read is gone.
class RunReader::Body {
public:
    // Checks and reads kept games. The constructor checks the magic and the version, then sets up
    // Body, which inflates the rest through a 64 KiB window and records why it stopped. Fields
    // reads bytes, varints, texts and counts from Body, and its first failure sticks. ReadHeader
    // comes first; NextGroup is then called until it returns false. NextRecorded reads one tagged
    // record, ReadResultRecord checks the claimed result and the stream's clean end, and NextGroup
    // merges groups of one frame and caps the events handed on. DecodeRun runs that sequence and
    // returns either the run or only the refusal.
    enum class State { Inflating, Ended, CutOff, Corrupt, TooLarge, Trailing };

    explicit Body(std::string_view packed) {
        // zlib's avail_in is an unsigned int, so a larger body cannot be handed to it and reads as
        // Corrupt from the start.
        open_ = packed.size() <= UINT_MAX && inflateInit(&z_) == Z_OK;
        state_ = open_ ? State::Inflating : State::Corrupt;
        // The packed bytes are not copied, so the viewed file must outlive the Body.
        z_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
        z_.avail_in = static_cast<uInt>(packed.size());
    }
    ~Body() {
        if (open_) inflateEnd(&z_);
    }
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;

    // The next byte; false when there is none, and State says why.
    bool Byte(std::uint8_t& byte) {
        // Refill runs only once the window is read out; position_ counts bytes handed out over the
        // whole body, across refills.
        if (at_ == size_ && !Refill()) return false;
        byte = static_cast<std::uint8_t>(window_[at_++]);
        ++position_;
        return true;
    }
    // True when no byte is left, which takes inflating on.
    bool Exhausted() { return at_ == size_ && !Refill(); }
    State GetState() const { return state_; }
    std::size_t Position() const { return position_; }

    // Why the body cannot be read on, for a state other than Inflating and CutOff.
    std::string Trouble() const {
        switch (state_) {
            case State::TooLarge:
                return "inflates to more than " + std::to_string(kMaxBodyBytes >> 20) + " MiB";
            case State::Trailing:
                return "bytes after the end of the run";
            case State::Corrupt:
                return "the compressed body is corrupt";
            default:
                return "damaged: the body ends inside a record";
        }
    }

private:
    bool Refill() {
        // What the window held is discarded, so a byte once read cannot be read again.
        at_ = size_ = 0;
        // Loops until there is output or a final state, because one inflate call may produce no
        // output.
        while (state_ == State::Inflating && size_ == 0) {
            z_.next_out = reinterpret_cast<Bytef*>(window_);
            z_.avail_out = sizeof window_;
            const int status = inflate(&z_, Z_NO_FLUSH);
            size_ = sizeof window_ - z_.avail_out;
            inflated_ += size_;
            // Z_BUF_ERROR: it needs input the file does not have, a game cut off.
            if (status == Z_STREAM_END) state_ = z_.avail_in != 0 ? State::Trailing : State::Ended;
            if (status == Z_BUF_ERROR) state_ = State::CutOff;
            if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR) state_ = State::Corrupt;
            // The check is on the running total, so many small windows still stop once past
            // kMaxBodyBytes.
            if (inflated_ > kMaxBodyBytes) state_ = State::TooLarge;
            // A file damaged at its end is damaged as a whole.
            if (state_ == State::Trailing || state_ == State::Corrupt || state_ == State::TooLarge) size_ = 0;
        }
        return size_ > 0;
    }

    z_stream z_{};
    bool open_ = false;
    State state_ = State::Corrupt;
    char window_[1 << 16];
    std::size_t at_ = 0, size_ = 0, position_ = 0, inflated_ = 0;
};

namespace {

// Reads the body; every read is checked, and the first failure sticks.
class Fields {
public:
    explicit Fields(RunReader::Body& body) : body_(body) {}
    bool Ok() const { return ok_; }
    // The body ran out (rather than holding a value out of range).
    bool Short() const { return short_; }

    std::uint8_t Byte() {
        std::uint8_t byte = 0;
        // Both flags are set; once ok_ is false, later reads return 0 without touching the body.
        if (ok_ && !body_.Byte(byte)) ok_ = false, short_ = true;
        return byte;
    }
    std::uint64_t Varint() {
        std::uint64_t value = 0;
        // At most ten bytes, for shifts 0 to 63; a tenth byte with its high bit set fails. The
        // bytes 0xAC 0x02 give 300.
        for (int shift = 0; shift < 64; shift += 7) {
            const std::uint8_t byte = Byte();
            value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
            // A read that failed inside a varint yields 0, not the bits gathered so far.
            if (!(byte & 0x80)) return ok_ ? value : 0;
        }
        ok_ = false;
        return 0;
    }
    std::int64_t Signed() {
        const std::uint64_t raw = Varint();
        // Undoes the zigzag: raw 5 gives 2 ^ (all ones) = -3, and raw 4 gives 2 ^ 0 = 2.
        return static_cast<std::int64_t>((raw >> 1) ^ (~(raw & 1) + 1));
    }
    std::string Text() {
        const std::uint64_t size = Varint();
        // A size over the limit fails before any byte is read, so a huge length never builds a
        // huge string.
        if (size > kMaxTextBytes) ok_ = false;
        std::string text;
        for (std::uint64_t i = 0; i < size && ok_; ++i) text += static_cast<char>(Byte());
        return text;
    }
    Digest Bytes() {
        Digest digest{};
        for (auto& byte : digest) byte = Byte();
        return digest;
    }
    // A count of at most `max` things, each at least one byte: false beyond it.
    std::uint64_t Count(std::uint64_t max) {
        const std::uint64_t count = Varint();
        // A count over max fails and returns 0, so loops driven by it run no times.
        if (count > max) ok_ = false;
        return ok_ ? count : 0;
    }

private:
    RunReader::Body& body_;
    bool ok_ = true, short_ = false;
};

// Kinds above Focus, the last enumerator, are unknown.
constexpr std::uint8_t kMaxKind = static_cast<std::uint8_t>(InputEvent::Kind::Focus);

bool HasCode(InputEvent::Kind kind) {
    return kind == InputEvent::Kind::Press || kind == InputEvent::Kind::Release ||
           kind == InputEvent::Kind::Click;
}

// The pointer's moves in a row are one.
void Append(std::vector<InputEvent>& events, const InputEvent& event) {
    // Only consecutive Pointer events merge: Pointer, Press, Pointer keeps all three.
    if (event.kind == InputEvent::Kind::Pointer && !events.empty() && events.back().kind == event.kind)
        return;
    events.push_back(event);
}

bool ReadStart(Fields& in, StartState& start) {
    for (const StartField& field : kStartFields) start.*field.value = in.Signed();
    for (auto* keys : {&start.keysHeld, &start.keysDown}) {
        // At most 256 keys in each list, one per possible byte value.
        const std::uint64_t count = in.Count(256);
        for (std::uint64_t i = 0; i < count && in.Ok(); ++i) keys->push_back(in.Byte());
    }
    const std::uint64_t hits = in.Count(256);
    // A braced list evaluates its elements in order, so the key is read before its count.
    for (std::uint64_t i = 0; i < hits && in.Ok(); ++i) start.keyHits.push_back({in.Byte(), in.Byte()});
    return in.Ok();
}

}  // namespace

RunReader::RunReader(std::string_view file, std::int64_t maxFrames) : maxFrames_(maxFrames) {
    // On failure no Body is made; ReadHeader checks problem_ and Fail sets inputEnded_, so nothing
    // later touches the null body.
    if (file.size() < kPlainHeaderSize || file.substr(0, kMagic.size()) != kMagic) {
        Fail(Decoded::Problem::NotARun, "not a run file");
        return;
    }
    // Little-endian: the bytes 1, 0 give version 1.
    const int version = static_cast<std::uint8_t>(file[kMagic.size()]) |
                        static_cast<std::uint8_t>(file[kMagic.size() + 1]) << 8;
    if (version != kFormatVersion) {
        Fail(Decoded::Problem::OtherFormat, "run format version " + std::to_string(version) +
                                                ", this verifier reads " + std::to_string(kFormatVersion));
        return;
    }
    body_ = std::make_unique<Body>(file.substr(kPlainHeaderSize));
}

RunReader::~RunReader() = default;

// Only the first problem and its reason are kept; every failure also ends input, so NextRecorded
// returns false from then on.
bool RunReader::Fail(Decoded::Problem problem, std::string reason) {
    if (problem_ == Decoded::Problem::None) {
        problem_ = problem;
        reason_ = std::move(reason);
    }
    inputEnded_ = true;
    return false;
}

bool RunReader::ReadHeader(RunHeader& header) {
    if (problem_ != Decoded::Problem::None) return false;
    Fields in(*body_);
    // The tag is checked only after every field is read, so a short body after a wrong tag is
    // still told apart from other damage.
    const bool tagged = in.Byte() == kHeaderTag;
    header.gameVersion = in.Text();
    header.playedAt = in.Signed();
    header.playerName = in.Text();
    header.fingerprint = in.Bytes();
    if (tagged && ReadStart(in, header.start)) return true;
    // A header cut short goes through Shortfall, which may name the body's own trouble; any other
    // failure is just a damaged header.
    return Damaged(in.Short() ? Shortfall("damaged: the run's header") : "damaged: the run's header");
}

// Why a record could not be read whole: a file damaged as a whole says so first.
std::string RunReader::Shortfall(std::string record) const {
    const Body::State state = body_->GetState();
    // Ended and CutOff are plain ends of data, so the record is named; any other state means the
    // body itself failed, and that is reported instead.
    return state == Body::State::Ended || state == Body::State::CutOff ? record : body_->Trouble();
}

bool RunReader::ReadRecordedGroup(bool inWait, InputGroup& group) {
    // The tag byte was already read, so the record starts one byte back.
    const std::size_t start = body_->Position() - 1;
    Fields in(*body_);
    group.inWait = inWait;
    const std::uint64_t step = in.Varint();
    // Refusing a step over the limit before adding it keeps frame_ + step from overflowing, since
    // frame_ stays within maxFrames_ after each whole group.
    if (in.Ok() && step > static_cast<std::uint64_t>(maxFrames_))
        return Fail(Decoded::Problem::TooLong,
                    "input past the limit of " + std::to_string(maxFrames_) + " frames");
    frame_ += static_cast<std::int64_t>(step);
    group.frame = frame_;
    const std::uint64_t count = in.Count(kMaxEventsPerGroup);
    // A good read of count 0 leaves known false, so a group with no events is damaged.
    bool known = count > 0 || !in.Ok();
    for (std::uint64_t i = 0; i < count && in.Ok() && known; ++i) {
        const std::uint8_t kind = in.Byte();
        // An unknown kind stops the loop without reading a code byte, since how long that event is
        // cannot be told.
        known = kind <= kMaxKind;
        InputEvent event{static_cast<InputEvent::Kind>(kind), 0};
        if (known && HasCode(event.kind)) event.code = in.Byte();
        group.events.push_back(event);
    }
    if (in.Ok() && known) {
        // The running frame must also stay within the limit: with a limit of 100, steps 60 and
        // then 50 each pass the step check but fail here at 110.
        if (frame_ > maxFrames_)
            return Fail(Decoded::Problem::TooLong,
                        "input past the limit of " + std::to_string(maxFrames_) + " frames");
        return Count(group);
    }
    // A game cut off may end inside a record; a whole one may not.
    if (in.Short() && body_->GetState() == Body::State::CutOff) {
        inputEnded_ = true;
        return false;
    }
    // start is the tag's offset in the inflated body.
    const std::string record = "damaged: input record at body byte " + std::to_string(start);
    return Damaged(in.Short() ? Shortfall(record) : record);
}

// Events as recorded, against what any game records at one frame and in all.
bool RunReader::Count(const InputGroup& group) {
    const auto events = static_cast<std::int64_t>(group.events.size());
    // Groups at one frame share a count, which a new frame resets.
    recordedAtFrame_ = (group.frame == countedFrame_ ? recordedAtFrame_ : 0) + events;
    countedFrame_ = group.frame;
    recordedInAll_ += events;
    if (recordedAtFrame_ > kMaxRecordedEventsPerFrame)
        return Damaged("damaged: more input at frame " + std::to_string(group.frame) +
                       " than any game records");
    // The total may grow by a fixed allowance per frame shown, frames 0 to frame, plus a fixed
    // allowance beside frames; at frame 9 that is 10 × kMaxEventsPerFrameShown +
    // kMaxEventsBesideFrames.
    if (recordedInAll_ > kMaxEventsPerFrameShown * (group.frame + 1) + kMaxEventsBesideFrames)
        return Damaged("damaged: more input by frame " + std::to_string(group.frame) +
                       " than any game records");
    return true;
}

bool RunReader::ReadResultRecord() {
    // Set first, so no record is read after a result, whatever the outcome.
    inputEnded_ = true;
    Fields in(*body_);
    RunResult result;
    result.score = in.Signed();
    result.level = in.Signed();
    result.lives = in.Signed();
    result.frames = in.Signed();
    const std::uint8_t end = in.Byte();
    result.endHash = in.Bytes();
    if (!in.Ok()) {
        if (body_->GetState() == Body::State::CutOff) return false;  // cut off inside it: a game unfinished
        return Damaged(Shortfall("damaged: the claimed result"));
    }
    // The stream ends right after the result, with its checksum.
    if (!body_->Exhausted()) return Damaged("damaged: records after the claimed result");
    // CutOff here means the data stopped before zlib's end marker, so the stream's checksum was
    // never checked.
    if (body_->GetState() == Body::State::CutOff)
        return Damaged("damaged: the run ends without its checksum");
    // Trailing, Corrupt or TooLarge: the body's own reason is given.
    if (body_->GetState() != Body::State::Ended) return Damaged(body_->Trouble());
    // The end byte must be 1 to 4, one of the named reasons; score, level and lives may be zero
    // but not negative.
    if (end < static_cast<std::uint8_t>(EndReason::Quit) ||
        end > static_cast<std::uint8_t>(EndReason::Signal) || result.score < 0 || result.level < 0 ||
        result.lives < 0)
        return Damaged("damaged: the claimed result");
    // Past the limit is reported as TooLong, not as damage.
    if (result.frames > maxFrames_)
        return Fail(Decoded::Problem::TooLong, "claims " + std::to_string(result.frames) +
                                                   " frames, more than the limit of " +
                                                   std::to_string(maxFrames_));
    if (result.frames < 1) return Damaged("damaged: claims " + std::to_string(result.frames) + " frames");
    // Input may reach the claimed last frame but not pass it: with 500 frames claimed, input at
    // frame 500 is kept and input at 501 is refused.
    if (frame_ > result.frames)
        return Damaged("damaged: input at frame " + std::to_string(frame_) + ", after the claimed end");
    result.end = static_cast<EndReason>(end);
    result_ = result;
    // False even on success: the result ends the input, and Result() hands it over.
    return false;
}

bool RunReader::NextRecorded(InputGroup& group) {
    if (inputEnded_) return false;
    group = InputGroup{};
    std::uint8_t tag = 0;
    // No tag byte means the records stop here.
    if (!body_->Byte(tag)) {
        inputEnded_ = true;
        const Body::State state = body_->GetState();
        if (state == Body::State::CutOff) return false;  // a game cut off between records
        // A body that ended cleanly without a result record is damaged; any other state gives its
        // own trouble.
        return Damaged(state == Body::State::Ended ? "damaged: no claimed result" : body_->Trouble());
    }
    if (tag == kResultTag) return ReadResultRecord();
    if (tag == kFrameGroupTag || tag == kWaitGroupTag) return ReadRecordedGroup(tag == kWaitGroupTag, group);
    // Any other tag is damage, reported at the tag's offset.
    return Damaged("damaged: input record at body byte " + std::to_string(body_->Position() - 1));
}

bool RunReader::NextGroup(InputGroup& group) {
    // A group read ahead by the previous call is taken first, so no recorded group is lost when
    // merging stops.
    if (ahead_) {
        group = std::move(*ahead_);
        ahead_.reset();
    } else if (!NextRecorded(group)) {
        return false;
    }
    std::vector<InputEvent> events;
    // Pointer moves are merged inside the first group as well, before later groups are added.
    for (const InputEvent& event : group.events) Append(events, event);
    group.events = std::move(events);
    InputGroup next;
    // Wait groups are never merged. A frame group takes in later groups of the same frame until a
    // wait group or another frame comes, and that group is kept for the next call.
    while (!group.inWait && NextRecorded(next)) {
        if (next.inWait || next.frame != group.frame) {
            ahead_ = std::move(next);
            break;
        }
        for (const InputEvent& event : next.events) Append(group.events, event);
        // Merging stops once past kMaxEventsPerFrame, and the check below then refuses the group.
        if (group.events.size() > kMaxEventsPerFrame) break;
    }
    // Groups handed at one frame, wait groups included, share one count, and a new frame resets
    // it.
    handedAtFrame_ = (group.frame == handedFrame_ ? handedAtFrame_ : 0) + group.events.size();
    handedFrame_ = group.frame;
    if (handedAtFrame_ > kMaxEventsPerFrame)
        return Damaged("damaged: more input at frame " + std::to_string(group.frame) + " than a game takes");
    // False once any problem is set, even when this group was read, so a group read before a later
    // problem is never handed on.
    return problem_ == Decoded::Problem::None;
}

Decoded DecodeRun(std::string_view bytes, std::int64_t maxFrames) {
    Decoded decoded;
    RunReader reader(bytes, maxFrames);
    InputGroup group;
    // Groups are read only after a good header; NextGroup returns false for a clean end, a cut-off
    // and a problem alike.
    if (reader.ReadHeader(decoded.run.header))
        while (reader.NextGroup(group)) decoded.run.input.push_back(std::move(group));
    decoded.problem = reader.Problem();
    // On any problem only the problem and its reason are returned, and the partly read run is
    // dropped.
    if (decoded.problem != Decoded::Problem::None) {
        Decoded refusal;
        refusal.problem = decoded.problem;
        refusal.reason = reader.Reason();
        return refusal;
    }
    // Empty for a game cut off, which has no result record.
    decoded.run.result = reader.Result();
    return decoded;
}

}  // namespace services::runs
