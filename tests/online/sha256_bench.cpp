// Not a test: the two SHA-256 routes side by side, run by hand
// (build/tests/online/sha256_bench): a megabyte hashed, a request signed.
#include <benchmark/benchmark.h>

#include <string>

#include "services/online/hmac_sha256.h"
#include "services/online/portable_sha256.h"
#include "services/online/sha256.h"

namespace {

namespace online = services::online;

// One MiB of a single repeated byte, built once, so the work per iteration is the hashing alone.
const std::string kMegabyte(1 << 20, 'q');
// A request text shaped like those the game signs, short enough that the fixed cost of each call
// shows.
const std::string kRequest = "c=add&name=Tester&score=123450&level=5&run=0123456789abcdef&t=1765432100";

// Recording the bytes processed makes the report show a throughput, so the two routes can be
// compared directly.
void BuildsSha256(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(online::Sha256Of(kMegabyte));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kMegabyte.size()));
}

// A new hasher is built in each iteration, so its set-up cost is part of the timing.
void PortableSha256(benchmark::State& state) {
    for (auto _ : state) {
        online::portable::Sha256 hash;
        hash.Add(kMegabyte);
        benchmark::DoNotOptimize(hash.Finish());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kMegabyte.size()));
}

// No byte count is recorded here: for so short a message, time per signature is the figure to
// compare.
void BuildsRequestSignature(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(online::HmacSha256("k3Rt8vQz1mW5xYc", kRequest));
}

// It uses the same key and message as the build's route, so the two timings match up line for
// line.
void PortableRequestSignature(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(online::portable::HmacSha256("k3Rt8vQz1mW5xYc", kRequest));
}

BENCHMARK(BuildsSha256);
BENCHMARK(PortableSha256);
BENCHMARK(BuildsRequestSignature);
BENCHMARK(PortableRequestSignature);

}  // namespace

// The benchmark library supplies main, which runs the four benchmarks registered above.
BENCHMARK_MAIN();
