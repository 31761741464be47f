#include "recordline.hpp"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <cstring>

#if defined(__i386__) || defined(__x86_64__)
#include <immintrin.h>
#endif

namespace lambrec {

namespace {

char* WriteScalar(char* p, const unsigned char* records, std::size_t count, int channels, int valueOffset) {
    const std::size_t size = static_cast<std::size_t>(RecordSize(channels));
    for (; count > 0; --count, records += size) p = WriteRecordLineScalar(p, records, channels, valueOffset);
    return p;
}

#if defined(__i386__) || defined(__x86_64__)

// Tab and value of channels `from` to `to` - 1 by the scalar writer.
inline char* WriteChannels(char* p, const unsigned char* record, int from, int to, int valueOffset) {
    for (int i = from; i < to; ++i) {
        *p++ = '\t';
        p = WriteSigned(p, RecordValue(record, i, valueOffset));
    }
    return p;
}

// The vector writers take the channels eight at a time. When the eight values
// have the same sign and the same number of digits, and tab, sign and digits
// fit in 8 bytes (up to seven digits, six when negative), all eight are
// written at once: each becomes 8 ASCII digits in a 64-bit lane, shifted so
// that its text starts the lane, with the tab (and minus sign) put in front,
// and stored at a fixed stride. That covers recordings whose channels hold
// values of one magnitude, such as wavelengths in picometres. Record Time,
// Counter, the channels from the first group that does not qualify on, and
// those past the last whole group are written by the scalar writer; the AVX2
// writer takes lines of fewer than eight channels by columns (further down).
//
// Digits of |v| < 10^8 as a * 10^4 + b: one 32-bit division by 10^4, then
// 16-bit arithmetic: each of a and b splits into two numbers below 100, each
// of those into two digits.

constexpr std::int16_t kTenths = 6554;                                      // y * 6554 >> 16 == y / 10 for y < 100
constexpr std::int16_t kHundredths = 5243;                                  // x * 5243 >> 19 == x / 100 for x < 10^4
constexpr std::int32_t kDiv10000 = static_cast<std::int32_t>(0xd1b71759u);  // u * m >> 45 == u / 10^4

constexpr std::int32_t kPowers[10] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};

// For a group led by `first`: whether it could be written at once, the width
// of each text (tab included), and the values of the same sign and digit
// count, low to high.
struct SameWidth {
    bool fits = false;
    int width = 0;
    std::int32_t low = 0, high = 0;
};

inline SameWidth WidthOf(std::int32_t first) {
    const bool negative = first < 0;
    const std::uint32_t u = negative ? 0u - static_cast<std::uint32_t>(first) : static_cast<std::uint32_t>(first);
    // Without branches: 1233 / 4096 is just above log10(2).
    const int bits = 32 - __builtin_clz(u | 1);
    const int estimate = bits * 1233 >> 12;  // digits, or one more
    const int digits = estimate + 1 - ((u | 1) < static_cast<std::uint32_t>(kPowers[estimate]));
    SameWidth w;
    w.width = 1 + negative + digits;
    if (w.width > 8) return w;
    w.fits = true;
    const std::int32_t least = digits == 1 ? 0 : kPowers[digits - 1], most = kPowers[digits] - 1;
    w.low = negative ? -most : least;
    w.high = negative ? -std::max(least, 1) : most;
    return w;
}

// ---- 128-bit: two halves of four --------------------------------------------

// Each 16-bit y < 100 to its two ASCII digits, tens in the low byte:
// t + 256 * (y - 10 t) == 256 y - 2559 t.
[[gnu::target("sse2")]] inline __m128i AsciiPairs(__m128i y) {
    const __m128i t = _mm_mulhi_epu16(y, _mm_set1_epi16(kTenths));
    return _mm_add_epi16(_mm_sub_epi16(_mm_slli_epi16(y, 8), _mm_mullo_epi16(t, _mm_set1_epi16(2559))),
                         _mm_set1_epi16(0x3030));
}

// The eight ASCII digits of |v| < 10^8 for each of four numbers, one number
// per 64-bit lane, the first number's in the low lane of `low`.
struct FourTexts {
    __m128i low, high;
};

[[gnu::target("sse2")]] inline FourTexts DigitsOfFour(__m128i v) {
    const __m128i sign = _mm_srai_epi32(v, 31);
    const __m128i u = _mm_sub_epi32(_mm_xor_si128(v, sign), sign);
    // a = u / 10^4 from the 64-bit products of the even and the odd lanes.
    const __m128i m = _mm_set1_epi32(kDiv10000);
    const __m128i aEven = _mm_srli_epi64(_mm_mul_epu32(u, m), 45);
    const __m128i aOdd = _mm_slli_epi64(_mm_srli_epi64(_mm_mul_epu32(_mm_srli_epi64(u, 32), m), 45), 32);
    const __m128i a = _mm_or_si128(aEven, aOdd);
    // b = u - 10^4 a is below 2^16: the low 16 bits of the product suffice.
    const __m128i b = _mm_sub_epi16(u, _mm_mullo_epi16(a, _mm_set1_epi32(10000)));
    const __m128i ab = _mm_or_si128(a, _mm_slli_epi32(b, 16));
    const __m128i q = _mm_srli_epi16(_mm_mulhi_epu16(ab, _mm_set1_epi16(kHundredths)), 3);
    const __m128i r = _mm_sub_epi16(ab, _mm_mullo_epi16(q, _mm_set1_epi16(100)));
    const __m128i qr = AsciiPairs(q), rr = AsciiPairs(r);
    return {_mm_unpacklo_epi16(qr, rr), _mm_unpackhi_epi16(qr, rr)};
}

// Lanes shifted so that each text starts its lane, its first bytes replaced
// by the tab and minus sign.
struct Framing {
    __m128i shift;  // in bits
    __m128i keep;   // all ones but the first 1 + negative bytes
    __m128i front;  // tab, minus sign
};

[[gnu::target("sse2")]] inline Framing FramingFor(const SameWidth& w, bool negative) {
    return {_mm_cvtsi32_si128(8 * (8 - w.width)), negative ? _mm_set1_epi64x(~0xffffLL) : _mm_set1_epi64x(~0xffLL),
            _mm_set1_epi64x(negative ? '\t' | '-' << 8 : '\t')};
}

[[gnu::target("sse2")]] inline __m128i Frame(__m128i texts, const Framing& f) {
    return _mm_or_si128(_mm_and_si128(_mm_srl_epi64(texts, f.shift), f.keep), f.front);
}

// Channel values i to i + 3 (valueOffset 0 or 4 picks the pairs' first or second).
[[gnu::target("sse2")]] inline __m128i LoadFour(const unsigned char* record, int i, int valueOffset) {
    const float* pairs = reinterpret_cast<const float*>(record + 8 + 8 * i);
    const __m128 a = _mm_loadu_ps(pairs), b = _mm_loadu_ps(pairs + 4);
    return _mm_castps_si128(valueOffset ? _mm_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1))
                                        : _mm_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0)));
}

