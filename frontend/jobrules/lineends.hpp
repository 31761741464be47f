// Whether a converter's text file is whole: its record lines, counted from
// the file itself, against the records the job set out to convert.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tessaro {

// The line ends ('\n') in size bytes at data: sixteen bytes at a step where
// the processor can, so that a result of gigabytes is counted at the speed
// it is read.
std::uint64_t CountLineEnds(const char* data, std::size_t size);

// A text file of lineEnds complete lines, of a recording with channelCount
// channels, holds every record line of recordsToConvert records: the
// header block (11 + channelCount lines) and a record line each. A last
// line without its end is cut off and does not count; a data file that grew
// while it was converted only adds lines.
bool HoldsEveryRecordLine(std::uint64_t lineEnds, int channelCount, std::uint64_t recordsToConvert);

}  // namespace tessaro
