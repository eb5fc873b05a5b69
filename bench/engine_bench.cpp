// Engine timings beside the C library on the same typed texts: reading,
// both result formats and a whole conversion, against strtold (C locale)
// followed by snprintf("%.3LE"). bench/engine_ratios.py turns the
// repetitions of its JSON output into the ratios engine / C library.

#include <benchmark/benchmark.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/bench_inputs.h"
#include "number/decimal_separator.h"
#include "number/errors.h"
#include "number/number.h"
#include "units/catalogue.h"
#include "units/convert.h"

namespace {

using namespace quantivo;

constexpr std::size_t kItems = 4096;

struct Selection {
    int category;
    int from;
    int to;
};

const std::vector<std::string>& Texts() {
    static const std::vector<std::string> texts = bench::MakeTexts(kItems);
    return texts;
}

const std::vector<long double>& Values() {
    static const std::vector<long double> values = [] {
        std::vector<long double> out;
        for (const std::string& text : Texts()) out.push_back(TryReadNumber(text).value_or(1.0L));
        return out;
    }();
    return values;
}

// A unit pair of a category for each text, drawn over all categories.
const std::vector<Selection>& Selections() {
    static const std::vector<Selection> selections = [] {
        bench::Draw draw(bench::kSeed + 1);
        std::vector<Selection> out;
        const auto categories = Categories();
        for (std::size_t i = 0; i < kItems; ++i) {
            const int c = static_cast<int>(draw.Below(kCategoryCount));
            const auto units = static_cast<unsigned>(categories[static_cast<std::size_t>(c)].UnitCount());
            out.push_back({c, static_cast<int>(draw.Below(units)), static_cast<int>(draw.Below(units))});
        }
        return out;
    }();
    return selections;
}

void PerItem(benchmark::State& state) {
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kItems));
    state.counters["ns_per_item"] = benchmark::Counter(
        static_cast<double>(kItems), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void Engine_ReadNumber(benchmark::State& state) {
    const auto& texts = Texts();
    for (auto _ : state) {
        for (const std::string& text : texts) benchmark::DoNotOptimize(TryReadNumber(text));
    }
    PerItem(state);
}

void CLib_strtold(benchmark::State& state) {
    const auto& texts = Texts();
    for (auto _ : state) {
        for (const std::string& text : texts) benchmark::DoNotOptimize(std::strtold(text.c_str(), nullptr));
    }
    PerItem(state);
}

void Engine_FormatExponent4(benchmark::State& state) {
    const auto& values = Values();
    for (auto _ : state) {
        for (long double v : values) benchmark::DoNotOptimize(FormatExponent(v, 4));
    }
    PerItem(state);
}

void Engine_FormatGeneral15(benchmark::State& state) {
    const auto& values = Values();
    for (auto _ : state) {
        for (long double v : values) benchmark::DoNotOptimize(FormatGeneral(v, 15));
    }
    PerItem(state);
}

void CLib_snprintf_3LE(benchmark::State& state) {
    const auto& values = Values();
    char buffer[64];
    for (auto _ : state) {
        for (long double v : values) {
            benchmark::DoNotOptimize(std::snprintf(buffer, sizeof buffer, "%.3LE", v));
            benchmark::ClobberMemory();
        }
    }
    PerItem(state);
}

void Engine_ConvertText(benchmark::State& state) {
    const auto& texts = Texts();
    const auto& selections = Selections();
    for (auto _ : state) {
        for (std::size_t i = 0; i < kItems; ++i) {
            const Selection& s = selections[i];
            benchmark::DoNotOptimize(ConvertText(s.category, s.from, s.to, texts[i]));
        }
    }
    PerItem(state);
}

// The C library's pair on the same texts: read, then write four digits.
void CLib_strtold_snprintf(benchmark::State& state) {
    const auto& texts = Texts();
    char buffer[64];
    for (auto _ : state) {
        for (const std::string& text : texts) {
            const long double v = std::strtold(text.c_str(), nullptr);
            benchmark::DoNotOptimize(std::snprintf(buffer, sizeof buffer, "%.3LE", v));
            benchmark::ClobberMemory();
        }
    }
    PerItem(state);
}

BENCHMARK(Engine_ReadNumber);
BENCHMARK(CLib_strtold);
BENCHMARK(Engine_FormatExponent4);
BENCHMARK(Engine_FormatGeneral15);
BENCHMARK(CLib_snprintf_3LE);
BENCHMARK(Engine_ConvertText);
BENCHMARK(CLib_strtold_snprintf);

}  // namespace

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "C");
    SetDecimalSeparator('.');
    // Ours and the C library's runs interleaved in random order, repeated,
    // only the aggregates on the screen, unless the command line says
    // otherwise: a slow spell of the machine then falls on both sides alike,
    // not on one of them.
    std::vector<char*> args(argv, argv + argc);
    char repetitions[] = "--benchmark_repetitions=9";
    char interleaving[] = "--benchmark_enable_random_interleaving=true";
    char aggregates[] = "--benchmark_display_aggregates_only=true";
    if (argc == 1) {
        args.push_back(repetitions);
        args.push_back(interleaving);
        args.push_back(aggregates);
    }
    argc = static_cast<int>(args.size());
    args.push_back(nullptr);
    argv = args.data();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
