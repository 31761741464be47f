// Writer of the tab-separated text file: header block and record lines, every
// line ending in CR LF, assembled straight into one large output buffer.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "datafile.hpp"

namespace lambrec {

// A large buffer in front of a binary stream. The stream should be unbuffered
// so that every flush of this buffer is one write of the platform.
class TextSink {
public:
    static constexpr std::size_t kDefaultCapacity = std::size_t(1) << 20;

    explicit TextSink(std::FILE* file, std::size_t capacity = kDefaultCapacity);

    // Room for at least n more bytes (n <= capacity); may flush first.
    char* Reserve(std::size_t n) {
        if (static_cast<std::size_t>(end_ - pos_) < n) Flush();
        return pos_;
    }
    void Commit(char* newPos) { pos_ = newPos; }

    // Appends text, storing each LF as CR LF.
    void AppendText(std::string_view text);

    // Hands the buffered bytes to the stream and then flushes it. False once
    // any write has failed.
    bool Flush();
    bool Failed() const { return failed_; }

private:
    std::FILE* file_;
    std::unique_ptr<char[]> buffer_;
    char* pos_;
    char* end_;
    bool failed_ = false;
};

// What a converter writes: its type line and which value of each channel pair.
struct TextFlavor {
    std::string_view typeName;  // "Wavelength"
    int valueOffset;            // 4: second value of the pair; 0: first value
};

// "Www Mmm dd hh:mm:ss yyyy\n" for the local time of a start-time field. The
// day always has two digits, and times before 1970 are shown as they are.
std::string TimeText(std::int32_t startTime);

// The header block, its lines ending in LF (the sink turns them into CR LF).
std::string HeaderBlock(const DataFileHeader& header, std::string_view typeName);

inline constexpr std::size_t kMaxRecordLine = 11 + 12 + 12 * 127 + 2;

namespace detail {

inline constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Digits are taken from a fixed-point fraction with 48 bits after the point:
// t = v * ceil(2^48 / 10^k) holds v / 10^k, and each multiplication of the
// fraction by 100 brings the next two digits above the point. The rounding
// error stays below the gap to the next digit for every v the callers pass
// (checked against std::to_chars for all 2^32 values).
inline constexpr int kPoint = 48;
inline constexpr std::uint64_t kFraction = (std::uint64_t(1) << kPoint) - 1;

inline char* LeadingDigits(char* p, std::uint64_t t, bool two) {
    const auto d = static_cast<std::uint32_t>(t >> kPoint);
    if (two) {
        std::memcpy(p, kDigitPairs + 2 * d, 2);
        return p + 2;
    }
    *p = static_cast<char>('0' + d);
    return p + 1;
}

inline char* NextPair(char* p, std::uint64_t& t) {
    t = (t & kFraction) * 100;
    std::memcpy(p, kDigitPairs + 2 * (t >> kPoint), 2);
    return p + 2;
}

// Exactly eight digits (leading ones dropped when v < 10^7 and !two).
inline char* EightDigits(char* p, std::uint32_t v, bool two) {
    std::uint64_t t = std::uint64_t(v) * 281474977;  // 2^48 / 10^6
    p = LeadingDigits(p, t, two);
    p = NextPair(p, t);
    p = NextPair(p, t);
    return NextPair(p, t);
}

}  // namespace detail

// Decimal digits of v without leading zeros, as std::to_chars writes them.
// The length is found by comparisons, which predict well on record lines
// whose numbers have similar lengths; no division chain follows.
inline char* WriteUnsigned(char* p, std::uint32_t v) {
    using namespace detail;
    if (v < 1000000) {
        if (v < 100) return LeadingDigits(p, std::uint64_t(v) << kPoint, v >= 10);
        if (v < 10000) {
            std::uint64_t t = std::uint64_t(v) * 2814749767107;  // 2^48 / 10^2
            p = LeadingDigits(p, t, v >= 1000);
            return NextPair(p, t);
        }
        std::uint64_t t = std::uint64_t(v) * 28147497672;  // 2^48 / 10^4
        p = LeadingDigits(p, t, v >= 100000);
        p = NextPair(p, t);
        return NextPair(p, t);
    }
    if (v < 100000000) return EightDigits(p, v, v >= 10000000);
    const std::uint32_t high = v / 100000000;
    p = LeadingDigits(p, std::uint64_t(high) << kPoint, high >= 10);
    return EightDigits(p, v % 100000000, true);
}

inline char* WriteSigned(char* p, std::int32_t v) {
    std::uint32_t u = static_cast<std::uint32_t>(v);
    if (v < 0) {
        *p++ = '-';
        u = 0u - u;
    }
    return WriteUnsigned(p, u);
}

// One record line: Record Time, Counter, one value per channel, CR LF.
inline char* WriteRecordLine(char* p, const unsigned char* record, int channels, int valueOffset) {
    p = WriteSigned(p, RecordTime(record));
    *p++ = '\t';
    p = WriteSigned(p, RecordCounter(record));
    const unsigned char* v = record + 8 + valueOffset;
    for (int i = 0; i < channels; ++i, v += 8) {
        *p++ = '\t';
        p = WriteSigned(p, LoadI32(v));
    }
    *p++ = '\r';
    *p++ = '\n';
    return p;
}

}  // namespace lambrec