[[gnu::target("sse2")]] inline bool InRange(__m128i v, const SameWidth& w) {
    const __m128i outside =
        _mm_or_si128(_mm_cmplt_epi32(v, _mm_set1_epi32(w.low)), _mm_cmpgt_epi32(v, _mm_set1_epi32(w.high)));
    return _mm_movemask_epi8(outside) == 0;
}

[[gnu::target("sse2")]] inline char* StoreFour(char* p, const FourTexts& t, const Framing& f, int width) {
    const __m128i low = Frame(t.low, f), high = Frame(t.high, f);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(p), low);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(p + width), _mm_unpackhi_epi64(low, low));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(p + 2 * width), high);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(p + 3 * width), _mm_unpackhi_epi64(high, high));
    return p + 4 * width;
}

// Eight channel values from channel i on, written at once if they can be;
// null if they cannot.
[[gnu::target("sse2")]] inline char* EightSse2(char* p, const unsigned char* record, int i, int valueOffset) {
    const __m128i v0 = LoadFour(record, i, valueOffset), v1 = LoadFour(record, i + 4, valueOffset);
    const std::int32_t first = _mm_cvtsi128_si32(v0);
    const SameWidth w = WidthOf(first);
    if (!w.fits || !InRange(v0, w) || !InRange(v1, w)) return nullptr;
    const Framing f = FramingFor(w, first < 0);
    p = StoreFour(p, DigitsOfFour(v0), f, w.width);
    return StoreFour(p, DigitsOfFour(v1), f, w.width);
}

