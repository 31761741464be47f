#include "quantity.hpp"

#include <cstring>

#include "digits.hpp"

namespace lambrec::quantity {

namespace {

constexpr double kU = kRoundoff;
constexpr double kTwo52 = 4503599627370496.0;
constexpr double kTwo51 = 2251799813685248.0;
// ln 2 in two parts; the first has 32 significant bits, so that k times it
// is exact for every exponent k of a double.
constexpr double kLn2High = 0x1.62e42fee00000p-1;
constexpr double kLn2Low = 1.9082149292705877e-10;
constexpr double kSqrtHalf = 0.70710678118654752440;

double Abs(double x) { return x < 0 ? -x : x; }

constexpr double kPowersOfTen[10] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

// 1 / (2n + 3) for n = 0..11, rounded once by the compiler.
constexpr double kAtanhTerms[12] = {1.0 / 3,  1.0 / 5,  1.0 / 7,  1.0 / 9,  1.0 / 11, 1.0 / 13,
                                    1.0 / 15, 1.0 / 17, 1.0 / 19, 1.0 / 21, 1.0 / 23, 1.0 / 25};

// ln(1 + f) for f = m - 1, m in [sqrt(1/2), sqrt(2)). With s = f / (2 + f)
// and z = s^2, ln(1 + f) = 2 atanh(s) = 2s + 2s z P(z), P(z) = 1/3 + z/5 +
// z^2/7 + ...; as f = 2s + s f, that is f - s (f - 2 z P(z)): the exact f
// carries most of the value, the rounded rest is small. |s| < 0.1716 and
// z < 0.0295, so 12 terms of P reach below 2^-60 of the sum.
double LogOnePlus(double f) {
    const double s = f / (2 + f);
    const double z = s * s;
    double p = kAtanhTerms[11];
    for (int n = 10; n >= 0; --n) p = kAtanhTerms[n] + z * p;
    return f - s * (f - 2 * z * p);
}

}  // namespace

double Log(double x, double c) {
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

double Log1p(double r) {
    const double x = 1 + r;
    // What the sum lost, exactly.
    const double c = Abs(r) >= 1 ? 1 - (x - r) : r - (x - 1);
    return Log(x, c);
}

Formula Formula::Of(const SensorRow& row) {
    Formula f;
    f.model = row.model;
    f.lambda0Known = !row.lambda0First;
    f.lambda0 = row.lambda0.value;
    f.lambda0Exact = row.lambda0First || row.lambda0.integral;
    if (row.model != SensorModel::kPoly) f.reciprocalK = 1 / row.k.value;
    for (int i = 0; i < 4; ++i) f.c[i] = row.c[i].value;
    return f;
}

void Formula::SetLambda0(std::int32_t value) {
    lambda0Known = true;
    lambda0 = value;
    lambda0Exact = true;
}

// The bounds below take every rounded operation as one relative error of at
// most kU, and every number of the table as rounded once; terms of order kU^2
// are covered by the final safety factor in ToDigits.
Value Formula::At(std::int32_t wavelength) const {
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
        const double ratio = lambda / lambda0;
        double log, logError;
        if (ratio >= 0.5 && ratio <= 2) {
            // Near 1, from d: ln(1 + d / lambda0) without the loss of 1 + ...
            const double r = d / lambda0;
            const double rError = dError / Abs(lambda0) + 2 * kU * Abs(r);
            const double lowest = ratio * (1 - 4 * kU) - rError;
            if (!(lowest > 0)) return v;
            log = Log1p(r);
            logError = rError / lowest + kLogErrorUlps * kU * Abs(log);
        } else {
            // Far from 1 the ratio's relative error is the log's absolute one.
            if (!(ratio > 0x1p-1000 && ratio < 0x1p1000)) return v;
            log = Log(ratio);
            logError = 2.01 * kU + kLogErrorUlps * kU * Abs(log);
        }
        v.value = log * reciprocalK;
        v.error = logError * Abs(reciprocalK) * (1 + 3 * kU) + 3 * kU * Abs(v.value);
        break;
    }
    }
    v.known = true;
    return v;
}

Value Compensated(const Value& own, double factor, const Value& other) {
    Value v;
    if (!own.known || !other.known) return v;
    const double subtracted = factor * other.value;
    v.known = true;
    v.value = own.value - subtracted;
    v.error = own.error + Abs(factor) * other.error * (1 + kU) + 2.01 * kU * Abs(subtracted) + kU * Abs(v.value);
    return v;
}

bool ToDigits(const Value& v, int decimals, std::int64_t& digits) {
    if (!v.known) return false;
    const double scale = kPowersOfTen[decimals];
    const double x = v.value * scale;
    const double error = (v.error * scale * (1 + 2 * kU) + kU * Abs(x)) * 1.01;
    if (!(error <= 0.49) || !(Abs(x) < kTwo51)) return false;
    // Rounded to the nearest integer by the addition itself.
    const double shifter = x < 0 ? -kTwo52 : kTwo52;
    const double rounded = (x + shifter) - shifter;
    digits = static_cast<std::int64_t>(rounded);
    return true;
}

namespace {

char* WriteUnsigned64(char* p, std::uint64_t v) {
    if (v <= UINT32_MAX) return WriteUnsigned(p, static_cast<std::uint32_t>(v));
    const std::uint64_t high = v / 100000000;  // below 2^32 for v below 2^51
    const auto low = static_cast<std::uint32_t>(v - high * 100000000);
    p = WriteUnsigned(p, static_cast<std::uint32_t>(high));
    p = detail::Digits(p, low / 10000, 4);
    return detail::Digits(p, low % 10000, 4);
}

// The `n` (1..9) digits of x < 10^n with leading zeros.
char* PaddedDigits(char* p, std::uint32_t x, int n) {
    if (n <= 4) return detail::Digits(p, x, n);
    if (n <= 8) {
        const std::uint32_t high = x / 10000;
        p = detail::Digits(p, high, n - 4);
        return detail::Digits(p, x - high * 10000, 4);
    }
    const std::uint32_t high = x / 100000000;
    *p++ = static_cast<char>('0' + high);
    x -= high * 100000000;
    p = detail::Digits(p, x / 10000, 4);
    return detail::Digits(p, x % 10000, 4);
}

template <int D>
char* Fixed(char* p, std::uint64_t u) {
    constexpr std::uint64_t kScale = static_cast<std::uint64_t>(kPowersOfTen[D]);
    p = WriteUnsigned64(p, u / kScale);
    if constexpr (D == 0) return p;
    *p++ = '.';
    return PaddedDigits(p, static_cast<std::uint32_t>(u % kScale), D);
}

}  // namespace

char* WriteFixed(char* p, std::int64_t digits, int decimals) {
    if (digits < 0) *p++ = '-';
    const std::uint64_t u = digits < 0 ? 0 - static_cast<std::uint64_t>(digits) : static_cast<std::uint64_t>(digits);
    switch (decimals) {
    case 0: return Fixed<0>(p, u);
    case 1: return Fixed<1>(p, u);
    case 2: return Fixed<2>(p, u);
    case 3: return Fixed<3>(p, u);
    case 4: return Fixed<4>(p, u);
    case 5: return Fixed<5>(p, u);
    case 6: return Fixed<6>(p, u);
    case 7: return Fixed<7>(p, u);
    case 8: return Fixed<8>(p, u);
    default: return Fixed<9>(p, u);
    }
}

}  // namespace lambrec::quantity
