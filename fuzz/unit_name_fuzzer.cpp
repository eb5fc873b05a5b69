// What a typed unit resolves to, for any text and any category: at most
// one reading per category, each found again when its category is asked
// for; suggestions only for a text that names nothing, each naming a unit;
// and converting with a reading's shifts stays within the buffer's forms.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "number/errors.h"
#include "units/catalogue.h"
#include "units/convert.h"
#include "units/names/resolution.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A category byte (beyond the catalogue: any), then the unit's text.
    if (size < 1) return 0;
    const int asked = data[0] < quantivo::kCategoryCount ? data[0] : quantivo::kAnyCategory;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const quantivo::UnitResolution resolution = quantivo::ResolveUnit(text, asked, quantivo::Suggest::Yes);

    int previous = -1;
    for (const quantivo::UnitReading& reading : resolution.readings) {
        if (reading.category <= previous || (asked != quantivo::kAnyCategory && reading.category != asked)) {
            __builtin_trap();
        }
        previous = reading.category;
        const auto again = quantivo::ResolveUnit(text, reading.category).readings;
        if (again.size() != 1 || again[0] != reading) __builtin_trap();
        if (!reading.prefixed && reading.shift != 0) __builtin_trap();  // the catalogue's names have none
        // The number "1" from the reading to its catalogue unit and back.
        const quantivo::Category& category = quantivo::Categories()[static_cast<std::size_t>(reading.category)];
        for (int to = 0; to < category.UnitCount(); ++to) {
            const auto outcome = quantivo::ConvertText(reading.category, reading.unit, to,
                                                       quantivo::DecimalShifts{reading.shift, 0}, "1");
            if (outcome.status == quantivo::ConvertStatus::Converted && outcome.text.empty()) __builtin_trap();
        }
    }
    if (!resolution.suggestions.empty() && (!resolution.readings.empty() || !resolution.elsewhere.empty())) {
        __builtin_trap();
    }
    for (const auto& suggestion : resolution.suggestions) {
        if (quantivo::ResolveUnit(suggestion, asked).readings.empty()) __builtin_trap();
    }
    return 0;
}
