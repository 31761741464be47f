#include "jobsummary.hpp"

#include <algorithm>
#include <numeric>

#include "progress.hpp"
#include "usertexts.hpp"

namespace tessaro {

using namespace texts;

int JobPercent(const std::vector<std::uint64_t>& recordsOf, std::size_t current, std::optional<int> currentPercent) {
    const std::uint64_t total = std::accumulate(recordsOf.begin(), recordsOf.end(), std::uint64_t{0});
    if (total == 0) return 99;  // only the end is left
    // A current at or past the end counts every recording as done and keeps the iterator below
    // within the vector.
    const std::size_t before = std::min(current, recordsOf.size());
    std::uint64_t done = std::accumulate(recordsOf.begin(), recordsOf.begin() + before, std::uint64_t{0});
    // With records {100, 300}, current 1 and 50 percent, done is 100 + 150 of 400. Multiplying
    // before dividing keeps the share of a recording with fewer than 100 records from rounding to
    // 0.
    if (current < recordsOf.size() && currentPercent)
        done += recordsOf[current] * static_cast<std::uint64_t>(std::clamp(*currentPercent, 0, 100)) / 100;
    return PercentDone(done, total);
}

std::string SeveralRunningCaption(std::string_view caption, std::size_t number, std::size_t count, int percent) {
    return std::to_string(number) + "/" + std::to_string(count) + " " + std::to_string(percent) + "% - " +
           std::string(caption);
}

std::string SummaryText(const std::vector<RecordingEnd>& ends) {
    const auto count = [&](RecordingResult result) {
        return std::count_if(ends.begin(), ends.end(), [&](const RecordingEnd& end) { return end.result == result; });
    };
    std::string lines;
    std::size_t listed = 0, unlisted = 0;
    for (const RecordingEnd& end : ends) {
        if (end.result == RecordingResult::Converted) continue;
        if (listed == kSummaryLines) {
            ++unlisted;
            continue;
        }
        lines += "\n" + end.sourceFile + ": " + end.reason;
        ++listed;
    }
    if (unlisted > 0) lines += "\n" + Filled(kUnlisted, {{"count", unlisted}});
    std::vector<std::string> wholeNamed;
    for (const RecordingEnd& end : ends)
        if (!end.wholeNamed.empty()) wholeNamed.push_back(end.sourceFile + ": " + end.wholeNamed);
    if (!wholeNamed.empty()) lines += Filled(kWholeNamed, {{"lines", ListedLines(wholeNamed, kSummaryLines)}});
    std::vector<SensorTableUse> tables;
    for (const RecordingEnd& end : ends)
        if (end.sensorTable) tables.push_back(*end.sensorTable);
    lines += SensorTableLines(tables);
    return Filled(kSummary, {{"count", ends.size()},
                             {"converted", count(RecordingResult::Converted)},
                             {"failed", count(RecordingResult::Failed)},
                             {"unconverted", count(RecordingResult::NotConverted)},
                             {"lines", lines}});
}

bool AllConverted(const std::vector<RecordingEnd>& ends) {
    return std::all_of(ends.begin(), ends.end(),
                       [](const RecordingEnd& end) { return end.result == RecordingResult::Converted; });
}

// Without ":\n" find gives npos, and substr then keeps the whole notice.
std::string ReasonOfNotice(std::string_view notice) { return std::string(notice.substr(0, notice.find(":\n"))); }

}  // namespace tessaro
