// The record-line writers of this build: the scalar one and, on x86, vector
// ones for the instruction sets the processor has. WriteRecordLine uses the
// widest, chosen once; all of them write the same bytes.
#pragma once

#include <span>
#include <string_view>

namespace lambrec {

using RecordLineFunction = char* (*)(char* p, const unsigned char* record, int channels, int valueOffset);

struct RecordLineWriter {
    std::string_view name;  // "scalar", "sse2", "avx2"
    RecordLineFunction write;
};

// The writers this processor runs, the scalar reference first, the widest last.
std::span<const RecordLineWriter> RecordLineWriters();

// The one WriteRecordLine uses.
const RecordLineWriter& ChosenRecordLineWriter();

}  // namespace lambrec
