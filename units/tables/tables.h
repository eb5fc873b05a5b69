#pragma once

#include "units/factor_table.h"

// Factor tables of the categories converted by a fixed factor per ordered
// pair of units. Each table is constant-initialised; its cells are row-major,
// rows are From units and columns To units, in the order of the unit lists.
namespace quantivo::tables {

// Space and time (space_time.cpp)
extern const FactorTable Area;
extern const FactorTable Length;
extern const FactorTable PlaneAngle;
extern const FactorTable Speed;
extern const FactorTable SolidAngle;
extern const FactorTable Time;

// Mechanics and heat (mechanics_heat.cpp)
extern const FactorTable Density;
extern const FactorTable Energy;
extern const FactorTable Force;
extern const FactorTable Mass;
extern const FactorTable Power;
extern const FactorTable Pressure;
extern const FactorTable Volume;

// Electricity (electricity.cpp)
extern const FactorTable Capacitance;
extern const FactorTable ElectricCharge;
extern const FactorTable ElectricCurrent;
extern const FactorTable ElectricPotential;
extern const FactorTable ElectricResistance;
extern const FactorTable ElectricResistivity;

// Magnetism (magnetism.cpp)
extern const FactorTable Inductance;
extern const FactorTable MagneticFlux;
extern const FactorTable MagnetomotiveForce;
extern const FactorTable MagneticFieldStrength;
extern const FactorTable MagneticInduction;

}  // namespace quantivo::tables
