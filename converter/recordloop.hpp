// The record loop's range and outcome, and the loop of one thread that reads
// the records in order, as they arrive, and writes their lines.
#pragma once

#include <cstdint>

#include "recordline.hpp"
#include "systemfile.hpp"
#include "textwriter.hpp"

namespace lambrec {

// Which records are converted: `skip` are passed over first (0 or less:
// none), then at most `count` are converted (0 or less: all that remain).
struct RecordRange {
    std::int32_t skip = 0;
    std::int32_t count = 0;
};

enum class RecordLoopEnd { kDone, kReadFailed, kWriteFailed };

struct RecordLoopResult {
    RecordLoopEnd end;
    std::int64_t lines;  // converted
};

// Converts the records that follow the header; `data` stands at the first
// record. Records that arrive in pieces are converted as they complete, and
// a read that comes back short (a pipe) hands the lines so far to the text.
RecordLoopResult ConvertRecords(ByteSource& data, RecordFormat& format, RecordRange range, TextSink& sink);
inline RecordLoopResult ConvertRecords(ByteSource& data, int channels, int valueOffset, RecordRange range,
                                       TextSink& sink) {
    PairValueFormat format(channels, valueOffset);
    return ConvertRecords(data, format, range, sink);
}

}  // namespace lambrec
