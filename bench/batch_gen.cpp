// Writes a fixed, generated batch of conversions for quantivo-convert
// --batch: `batch_gen mixed N` gives CATEGORY<TAB>FROM<TAB>TO<TAB>TEXT lines
// over all categories and units; `batch_gen names N` the same lines with
// the category's name and each unit's first symbol (or its name, where it
// has none) instead of indices; `batch_gen pair N C F T` gives the same
// texts for one unit pair; `batch_gen units N FROM TO` gives the same texts
// as "value FROM" / "TO" line pairs for GNU units reading standard input.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bench/bench_inputs.h"
#include "units/catalogue.h"
#include "units/names/aliases.h"

namespace {

// A unit's first symbol, or its catalogue name where it has none.
std::string_view UnitName(unsigned category, unsigned unit) {
    const std::string_view symbols = quantivo::AllCategoryAliases()[category].units[unit].symbols;
    if (!symbols.empty()) return symbols.substr(0, symbols.find('|'));
    return quantivo::Categories()[category].fromTexts[unit];
}

}  // namespace

int main(int argc, char** argv) {
    using namespace quantivo;
    if (argc < 3) {
        std::fprintf(stderr, "usage: batch_gen mixed N | names N | pair N C F T | units N FROM TO\n");
        return 2;
    }
    const std::string mode = argv[1];
    const long count = std::atol(argv[2]);
    bench::Draw texts(bench::kSeed);
    bench::Draw units(bench::kSeed + 1);
    const auto categories = Categories();
    std::string out;
    out.reserve(1 << 20);
    for (long i = 0; i < count; ++i) {
        const std::string text = bench::MakeText(texts);
        if (mode == "mixed" || mode == "names") {
            const unsigned c = units.Below(kCategoryCount);
            const auto n = static_cast<unsigned>(categories[c].UnitCount());
            const unsigned from = units.Below(n);
            const unsigned to = units.Below(n);
            if (mode == "mixed") {
                out += std::to_string(c) + '\t' + std::to_string(from) + '\t' + std::to_string(to);
            } else {
                ((((out += categories[c].name) += '\t') += UnitName(c, from)) += '\t') += UnitName(c, to);
            }
            out += '\t' + text + '\n';
        } else if (mode == "pair" && argc == 6) {
            out.append(argv[3]).append("\t").append(argv[4]).append("\t").append(argv[5]).append("\t");
            out.append(text).push_back('\n');
        } else if (mode == "units" && argc == 5) {
            out.append(text).append(" ").append(argv[3]).append("\n").append(argv[4]).append("\n");
        } else {
            std::fprintf(stderr, "batch_gen: unknown mode or arguments\n");
            return 2;
        }
        if (out.size() > (1 << 20) - 256) {
            std::fwrite(out.data(), 1, out.size(), stdout);
            out.clear();
        }
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
