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
#include <cstring>

#include "sensortable.hpp"

namespace lambrec::quantity {

// The unit roundoff of a double: 2^-53.
inline constexpr double kRoundoff = 1.0 / 9007199254740992.0;
// Log's bound on its relative error, in units of kRoundoff.
inline constexpr double kLogErrorUlps = 4;

// ln(x + c) for x > 0 and a correction |c| below x's last bit: ln x + c / x.
inline double Log(double x, double c = 0);
// ln(1 + r) for r > -1, 1 + r taken exactly.
inline double Log1p(double r);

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
    double reciprocalLambda0 = 0;
    double c[4] = {0, 0, 0, 0};

    static Formula Of(const SensorRow& row);
    // Once a `first` row's value is found.
    void SetLambda0(std::int32_t value);

    // The row's quantity for a wavelength value: nothing for 0 or where it
    // cannot be computed.
    Value At(std::int32_t wavelength) const;
};

// `own` less `factor` times `other`, with the bound carried along.
inline Value Compensated(const Value& own, double factor, const Value& other);

// A value rounded to `decimals` digits after the point, as the integer of
// those digits, where its bound allows; false where it does not (or the
// digits would not fit in 16).
inline bool ToDigits(const Value& v, int decimals, std::int64_t& digits);

// x, of magnitude below 2^51, rounded to the nearest integer (ties to even)
// by the addition itself.
inline std::int64_t Rounded(double x) {
    const double shifter = x < 0 ? -4503599627370496.0 : 4503599627370496.0;
    return static_cast<std::int64_t>((x + shifter) - shifter);
}

// The text of digits / 10^decimals: exactly `decimals` digits after the
// point, no exponent, a minus sign only when not zero. Writes up to 3 bytes
// of scratch past the end.
char* WriteFixed(char* p, std::int64_t digits, int decimals);

// The longest text WriteFixed writes.
inline constexpr int kLongestFixed = 18;

// ---- The definitions, inline so that a record's channels are computed side
// by side.

namespace internal {

inline constexpr double kU = kRoundoff;
inline constexpr double kTwo52 = 4503599627370496.0;
inline constexpr double kTwo51 = 2251799813685248.0;
// ln 2 in two parts; the first has 32 significant bits, so that k times it
// is exact for every exponent k of a double.
inline constexpr double kLn2High = 0x1.62e42fee00000p-1;
inline constexpr double kLn2Low = 1.9082149292705877e-10;
inline constexpr double kSqrtHalf = 0.70710678118654752440;

inline double Abs(double x) { return x < 0 ? -x : x; }

inline constexpr double kPowersOfTen[10] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

// 1 / (2n + 3) for n = 0..11, rounded once by the compiler.
inline constexpr double kAtanhTerms[12] = {1.0 / 3,  1.0 / 5,  1.0 / 7,  1.0 / 9,  1.0 / 11, 1.0 / 13,
                                           1.0 / 15, 1.0 / 17, 1.0 / 19, 1.0 / 21, 1.0 / 23, 1.0 / 25};

// ln(1 + f) for f = m - 1, m in [sqrt(1/2), sqrt(2)). With s = f / (2 + f)
// and z = s^2, ln(1 + f) = 2 atanh(s) = 2s + 2s z P(z), P(z) = 1/3 + z/5 +
// z^2/7 + ...; as f = 2s + s f, that is f - s (f - 2 z P(z)): the exact f
// carries most of the value, the rounded rest is small. |s| < 0.1716 and
// z < 0.0295, so 12 terms of P reach below 2^-60 of the sum.
inline double LogOnePlus(double f) {
    const double s = f / (2 + f);
    const double z = s * s;
    // P(z) by Estrin's scheme: short chains of operations that run side by
    // side. Every term is positive, so no rounding is magnified.
    const double* a = kAtanhTerms;
    // Wavelengths near the reference: three terms reach below 2^-60.
    if (z < 1e-6) return f - s * (f - 2 * z * (a[0] + z * (a[1] + z * a[2])));
    const double z2 = z * z, z4 = z2 * z2, z8 = z4 * z4;
    const double q0 = (a[0] + a[1] * z) + z2 * (a[2] + a[3] * z);
    const double q1 = (a[4] + a[5] * z) + z2 * (a[6] + a[7] * z);
    const double q2 = (a[8] + a[9] * z) + z2 * (a[10] + a[11] * z);
    const double p = (q0 + z4 * q1) + z8 * q2;
    return f - s * (f - 2 * z * p);
}

}  // namespace internal

using namespace internal;

inline double Log(double x, double c) {
    // x = 2^e m with m in [sqrt(1/2), sqrt(2)), from the bits themselves.
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    int e = static_cast<int>(bits >> 52 & 0x7FF) - 1023;
    if (e == -1023) {  // subnormal: scaled up first
        const double scaled = x * kTwo52;
        std::memcpy(&bits, &scaled, sizeof bits);
        e = static_cast<int>(bits >> 52 & 0x7FF) - 1023 - 52;
    }
    bits = (bits & 0x000FFFFFFFFFFFFFull) | 0x3FF0000000000000ull;  // m in [1, 2)
    double m;
    std::memcpy(&m, &bits, sizeof m);
    if (m >= 2 * kSqrtHalf) {
        m *= 0.5;
        ++e;
    }
    // ln(x + c) = ln x + c / x to far better than the last bit.
    const double correction = c / x;
    const double f = m - 1;  // exact
    const double k = e;
    return k * kLn2High + ((LogOnePlus(f) + correction) + k * kLn2Low);
}

