// Fuzz target for the run reader: any bytes read without a crash, a hang or
// memory beyond the ceiling ctest gives it (a file that blows memory up is a
// finding), and whatever reads as a run, written anew, reads back as the same
// run. Built with clang++ and libFuzzer from the format's own sources only;
// the run is read group by group, never held whole.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "services/runs/run_reader.h"
#include "services/runs/run_writer.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

constexpr std::int64_t kMaxFrames = 4 * 60 * 60 * 60;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace services::runs;
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    RunReader reader(file, kMaxFrames);
    RunHeader header;
    InputGroup group;
    if (reader.ReadHeader(header))
        while (reader.NextGroup(group)) {
        }
    Require(reader.Reason().find('\n') == std::string::npos);
    if (reader.Problem() != Decoded::Problem::None) return 0;

    const std::string again = CanonicalRun(file, kMaxFrames);
    Require(!again.empty());
    RunReader first(file, kMaxFrames), second(again, kMaxFrames);
    RunHeader firstHeader, secondHeader;
    Require(first.ReadHeader(firstHeader) && second.ReadHeader(secondHeader));
    Require(firstHeader.playerName == secondHeader.playerName &&
            firstHeader.fingerprint == secondHeader.fingerprint);
    InputGroup firstGroup, secondGroup;
    while (true) {
        const bool more = first.NextGroup(firstGroup);
        Require(more == second.NextGroup(secondGroup));
        if (!more) break;
        Require(firstGroup == secondGroup);
    }
    Require(second.Problem() == Decoded::Problem::None && first.Result() == second.Result());
    return 0;
}
