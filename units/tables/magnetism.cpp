#include "units/tables/tables.h"

// Factor tables of the magnetic quantities. In every table rows are From units
// and columns To units, both in the order of the category's unit lists; a cell
// is the factor a value in the From unit is multiplied by, and the diagonal
// holds the Same mark. Each cell is a constant of its own: the factors that
// involve 4*pi are stored as their four-digit values, never computed.

namespace quantivo::tables {

namespace {

// Inductance: rows are From units, columns To units.
//   0 Abhenry, 1 Henry, 2 Microhenry, 3 Millihenry, 4 Stathenry
constexpr long double kInductance[5 * 5] = {
    // from 0 Abhenry
    Same,        1e-9L,       0.001L,      1e-6L,       1.113e-21L,
    // from 1 Henry
    1e9L,        Same,        1e6L,        1000.0L,     1.113e-12L,
    // from 2 Microhenry
    1000.0L,     1e-6L,       Same,        0.001L,      1.113e-18L,
    // from 3 Millihenry
    1e6L,        0.001L,      1000.0L,     Same,        1.113e-15L,
    // from 4 Stathenry
    8.987e20L,   8.987e11L,   8.987e17L,   8.987e14L,   Same,
};

// Magnetic flux: rows are From units, columns To units.
//   0 Maxwell, 1 Kiloline, 2 Weber
constexpr long double kMagneticFlux[3 * 3] = {
    // from 0 Maxwell
    Same,        0.001L,      1e-8L,
    // from 1 Kiloline
    1000.0L,     Same,        1e-5L,
    // from 2 Weber
    1e8L,        100000.0L,   Same,
};

// Magnetomotive force: rows are From units, columns To units.
//   0 Abampere-turn, 1 Ampere-turn, 2 Gilbert
constexpr long double kMagnetomotiveForce[3 * 3] = {
    // from 0 Abampere-turn
    Same,        10.0L,       12.57L,
    // from 1 Ampere-turn
    0.1L,        Same,        1.257L,
    // from 2 Gilbert
    0.07958L,    0.7958L,     Same,
};

// Magnetic field strength: rows are From units, columns To units.
//   0 Abampere-turn/cm, 1 Ampere-turn/cm, 2 Ampere-turn/inch,
//   3 Ampere-turn/meter, 4 Oersted
constexpr long double kMagneticFieldStrength[5 * 5] = {
    // from 0 Abampere-turn/cm
    Same,        10.0L,       25.4L,       1000.0L,     12.57L,
    // from 1 Ampere-turn/cm
    0.1L,        Same,        2.54L,       100.0L,      1.257L,
    // from 2 Ampere-turn/inch
    0.03937L,    0.3937L,     Same,        39.37L,      0.4947L,
    // from 3 Ampere-turn/meter
    0.001L,      0.01L,       0.0254L,     Same,        0.01257L,
    // from 4 Oersted
    0.07958L,    0.7958L,     2.021L,      79.58L,      Same,
};

// Magnetic induction: rows are From units, columns To units.
//   0 Gauss, 1 Kiloline/inch**2, 2 Weber/meter**2, 3 Milligauss, 4 Gamma
constexpr long double kMagneticInduction[5 * 5] = {
    // from 0 Gauss
    Same,        0.006452L,   0.0001L,     1000.0L,     100000.0L,
    // from 1 Kiloline/inch**2
    155.0L,      Same,        0.0155L,     155000.0L,   1.55e7L,
    // from 2 Weber/meter**2
    10000.0L,    64.52L,      Same,        1e7L,        1e9L,
    // from 3 Milligauss
    0.001L,      6.452e-6L,   1e-7L,       Same,        100.0L,
    // from 4 Gamma
    1e-5L,       6.452e-8L,   1e-9L,       0.01L,       Same,
};

}  // namespace

constinit const FactorTable Inductance{5, kInductance};
constinit const FactorTable MagneticFlux{3, kMagneticFlux};
constinit const FactorTable MagnetomotiveForce{3, kMagnetomotiveForce};
constinit const FactorTable MagneticFieldStrength{5, kMagneticFieldStrength};
constinit const FactorTable MagneticInduction{5, kMagneticInduction};

}  // namespace quantivo::tables
