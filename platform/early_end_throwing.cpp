// Early ends as exceptions, for the builds that have them.
#include <stdexcept>

#include "platform/early_end.h"
#include "platform/headless_backend.h"
#include "platform/platform.h"

namespace platform {

using Kind = EarlyEnd::Kind;

// A FatalError is caught before the std::exception clause, so it comes back as Failed under either
// Catching setting; RunStopped and ProgramEnd are caught by their own clauses first.
EarlyEnd CatchEarlyEnd(const std::function<void()>& body, Catching catching) {
    try {
        body();
    } catch (const ProgramEnd&) {
        return {Kind::ProgramEnded, ""};
    } catch (const RunStopped& stop) {
        return {stop.reason == RunStopped::Reason::FrameLimit ? Kind::FrameLimit : Kind::Stalled,
                stop.message};
    } catch (const FatalError& failure) {
        return {Kind::Failed, failure.what()};
    } catch (const std::exception& error) {
        // Under Catching::EarlyEnds, any other exception is rethrown unchanged to whatever
        // encloses this call.
        if (catching == Catching::EarlyEnds) throw;
        return {Kind::Failed, error.what()};
    }
    return {};
}

void EndEarly(EarlyEnd end) {
    switch (end.kind) {
        case Kind::ProgramEnded:
            throw ProgramEnd{};
        case Kind::FrameLimit:
            throw RunStopped{RunStopped::Reason::FrameLimit, std::move(end.message)};
        case Kind::Stalled:
            throw RunStopped{RunStopped::Reason::Stalled, std::move(end.message)};
        // Failed and None both fall through to the FatalError below, so an end with no kind still
        // leaves as a failure carrying its message.
        case Kind::Failed:
        case Kind::None:
            break;
    }
    throw FatalError(end.message);
}

void Fail(std::string message) { EndEarly({Kind::Failed, std::move(message)}); }

void ProgramFault(const std::string& what) { throw std::logic_error(what); }

}  // namespace platform
