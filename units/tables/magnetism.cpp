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
    Same,        1e-9L,       0.001L,      1e-6L,       1.113e-21L,
    1e9L,        Same,        1e6L,        1000.0L,     1.113e-12L,
    1000.0L,     1e-6L,       Same,        0.001L,      1.113e-18L,
    1e6L,        0.001L,      1000.0L,     Same,        1.113e-15L,
    8.987e20L,   8.987e11L,   8.987e17L,   8.987e14L,   Same,
};

// Magnetic flux: rows are From units, columns To units.
//   0 Maxwell, 1 Kiloline, 2 Weber
constexpr long double kMagneticFlux[3 * 3] = {
    Same,        0.001L,      1e-8L,
    1000.0L,     Same,        1e-5L,
    1e8L,        100000.0L,   Same,
};

// Magnetomotive force: rows are From units, columns To units.
//   0 Abampere-turn, 1 Ampere-turn, 2 Gilbert
constexpr long double kMagnetomotiveForce[3 * 3] = {
    Same,        10.0L,       12.57L,
    0.1L,        Same,        1.257L,
    0.07958L,    0.7958L,     Same,
};

// Magnetic field strength: rows are From units, columns To units.
//   0 Abampere-turn/cm, 1 Ampere-turn/cm, 2 Ampere-turn/inch,
//   3 Ampere-turn/meter, 4 Oersted
constexpr long double kMagneticFieldStrength[5 * 5] = {
    Same,        10.0L,       25.4L,       1000.0L,     12.57L,
    0.1L,        Same,        2.54L,       100.0L,      1.257L,
    0.03937L,    0.3937L,     Same,        39.37L,      0.4947L,
    0.001L,      0.01L,       0.0254L,     Same,        0.01257L,
    0.07958L,    0.7958L,     2.021L,      79.58L,      Same,
};

// Magnetic induction: rows are From units, columns To units.
//   0 Gauss, 1 Kiloline/inch**2, 2 Weber/meter**2, 3 Milligauss, 4 Gamma
constexpr long double kMagneticInduction[5 * 5] = {
    Same,        0.006452L,   0.0001L,     1000.0L,     100000.0L,
    155.0L,      Same,        0.0155L,     155000.0L,   1.55e7L,
    10000.0L,    64.52L,      Same,        1e7L,        1e9L,
    0.001L,      6.452e-6L,   1e-7L,       Same,        100.0L,
    1e-5L,       6.452e-8L,   1e-9L,       0.01L,       Same,
};

}  // namespace

constinit const FactorTable Inductance{5, kInductance};
constinit const FactorTable MagneticFlux{3, kMagneticFlux};
constinit const FactorTable MagnetomotiveForce{3, kMagnetomotiveForce};
constinit const FactorTable MagneticFieldStrength{5, kMagneticFieldStrength};
constinit const FactorTable MagneticInduction{5, kMagneticInduction};

}  // namespace quantivo::tables
