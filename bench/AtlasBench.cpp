// The atlas: loading the built-in list, and the search that runs at each
// keystroke in the City field (first 20 suggestions).

#include <benchmark/benchmark.h>

#include <string>

#include "atlas/Atlas.hpp"
#include "atlas/ZoneTime.hpp"

namespace {

atlas::Atlas Load() {
    auto a = atlas::Atlas::BuiltIn();
    if (!a) throw std::runtime_error(a.Reason());
    return std::move(*a);
}

void BM_AtlasLoad(benchmark::State& state) {
    for (auto _ : state) {
        auto a = Load();
        benchmark::DoNotOptimize(a);
    }
}
BENCHMARK(BM_AtlasLoad)->Unit(benchmark::kMillisecond);

// Typing a name letter by letter: each iteration is one keystroke, the
// search of the text typed so far.
void BM_AtlasSearchPerKeystroke(benchmark::State& state, const char* name) {
    const atlas::Atlas a = Load();
    const std::string typed = name;
    std::size_t n = 0;
    for (auto _ : state) {
        n = n % typed.size() + 1;
        benchmark::DoNotOptimize(a.Search(std::string_view(typed).substr(0, n), 20));
    }
}
BENCHMARK_CAPTURE(BM_AtlasSearchPerKeystroke, Varanasi, "Varanasi")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AtlasSearchPerKeystroke, SaoPaulo, "Sao Paulo")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AtlasSearchPerKeystroke, PortlandOregon, "Portland, Oregon")->Unit(benchmark::kMicrosecond);

// The widest search: one letter matches tens of thousands of names.
void BM_AtlasSearchOneLetter(benchmark::State& state) {
    const atlas::Atlas a = Load();
    for (auto _ : state) benchmark::DoNotOptimize(a.Search("s", 20));
}
BENCHMARK(BM_AtlasSearchOneLetter)->Unit(benchmark::kMicrosecond);

void BM_ZoneStateAt(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(atlas::ZoneStateAt("Asia/Kolkata", {1942, 1, 1, 12, 0}));
}
BENCHMARK(BM_ZoneStateAt)->Unit(benchmark::kMicrosecond);

}  // namespace
