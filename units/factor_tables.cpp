#include "units/factor_table.h"
#include "units/tables/tables.h"

namespace quantivo {
namespace {

// By category index, in list order; Temperature converts by formulas.
constexpr const FactorTable* kTables[] = {
    &tables::Area,                   // 0
    &tables::Capacitance,            // 1
    &tables::Density,                // 2
    &tables::ElectricCharge,         // 3
    &tables::ElectricCurrent,        // 4
    &tables::ElectricPotential,      // 5
    &tables::ElectricResistance,     // 6
    &tables::ElectricResistivity,    // 7
    &tables::Energy,                 // 8
    &tables::Force,                  // 9
    &tables::Inductance,             // 10
    &tables::Length,                 // 11
    &tables::MagneticFlux,           // 12
    &tables::MagnetomotiveForce,     // 13
    &tables::MagneticFieldStrength,  // 14
    &tables::MagneticInduction,      // 15
    &tables::Mass,                   // 16
    &tables::PlaneAngle,             // 17
    &tables::Power,                  // 18
    &tables::Pressure,               // 19
    &tables::Speed,                  // 20
    &tables::SolidAngle,             // 21
    nullptr,                         // 22 Temperature
    &tables::Time,                   // 23
    &tables::Volume,                 // 24
};

}  // namespace

const FactorTable* FactorTableFor(int category) {
    if (category < 0 || category >= static_cast<int>(std::size(kTables))) return nullptr;
    return kTables[category];
}

}  // namespace quantivo
