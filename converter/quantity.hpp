// A channel's physical quantity from its wavelength value: the formulas of
// the sensor table in doubles, each value with a bound on its error, and the
// value written with a fixed number of decimals.
//
// Every value is computed with +, -, * and / of doubles (IEEE rounding to
// nearest, no fused operations, SSE2 on the 32-bit build) and a logarithm of
// our own, so that both builds write the same bytes. Alongside each value goes
// a bound on its distance from the exact value of the formula over the
// table's decimal numbers; a value is written only when that bound is below
// half a unit of its last digit, and its rounding to those digits is exact,
// so every written value is within one unit of its last digit.
#pragma once

#include <cstdint>

#include "sensortable.hpp"

namespace lambrec::quantity {

// The unit roundoff of a double: 2^-53.
inline constexpr double kRoundoff = 1.0 / 9007199254740992.0;
// Log's bound on its relative error, in units of kRoundoff.
inline constexpr double kLogErrorUlps = 4;

// ln(x + c) for x > 0 and a correction |c| below x's last bit: ln x + c / x.
double Log(double x, double c = 0);
// ln(1 + r) for r > -1, 1 + r taken exactly.
double Log1p(double r);

// A value and the bound on its error, or nothing (an empty field).
struct Value {
    bool known = false;
    double value = 0;
    double error = 0;
};

// One row's formula with the table's numbers as doubles.
struct Formula {
    SensorModel model = SensorModel::kLinear;
    bool lambda0Known = false;
    double lambda0 = 0;
    bool lambda0Exact = false;
    double reciprocalK = 0;  // linear, log
    double c[4] = {0, 0, 0, 0};

    static Formula Of(const SensorRow& row);
    // Once a `first` row's value is found.
    void SetLambda0(std::int32_t value);

    // The row's quantity for a wavelength value: nothing for 0 or where it
    // cannot be computed.
    Value At(std::int32_t wavelength) const;
};

// `own` less `factor` times `other`, with the bound carried along.
Value Compensated(const Value& own, double factor, const Value& other);

// A value rounded to `decimals` digits after the point, as the integer of
// those digits, where its bound allows; false where it does not (or the
// digits would not fit in 16).
bool ToDigits(const Value& v, int decimals, std::int64_t& digits);

// The text of digits / 10^decimals: exactly `decimals` digits after the
// point, no exponent, a minus sign only when not zero. Writes up to 3 bytes
// of scratch past the end.
char* WriteFixed(char* p, std::int64_t digits, int decimals);

// The longest text WriteFixed writes.
inline constexpr int kLongestFixed = 18;

}  // namespace lambrec::quantity
