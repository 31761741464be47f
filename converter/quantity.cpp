/*
 * Turns an integer of scaled digits into fixed-point text: the sign is split off, then the
 * decimals pick one of ten instantiations that divide by their own constant power of ten. The
 * digits come from the four-digit table, whose stores may spill past the end, so the parts must be
 * written from left to right.
 */
#include "quantity.hpp"

#include <array>
#include <cstring>
#include <utility>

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
        // The leading zeros come with the table entry: x = 1234 with n = 6 writes "00", then
        // "1234".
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
    // With D = 3, u = 12045 splits into 12 and 45, and the padding makes it "12.045".
    constexpr std::uint64_t kScale = static_cast<std::uint64_t>(kPowersOfTen[D]);
    p = WriteUnsigned64(p, u / kScale);
    if constexpr (D == 0) return p;
    *p++ = '.';
    return PaddedDigits(p, static_cast<std::uint32_t>(u % kScale), D);
}

using FixedFunction = char* (*)(char*, std::uint64_t);

template <int... D>
constexpr std::array<FixedFunction, sizeof...(D)> FixedTable(std::integer_sequence<int, D...>) {
    return {Fixed<D>...};
}

// Indexed by the number of decimals without a check, so that must be 0 to 9.
constexpr auto kFixed = FixedTable(std::make_integer_sequence<int, 10>());

}  // namespace

char* WriteFixed(char* p, std::int64_t digits, int decimals) {
    if (digits < 0) *p++ = '-';
    // Negated as unsigned, because the lowest int64 has no positive counterpart.
    const std::uint64_t u = digits < 0 ? 0 - static_cast<std::uint64_t>(digits) : static_cast<std::uint64_t>(digits);
    return kFixed[decimals](p, u);
}

}  // namespace lambrec::quantity
