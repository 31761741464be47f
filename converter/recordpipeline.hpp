// The record loop for a data file on disk: worker threads read blocks of
// records at their positions and format them, while the calling thread
// writes the blocks' text in order. Lines, outcome and what reaches the text
// file are those of ConvertRecords.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "convert.hpp"

namespace lambrec {

// Reads at a position, from several threads at once.
class PositionalSource {
public:
    virtual ~PositionalSource() = default;
    // Up to n bytes from `offset`: the count, 0 at the end, or -1 when
    // reading failed. Fewer than n only at the end (as it stands now).
    virtual std::ptrdiff_t ReadAt(unsigned char* p, std::size_t n, std::uint64_t offset) = 0;
};

// Workers for this process: one per usable processor, at most a few.
int RecordWorkers();

// Converts the records from `firstRecord` (the file offset of record 0) on
// with `workers` threads (1 or more). A data file that grows meanwhile is
// followed until a read finds nothing new, as ConvertRecords follows it.
// None, with nothing read or written, when no thread could be started.
std::optional<RecordLoopResult> ConvertRecordsInParallel(PositionalSource& data, std::uint64_t firstRecord, int channels,
                                          int valueOffset, RecordRange range, TextSink& sink, int workers);

}  // namespace lambrec