using EightFunction = char* (*)(char* p, const unsigned char* record, int i, int valueOffset);

// The lines of `count` records, with the writer's way of writing a group of
// eight at once. Inlined into each writer, which gives it its instruction
// set; one call for many lines, as a line of few channels is short.
template <EightFunction Eight>
[[gnu::always_inline]] inline char* WriteLines(char* p, const unsigned char* records, std::size_t count, int channels,
                                               int valueOffset) {
    const std::size_t size = static_cast<std::size_t>(RecordSize(channels));
    for (; count > 0; --count, records += size) {
        p = WriteSigned(p, RecordTime(records));
        *p++ = '\t';
        p = WriteSigned(p, RecordCounter(records));
        int i = 0;
        // Where a group cannot be written at once, the rest of the line is
        // not tried either: recordings of mixed magnitudes pay for one test a
        // line.
        for (char* q; i + 8 <= channels && (q = Eight(p, records, i, valueOffset)); i += 8) p = q;
        p = WriteChannels(p, records, i, channels, valueOffset);
        *p++ = '\r';
        *p++ = '\n';
    }
    return p;
}

[[gnu::target("sse2")]] char* WriteSse2(char* p, const unsigned char* records, std::size_t count, int channels,
                                        int valueOffset) {
    return WriteLines<EightSse2>(p, records, count, channels, valueOffset);
}

// ---- 256-bit: eight at once, the same steps in both 128-bit halves ----------
//
// The steps of the 128-bit writer written again for 256 bits: every intrinsic
// has a name and a type of its own for each width, and the 128-bit code must
// stay free of AVX2 instructions for processors without them.

[[gnu::target("avx2")]] inline __m256i AsciiPairs(__m256i y) {
    const __m256i t = _mm256_mulhi_epu16(y, _mm256_set1_epi16(kTenths));
    return _mm256_add_epi16(_mm256_sub_epi16(_mm256_slli_epi16(y, 8), _mm256_mullo_epi16(t, _mm256_set1_epi16(2559))),
                            _mm256_set1_epi16(0x3030));
}

// Numbers 0, 1, 4, 5 in `low`, 2, 3, 6, 7 in `high`, one per 64-bit lane.
struct EightTexts {
    __m256i low, high;
};

[[gnu::target("avx2")]] inline EightTexts DigitsOfEight(__m256i v) {
    const __m256i u = _mm256_abs_epi32(v);
    const __m256i m = _mm256_set1_epi32(kDiv10000);
    const __m256i aEven = _mm256_srli_epi64(_mm256_mul_epu32(u, m), 45);
    const __m256i aOdd = _mm256_slli_epi64(_mm256_srli_epi64(_mm256_mul_epu32(_mm256_srli_epi64(u, 32), m), 45), 32);
    const __m256i a = _mm256_or_si256(aEven, aOdd);
    const __m256i b = _mm256_sub_epi16(u, _mm256_mullo_epi16(a, _mm256_set1_epi32(10000)));
    const __m256i ab = _mm256_or_si256(a, _mm256_slli_epi32(b, 16));
    const __m256i q = _mm256_srli_epi16(_mm256_mulhi_epu16(ab, _mm256_set1_epi16(kHundredths)), 3);
    const __m256i r = _mm256_sub_epi16(ab, _mm256_mullo_epi16(q, _mm256_set1_epi16(100)));
    const __m256i qr = AsciiPairs(q), rr = AsciiPairs(r);
    return {_mm256_unpacklo_epi16(qr, rr), _mm256_unpackhi_epi16(qr, rr)};
}

[[gnu::target("avx2")]] inline __m256i Frame(__m256i texts, const Framing& f) {
    return _mm256_or_si256(_mm256_and_si256(_mm256_srl_epi64(texts, f.shift), _mm256_broadcastsi128_si256(f.keep)),
                           _mm256_broadcastsi128_si256(f.front));
}

// Channel values i to i + 7.
[[gnu::target("avx2")]] inline __m256i LoadEight(const unsigned char* record, int i, __m256i pick) {
    const __m256i* pairs = reinterpret_cast<const __m256i*>(record + 8 + 8 * i);
    const __m256i a = _mm256_loadu_si256(pairs), b = _mm256_loadu_si256(pairs + 1);
    return _mm256_blend_epi32(_mm256_permutevar8x32_epi32(a, pick), _mm256_permutevar8x32_epi32(b, pick), 0xf0);
}

