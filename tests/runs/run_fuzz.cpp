// Fuzz target for the run decoder: any bytes decode without a crash, a hang
// or unbounded memory, and whatever decodes as a run encodes and decodes
// back to the same run. Built with clang++ and libFuzzer from the format's
// own sources only.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "services/runs/run_format.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace services::runs;
    constexpr std::int64_t kMaxFrames = 4 * 60 * 60 * 60;
    const Decoded decoded = DecodeRun({reinterpret_cast<const char*>(data), size}, kMaxFrames);
    Require(decoded.reason.find('\n') == std::string::npos);
    if (decoded.problem != Decoded::Problem::None) return 0;
    const Decoded again = DecodeRun(EncodeRun(decoded.run), kMaxFrames);
    Require(again.problem == Decoded::Problem::None);
    Require(again.run.input == decoded.run.input && again.run.result == decoded.run.result);
    Require(again.run.header.playerName == decoded.run.header.playerName &&
            again.run.header.fingerprint == decoded.run.header.fingerprint);
    return 0;
}
