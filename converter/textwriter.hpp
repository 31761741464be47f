// Writer of the tab-separated text file: header block and record lines, every
// line ending in CR LF, assembled straight into one large output buffer.
#pragma once

#include <charconv>
#include <cstdint>
#include <cstdio>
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

// One record line: Record Time, Counter, one value per channel, CR LF.
inline char* WriteRecordLine(char* p, const unsigned char* record, int channels, int valueOffset) {
    p = std::to_chars(p, p + 11, RecordTime(record)).ptr;
    *p++ = '\t';
    p = std::to_chars(p, p + 11, RecordCounter(record)).ptr;
    const unsigned char* v = record + 8 + valueOffset;
    for (int i = 0; i < channels; ++i, v += 8) {
        *p++ = '\t';
        p = std::to_chars(p, p + 11, LoadI32(v)).ptr;
    }
    *p++ = '\r';
    *p++ = '\n';
    return p;
}

}  // namespace lambrec