[[gnu::target("avx2")]] inline char* EightAvx2(char* p, const unsigned char* record, int i, int valueOffset) {
    const __m256i pick =
        _mm256_add_epi32(_mm256_setr_epi32(0, 2, 4, 6, 0, 2, 4, 6), _mm256_set1_epi32(valueOffset / 4));
    const __m256i v = LoadEight(record, i, pick);
    const std::int32_t first = _mm_cvtsi128_si32(_mm256_castsi256_si128(v));
    const SameWidth w = WidthOf(first);
    const __m256i outside = _mm256_or_si256(_mm256_cmpgt_epi32(_mm256_set1_epi32(w.low), v),
                                            _mm256_cmpgt_epi32(v, _mm256_set1_epi32(w.high)));
    if (!w.fits || !_mm256_testz_si256(outside, outside)) return nullptr;
    const Framing f = FramingFor(w, first < 0);
    const EightTexts t = DigitsOfEight(v);
    const __m256i low = Frame(t.low, f), high = Frame(t.high, f);
    const int width = w.width;
    if (width == 8) {  // the lanes are the text as it stands
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), _mm256_permute2x128_si256(low, high, 0x20));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(p + 32), _mm256_permute2x128_si256(low, high, 0x31));
        return p + 64;
    }
    const __m128i t01 = _mm256_castsi256_si128(low), t23 = _mm256_castsi256_si128(high);
    const __m128i t45 = _mm256_extracti128_si256(low, 1), t67 = _mm256_extracti128_si256(high, 1);
    const __m128i texts[4] = {t01, t23, t45, t67};
    for (const __m128i& pair : texts) {
        _mm_storel_epi64(reinterpret_cast<__m128i*>(p), pair);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(p + width), _mm_unpackhi_epi64(pair, pair));
        p += 2 * width;
    }
    return p;
}

// ---- Lines of fewer than eight channels: columns of eight records ----------
//
// Such lines are short and hold values of any size (Record Time, Counter), so
// they go eight records at a time: each column (Record Time, Counter, each
// channel) of the eight is turned into digits at once, whatever the values'
// size, and each text is then stored on its own at its length.

constexpr std::int32_t kDiv10To8 = static_cast<std::int32_t>(0xabcc7712u);  // u * m >> 58 == u / 10^8

// One column of eight records: per value the last eight of its ten digits
// (of |v| mod 10^8, the first in the low byte), the first two (of |v| / 10^8
// < 43) in the low 16 bits, how many of the ten are leading zeros (at most
// 9), and 1 for a negative value.
struct Column {
    alignas(32) std::uint64_t last[8];
    alignas(32) std::uint32_t first[8];
    alignas(32) std::uint32_t zeros[8];
    alignas(32) std::uint32_t negative[8];
};

[[gnu::target("avx2")]] inline void ColumnTexts(Column& c, __m256i v) {
    const __m256i u = _mm256_abs_epi32(v);  // INT32_MIN gives 2^31 read unsigned
    const __m256i high = _mm256_or_si256(
        _mm256_srli_epi64(_mm256_mul_epu32(u, _mm256_set1_epi32(kDiv10To8)), 58),
        _mm256_slli_epi64(
            _mm256_srli_epi64(_mm256_mul_epu32(_mm256_srli_epi64(u, 32), _mm256_set1_epi32(kDiv10To8)), 58), 32));
    const EightTexts t = DigitsOfEight(_mm256_sub_epi32(u, _mm256_mullo_epi32(high, _mm256_set1_epi32(100000000))));
    _mm256_store_si256(reinterpret_cast<__m256i*>(c.last), _mm256_permute2x128_si256(t.low, t.high, 0x20));
    _mm256_store_si256(reinterpret_cast<__m256i*>(c.last + 4), _mm256_permute2x128_si256(t.low, t.high, 0x31));
    _mm256_store_si256(reinterpret_cast<__m256i*>(c.first), AsciiPairs(high));
    // 9 less one for each power of ten from 10 to 10^9 that u reaches; u - 1
    // compares signed without fault at 0 and at 2^31.
    const __m256i below = _mm256_sub_epi32(u, _mm256_set1_epi32(1));
    __m256i zeros = _mm256_set1_epi32(9);
    for (int k = 1; k <= 9; ++k)
        zeros = _mm256_add_epi32(zeros, _mm256_cmpgt_epi32(below, _mm256_set1_epi32(kPowers[k] - 2)));
    _mm256_store_si256(reinterpret_cast<__m256i*>(c.zeros), zeros);
    _mm256_store_si256(reinterpret_cast<__m256i*>(c.negative), _mm256_srli_epi32(v, 31));
}

