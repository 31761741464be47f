// The decimal text of 32-bit integers, four digits at a time from a table:
// for the record lines and the header block alike.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>

namespace lambrec {

namespace detail {

// "0000" to "9999", four characters each, and four spare bytes so that a
// 4-byte load at any entry's offset stays inside.
inline constexpr auto kFourDigits = [] {
    std::array<char, 4 * 10000 + 4> table{};
    for (int i = 0; i < 10000; ++i) {
        table[4 * i] = static_cast<char>('0' + i / 1000);
        table[4 * i + 1] = static_cast<char>('0' + i / 100 % 10);
        table[4 * i + 2] = static_cast<char>('0' + i / 10 % 10);
        table[4 * i + 3] = static_cast<char>('0' + i % 10);
    }
    return table;
}();

// The last `length` (1..4) digits of x < 10000, written with one 4-byte
// store: up to three bytes past them are scratch that later writes replace.
inline char* Digits(char* p, std::uint32_t x, int length) {
    std::memcpy(p, kFourDigits.data() + 4 * x + 4 - length, 4);
    return p + length;
}

inline int Length(std::uint32_t x) {  // x < 10000
    return x < 100 ? (x < 10 ? 1 : 2) : (x < 1000 ? 3 : 4);
}

}  // namespace detail

// Decimal digits of v without leading zeros, as std::to_chars writes them,
// four at a time from a table: the usual value needs one division by a
// constant, two loads and two stores. Needs 3 bytes of scratch room past the
// digits (record lines reserve it).
inline char* WriteUnsigned(char* p, std::uint32_t v) {
    using namespace detail;
    if (v < 10000) return Digits(p, v, Length(v));
    if (v < 100000000) {
        const std::uint32_t high = v / 10000;
        p = Digits(p, high, Length(high));
        return Digits(p, v - high * 10000, 4);
    }
    const std::uint32_t high = v / 100000000;
    const std::uint32_t low = v - high * 100000000;
    p = Digits(p, high, Length(high));
    p = Digits(p, low / 10000, 4);
    return Digits(p, low % 10000, 4);
}

inline char* WriteSigned(char* p, std::int32_t v) {
    std::uint32_t u = static_cast<std::uint32_t>(v);
    if (v < 0) {
        *p++ = '-';
        u = 0u - u;
    }
    return WriteUnsigned(p, u);
}

}  // namespace lambrec
