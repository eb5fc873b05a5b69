#include "units/temperature.h"

#include "number/checked_arithmetic.h"

namespace quantivo {
namespace {

// Division by 5 and by 9 is always a multiplication by these: the nearest
// extended values to 1/5 (just above it) and 1/9 (just below it).
constexpr long double a = 1.0L / 5.0L;
constexpr long double b = 1.0L / 9.0L;

// 0 Kelvin is -273 Celsius here, not -273.15.
constexpr long double kKelvinOffset = 273.0L;

// ((x x 9) x a) + 32
long double CelsiusToFarenheit(long double x) {
    return CheckedAdd(CheckedMultiply(CheckedMultiply(x, 9.0L), a), 32.0L);
}

// ((x - 32) x 5) x b
long double FarenheitToCelsius(long double x) {
    return CheckedMultiply(CheckedMultiply(CheckedSubtract(x, 32.0L), 5.0L), b);
}

}  // namespace

long double ConvertTemperature(long double x, TemperatureUnit from, TemperatureUnit to) {
    using enum TemperatureUnit;
    if (from == Celsius && to == Farenheit) return CelsiusToFarenheit(x);
    if (from == Celsius && to == Kelvin) return CheckedAdd(x, kKelvinOffset);
    if (from == Farenheit && to == Celsius) return FarenheitToCelsius(x);
    if (from == Farenheit && to == Kelvin) return CheckedAdd(FarenheitToCelsius(x), kKelvinOffset);
    if (from == Kelvin && to == Celsius) return CheckedSubtract(x, kKelvinOffset);
    if (from == Kelvin && to == Farenheit) return CelsiusToFarenheit(CheckedSubtract(x, kKelvinOffset));
    return x;
}

long double ConvertTemperatureByIndex(long double x, int from, int to) {
    return ConvertTemperature(x, static_cast<TemperatureUnit>(from), static_cast<TemperatureUnit>(to));
}

}  // namespace quantivo
