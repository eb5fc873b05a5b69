// What a typed unit resolves to: the catalogue's names first, then SI
// prefixes and decimal units with their decimal shifts, and what the
// resolver suggests for a text that names nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "units/catalogue.h"
#include "units/names/aliases.h"
#include "units/names/resolution.h"

namespace {

using namespace quantivo;

constexpr int kArea = 0, kCapacitance = 1, kCharge = 3, kCurrent = 4, kResistance = 6, kEnergy = 8,
              kInductance = 10, kLength = 11, kInduction = 15, kMass = 16, kPower = 18, kPressure = 19,
              kSpeed = 20, kTemperature = 22, kTime = 23, kVolume = 24;

std::string Describe(const std::vector<UnitReading>& readings) {
    std::string text;
    for (const UnitReading& r : readings) {
        text += " " + std::to_string(r.category) + "/" + std::to_string(r.unit) + (r.prefixed ? " prefixed " : " ") +
                "e" + std::to_string(r.shift) + ";";
    }
    return text;
}

struct Request {
    const char* text;
    int category;                      // kAnyCategory: asked of every category
    std::vector<UnitReading> readings;  // in category order
};

void ExpectReadings(const std::vector<Request>& requests) {
    for (const Request& r : requests) {
        const UnitResolution resolution = ResolveUnit(r.text, r.category);
        EXPECT_EQ(resolution.readings, r.readings)
            << r.text << " in " << r.category << ":" << Describe(resolution.readings);
    }
}

TEST(UnitNamesTest, PrefixesOnSymbolsAndNamesShiftTheCatalogueUnit) {
    ExpectReadings({
        {"mm", kAnyCategory, {{kLength, 1, -3, true}}},
        {"Mm", kAnyCategory, {{kLength, 1, 6, true}}},  // symbols keep their case
        {"millimetre", kAnyCategory, {{kLength, 1, -3, true}}},
        {"MilliMeters", kAnyCategory, {{kLength, 1, -3, true}}},  // names do not
        {"dam", kAnyCategory, {{kLength, 1, 1, true}}},           // the two-letter prefix
        {"qm", kAnyCategory, {{kLength, 1, -30, true}}},
        {"Qm", kAnyCategory, {{kLength, 1, 30, true}}},
        {"kPa", kAnyCategory, {{kPressure, 4, 3, true}}},
        {"kilopascal", kAnyCategory, {{kPressure, 4, 3, true}}},
        {"nF", kAnyCategory, {{kCapacitance, 1, -9, true}}},
        {"nanofarads", kAnyCategory, {{kCapacitance, 1, -9, true}}},
        {"mA", kAnyCategory, {{kCurrent, 1, -3, true}}},
        {"MA", kAnyCategory, {{kCurrent, 1, 6, true}}},
        {"µs", kAnyCategory, {{kTime, 4, -6, true}}},  // micro as U+00B5, U+03BC and u
        {"μs", kAnyCategory, {{kTime, 4, -6, true}}},
        {"us", kAnyCategory, {{kTime, 4, -6, true}}},
        {"msec", kAnyCategory, {{kTime, 4, -3, true}}},
        {"kΩ", kAnyCategory, {{kResistance, 1, 3, true}}},
        {"kohm", kAnyCategory, {{kResistance, 1, 3, true}}},
        {"megohm", kAnyCategory, {{kResistance, 1, 6, true}}},
        {"MJ", kAnyCategory, {{kEnergy, 4, 6, true}}},
        {"kcal", kAnyCategory, {{kEnergy, 5, 3, true}}},
        {"kilocalories", kAnyCategory, {{kEnergy, 5, 3, true}}},
        {"GeV", kAnyCategory, {{kEnergy, 7, 9, true}}},
        {"meV", kAnyCategory, {{kEnergy, 7, -3, true}}},  // not MeV
        {"MWh", kAnyCategory, {{kEnergy, 6, 3, true}}},   // on the Kilowatt-hour
        {"mAh", kAnyCategory, {{kCharge, 1, -3, true}}},
        {"mbar", kAnyCategory, {{kPressure, 7, -3, true}}},
        {"hPa", kAnyCategory, {{kPressure, 4, 2, true}}},
        {"MW", kAnyCategory, {{kPower, 6, 6, true}}},
        {"nH", kAnyCategory, {{kInductance, 1, -9, true}}},
        {"nT", kAnyCategory, {{kInduction, 2, -9, true}}},
        {"mg", kAnyCategory, {{kMass, 0, -3, true}}},  // the gram is the base of its prefixes
        {"Mg", kAnyCategory, {{kMass, 0, 6, true}}},
        {"cL", kAnyCategory, {{kVolume, 2, -2, true}}},
        {"hectolitres", kAnyCategory, {{kVolume, 2, 2, true}}},
    });
}

TEST(UnitNamesTest, DecimalUnitsShiftTheirCatalogueUnit) {
    ExpectReadings({
        {"ha", kAnyCategory, {{kArea, 0, 4, true}}},
        {"hectares", kAnyCategory, {{kArea, 0, 4, true}}},
        {"t", kAnyCategory, {{kMass, 1, 3, true}}},  // the tonne rests on the Kilogram
        {"tonne", kAnyCategory, {{kMass, 1, 3, true}}},
        {"metric tons", kAnyCategory, {{kMass, 1, 3, true}}},
        {"Mt", kAnyCategory, {{kMass, 1, 9, true}}},
        {"kilotonnes", kAnyCategory, {{kMass, 1, 6, true}}},
        {"km2", kAnyCategory, {{kArea, 0, 6, true}}},  // a prefix counts twice in a square
        {"mm²", kAnyCategory, {{kArea, 0, -6, true}}},
        {"square kilometres", kAnyCategory, {{kArea, 0, 6, true}}},
        {"km³", kAnyCategory, {{kVolume, 0, 9, true}}},  // thrice in a cube
        {"cubic millimetre", kAnyCategory, {{kVolume, 0, -9, true}}},
        {"mmHg", kAnyCategory, {{kPressure, 3, -1, true}}},
        {"ksi", kAnyCategory, {{kPressure, 5, 3, true}}},
        // The litre's own spellings are aliases: a cubic decimetre is a Liter.
        {"dm3", kAnyCategory, {{kVolume, 2, 0, false}}},
        {"ℓ", kAnyCategory, {{kVolume, 2, 0, false}}},
    });
}

// The catalogue's own names and aliases come first: each of these has a
// prefixed reading that must not take its place.
TEST(UnitNamesTest, CatalogueNamesComeBeforePrefixes) {
    ExpectReadings({
        {"cm", kAnyCategory, {{kLength, 0, 0, false}}},
        {"km", kAnyCategory, {{kLength, 2, 0, false}}},
        {"kilometre", kAnyCategory, {{kLength, 2, 0, false}}},
        {"µm", kAnyCategory, {{kLength, 7, 0, false}}},
        {"µF", kAnyCategory, {{kCapacitance, 2, 0, false}}},
        {"mH", kAnyCategory, {{kInductance, 3, 0, false}}},
        {"kW", kAnyCategory, {{kPower, 5, 0, false}}},
        {"kWh", kAnyCategory, {{kEnergy, 6, 0, false}}},
        {"MeV", kAnyCategory, {{kEnergy, 8, 0, false}}},
        {"mG", kAnyCategory, {{kInduction, 3, 0, false}}},
        {"kg", kAnyCategory, {{kMass, 1, 0, false}}},
        {"mL", kAnyCategory, {{kVolume, 1, 0, false}}},  // the Cubic cm, not 1e-3 Liter
        {"cm3", kAnyCategory, {{kVolume, 1, 0, false}}},
        {"min", kAnyCategory, {{kTime, 3, 0, false}}},
        {"ft", kAnyCategory, {{kLength, 4, 0, false}}},  // no femtotonne: the tonne takes k, M and G only
        // A reading in another category stays beside the catalogue's, as
        // minute's two do; the pair then decides (kt kg is in Mass).
        {"Gs", kAnyCategory, {{kInduction, 0, 0, false}, {kTime, 4, 9, true}}},
        {"kt", kAnyCategory, {{kMass, 1, 6, true}, {kSpeed, 5, 0, false}}},
        {"kt", kSpeed, {{kSpeed, 5, 0, false}}},
        {"kt", kMass, {{kMass, 1, 6, true}}},
    });
}

TEST(UnitNamesTest, WhatTakesNoPrefix) {
    for (const char* text : {"mK", "kK", "m°C", "mdegC", "kft", "mmm", "kkm", "mkm", "kmin", "MH2", "Gt2", "ft2x",
                             "kha", "mmmHg", "k", "µ2", ""}) {
        const UnitResolution resolution = ResolveUnit(text);
        EXPECT_TRUE(resolution.readings.empty()) << text << ":" << Describe(resolution.readings);
    }
    EXPECT_TRUE(ResolveUnit("mm", kTemperature).readings.empty());
    EXPECT_EQ(ResolveUnit("mm", kTemperature).elsewhere, (std::vector<UnitReading>{{kLength, 1, -3, true}}));
}

TEST(UnitNamesTest, SuggestionsSayWhatToType) {
    struct Case {
        const char* text;
        int category;
        std::vector<std::string> suggestions;
    };
    const Case cases[] = {
        {"Km", kAnyCategory, {"km"}},  // only the case was wrong
        {"KPA", kAnyCategory, {"kPa"}},
        {"MM", kAnyCategory, {}},  // mm or Mm: a factor of 10^9 between them, so neither
        {"celcius", kAnyCategory, {"Celsius"}},
        {"Farenheight", kAnyCategory, {"Farenheit"}},
        {"fot", kLength, {"Foot"}},
        {"kilometres", kMass, {}},  // names a unit of another category instead: see `elsewhere`
        {"xyz", kAnyCategory, {}},     // nothing near enough
        {"xy", kAnyCategory, {}},      // too short to guess at
        {"milimetre", kAnyCategory, {"millimetre"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ResolveUnit(c.text, c.category, Suggest::Yes).suggestions, c.suggestions) << c.text;
    }
    EXPECT_TRUE(ResolveUnit("celcius").suggestions.empty()) << "only when asked for";
}

// Suggestions that would point a power of ten away from what was typed, or
// to a unit of another category: the one a small edit away differs only in
// a prefix letter (N/mm2 and N/m2, mcg and mg, yd3 and ym3) or in the case
// of one (mt and Mt), or one letter turns one symbol into another (kip and
// kp, mi2 and m2, °X and °C).
TEST(UnitNamesTest, SuggestionsNeverPointAnotherSize) {
    struct Case {
        const char* text;
        int category;
        std::vector<std::string> never;
    };
    const Case cases[] = {
        {"mt", kMass, {"Mt", "mt"}},
        {"mt", kAnyCategory, {"Mt"}},
        {"N/mn2", kPressure, {"N/m2", "N/mm2"}},
        {"N/mm3", kPressure, {"N/mm2", "N/m2"}},
        {"mcgs", kMass, {"mcg", "mg"}},
        {"mi2", kArea, {"m2"}},
        {"yd3", kVolume, {"ym3", "yd"}},
        {"kipp", kAnyCategory, {"kp"}},
        {"°X", kTemperature, {"°", "°C", "°F"}},
        {"degX", kTemperature, {"degC", "degF", "degk"}},
        {"decemetre", kLength, {"decimetre", "decametre"}},
        {"kilomile", kAnyCategory, {"mile"}},
        {"mmile", kAnyCategory, {"mile"}},
        {"MPA", kPressure, {"mPa", "MPa"}},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> suggestions = ResolveUnit(c.text, c.category, Suggest::Yes).suggestions;
        for (const std::string& never : c.never) {
            EXPECT_EQ(std::count(suggestions.begin(), suggestions.end(), never), 0) << c.text << ": " << never;
        }
    }
    // Within the categories the other names leave.
    const int chargeOrTemperature[] = {kCharge, kTemperature};
    EXPECT_EQ(ResolveUnitAmong("ah", chargeOrTemperature).suggestions, std::vector<std::string>{"Ah"});
    EXPECT_EQ(ResolveUnitAmong("celcius", {}).suggestions, std::vector<std::string>{"Celsius"});
}

// A symbol is the same in each of its code points, and a name in any case:
// the text is read as it stands, then after NFKC and case folding.
TEST(UnitNamesTest, EveryCodePointOfASpellingReadsAsIt) {
    ExpectReadings({
        {"\u2126", kResistance, {{kResistance, 1, 0, false}}},         // OHM SIGN
        {"\u03a9", kResistance, {{kResistance, 1, 0, false}}},         // GREEK CAPITAL OMEGA
        {"k\u2126", kResistance, {{kResistance, 1, 3, true}}},
        {"M\u2126", kResistance, {{kResistance, 1, 6, true}}},
        {"\u212b", kLength, {{kLength, 10, 0, false}}},                // ANGSTROM SIGN
        {"A\u030a", kLength, {{kLength, 10, 0, false}}},               // A, COMBINING RING ABOVE
        {"\u00c5NGSTR\u00d6MS", kLength, {{kLength, 10, 0, false}}},
        {"\u212a", kTemperature, {{kTemperature, 2, 0, false}}},       // KELVIN SIGN
        {"\u00b5m", kLength, {{kLength, 7, 0, false}}},                // MICRO SIGN
        {"\u03bcm", kLength, {{kLength, 7, 0, false}}},                // GREEK SMALL MU
        {"\u00b5s", kTime, {{kTime, 4, -6, true}}},
        {"\u03bcs", kTime, {{kTime, 4, -6, true}}},
        {"km\u00b2", kArea, {{kArea, 0, 6, true}}},
        {"km\u00b3", kVolume, {{kVolume, 0, 9, true}}},
        {"\u33a1", kArea, {{kArea, 0, 0, false}}},                     // SQUARE M SQUARED
        {"\u2103", kTemperature, {{kTemperature, 0, 0, false}}},       // DEGREE CELSIUS
        {"\u2109", kTemperature, {{kTemperature, 1, 0, false}}},       // DEGREE FAHRENHEIT
        {"m\u2113", kVolume, {{kVolume, 2, -3, true}}},                // SCRIPT SMALL L
        {"\uff4b\uff30\uff41", kPressure, {{kPressure, 4, 3, true}}},   // fullwidth kPa
        {"\uff2b\uff30\uff41", kPressure, {}},                          // fullwidth KPa: K is no prefix
        {"\xff\xfe", kAnyCategory, {}},                                  // no UTF-8
    });
    EXPECT_EQ(FindCategoryName("\uff2c\uff45\uff4e\uff47\uff54\uff48"), kLength);  // fullwidth Length
}

// The everyday spellings read as meant, each a power of ten of a catalogue
// unit; the catalogue's own names keep theirs (Calorie is the small one).
TEST(UnitNamesTest, EverydaySpellingsReadAsMeant) {
    ExpectReadings({
        {"mcg", kMass, {{kMass, 0, -6, true}}},
        {"mfd", kCapacitance, {{kCapacitance, 2, 0, false}}},
        {"kip", kAnyCategory, {{9, 2, 3, true}}},
        {"\u00b0K", kTemperature, {{kTemperature, 2, 0, false}}},
        {"degK", kTemperature, {{kTemperature, 2, 0, false}}},
        {"N/mm2", kPressure, {{kPressure, 4, 6, true}}},
        {"N/mm\u00b2", kPressure, {{kPressure, 4, 6, true}}},
        {"Cal", kEnergy, {{kEnergy, 5, 3, true}}},
        {"food calories", kEnergy, {{kEnergy, 5, 3, true}}},
        {"cal", kEnergy, {{kEnergy, 5, 0, false}}},
        {"Calorie", kEnergy, {{kEnergy, 5, 0, false}}},
        {"Calories", kEnergy, {{kEnergy, 5, 0, false}}},
        {"kcal", kEnergy, {{kEnergy, 5, 3, true}}},
    });
}

// ---- No spelling names two units of one category ---------------------------

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = Lower(c);
    return lower;
}

// The units of `category` whose catalogue texts or aliases match `text`,
// found afresh from the tables.
std::set<int> CatalogueMatches(int category, std::string_view text) {
    std::set<int> units;
    const auto at = static_cast<std::size_t>(category);
    const Category& c = Categories()[at];
    for (int u = 0; u < c.UnitCount(); ++u) {
        const UnitAliases& aliases = AllCategoryAliases()[at].units[static_cast<std::size_t>(u)];
        const auto name = [&](std::string_view n) {
            if (Lower(n) == Lower(text)) units.insert(u);
        };
        name(c.fromTexts[static_cast<std::size_t>(u)]);
        name(c.toTexts[static_cast<std::size_t>(u)]);
        ForEachAlias(aliases.names, name);
        ForEachAlias(aliases.symbols, [&](std::string_view s) {
            if (s == text) units.insert(u);
        });
    }
    return units;
}

TEST(UnitNamesTest, NoSpellingNamesTwoUnitsOfOneCategory) {
    std::vector<std::pair<std::string, int>> spellings;  // with the category they belong to
    for (int c = 0; c < kCategoryCount; ++c) {
        const auto at = static_cast<std::size_t>(c);
        for (int u = 0; u < Categories()[at].UnitCount(); ++u) {
            const UnitAliases& aliases = AllCategoryAliases()[at].units[static_cast<std::size_t>(u)];
            const auto add = [&](std::string_view s) { spellings.emplace_back(std::string(s), c); };
            add(Categories()[at].fromTexts[static_cast<std::size_t>(u)]);
            ForEachAlias(aliases.names, add);
            ForEachAlias(aliases.symbols, add);
        }
    }
    for (const auto& [text, category] : spellings) {
        EXPECT_EQ(CatalogueMatches(category, text).size(), 1u) << text;
    }
    // A prefixed spelling that no catalogue name of its category hides has
    // one reading: names compared in any case, symbols as they are.
    std::map<std::pair<int, std::string>, std::set<std::pair<int, int>>> prefixed;
    for (const auto& [text, reading, symbol] : AllPrefixedSpellings()) {
        if (!CatalogueMatches(reading.category, text).empty()) continue;
        prefixed[{reading.category, symbol ? text : Lower(text)}].insert({reading.unit, reading.shift});
        EXPECT_EQ(ResolveUnit(text, reading.category).readings, (std::vector<UnitReading>{reading})) << text;
    }
    for (const auto& [key, readings] : prefixed) EXPECT_EQ(readings.size(), 1u) << key.second;
}

// A name that reads in several categories needs its partner or a category
// to settle it. These are all there are; a new alias that adds one could
// turn an answer of today into an ambiguity.
TEST(UnitNamesTest, NamesOfSeveralCategoriesAreKnownOnes) {
    std::set<std::string> spellings;
    for (int c = 0; c < kCategoryCount; ++c) {
        const auto at = static_cast<std::size_t>(c);
        for (int u = 0; u < Categories()[at].UnitCount(); ++u) {
            const UnitAliases& aliases = AllCategoryAliases()[at].units[static_cast<std::size_t>(u)];
            const auto add = [&](std::string_view s) { spellings.insert(std::string(s)); };
            add(Categories()[at].fromTexts[static_cast<std::size_t>(u)]);
            ForEachAlias(aliases.names, add);
            ForEachAlias(aliases.symbols, add);
        }
    }
    for (const PrefixedSpelling& prefixed : AllPrefixedSpellings()) spellings.insert(prefixed.text);
    std::set<std::string> several;
    for (const std::string& text : spellings) {
        if (ResolveUnit(text).readings.size() > 1) several.insert(text);
    }
    const std::set<std::string> known = {"C",      "F",      "Gs",     "Minute", "Pound",  "Second", "cC",
                                         "kt",     "minutes", "pound", "pounds", "second", "seconds"};
    EXPECT_EQ(several, known);
}

TEST(UnitNamesTest, CategoryNames) {
    EXPECT_EQ(FindCategoryName("LENGTH"), kLength);
    EXPECT_EQ(FindCategoryName("temp"), kTemperature);
    EXPECT_EQ(FindCategoryName("Lenght"), std::nullopt);
    EXPECT_EQ(SuggestCategoryNames("Lenght"), std::vector<std::string>{"Length"});
    EXPECT_EQ(SuggestCategoryNames("Presure"), std::vector<std::string>{"Pressure"});
    EXPECT_TRUE(SuggestCategoryNames("Massive").empty());
}

}  // namespace
