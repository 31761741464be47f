/*
 * Estimates a running conversion's progress from sizes and a text sample. RecordsToConvert gives
 * the amount to do, EstimateLines and then RecordLines the amount done, and PercentDone sets one
 * against the other. RunningCaption shows the result, falling back to the bytes written when there
 * is no percentage.
 */
#include "progress.hpp"

#include <algorithm>
#include <cmath>

#include "usertexts.hpp"

namespace tessaro {

namespace {

// Lines of the header block besides one per channel: eight header lines, the
// Record Time and Counter column lines, the end line.
constexpr std::uint64_t kFixedHeaderLines = 11;

// 37 KB below a megabyte, else megabytes with one decimal: 12.3 MB.
std::string AmountText(std::uint64_t bytes) {
    constexpr std::uint64_t kMegabyte = 1024 * 1024;
    if (bytes < kMegabyte) return std::to_string(bytes / 1024) + " KB";
    // Whole tenths, cut off rather than rounded: 12,950,000 bytes give 123 and so "12.3 MB".
    const std::uint64_t tenths = bytes * 10 / kMegabyte;
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " MB";
}

}  // namespace

std::optional<std::uint64_t> RecordsToConvert(std::optional<std::uint64_t> dataFileSize,
                                              const std::optional<RecordingHeader>& header, std::int32_t startLine,
                                              std::int32_t lineCount) {
    if (!dataFileSize || *dataFileSize < kRecordingHeaderSize || !header || !header->IsRecording()) return std::nullopt;
    const std::uint64_t records = header->WholeRecords(*dataFileSize);
    // A negative start line skips nothing. Of 100 records, start 80 with count 50 leaves 20.
    const std::uint64_t skipped = static_cast<std::uint64_t>(std::max<std::int32_t>(startLine, 0));
    const std::uint64_t remaining = records > skipped ? records - skipped : 0;
    return lineCount > 0 ? std::min<std::uint64_t>(remaining, static_cast<std::uint64_t>(lineCount)) : remaining;
}

std::uint64_t EstimateLines(std::uint64_t textSize, std::string_view tail) {
    const auto ends = static_cast<std::uint64_t>(std::count(tail.begin(), tail.end(), '\n'));
    if (tail.size() >= textSize || tail.empty()) return ends;
    const std::uint64_t offset = textSize - tail.size();
    // One line end bounds no complete line, so the count is scaled by size instead; a sample
    // without a line end gives 0.
    if (ends < 2) return ends * textSize / tail.size();
    // Complete lines of the sample: from after its first line end to its last.
    const std::size_t first = tail.find('\n');
    const std::size_t last = tail.rfind('\n');
    // At least two line ends keep this above 0. For 1000 bytes and a 100-byte tail with line ends
    // at 9, 19 to 99, the mean is 90 / 9 = 10; the 910 bytes up to the first end make 91 lines,
    // and 9 more make 100.
    const double meanLength = static_cast<double>(last - first) / static_cast<double>(ends - 1);
    const double upToFirst = static_cast<double>(offset + first + 1);
    return static_cast<std::uint64_t>(std::llround(upToFirst / meanLength)) + (ends - 1);
}

std::uint64_t RecordLines(std::uint64_t lines, int channelCount) {
    const std::uint64_t header = kFixedHeaderLines + static_cast<std::uint64_t>(std::max(channelCount, 0));
    // While the header block is still being written the difference would wrap around, so it is
    // held at 0.
    return lines > header ? lines - header : 0;
}

int PercentDone(std::uint64_t recordLines, std::uint64_t recordsToConvert) {
    if (recordsToConvert == 0) return 99;  // only the end is left
    return static_cast<int>(std::min<std::uint64_t>(99, recordLines * 100 / recordsToConvert));
}

std::string RunningCaption(std::string_view caption, const JobProgress& progress) {
    if (progress.percent) return std::to_string(*progress.percent) + "% - " + std::string(caption);
    return texts::Filled(texts::kWrittenCaption, {{"amount", AmountText(progress.bytesWritten)}, {"caption", caption}});
}

// The text is its own tail, so its line ends are counted exactly: 3 channels need 14.
bool HoldsOnlyHeaderBlock(std::string_view text, int channelCount) {
    return channelCount >= 0 &&
           EstimateLines(text.size(), text) == kFixedHeaderLines + static_cast<std::uint64_t>(channelCount);
}

}  // namespace tessaro
