// The engine on texts of one to eight million characters: TryReadNumber,
// and ConvertText both through a factor (Meter to Foot) and through the
// identity cell, which hands the typed text back. `--batch-line KIND N`
// instead writes one batch line with that text, for the converter's turn.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/long_texts.h"
#include "bench/sweep_table.h"
#include "number/decimal_separator.h"
#include "number/number.h"
#include "units/convert.h"

namespace {

using namespace quantivo;

constexpr int kRuns = 5;
constexpr int kLength = 11, kMeter = 1, kFoot = 4;

// Keeps the compiler from dropping a result it sees unused.
volatile std::size_t sink;

void Use(const ConvertOutcome& outcome) { sink = outcome.text.size() + static_cast<std::size_t>(outcome.status); }

}  // namespace

int main(int argc, char** argv) {
    SetDecimalSeparator('.');
    if (argc == 4 && std::string(argv[1]) == "--batch-line") {
        const std::string text = bench::LongText(argv[2], std::strtoull(argv[3], nullptr, 10));
        std::printf("%d\t%d\t%d\t%s\n", kLength, kMeter, kFoot, text.c_str());
        return 0;
    }

    bench::PrintSweepHeader("engine");
    for (const bench::LongTextKind& kind : bench::kLongTextKinds) {
        bench::Sweep("TryReadNumber", kind.name, [&](std::size_t length) {
            const std::string text = bench::LongText(kind.name, length);
            if (TryReadNumber(text).has_value() != kind.accepted) std::abort();  // a wrong answer is no timing
            return bench::BestMilliseconds(kRuns, [&] { sink = TryReadNumber(text).has_value(); });
        });
    }
    for (const bench::LongTextKind& kind : bench::kLongTextKinds) {
        bench::Sweep("ConvertText Meter->Foot", kind.name, [&](std::size_t length) {
            const std::string text = bench::LongText(kind.name, length);
            return bench::BestMilliseconds(kRuns, [&] { Use(ConvertText(kLength, kMeter, kFoot, text)); });
        });
    }
    for (const bench::LongTextKind& kind : bench::kLongTextKinds) {
        bench::Sweep("ConvertText Meter->Meter", kind.name, [&](std::size_t length) {
            const std::string text = bench::LongText(kind.name, length);
            return bench::BestMilliseconds(kRuns, [&] { Use(ConvertText(kLength, kMeter, kMeter, text)); });
        });
    }
    return 0;
}
