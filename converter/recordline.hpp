// The record lines of the text file: the scalar writer of a line and, on
// x86, vector writers for the instruction sets the processor has.
// WriteRecordLines uses the widest, chosen once; all of them write the same
// bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "datafile.hpp"
#include "digits.hpp"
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

// How the record loops turn records into lines: one of a channel pair's two
// values, or the quantities of a sensor table.
class RecordFormat {
public:
    virtual ~RecordFormat() = default;
    virtual int Channels() const = 0;
    // Longest line of a record, CR LF included.
    virtual std::size_t LineLength() const = 0;
    // The lines of `count` consecutive records; `room`, the bytes free at p,
    // is at least LinesRoom(count). Called from several threads at once by the
    // threaded loop.
    virtual char* WriteLines(char* p, std::size_t room, const unsigned char* records, std::size_t count) = 0;
    // Records passed over before the range, which a format may learn from.
    virtual void PassOver(const unsigned char* /*records*/, std::size_t /*count*/) {}

    std::size_t LinesRoom(std::size_t count) const { return count * LineLength() + kRecordLineScratch; }
    // How many lines one TextSink::Reserve holds.
    std::size_t LinesPerReserve() const { return (TextSink::kMaxReserve - kRecordLineScratch) / LineLength(); }
};

// One value of each channel pair: the second (offset 4) or the first (0).
class PairValueFormat final : public RecordFormat {
public:
    PairValueFormat(int channels, int valueOffset) : channels_(channels), valueOffset_(valueOffset) {}
    int Channels() const override { return channels_; }
    std::size_t LineLength() const override { return RecordLineLength(channels_); }
    char* WriteLines(char* p, std::size_t room, const unsigned char* records, std::size_t count) override {
        return WriteRecordLines(p, room, records, count, channels_, valueOffset_);
    }

private:
    int channels_, valueOffset_;
};

}  // namespace lambrec
