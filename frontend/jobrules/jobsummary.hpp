// A job of several recordings: how far it has come over all of them, and the
// one summary that tells how it ended.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sensortables.hpp"

namespace tessaro {

// The job's percentage, 0 to 99: the records of the recordings before the
// one under way (done, failed or stopped alike) and the part of that one's
// records its converters have written, over the records of all. A recording
// whose percentage cannot be told counts as begun.
int JobPercent(const std::vector<std::uint64_t>& recordsOf, std::size_t current, std::optional<int> currentPercent);

// The caption while recording number (1-based) of count is converted, the
// job's percentage after it: "3/12 45% - <caption>".
std::string SeveralRunningCaption(std::string_view caption, std::size_t number, std::size_t count, int percent);

enum class RecordingResult { Converted, Failed, NotConverted };

// How one recording of the job ended, and why it was not converted, in the
// words of its notices (empty when converted).
struct RecordingEnd {
    std::string sourceFile;
    RecordingResult result = RecordingResult::Converted;
    std::string reason;
    std::optional<SensorTableUse> sensorTable = std::nullopt;  // of a recording whose converters started
    std::string wholeNamed{};  // its text files' names, when named by the whole name before the extension
};

// At most this many recordings are listed by name.
inline constexpr std::size_t kSummaryLines = 20;

// "转换结束! 共 N 个数据原文件: 已转换 A 个, 失败 B 个, 未转换 C 个", then a
// line "<data file>: <reason>" for each recording that failed or was not
// converted, in the job's order, up to kSummaryLines and then how many more,
// then, after its heading, a line "<data file>: <text files>" for each
// recording named by its whole name (as many at most), then the sensor
// tables the recordings that started were converted with
// (SensorTableLines), then the question whether to open the output folder
// (code page 936).
std::string SummaryText(const std::vector<RecordingEnd>& ends);

bool AllConverted(const std::vector<RecordingEnd>& ends);

// A notice as the summary lists it: its first part, without the file it
// names after ":\n".
std::string ReasonOfNotice(std::string_view notice);

}  // namespace tessaro
