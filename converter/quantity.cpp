#include "quantity.hpp"

#include <cstring>

#include "digits.hpp"

namespace lambrec::quantity {

namespace {

using internal::kPowersOfTen;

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
    case 0:
        return Fixed<0>(p, u);
    case 1:
        return Fixed<1>(p, u);
    case 2:
        return Fixed<2>(p, u);
    case 3:
        return Fixed<3>(p, u);
    case 4:
        return Fixed<4>(p, u);
    case 5:
        return Fixed<5>(p, u);
    case 6:
        return Fixed<6>(p, u);
    case 7:
        return Fixed<7>(p, u);
    case 8:
        return Fixed<8>(p, u);
    default:
        return Fixed<9>(p, u);
    }
}

}  // namespace lambrec::quantity