inline double Log1p(double r) {
    // Within m's interval r itself is f, exact: no correction.
    if (r >= kSqrtHalf - 1 && r < 2 * kSqrtHalf - 1) return LogOnePlus(r);
    const double x = 1 + r;
    // What the sum lost, exactly.
    const double c = Abs(r) >= 1 ? 1 - (x - r) : r - (x - 1);
    return Log(x, c);
}

inline Formula Formula::Of(const SensorRow& row) {
    Formula f;
    f.model = row.model;
    f.lambda0Known = !row.lambda0First;
    f.lambda0 = row.lambda0.value;
    f.lambda0Exact = row.lambda0First || row.lambda0.integral;
    if (row.model != SensorModel::kPoly) f.reciprocalK = 1 / row.k.value;
    f.reciprocalLambda0 = 1 / f.lambda0;
    for (int i = 0; i < 4; ++i) f.c[i] = row.c[i].value;
    return f;
}

inline void Formula::SetLambda0(std::int32_t value) {
    lambda0Known = true;
    lambda0 = value;
    lambda0Exact = true;
    reciprocalLambda0 = 1 / lambda0;
}

// The bounds below take every rounded operation as one relative error of at
// most kU, and every number of the table as rounded once; terms of order kU^2
// are covered by the final safety factor in ToDigits.
inline Value Formula::At(std::int32_t wavelength) const {
    Value v;
    if (wavelength == 0 || !lambda0Known) return v;
    const double lambda = wavelength;
    const double d = lambda - lambda0;
    // d is exact when lambda0 is an integer below 2^52.
    const double dError = lambda0Exact ? 0 : kU * (Abs(lambda0) + Abs(d));
    switch (model) {
    case SensorModel::kLinear:
        // k, its reciprocal and the product: three roundings.
        v.value = d * reciprocalK;
        v.error = dError * Abs(reciprocalK) * (1 + 3 * kU) + 3 * kU * Abs(v.value);
        break;
    case SensorModel::kPoly: {
        v.value = ((c[3] * d + c[2]) * d + c[1]) * d + c[0];
        // Horner's rounding over the sum of the terms' sizes (with the
        // coefficients' own rounding), and the slope times d's error.
        const double a = Abs(d) + 2 * dError;
        const double terms = ((Abs(c[3]) * a + Abs(c[2])) * a + Abs(c[1])) * a + Abs(c[0]);
        const double slope = (3 * Abs(c[3]) * a + 2 * Abs(c[2])) * a + Abs(c[1]);
        v.error = 8 * kU * terms + slope * dError;
        break;
    }
    case SensorModel::kLog: {
        if ((lambda < 0) != (lambda0 < 0)) return v;  // the ratio is not positive
        // lambda0, its reciprocal and the product: three roundings.
        const double r = d * reciprocalLambda0;
        double log, logError;
        if (r >= -0.5 && r <= 1) {
            // Near 1, from d: ln(1 + d / lambda0) without the loss of 1 + ...
            const double rError = dError * Abs(reciprocalLambda0) * (1 + 3 * kU) + 3 * kU * Abs(r);
            const double lowest = (1 + r) * (1 - 2 * kU) - rError;
            if (!(lowest > 0)) return v;
            log = Log1p(r);
            logError = rError / lowest + kLogErrorUlps * kU * Abs(log);
        } else {
            // Far from 1 the ratio's relative error is the log's absolute one.
            const double ratio = lambda * reciprocalLambda0;
            if (!(ratio > 0x1p-1000 && ratio < 0x1p1000)) return v;
            log = Log(ratio);
            logError = 3.01 * kU + kLogErrorUlps * kU * Abs(log);
        }
        v.value = log * reciprocalK;
        v.error = logError * Abs(reciprocalK) * (1 + 3 * kU) + 3 * kU * Abs(v.value);
        break;
    }
    }
    v.known = true;
    return v;
}

inline Value Compensated(const Value& own, double factor, const Value& other) {
    Value v;
    if (!own.known || !other.known) return v;
    const double subtracted = factor * other.value;
    v.known = true;
    v.value = own.value - subtracted;
    v.error = own.error + Abs(factor) * other.error * (1 + kU) + 2.01 * kU * Abs(subtracted) + kU * Abs(v.value);
    return v;
}

inline bool ToDigits(const Value& v, int decimals, std::int64_t& digits) {
    if (!v.known) return false;
    const double scale = kPowersOfTen[decimals];
    const double x = v.value * scale;
    const double error = (v.error * scale * (1 + 2 * kU) + kU * Abs(x)) * 1.01;
    if (!(error <= 0.49) || !(Abs(x) < kTwo51)) return false;
    digits = Rounded(x);
    return true;
}

}  // namespace lambrec::quantity
