#include "units/tables/tables.h"

// Factor tables of the space and time categories.
// Each ordered pair of units has its own constant; a cell and its reverse
// need not be reciprocals, and no cell is derived from another at run time.
// A cell written 1.0L / x is the reciprocal of the reverse pair's factor x.

namespace quantivo::tables {

namespace {

// Area: rows are From units, columns To units.
// 0 Sq. m; 1 Sq. cm; 2 Sq. foot; 3 Sq. inch; 4 Circ. mil; 5 Acre; 6 Barn
constexpr long double kArea[7 * 7] = {
    // from 0 Sq. m
    Same,       10000.0L,  10.76L,     1550.0L,   1.974e9L,   0.24L,      1e28L,
    // from 1 Sq. cm
    0.0001L,    Same,      0.001076L,  0.155L,    197400.0L,  2.47e-5L,   1e24L,
    // from 2 Sq. foot
    0.0929L,    929.0L,    Same,       144.0L,    1.833e8L,   0.02295L,   9.29e26L,
    // from 3 Sq. inch
    0.0006452L, 6.452L,    0.006944L,  Same,      1.273e6L,   0.0001594L, 6.45e24L,
    // from 4 Circ. mil
    5.067e-10L, 5.067e-6L, 5.454e-9L,  7.854e-7L, Same,       1.252e-10L, 5.067e18L,
    // from 5 Acre
    4.048L,     40483.0L,  43.56L,     6288.2L,   8.004e9L,   Same,       4.16e28L,
    // from 6 Barn
    1e-28L,     1e-24L,    1.076e-27L, 1.55e-25L, 1.974e-19L, 2.4e-29L,   Same
};

// Length: rows are From units, columns To units.
// 0 Centimeter; 1 Meter; 2 Kilometer; 3 Inch; 4 Foot; 5 Statute mile; 6 Nautical mile
// 7 Micron; 8 Fathom; 9 Yard; 10 Angstrom; 11 Parsec; 12 Light-year; 13 X-unit; 14 Rod
constexpr long double kLength[15 * 15] = {
    // from 0 Centimeter
    Same,      0.01L,     1e-5L,      0.3937L,    0.03281L,   6.214e-6L,  5.39e-6L,   10000.0L,         0.005468L, 0.0109L,   1e8L,       3.242e-19L,  1.057e-18L,  1e11L,            0.001988L,
    // from 1 Meter
    100.0L,    Same,      0.001L,     39.37L,     3.281L,     0.0006214L, 0.000539L,  1e6L,             0.5468L,   1.0937L,   1e10L,      3.242e-17L,  1.057e-16L,  1e13L,            0.1988L,
    // from 2 Kilometer
    100000.0L, 1000.0L,   Same,       39370.0L,   3281.0L,    0.6214L,    0.539L,     1e9L,             546.83L,   1093.7L,   1e13L,      3.242e-14L,  1.057e-13L,  1e16L,            198.88L,
    // from 3 Inch
    2.54L,     0.0254L,   2.54e-5L,   Same,       0.08333L,   1.578e-5L,  1.371e-5L,  25400.0L,         0.0138L,   0.0277L,   2.54e8L,    8.237e-19L,  2.688e-18L,  2.544e11L,        0.005048L,
    // from 4 Foot
    30.48L,    0.3048L,   0.0003048L, 12.0L,      Same,       0.0001894L, 0.0001647L, 304870.0L,        0.1666L,   0.3333L,   3.048e9L,   1e-17L,      3.22e-17L,   3.048e12L,        0.0606L,
    // from 5 Statute mile
    160900.0L, 1609.0L,   1.609L,     63360.0L,   5280.0L,    Same,       0.869L,     1.6103e9L,        880.281L,  1760.56L,  1.6103e13L, 5.2192e-14L, 1.7035e-13L, 1.0L / 6.21e-17L, 330.03L,
    // from 6 Nautical mile
    185200.0L, 1852.0L,   1.852L,     72913.0L,   6076.0L,    1.15L,      Same,       1.852e9L,         1012.67L,  2024.236L, 1.852e13L,  6.004e-14L,  1.957e-13L,  1.852e16L,        368.177L,
    // from 7 Micron
    0.0001L,   1e-6L,     1e-9L,      3.937e-5L,  3.28e-6L,   6.21e-10L,  5.39e-10L,  Same,             5.468e-7L, 1.093e-6L, 10000.0L,   3.242e-23L,  1.057e-22L,  1e7L,             1.988e-7L,
    // from 8 Fathom
    182.87L,   1.8287L,   0.0018287L, 72.002L,    6.0L,       0.001136L,  0.0009874L, 1.0L / 5.468e-7L, Same,      2.0L,      1.828e10L,  5.928e-17L,  1.93e-16L,   1.8287e13L,       0.3635L,
    // from 9 Yard
    91.43L,    0.9143L,   0.0009143L, 36.001L,    3.0L,       0.000568L,  0.000494L,  914900.0L,        0.5L,      Same,      9.144e9L,   3e-17L,      9.66e-17L,   9.144e12L,        0.1818L,
    // from 10 Angstrom
    1e-8L,     1e-10L,    1e-13L,     3.937e-9L,  3.28e-10L,  6.21e-14L,  5.39e-14L,  0.0001L,          5.47e-11L, 1.09e-10L, Same,       3.242e-27L,  1.057e-26L,  1000.0L,          1.988e-11L,
    // from 11 Parsec
    3.084e18L, 3.084e16L, 3.084e13L,  1.214e18L,  1e17L,      1.916e13L,  1.665e13L,  3.08e22L,         1.68e16L,  3.33e16L,  3.08e26L,   Same,        3.22L,       3.048e29L,        6.06e15L,
    // from 12 Light-year
    9.46e17L,  9.46e15L,  9.46e12L,   3.72e17L,   3.1036e16L, 5.879e12L,  5.1098e12L, 9.46e21L,         5.18e15L,  1.035e16L, 9.46e25L,   0.31L,       Same,        9.55e28L,         1.88e15L,
    // from 13 X-unit
    1e-11L,    1e-13L,    1e-16L,     3.937e-12L, 3.28e-13L,  6.21e-17L,  5.39e-17L,  1e-7L,            5.47e-14L, 1.09e-13L, 0.001L,     3.28e-30L,   1.04e-29L,   Same,             1.988e-14L,
    // from 14 Rod
    502.89L,   5.028L,    0.005028L,  198.07L,    16.5L,      0.00303L,   0.002716L,  5.03e6L,          2.751L,    5.5L,      5.03e10L,   1.6e-16L,    5.31e-16L,   5.05e13L,         Same
};

// Plane angle: rows are From units, columns To units.
// 0 Degree; 1 Minute; 2 Second; 3 Radian; 4 Revolution
constexpr long double kPlaneAngle[5 * 5] = {
    // from 0 Degree
    Same,       60.0L,    3600.0L,   0.01745L,   0.002778L,
    // from 1 Minute
    0.01667L,   Same,     60.0L,     0.0002909L, 4.63e-5L,
    // from 2 Second
    0.0002778L, 0.01667L, Same,      4.848e-6L,  7.716e-7L,
    // from 3 Radian
    57.3L,      3438.0L,  206300.0L, Same,       0.1592L,
    // from 4 Revolution
    360.0L,     21600.0L, 1.296e6L,  6.283L,     Same
};

// Speed: rows are From units, columns To units.
// 0 Foot/sec; 1 Km/hour; 2 Meter/sec; 3 Mile/hour; 4 Cm/sec; 5 Knot (n. mile/h)
constexpr long double kSpeed[6 * 6] = {
    // from 0 Foot/sec
    Same,     1.097L, 0.3048L, 0.6818L,  30.48L, 0.5925L,
    // from 1 Km/hour
    0.9113L,  Same,   0.2778L, 0.6214L,  27.78L, 0.54L,
    // from 2 Meter/sec
    3.281L,   3.6L,   Same,    2.237L,   100.0L, 1.944L,
    // from 3 Mile/hour
    1.467L,   1.609L, 0.447L,  Same,     44.7L,  0.8689L,
    // from 4 Cm/sec
    0.03281L, 0.036L, 0.01L,   0.02237L, Same,   0.01944L,
    // from 5 Knot (n. mile/h)
    1.688L,   1.852L, 0.5144L, 1.151L,   51.44L, Same
};

// Solid angle: rows are From units, columns To units.
// 0 Sphere; 1 Steradian
constexpr long double kSolidAngle[2 * 2] = {
    // from 0 Sphere
    Same,    12.57L,
    // from 1 Steradian
    0.0795L, Same
};

// Time: rows are From units, columns To units.
// 0 Year; 1 Day; 2 Hour; 3 Minute; 4 Second
constexpr long double kTime[5 * 5] = {
    // from 0 Year
    Same,       365.2L,     8766.0L,    525900.0L, 3.156e7L,
    // from 1 Day
    0.002738L,  Same,       24.0L,      1440.0L,   86400.0L,
    // from 2 Hour
    0.0001141L, 0.04167L,   Same,       60.0L,     3600.0L,
    // from 3 Minute
    1.901e-6L,  0.0006944L, 0.01667L,   Same,      60.0L,
    // from 4 Second
    3.169e-8L,  1.157e-5L,  0.0002778L, 0.01667L,  Same
};

}  // namespace

constinit const FactorTable Area{7, kArea};
constinit const FactorTable Length{15, kLength};
constinit const FactorTable PlaneAngle{5, kPlaneAngle};
constinit const FactorTable Speed{6, kSpeed};
constinit const FactorTable SolidAngle{2, kSolidAngle};
constinit const FactorTable Time{5, kTime};

}  // namespace quantivo::tables
