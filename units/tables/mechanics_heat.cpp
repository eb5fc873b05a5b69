#include "units/tables/tables.h"

// Factor tables of the mechanics and heat categories.
// Each ordered pair of units has its own constant; a cell and its reverse
// need not be reciprocals, and no cell is derived from another at run time.
// A cell written 1.0L / x is the reciprocal of the reverse pair's factor x.

namespace quantivo::tables {

namespace {

// Density: rows are From units, columns To units.
// 0 Slug/foot**3; 1 Kg/meter**3; 2 Gram/cm**3
constexpr long double kDensity[3 * 3] = {
    // from 0 Slug/foot**3
    Same,     515.4L,  0.5154L,
    // from 1 Kg/meter**3
    0.00194L, Same,    0.001L,
    // from 2 Gram/cm**3
    1.94L,    1000.0L, Same
};

// Energy, work, heat: rows are From units, columns To units.
// 0 British thermal unit; 1 Erg; 2 Foot-pound; 3 Horsepower-hour; 4 Joule; 5 Calorie
// 6 Kilowatt-hour; 7 Electron-volt; 8 Megaelectron-volt
constexpr long double kEnergy[9 * 9] = {
    // from 0 British thermal unit
    Same,       1.055e10L,  777.9L,     0.0003929L, 1055.0L,    252.0L,     0.000293L,  6.585e21L, 6.585e15L,
    // from 1 Erg
    9.481e-11L, Same,       7.376e-8L,  3.725e-14L, 1e-7L,      2.389e-8L,  2.778e-14L, 6.242e11L, 624200.0L,
    // from 2 Foot-pound
    0.001285L,  1.356e7L,   Same,       5.051e-7L,  1.356L,     0.3239L,    3.766e-7L,  8.464e18L, 8.464e12L,
    // from 3 Horsepower-hour
    2545.0L,    2.685e13L,  1.98e6L,    Same,       2.685e6L,   641400.0L,  0.7457L,    1.676e25L, 1.676e19L,
    // from 4 Joule
    0.0009481L, 1e7L,       0.7376L,    3.725e-7L,  Same,       0.2389L,    2.778e-7L,  6.242e18L, 6.242e12L,
    // from 5 Calorie
    0.003968L,  4.186e7L,   3.087L,     1.559e-6L,  4.186L,     Same,       1.163e-6L,  2.613e19L, 2.613e13L,
    // from 6 Kilowatt-hour
    3413.0L,    3.6e13L,    2.655e6L,   1.341L,     3.6e6L,     860100.0L,  Same,       2.247e25L, 2.27e19L,
    // from 7 Electron-volt
    1.519e-22L, 1.602e-12L, 1.182e-19L, 5.967e-26L, 1.602e-19L, 3.827e-20L, 4.45e-26L,  Same,      1e-6L,
    // from 8 Megaelectron-volt
    1.519e-16L, 1.602e-6L,  1.182e-13L, 5.967e-20L, 1.602e-13L, 3.827e-14L, 4.45e-20L,  1e6L,      Same
};

// Force: rows are From units, columns To units.
// 0 Dyne; 1 Newton; 2 Pound; 3 Poundal; 4 Gram-Force (!!!); 5 Kilogram-force(!!!)
constexpr long double kForce[6 * 6] = {
    // from 0 Dyne
    Same,      1e-5L,     2.248e-6L, 7.233e-5L, 0.00102L, 1.0L / 980700.0L,
    // from 1 Newton
    100000.0L, Same,      0.2248L,   7.233L,    102.0L,   0.102L,
    // from 2 Pound
    444800.0L, 4.448L,    Same,      32.17L,    453.6L,   0.4536L,
    // from 3 Poundal
    13830.0L,  0.1383L,   0.03108L,  Same,      14.1L,    0.01401L,
    // from 4 Gram-Force (!!!)
    980.7L,    0.009807L, 0.002225L, 0.07093L,  Same,     0.001L,
    // from 5 Kilogram-force(!!!)
    980700.0L, 9.807L,    2.205L,    70.93L,    1000.0L,  Same
};

// Mass: rows are From units, columns To units.
// 0 Gram; 1 Kilogram; 2 Slug; 3 Amu; 4 Ounce (!!!); 5 Pound(!!!); 6 Ton(!!!)
constexpr long double kMass[7 * 7] = {
    // from 0 Gram
    Same,      0.001L,    6.852e-5L,  6.024e23L, 0.03527L,   0.002205L, 1.102e-6L,
    // from 1 Kilogram
    1000.0L,   Same,      0.06852L,   6.024e26L, 35.27L,     2.205L,    0.001102L,
    // from 2 Slug
    14590.0L,  14.59L,    Same,       8.789e27L, 514.8L,     32.17L,    0.01609L,
    // from 3 Amu
    1.66e-24L, 1.66e-27L, 1.137e-28L, Same,      5.855e-26L, 3.66e-27L, 1.829e-30L,
    // from 4 Ounce (!!!)
    28.35L,    0.02835L,  0.001943L,  1.78e25L,  Same,       0.0625L,   3.125e-5L,
    // from 5 Pound(!!!)
    453.6L,    0.4536L,   0.03108L,   2.732e26L, 16.0L,      Same,      0.0005L,
    // from 6 Ton(!!!)
    907200.0L, 907.2L,    62.16L,     5.465e29L, 32000.0L,   2000.0L,   Same
};

// Power: rows are From units, columns To units.
// 0 BTU/hour; 1 Foot-pound/min; 2 Foot-pound/sec; 3 Horsepower; 4 Calorie/sec
// 5 Kilowatt; 6 Watt
constexpr long double kPower[7 * 7] = {
    // from 0 BTU/hour
    Same,     12.97L,   0.2161L,  0.0003929L, 0.07L,     0.000293L,  0.293L,
    // from 1 Foot-pound/min
    0.07713L, Same,     0.01667L, 3.03e-5L,   0.005399L, 2.26e-5L,   0.0226L,
    // from 2 Foot-pound/sec
    4.628L,   60.0L,    Same,     0.001818L,  0.3239L,   0.0013536L, 1.356L,
    // from 3 Horsepower
    2545.0L,  33000.0L, 550.0L,   Same,       178.2L,    0.7457L,    745.7L,
    // from 4 Calorie/sec
    14.29L,   185.2L,   3.087L,   0.005613L,  Same,      0.004186L,  4.186L,
    // from 5 Kilowatt
    3413.0L,  44250.0L, 737.6L,   1.341L,     238.9L,    Same,       1000.0L,
    // from 6 Watt
    3.413L,   44.25L,   0.7376L,  0.001341L,  0.2389L,   0.001L,     Same
};

// Pressure: rows are From units, columns To units.
// 0 Atmosphere; 1 Dyne per cm**2; 2 Inch-water at 4C; 3 Cm Hg at 0C; 4 Newton/m**2
// 5 Pound/inch**2; 6 Pound/foot**2; 7 Bar
constexpr long double kPressure[8 * 8] = {
    // from 0 Atmosphere
    Same,       1.013e6L, 406.8L,     76.0L,      101300.0L, 14.7L,     2116.0L,   1.02L,
    // from 1 Dyne per cm**2
    9.869e-7L,  Same,     0.0004015L, 7.501e-5L,  0.1L,      1.45e-5L,  0.002089L, 1e-6L,
    // from 2 Inch-water at 4C
    0.002458L,  2491.0L,  Same,       0.1868L,    249.1L,    0.03613L,  5.202L,    0.00249L,
    // from 3 Cm Hg at 0C
    0.01316L,   13330.0L, 5.353L,     Same,       1333.0L,   0.1934L,   27.85L,    0.013L,
    // from 4 Newton/m**2
    9.869e-6L,  10.0L,    0.004015L,  0.0007501L, Same,      0.000145L, 0.02089L,  1e-5L,
    // from 5 Pound/inch**2
    0.06805L,   68950.0L, 27.68L,     5.171L,     6895.0L,   Same,      144.0L,    0.068L,
    // from 6 Pound/foot**2
    0.0004725L, 478.8L,   0.1922L,    0.03591L,   47.88L,    0.006944L, Same,      0.000478L,
    // from 7 Bar
    0.98L,      1e6L,     401.44L,    75.01L,     100000.0L, 14.5L,     2088.5L,   Same
};

// Volume: rows are From units, columns To units.
// 0 Cubic meter; 1 Cubic cm; 2 Liter; 3 Cubic foot; 4 Cubic inch; 5 US gallon
// 6 British gallon; 7 US Pinta
// Each cell is the true ratio of the two unit definitions, rounded on its own
// to four significant digits: cubic cm = 1e-6 m^3, liter = 0.001 m^3,
// cubic foot = 0.3048^3 m^3, cubic inch = 0.0254^3 m^3, US gallon = 231 cubic
// inches, British gallon = 4.54609 liters, US pint ("Pinta") = 1/8 US gallon.
constexpr long double kVolume[8 * 8] = {
    // from 0 Cubic meter
    Same,       1e6L,     1000.0L,  35.31L,     61020.0L, 264.2L,     220.0L,    2113.0L,
    // from 1 Cubic cm
    1e-6L,      Same,     0.001L,   3.531e-5L,  0.06102L, 0.0002642L, 0.00022L,  0.002113L,
    // from 2 Liter
    0.001L,     1000.0L,  Same,     0.03531L,   61.02L,   0.2642L,    0.22L,     2.113L,
    // from 3 Cubic foot
    0.02832L,   28320.0L, 28.32L,   Same,       1728.0L,  7.481L,     6.229L,    59.84L,
    // from 4 Cubic inch
    1.639e-5L,  16.39L,   0.01639L, 0.0005787L, Same,     0.004329L,  0.003605L, 0.03463L,
    // from 5 US gallon
    0.003785L,  3785.0L,  3.785L,   0.1337L,    231.0L,   Same,       0.8327L,   8.0L,
    // from 6 British gallon
    0.004546L,  4546.0L,  4.546L,   0.1605L,    277.4L,   1.201L,     Same,      9.608L,
    // from 7 US Pinta
    0.0004732L, 473.2L,   0.4732L,  0.01671L,   28.88L,   0.125L,     0.1041L,   Same
};

}  // namespace

constinit const FactorTable Density{3, kDensity};
constinit const FactorTable Energy{9, kEnergy};
constinit const FactorTable Force{6, kForce};
constinit const FactorTable Mass{7, kMass};
constinit const FactorTable Power{7, kPower};
constinit const FactorTable Pressure{8, kPressure};
constinit const FactorTable Volume{8, kVolume};

}  // namespace quantivo::tables
