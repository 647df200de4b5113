// The request queue over a carrier: one exchange at a time, in the order
// sent, so an add-score is stored before the table is fetched.
#include "services/online/request_queue.h"

#include "services/online/answer_lines.h"
#include "services/online/carrier.h"
#include "services/online/signed_request.h"

namespace services::online {

namespace {

// Signs requests and carries them out one at a time over a carrier built by whatever maker was
// registered. Send signs the request text, drops any unreceived answer of that id and appends the
// command to waiting_. Update starts the front command when none runs, then polls the carrier and,
// on an answer or at the steady-clock deadline, moves the result into arrived_ under the command's
// id. Receive moves that answer into current_, which GetState, GetNbOfLines and GetResult read. A
// maker must be registered before a queue is built, since the carrier is made only in the
// constructor.
CarrierMaker carrierMaker = nullptr;

}  // namespace

// Replaces any earlier maker; queues already built keep the carrier they made.
CarrierRegistration::CarrierRegistration(CarrierMaker maker) { carrierMaker = maker; }

std::int64_t SystemUnixSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

RequestQueue::RequestQueue(RequestLimits limits, UnixClock unixSeconds)
    : limits_(limits),
      unixSeconds_(std::move(unixSeconds)),
      carrier_(carrierMaker ? carrierMaker(limits_) : nullptr) {}

RequestQueue::~RequestQueue() = default;

void RequestQueue::SetServer(std::string_view base) {
    if (base.ends_with('/')) base.remove_suffix(1);
    base_ = base;
}

void RequestQueue::SetKey(std::string_view key) { key_ = key; }

void RequestQueue::Send(int commandId, std::string_view requestText, std::string body) {
    std::erase_if(arrived_, [commandId](const auto& answer) { return answer.first == commandId; });
    // The time is read and the request signed here, when it is sent, not when its transfer starts.
    waiting_.push_back(
        {commandId, base_ + "/" + SignedRequest(requestText, key_, unixSeconds_()), std::move(body)});
}

void RequestQueue::Update() {
    // A new command starts only on an Update after the previous one ended, so one call never ends
    // one transfer and starts the next.
    if (!running_ && !waiting_.empty()) StartNextCommand();
    if (!running_) return;

    if (std::optional<Carried> carried = carrier_->Advance()) {
        Answer answer{carried->state, {}};
        if (carried->state == AnswerSucceeded) answer.lines = SplitAnswerLines(carried->body);
        EndTransfer(std::move(answer), carried->serverUnreachable);
        return;
    }
    // Our own bound on top of the carrier's, on the steady clock.
    if (std::chrono::steady_clock::now() >= running_->deadline) EndTransfer({AnswerFailed, {}}, true);
}

int RequestQueue::GetNumberOfCommandsInQueue() const {
    return static_cast<int>(waiting_.size()) + (running_ ? 1 : 0);
}

int RequestQueue::Receive(int commandId) {
    for (auto it = arrived_.begin(); it != arrived_.end(); ++it) {
        if (it->first != commandId) continue;
        current_ = std::move(it->second);
        arrived_.erase(it);
        return 1;
    }
    return 0;
}

int RequestQueue::GetState() const { return current_.state; }

int RequestQueue::GetNbOfLines() const { return static_cast<int>(current_.lines.size()); }

std::string RequestQueue::GetResult(int line) const {
    if (line < 1 || line > GetNbOfLines()) return {};
    return current_.lines[static_cast<std::size_t>(line - 1)];
}

std::span<const std::string> RequestQueue::CurrentLines() const { return current_.lines; }

void RequestQueue::WaitForActivity(int ms) {
    if (running_) carrier_->WaitForActivity(ms);
}

void RequestQueue::StartNextCommand() {
    Command command = std::move(waiting_.front());
    waiting_.pop_front();
    // A command with a body gets the longer bound: by default 15 s against 2.5 s.
    const auto timeout = command.body.empty() ? limits_.transferTimeout : limits_.provedTransferTimeout;
    running_ = Running{command.id, std::chrono::steady_clock::now() + timeout};
    // With no carrier, or one that will not start, this command fails at once, but the queued ones
    // stay, since no server was found unreachable.
    if (!carrier_ || !carrier_->Start(command.url, std::move(command.body), timeout))
        EndTransfer({AnswerFailed, {}}, false);
}

void RequestQueue::EndTransfer(Answer answer, bool serverUnreachable) {
    if (carrier_) carrier_->Drop();
    // The ended command's answer goes in before the failures of the commands behind it, so answers
    // keep the order sent.
    arrived_.emplace_back(running_->id, std::move(answer));
    running_.reset();
    if (!serverUnreachable) return;
    for (const Command& command : waiting_) arrived_.emplace_back(command.id, Answer{AnswerFailed, {}});
    waiting_.clear();
}

}  // namespace services::online
