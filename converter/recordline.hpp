// The record lines of the text file: the digits of a number, the scalar
// writer of a line and, on x86, vector writers for the instruction sets the
// processor has. WriteRecordLines uses the widest, chosen once; all of them
// write the same bytes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

#include "datafile.hpp"
#include "textwriter.hpp"

namespace lambrec {

// Longest line of a record of `channels` channels, CR LF included.
inline constexpr std::size_t RecordLineLength(int channels) {
    return 11 + 12 + 12 * static_cast<std::size_t>(channels) + 2;
}

// Bytes past the end of the last line that a writer may store as scratch: up
// to 3 for a number of the scalar writer, up to 7 for the vector writers,
// which store 8 bytes for every text of 1 to 8.
inline constexpr std::size_t kRecordLineScratch = 8;

// Room that the lines of `count` records of `channels` channels may take.
inline constexpr std::size_t RecordLinesRoom(std::size_t count, int channels) {
    return count * RecordLineLength(channels) + kRecordLineScratch;
}

// How many lines of `channels` channels one TextSink::Reserve holds.
inline constexpr std::size_t RecordLinesPerReserve(int channels) {
    return (TextSink::kMaxReserve - kRecordLineScratch) / RecordLineLength(channels);
}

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

// One record line: Record Time, Counter, one value per channel, CR LF. The
// scalar writer, reference for the vector writers.
inline char* WriteRecordLineScalar(char* p, const unsigned char* record, int channels, int valueOffset) {
    p = WriteSigned(p, RecordTime(record));
    *p++ = '\t';
    p = WriteSigned(p, RecordCounter(record));
    for (int i = 0; i < channels; ++i) {
        *p++ = '\t';
        p = WriteSigned(p, RecordValue(record, i, valueOffset));
    }
    *p++ = '\r';
    *p++ = '\n';
    return p;
}

// The lines of `count` consecutive records, as WriteRecordLines.
using RecordLinesFunction = char* (*)(char* p, const unsigned char* records, std::size_t count, int channels,
                                      int valueOffset);

struct RecordLineWriter {
    std::string_view name;  // "scalar", "sse2", "avx2"
    RecordLinesFunction write;
};

// The writers this processor runs, the scalar reference first, the widest last.
std::span<const RecordLineWriter> RecordLineWriters();

// The lines of `count` consecutive records through the widest writer; `room`,
// the bytes free at p, is at least RecordLinesRoom(count, channels).
char* WriteRecordLines(char* p, std::size_t room, const unsigned char* records, std::size_t count, int channels,
                       int valueOffset);

}  // namespace lambrec
