// The record-line writers of this build: the scalar one and, on x86, vector
// ones for the instruction sets the processor has. WriteRecordLines uses the
// widest, chosen once; all of them write the same bytes.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace lambrec {

// The lines of `count` consecutive records, as WriteRecordLines.
using RecordLinesFunction = char* (*)(char* p, const unsigned char* records, std::size_t count, int channels,
                                      int valueOffset);

struct RecordLineWriter {
    std::string_view name;  // "scalar", "sse2", "avx2"
    RecordLinesFunction write;
};

// The writers this processor runs, the scalar reference first, the widest last.
std::span<const RecordLineWriter> RecordLineWriters();

// The one WriteRecordLines uses.
const RecordLineWriter& ChosenRecordLineWriter();

}  // namespace lambrec
