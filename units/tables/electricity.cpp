#include "units/tables/tables.h"

// Factor tables of the electric quantities. In every table rows are From units
// and columns To units, both in the order of the category's unit lists; a cell
// is the factor a value in the From unit is multiplied by, and the diagonal
// holds the Same mark. Each cell is a constant of its own: a cell and its
// reverse are not always exact reciprocals, and no cell is derived from others.

namespace quantivo::tables {

namespace {

// Capacitance: rows are From units, columns To units.
//   0 Abfarad, 1 Farad, 2 Microfarad, 3 Statfarad
constexpr long double kCapacitance[4 * 4] = {
    // from 0 Abfarad
    Same,        1e9L,        1e15L,       8.987e20L,
    // from 1 Farad
    1e-9L,       Same,        1e6L,        8.987e11L,
    // from 2 Microfarad
    1e-15L,      1e-6L,       Same,        898700.0L,
    // from 3 Statfarad
    1.113e-21L,  1.113e-12L,  1.113e-6L,   Same,
};

// Electric charge: rows are From units, columns To units.
//   0 Abcoulomb, 1 Ampere-hour, 2 Coulomb, 3 Faraday, 4 Statcoulomb
// The faraday is taken as 96520 coulombs.
constexpr long double kElectricCharge[5 * 5] = {
    // from 0 Abcoulomb
    Same,        0.002778L,   10.0L,       0.0001036L,  2.998e10L,
    // from 1 Ampere-hour
    360.0L,      Same,        3600.0L,     0.0373L,     1.079e13L,
    // from 2 Coulomb
    0.1L,        0.0002778L,  Same,        1.036e-5L,   2.998e9L,
    // from 3 Faraday
    9652.0L,     26.81L,      96520.0L,    Same,        2.893e14L,
    // from 4 Statcoulomb
    3.336e-11L,  9.266e-14L,  3.336e-10L,  3.456e-15L,  Same,
};

// Electric current: rows are From units, columns To units.
//   0 Abampere, 1 Ampere, 2 Statampere
constexpr long double kElectricCurrent[3 * 3] = {
    // from 0 Abampere
    Same,        10.0L,       2.998e10L,
    // from 1 Ampere
    0.1L,        Same,        2.998e9L,
    // from 2 Statampere
    3.336e-11L,  3.336e-10L,  Same,
};

// Electric potential, electromotive force: rows are From units, columns To units.
//   0 Abvolt, 1 Volt, 2 Statvolt
constexpr long double kElectricPotential[3 * 3] = {
    // from 0 Abvolt
    Same,        1e-8L,       3.336e-11L,
    // from 1 Volt
    1e8L,        Same,        0.003336L,
    // from 2 Statvolt
    2.998e10L,   299.8L,      Same,
};

// Electric resistance: rows are From units, columns To units.
//   0 Abohm, 1 Ohm, 2 Statohm
constexpr long double kElectricResistance[3 * 3] = {
    // from 0 Abohm
    Same,        1e-9L,       1.113e-21L,
    // from 1 Ohm
    1e9L,        Same,        1.113e-12L,
    // from 2 Statohm
    8.987e20L,   8.987e11L,   Same,
};

// Electric resistivity: rows are From units, columns To units.
//   0 Abohm-cm, 1 Micro-ohm-cm, 2 Ohm-cm, 3 Statohm-cm, 4 Ohm-meter,
//   5 Ohm-circ. mil per foot
constexpr long double kElectricResistivity[6 * 6] = {
    // from 0 Abohm-cm
    Same,        0.001L,      1e-9L,       1.113e-21L,  1e-11L,      0.006015L,
    // from 1 Micro-ohm-cm
    1000.0L,     Same,        1e-6L,       1.113e-18L,  1e-8L,       6.015L,
    // from 2 Ohm-cm
    1e9L,        1e6L,        Same,        1.113e-12L,  0.01L,       6.015e6L,
    // from 3 Statohm-cm
    8.987e20L,   8.987e17L,   8.987e11L,   Same,        8.987e9L,    5.406e18L,
    // from 4 Ohm-meter
    1e11L,       1e8L,        100.0L,      1.113e-10L,  Same,        6.015e8L,
    // from 5 Ohm-circ. mil per foot
    166.2L,      0.1662L,     1.662e-7L,   1.85e-19L,   1.662e-9L,   Same,
};

}  // namespace

constinit const FactorTable Capacitance{4, kCapacitance};
constinit const FactorTable ElectricCharge{5, kElectricCharge};
constinit const FactorTable ElectricCurrent{3, kElectricCurrent};
constinit const FactorTable ElectricPotential{3, kElectricPotential};
constinit const FactorTable ElectricResistance{3, kElectricResistance};
constinit const FactorTable ElectricResistivity{6, kElectricResistivity};

}  // namespace quantivo::tables
