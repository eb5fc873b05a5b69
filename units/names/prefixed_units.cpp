#include "units/names/prefixed_units.h"

namespace quantivo {
namespace {

constexpr SiPrefix kPrefixes[] = {
    {"q", "quecto", -30}, {"r", "ronto", -27}, {"y", "yocto", -24}, {"z", "zepto", -21},
    {"a", "atto", -18},   {"f", "femto", -15}, {"p", "pico", -12},  {"n", "nano", -9},
    {"µ|μ|u", "micro", -6}, {"m", "milli", -3}, {"c", "centi", -2}, {"d", "deci", -1},
    {"da", "deca|deka", 1}, {"h", "hecto", 2},  {"k", "kilo", 3},   {"M", "mega", 6},
    {"G", "giga", 9},     {"T", "tera", 12},   {"P", "peta", 15},   {"E", "exa", 18},
    {"Z", "zetta", 21},   {"Y", "yotta", 24},  {"R", "ronna", 27},  {"Q", "quetta", 30},
};

// Categories and units by their catalogue indices.
namespace at {
constexpr int kArea = 0, kSquareMetre = 0;
constexpr int kCapacitance = 1, kFarad = 1;
constexpr int kCharge = 3, kAmpereHour = 1, kCoulomb = 2;
constexpr int kCurrent = 4, kAmpere = 1;
constexpr int kPotential = 5, kVolt = 1;
constexpr int kResistance = 6, kOhm = 1;
constexpr int kEnergy = 8, kJoule = 4, kCalorie = 5, kKilowattHour = 6, kElectronVolt = 7;
constexpr int kForce = 9, kNewton = 1;
constexpr int kInductance = 10, kHenry = 1;
constexpr int kLength = 11, kMetre = 1;
constexpr int kFlux = 12, kWeber = 2;
constexpr int kInduction = 15, kTesla = 2;
constexpr int kMass = 16, kGram = 0, kKilogram = 1;
constexpr int kPower = 18, kWatt = 6;
constexpr int kPressure = 19, kCentimetreOfMercury = 3, kPascal = 4, kPsi = 5, kBar = 7;
constexpr int kTime = 23, kSecond = 4;
constexpr int kVolume = 24, kCubicMetre = 0, kLitre = 2;
}  // namespace at

using enum PrefixRule;

// The SI units of the catalogue, by symbol and name, and the non-SI units
// that take SI prefixes (litre, electronvolt, bar, calorie, watt-hour,
// ampere-hour); then the decimal units. The catalogue's own names (cm, km,
// kW, MeV, mL) keep their meaning: the resolver asks the catalogue first.
// The gram is the base of its prefixes and the tonne is 10^3 Kilogram, each
// resting on the catalogue's unit of its own name.
constexpr PrefixedUnit kPrefixedUnits[] = {
    {at::kLength, at::kMetre, 0, 1, "m", "metre|metres|meter|meters", All},
    {at::kArea, at::kSquareMetre, 0, 2, "*m2|*m^2|*m²", "square *metre|square *metres|square *meter|square *meters", All},
    {at::kVolume, at::kCubicMetre, 0, 3, "*m3|*m^3|*m³", "cubic *metre|cubic *metres|cubic *meter|cubic *meters", All},
    {at::kMass, at::kGram, 0, 1, "g", "gram|grams|gramme|grammes", All},
    {at::kTime, at::kSecond, 0, 1, "s|sec", "second|seconds", All},
    {at::kCurrent, at::kAmpere, 0, 1, "A", "ampere|amperes|amp|amps", All},
    {at::kPotential, at::kVolt, 0, 1, "V", "volt|volts", All},
    {at::kResistance, at::kOhm, 0, 1, "Ω|Ω|ohm", "ohm|ohms", All},
    {at::kCapacitance, at::kFarad, 0, 1, "F", "farad|farads", All},
    {at::kInductance, at::kHenry, 0, 1, "H", "henry|henries|henrys", All},
    {at::kFlux, at::kWeber, 0, 1, "Wb", "weber|webers", All},
    {at::kInduction, at::kTesla, 0, 1, "T", "tesla|teslas", All},
    {at::kEnergy, at::kJoule, 0, 1, "J", "joule|joules", All},
    {at::kPower, at::kWatt, 0, 1, "W", "watt|watts", All},
    {at::kPressure, at::kPascal, 0, 1, "Pa", "pascal|pascals", All},
    {at::kForce, at::kNewton, 0, 1, "N", "newton|newtons", All},
    {at::kCharge, at::kCoulomb, 0, 1, "C", "coulomb|coulombs", All},
    {at::kVolume, at::kLitre, 0, 1, "L|l|ℓ", "litre|litres|liter|liters", All},
    {at::kEnergy, at::kElectronVolt, 0, 1, "eV",
     "electronvolt|electronvolts|electron volt|electron volts|electron-volt|electron-volts", All},
    {at::kPressure, at::kBar, 0, 1, "bar", "bar|bars", All},
    {at::kEnergy, at::kCalorie, 0, 1, "cal", "calorie|calories", All},
    {at::kEnergy, at::kKilowattHour, -3, 1, "Wh|W·h", "watt hour|watt hours|watt-hour|watt-hours", All},
    {at::kCharge, at::kAmpereHour, 0, 1, "Ah|A·h", "ampere hour|ampere hours|ampere-hour|ampere-hours", All},
    {at::kMass, at::kKilogram, 3, 1, "t", "tonne|tonnes", Multiples},
    {at::kMass, at::kKilogram, 3, 1, "", "metric ton|metric tons|metricton|metrictons", None},
    {at::kArea, at::kSquareMetre, 4, 1, "ha", "hectare|hectares", None},
    {at::kPressure, at::kCentimetreOfMercury, -1, 1, "mmHg|mm Hg",
     "millimetre of mercury|millimetres of mercury|millimeter of mercury|millimeters of mercury", None},
    {at::kPressure, at::kPsi, 3, 1, "ksi", "", None},
    {at::kResistance, at::kOhm, 3, 1, "", "kilohm|kilohms", None},
    {at::kResistance, at::kOhm, 6, 1, "", "megohm|megohms", None},
};

}  // namespace

std::span<const SiPrefix> SiPrefixes() { return kPrefixes; }

std::span<const PrefixedUnit> PrefixedUnits() { return kPrefixedUnits; }

}  // namespace quantivo
