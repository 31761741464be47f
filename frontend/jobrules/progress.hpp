// How far a running conversion has come, estimated from what its files show,
// and what the caption says of it; free of any window system.
//
// A converter writes one record line per data record after a header block of
// 11 + n lines (n channels). The records it will convert follow from the data
// file's size, its channel count and the range; the record lines it has
// written follow from its text file's size and the mean length of the lines
// at the file's end. Neither file is read whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "recording.hpp"

namespace tessaro {

// How much of a text file's end is read to learn its mean line length.
inline constexpr std::size_t kTextSampleSize = 64 * 1024;

// The data records a converter will turn into lines: those after the start
// line, at most the line count when it is above 0. None when no honest figure
// can be had: the size is unknown (a pipe or a device) or shorter than a
// header, or the header is unread or not a recording's.
std::optional<std::uint64_t> RecordsToConvert(std::optional<std::uint64_t> dataFileSize,
                                              const std::optional<RecordingHeader>& header, std::int32_t startLine,
                                              std::int32_t lineCount);

// The lines in a text file of textSize bytes whose last bytes are tail: counted
// when tail is the whole file, otherwise the lines before the sample are taken
// to be as long as the complete lines in it.
std::uint64_t EstimateLines(std::uint64_t textSize, std::string_view tail);

// The record lines among those, the header block of channelCount channels
// taken off.
std::uint64_t RecordLines(std::uint64_t lines, int channelCount);

// The percentage done, 0 to 99: a converter still running has not finished,
// whatever the estimate says.
int PercentDone(std::uint64_t recordLines, std::uint64_t recordsToConvert);

// What the caption shows of a running job: the percentage of the converter
// that is furthest behind, or where none is known the bytes written to both
// text files so far.
struct JobProgress {
    std::optional<int> percent;
    std::uint64_t bytesWritten = 0;
};

// The caption while the job runs, the figure first so that a narrow taskbar
// button shows it: "37% - <caption>" or "已写 12.3 MB - <caption>" (code
// page 936).
std::string RunningCaption(std::string_view caption, const JobProgress& progress);

// Whether a whole text file of a data file with channelCount channels holds
// its header block and no record line: a converter that ended well on it
// converted nothing.
bool HoldsOnlyHeaderBlock(std::string_view text, int channelCount);

}  // namespace tessaro
