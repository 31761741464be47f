// Writer of the tab-separated text file: header block and record lines, every
// line ending in CR LF, assembled straight into one large output buffer.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <string_view>

#include "datafile.hpp"

namespace lambrec {

// A page-aligned buffer in front of a binary stream. The stream should be
// unbuffered: the bytes reach it in writes of exactly `chunk` bytes that end
// at multiples of `chunk` in the file, and only Flush hands over a shorter
// piece. After such a piece the next bytes sit at the same offset within a
// page as in the file, so that the kernel copies between equally aligned
// addresses.
class TextSink {
public:
    static constexpr std::size_t kDefaultChunk = std::size_t(1) << 20;
    static constexpr std::size_t kMaxReserve = std::size_t(1) << 16;

    explicit TextSink(std::FILE* file, std::size_t chunk = kDefaultChunk);

    // Room for at least n <= kMaxReserve more bytes, which the buffer holds
    // past any chunk's end; may write whole chunks first.
    char* Reserve([[maybe_unused]] std::size_t n) {
        if (pos_ >= chunkEnd_) WriteChunks();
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
    static constexpr std::size_t kPage = 4096;
    struct PageFree {
        void operator()(char* p) const { ::operator delete[](p, std::align_val_t(kPage)); }
    };

    void WriteChunks();
    void Write(const char* from, std::size_t n);
    void StartAt(std::uint64_t fileOffset);

    std::FILE* file_;
    const std::size_t chunk_;
    std::unique_ptr<char[], PageFree> buffer_;
    char* start_;     // first byte not yet handed over, at file offset written_
    char* pos_;
    char* chunkEnd_;  // where the bytes reach the next multiple of chunk_
    std::uint64_t written_ = 0;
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

// Longest line of a record of `channels` channels, CR LF included.
inline constexpr std::size_t RecordLineLength(int channels) { return 11 + 12 + 12 * static_cast<std::size_t>(channels) + 2; }

// Bytes past the end of the last line that a writer may store as scratch: up
// to 3 for a number of the scalar writer, up to 7 for the vector writers,
// which store 8 bytes for every text of 1 to 8.
inline constexpr std::size_t kRecordLineScratch = 8;

// Room for any one record line.
inline constexpr std::size_t kMaxRecordLine = RecordLineLength(127) + kRecordLineScratch;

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

// The lines of `count` consecutive records through the fastest writer this
// processor runs (chosen once, see recordline.hpp); p needs room for `count`
// lines of RecordLineLength(channels) and kRecordLineScratch.
char* WriteRecordLines(char* p, const unsigned char* records, std::size_t count, int channels, int valueOffset);

}  // namespace lambrec
