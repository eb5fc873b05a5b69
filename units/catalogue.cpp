#include "units/catalogue.h"

#include "units/catalogue_records.h"
#include "units/tables/tables.h"
#include "units/temperature.h"

namespace quantivo {
namespace {

using namespace records;

// The From and To lists' texts of a category's records, checked to be in
// index order when they are made, by the compiler.
template <std::size_t N>
constexpr std::array<std::string_view, N> TextsOf(const UnitRecord (&units)[N], bool to) {
    std::array<std::string_view, N> texts{};
    for (std::size_t i = 0; i < N; ++i) {
        if (units[i].index != static_cast<int>(i)) throw "a unit record out of index order";
        texts[i] = to ? units[i].toText : units[i].fromText;
    }
    return texts;
}
template <const auto& units>
constexpr auto kFromTexts = TextsOf(units, false);
template <const auto& units>
constexpr auto kToTexts = TextsOf(units, true);

// In list order, each with its own table or formulas.
constexpr Category kCategories[kCategoryCount] = {
    {kCategoryNames[0], kArea, kFromTexts<kArea>, kToTexts<kArea>, &tables::Area},
    {kCategoryNames[1], kCapacitance, kFromTexts<kCapacitance>, kToTexts<kCapacitance>, &tables::Capacitance},
    {kCategoryNames[2], kDensity, kFromTexts<kDensity>, kToTexts<kDensity>, &tables::Density},
    {kCategoryNames[3], kElectricCharge, kFromTexts<kElectricCharge>, kToTexts<kElectricCharge>, &tables::ElectricCharge},
    {kCategoryNames[4], kElectricCurrent, kFromTexts<kElectricCurrent>, kToTexts<kElectricCurrent>, &tables::ElectricCurrent},
    {kCategoryNames[5], kElectricPotential, kFromTexts<kElectricPotential>, kToTexts<kElectricPotential>, &tables::ElectricPotential},
    {kCategoryNames[6], kElectricResistance, kFromTexts<kElectricResistance>, kToTexts<kElectricResistance>, &tables::ElectricResistance},
    {kCategoryNames[7], kElectricResistivity, kFromTexts<kElectricResistivity>, kToTexts<kElectricResistivity>, &tables::ElectricResistivity},
    {kCategoryNames[8], kEnergy, kFromTexts<kEnergy>, kToTexts<kEnergy>, &tables::Energy},
    {kCategoryNames[9], kForce, kFromTexts<kForce>, kToTexts<kForce>, &tables::Force},
    {kCategoryNames[10], kInductance, kFromTexts<kInductance>, kToTexts<kInductance>, &tables::Inductance},
    {kCategoryNames[11], kLength, kFromTexts<kLength>, kToTexts<kLength>, &tables::Length},
    {kCategoryNames[12], kMagneticFlux, kFromTexts<kMagneticFlux>, kToTexts<kMagneticFlux>, &tables::MagneticFlux},
    {kCategoryNames[13], kMagnetomotiveForce, kFromTexts<kMagnetomotiveForce>, kToTexts<kMagnetomotiveForce>, &tables::MagnetomotiveForce},
    {kCategoryNames[14], kMagneticFieldStrength, kFromTexts<kMagneticFieldStrength>, kToTexts<kMagneticFieldStrength>, &tables::MagneticFieldStrength},
    {kCategoryNames[15], kMagneticInduction, kFromTexts<kMagneticInduction>, kToTexts<kMagneticInduction>, &tables::MagneticInduction},
    {kCategoryNames[16], kMass, kFromTexts<kMass>, kToTexts<kMass>, &tables::Mass},
    {kCategoryNames[17], kPlaneAngle, kFromTexts<kPlaneAngle>, kToTexts<kPlaneAngle>, &tables::PlaneAngle},
    {kCategoryNames[18], kPower, kFromTexts<kPower>, kToTexts<kPower>, &tables::Power},
    {kCategoryNames[19], kPressure, kFromTexts<kPressure>, kToTexts<kPressure>, &tables::Pressure},
    {kCategoryNames[20], kSpeed, kFromTexts<kSpeed>, kToTexts<kSpeed>, &tables::Speed},
    {kCategoryNames[21], kSolidAngle, kFromTexts<kSolidAngle>, kToTexts<kSolidAngle>, &tables::SolidAngle},
    {kCategoryNames[22], kTemperature, kFromTexts<kTemperature>, kToTexts<kTemperature>, nullptr, ConvertTemperatureByIndex},
    {kCategoryNames[23], kTime, kFromTexts<kTime>, kToTexts<kTime>, &tables::Time},
    {kCategoryNames[24], kVolume, kFromTexts<kVolume>, kToTexts<kVolume>, &tables::Volume},
};

}  // namespace

std::span<const Category, kCategoryCount> Categories() { return kCategories; }

}  // namespace quantivo
