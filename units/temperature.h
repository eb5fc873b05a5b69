#pragma once

namespace quantivo {

// Units of the temperature category, by index.
enum class TemperatureUnit { Celsius = 0, Farenheit = 1, Kelvin = 2 };

// Converts between two different temperature units, each step rounded to
// extended and checked: throws EOverflow at the step that leaves the range.
long double ConvertTemperature(long double value, TemperatureUnit from, TemperatureUnit to);

// The same by unit index, as the Temperature category holds its formulas.
long double ConvertTemperatureByIndex(long double value, int from, int to);

}  // namespace quantivo
