#include "units/catalogue.h"

#include "units/tables/tables.h"
#include "units/temperature.h"

namespace quantivo {
namespace {

constexpr std::string_view kArea[] = {"Sq. m", "Sq. cm", "Sq. foot", "Sq. inch", "Circ. mil", "Acre", "Barn"};
constexpr std::string_view kAreaTo[] = {"Sq. m", "Sq. cm", "Sq. foot", "Sq. inch", "Circ.. mil", "Acre", "Barn"};
constexpr std::string_view kCapacitance[] = {"Abfarad", "Farad", "Microfarad", "Statfarad"};
constexpr std::string_view kDensity[] = {"Slug/foot**3", "Kg/meter**3", "Gram/cm**3"};
constexpr std::string_view kElectricCharge[] = {"Abcoulomb", "Ampere-hour", "Coulomb", "Faraday", "Statcoulomb"};
constexpr std::string_view kElectricCurrent[] = {"Abampere", "Ampere", "Statampere"};
constexpr std::string_view kElectricPotential[] = {"Abvolt", "Volt", "Statvolt"};
constexpr std::string_view kElectricResistance[] = {"Abohm", "Ohm", "Statohm"};
constexpr std::string_view kElectricResistivity[] = {"Abohm-cm",   "Micro-ohm-cm", "Ohm-cm",
                                                     "Statohm-cm", "Ohm-meter",    "Ohm-circ. mil per foot"};
constexpr std::string_view kElectricResistivityTo[] = {"Abohm-cm",   "Micro-ohm-cm", "Ohm-cm",
                                                       "Statohm-cm", "Ohm-meter",    "Ohm-circ. mil/foot"};
constexpr std::string_view kEnergy[] = {"British thermal unit", "Erg",           "Foot-pound",
                                        "Horsepower-hour",      "Joule",         "Calorie",
                                        "Kilowatt-hour",        "Electron-volt", "Megaelectron-volt"};
constexpr std::string_view kForce[] = {"Dyne", "Newton", "Pound", "Poundal", "Gram-Force (!!!)", "Kilogram-force(!!!)"};
constexpr std::string_view kInductance[] = {"Abhenry", "Henry", "Microhenry", "Millihenry", "Stathenry"};
constexpr std::string_view kLength[] = {"Centimeter", "Meter",         "Kilometer", "Inch",   "Foot",
                                        "Statute mile", "Nautical mile", "Micron",  "Fathom", "Yard",
                                        "Angstrom",   "Parsec",        "Light-year", "X-unit", "Rod"};
constexpr std::string_view kMagneticFlux[] = {"Maxwell", "Kiloline", "Weber"};
constexpr std::string_view kMagnetomotiveForce[] = {"Abampere-turn", "Ampere-turn", "Gilbert"};
constexpr std::string_view kMagneticFieldStrength[] = {"Abampere-turn/cm", "Ampere-turn/cm", "Ampere-turn/inch",
                                                       "Ampere-turn/meter", "Oersted"};
constexpr std::string_view kMagneticInduction[] = {"Gauss", "Kiloline/inch**2", "Weber/meter**2", "Milligauss",
                                                   "Gamma"};
constexpr std::string_view kMagneticInductionTo[] = {"Gauss", "Kiloline/inch**2", "Webwr/meter**2", "Milligauss",
                                                     "Gamma"};
constexpr std::string_view kMass[] = {"Gram", "Kilogram", "Slug", "Amu", "Ounce (!!!)", "Pound(!!!)", "Ton(!!!)"};
constexpr std::string_view kPlaneAngle[] = {"Degree", "Minute", "Second", "Radian", "Revolution"};
constexpr std::string_view kPower[] = {"BTU/hour",    "Foot-pound/min", "Foot-pound/sec", "Horsepower",
                                       "Calorie/sec", "Kilowatt",       "Watt"};
constexpr std::string_view kPressure[] = {"Atmosphere",  "Dyne per cm**2", "Inch-water at 4C", "Cm Hg at 0C",
                                          "Newton/m**2", "Pound/inch**2",  "Pound/foot**2",    "Bar"};
constexpr std::string_view kSpeed[] = {"Foot/sec", "Km/hour", "Meter/sec", "Mile/hour", "Cm/sec", "Knot (n. mile/h)"};
constexpr std::string_view kSolidAngle[] = {"Sphere", "Steradian"};
constexpr std::string_view kTemperature[] = {"Celsius", "Farenheit", "Kelvin"};
constexpr std::string_view kTime[] = {"Year", "Day", "Hour", "Minute", "Second"};
constexpr std::string_view kVolume[] = {"Cubic meter", "Cubic cm",  "Liter",          "Cubic foot",
                                        "Cubic inch",  "US gallon", "British gallon", "US Pinta"};

// In list order, each with its own table or formulas.
constexpr Category kCategories[kCategoryCount] = {
    {"Area", kArea, kAreaTo, &tables::Area},
    {"Capacitance", kCapacitance, kCapacitance, &tables::Capacitance},
    {"Density", kDensity, kDensity, &tables::Density},
    {"Electric charge", kElectricCharge, kElectricCharge, &tables::ElectricCharge},
    {"Electric current", kElectricCurrent, kElectricCurrent, &tables::ElectricCurrent},
    {"El. potential,electromot force", kElectricPotential, kElectricPotential, &tables::ElectricPotential},
    {"Electric resistance", kElectricResistance, kElectricResistance, &tables::ElectricResistance},
    {"Electric resistivity", kElectricResistivity, kElectricResistivityTo, &tables::ElectricResistivity},
    {"Energy,work,heat", kEnergy, kEnergy, &tables::Energy},
    {"Force", kForce, kForce, &tables::Force},
    {"Inductance", kInductance, kInductance, &tables::Inductance},
    {"Length", kLength, kLength, &tables::Length},
    {"Magnetic flux", kMagneticFlux, kMagneticFlux, &tables::MagneticFlux},
    {"Magnetomotive force", kMagnetomotiveForce, kMagnetomotiveForce, &tables::MagnetomotiveForce},
    {"Mag. field strength", kMagneticFieldStrength, kMagneticFieldStrength, &tables::MagneticFieldStrength},
    {"Magnetic induction", kMagneticInduction, kMagneticInductionTo, &tables::MagneticInduction},
    {"Mass", kMass, kMass, &tables::Mass},
    {"Plane angle", kPlaneAngle, kPlaneAngle, &tables::PlaneAngle},
    {"Power", kPower, kPower, &tables::Power},
    {"Pressure", kPressure, kPressure, &tables::Pressure},
    {"Speed", kSpeed, kSpeed, &tables::Speed},
    {"Solid angle", kSolidAngle, kSolidAngle, &tables::SolidAngle},
    {"Temperature", kTemperature, kTemperature, nullptr, ConvertTemperatureByIndex},
    {"Time", kTime, kTime, &tables::Time},
    {"Volume", kVolume, kVolume, &tables::Volume},
};

}  // namespace

std::span<const Category, kCategoryCount> Categories() { return kCategories; }

}  // namespace quantivo
