// Loading the installation's birth-time table, beside merely descrambling and inflating the same file
// to its end: what the partner editions pay at every start beyond reading the bytes.
#include "io/ScrambledTable.h"
#include "model/BirthTimeTable.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

const char* const tableFile = ONYMIX_DATA_DIR "/c.db3";

void BM_InflateTableToItsEnd(benchmark::State& state) {
    std::vector<std::uint8_t> block(64 * 1024);
    for (auto _ : state) {
        const auto in = onymix::detail::openScrambledTable(tableFile);
        std::size_t bytes = 0;
        for (std::ptrdiff_t count = 0; (count = in->read(block)) >= 0;)
            bytes += static_cast<std::size_t>(count);
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_InflateTableToItsEnd)->Unit(benchmark::kMillisecond);

void BM_LoadTable(benchmark::State& state) {
    for (auto _ : state) {
        onymix::detail::BirthTimeTable table;
        table.load(*onymix::detail::openScrambledTable(tableFile));
        benchmark::DoNotOptimize(table.size());
    }
}
BENCHMARK(BM_LoadTable)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
