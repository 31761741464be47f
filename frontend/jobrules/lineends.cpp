/*
 * Counts line feeds in a block of memory and compares the record lines they stand for with the
 * number expected. CountLineEnds chooses the SSE2 loop where the processor has it; that loop
 * leaves the last bytes, fewer than 16, to the memchr loop, which otherwise does all the work.
 */
#include "lineends.hpp"

#include <algorithm>
#include <cstring>

#include "progress.hpp"

#if defined(__i386__) || defined(__x86_64__)
#include <emmintrin.h>
#define TESSARO_SSE2 1
#endif

namespace tessaro {

namespace {

std::uint64_t CountOneByOne(const char* data, std::size_t size) {
    std::uint64_t ends = 0;
    const char* const end = data + size;
    // Stepping past each match keeps memchr from finding it again; a null result ends the loop.
    for (const char* at = data; (at = static_cast<const char*>(std::memchr(at, '\n', end - at))); ++at) ++ends;
    return ends;
}

#ifdef TESSARO_SSE2
// Every 16-byte block compared at once; each matching byte adds 1 to its lane
// (the compare gives -1), and the lanes are summed before one could overflow.
__attribute__((target("sse2"))) std::uint64_t CountSixteenAtATime(const char* data, std::size_t size) {
    const __m128i lineEnd = _mm_set1_epi8('\n');
    const __m128i zero = _mm_setzero_si128();
    std::uint64_t ends = 0;
    std::size_t at = 0;
    while (size - at >= 16) {
        __m128i lanes = zero;
        // A lane gains at most 1 per block, so 255 blocks (4080 bytes) just fit an unsigned byte;
        // one more could wrap it to 0.
        const std::size_t blocks = std::min<std::size_t>((size - at) / 16, 255);
        for (std::size_t i = 0; i < blocks; ++i, at += 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
            lanes = _mm_sub_epi8(lanes, _mm_cmpeq_epi8(bytes, lineEnd));
        }
        // Adds up the eight lanes of each half separately. A half reaches at most 8 * 255 = 2040,
        // so reading its low 32 bits loses nothing.
        const __m128i sums = _mm_sad_epu8(lanes, zero);
        ends += static_cast<std::uint64_t>(_mm_cvtsi128_si32(sums)) +
                static_cast<std::uint64_t>(_mm_cvtsi128_si32(_mm_unpackhi_epi64(sums, sums)));
    }
    return ends + CountOneByOne(data + at, size - at);
}

bool HasSse2() {
#ifdef __x86_64__
    // SSE2 belongs to the x86-64 baseline, so no check is needed.
    return true;
#else
    static const bool has = __builtin_cpu_supports("sse2");
    return has;
#endif
}
#endif

}  // namespace

std::uint64_t CountLineEnds(const char* data, std::size_t size) {
#ifdef TESSARO_SSE2
    if (HasSse2()) return CountSixteenAtATime(data, size);
#endif
    return CountOneByOne(data, size);
}

bool HoldsEveryRecordLine(std::uint64_t lineEnds, int channelCount, std::uint64_t recordsToConvert) {
    return RecordLines(lineEnds, channelCount) >= recordsToConvert;
}

}  // namespace tessaro