// Value k of a column; stores up to 7 scratch bytes past it.
inline char* PutColumnText(char* p, const Column& c, int k) {
    *p = '-';
    p += c.negative[k];
    const int zeros = static_cast<int>(c.zeros[k]);
    if (zeros >= 2) {  // below 10^8
        const std::uint64_t text = c.last[k] >> 8 * (zeros - 2);
        std::memcpy(p, &text, 8);
        return p + 10 - zeros;
    }
    const std::uint16_t first = static_cast<std::uint16_t>(c.first[k] >> 8 * zeros);
    std::memcpy(p, &first, 2);
    p += 2 - zeros;
    std::memcpy(p, &c.last[k], 8);
    return p + 8;
}

[[gnu::target("avx2")]] char* FewChannelsAvx2(char* p, const unsigned char* records, std::size_t count, int channels,
                                              int valueOffset) {
    const std::size_t size = static_cast<std::size_t>(RecordSize(channels));
    const int columns = 2 + channels;
    Column texts[2 + 7];
    while (count > 0) {
        const int lines = static_cast<int>(std::min<std::size_t>(count, 8));
        // Fewer than eight records repeat the last in the lanes left.
        const unsigned char* r[8];
        for (int k = 0; k < 8; ++k) r[k] = records + static_cast<std::size_t>(std::min(k, lines - 1)) * size;
        for (int j = 0; j < columns; ++j) {
            const int at = j < 2 ? 4 * j : 8 * (j - 1) + valueOffset;
            ColumnTexts(texts[j], _mm256_setr_epi32(LoadI32(r[0] + at), LoadI32(r[1] + at), LoadI32(r[2] + at),
                                                    LoadI32(r[3] + at), LoadI32(r[4] + at), LoadI32(r[5] + at),
                                                    LoadI32(r[6] + at), LoadI32(r[7] + at)));
        }
        for (int k = 0; k < lines; ++k) {
            p = PutColumnText(p, texts[0], k);
            for (int j = 1; j < columns; ++j) {
                *p++ = '\t';
                p = PutColumnText(p, texts[j], k);
            }
            *p++ = '\r';
            *p++ = '\n';
        }
        records += static_cast<std::size_t>(lines) * size;
        count -= static_cast<std::size_t>(lines);
    }
    return p;
}

[[gnu::target("avx2")]] char* WriteAvx2(char* p, const unsigned char* records, std::size_t count, int channels,
                                        int valueOffset) {
    if (channels < 8) return FewChannelsAvx2(p, records, count, channels, valueOffset);
    return WriteLines<EightAvx2>(p, records, count, channels, valueOffset);
}

#endif

// Without allocating: a worker thread may be the first to ask, and memory
// may be short.
struct Writers {
    std::array<RecordLineWriter, 3> all;
    std::size_t count = 0;
};

Writers FindWriters() {
    Writers writers;
    writers.all[writers.count++] = {"scalar", WriteScalar};
#if defined(__i386__) || defined(__x86_64__)
    __builtin_cpu_init();
    if (__builtin_cpu_supports("sse2")) writers.all[writers.count++] = {"sse2", WriteSse2};
    if (__builtin_cpu_supports("avx2")) writers.all[writers.count++] = {"avx2", WriteAvx2};
#endif
    return writers;
}

}  // namespace

std::span<const RecordLineWriter> RecordLineWriters() {
    static const Writers writers = FindWriters();
    return {writers.all.data(), writers.count};
}

char* WriteRecordLines(char* p, [[maybe_unused]] std::size_t room, const unsigned char* records, std::size_t count,
                       int channels, int valueOffset) {
    assert(room >= RecordLinesRoom(count, channels));
    static const RecordLinesFunction write = RecordLineWriters().back().write;
    char* const end = write(p, records, count, channels, valueOffset);
    assert(static_cast<std::size_t>(end - p) + kRecordLineScratch <= room);
    return end;
}

}  // namespace lambrec
