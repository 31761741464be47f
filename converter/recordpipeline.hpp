// The record loop for a data file on disk: worker threads read blocks of
// records at their positions and format them, while the calling thread
// writes the blocks' text in order. Lines, outcome and what reaches the text
// file are those of ConvertRecords.
#pragma once

#include <cstdint>
#include <optional>

#include "recordline.hpp"
#include "recordloop.hpp"
#include "systemfile.hpp"
#include "textwriter.hpp"

namespace lambrec {

// Workers for this process: one per usable processor, at most a few.
int RecordWorkers();

// Converts the records, record 0 at file offset `recordsOffset`, with
// `workers` threads (1 or more). A data file that grows meanwhile is
// followed until a read finds nothing new, as ConvertRecords follows it.
// None, with nothing read or written, when not one worker could have its
// buffers or be started; with less memory or fewer threads than asked for,
// fewer workers.
std::optional<RecordLoopResult> ConvertRecordsInParallel(PositionalSource& data, std::uint64_t recordsOffset,
                                                         RecordFormat& format, RecordRange range, TextSink& sink,
                                                         int workers);
inline std::optional<RecordLoopResult> ConvertRecordsInParallel(PositionalSource& data, std::uint64_t recordsOffset,
                                                                int channels, int valueOffset, RecordRange range,
                                                                TextSink& sink, int workers) {
    PairValueFormat format(channels, valueOffset);
    return ConvertRecordsInParallel(data, recordsOffset, format, range, sink, workers);
}

}  // namespace lambrec
