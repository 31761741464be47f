/*
 * Prepares the question to quanrec, judges its answer and words the result for the notices.
 * SensorCheckList builds the input; after the run JudgeSensorCheck reads the report through
 * ReadSensorReport and yields either a refusal or one entry for each recording. SensorTableNote
 * and SensorTableLines then turn those entries into text for one recording or for several.
 */
#include "sensortables.hpp"

#include <algorithm>

#include "batchgate.hpp"
#include "usertexts.hpp"

namespace tessaro {

using namespace texts;

namespace {

// Tables a notice names one by one, and faults a refusal lists: a box
// taller than the screen hides its buttons.
constexpr std::size_t kListedTables = 10;

constexpr std::string_view kTab = "\t";

// One line of the report, without its LF; none when it is none of the forms.
std::optional<SensorTableUse> ReadReportLine(std::string_view line) {
    if (line == "none") return SensorTableUse{};
    const std::size_t tab = line.find(kTab);
    if (tab == std::string_view::npos) return std::nullopt;
    const std::string_view word = line.substr(0, tab), rest = line.substr(tab + 1);
    // A further tab makes a table line invalid, whereas an error line needs one to part the table
    // from the message.
    if (word == "table" && !rest.empty() && rest.find(kTab) == std::string_view::npos)
        return SensorTableUse{SensorTableKind::Table, std::string(rest), {}};
    // The message is the rest of the line, whatever it holds.
    const std::size_t second = rest.find(kTab);
    // Both the table and the message must be non-empty: "error", a tab and "T" alone is none of
    // the forms.
    if (word != "error" || second == 0 || second == std::string_view::npos || second + 1 == rest.size())
        return std::nullopt;
    return SensorTableUse{SensorTableKind::Refused, std::string(rest.substr(0, second)),
                          std::string(rest.substr(second + 1))};
}

}  // namespace

std::string SensorCheckList(const std::vector<std::string>& dataFiles) {
    std::string list;
    for (const std::string& file : dataFiles) list += file + "\r\n";
    return list;
}

std::optional<std::vector<SensorTableUse>> ReadSensorReport(std::string_view report, std::size_t recordings) {
    std::vector<SensorTableUse> uses;
    for (std::size_t pos = 0; pos < report.size();) {
        const std::size_t lf = report.find('\n', pos);
        // Checked before the line is read, so a report with too many lines ends here and uses
        // never outgrows the number of recordings.
        if (lf == std::string_view::npos || uses.size() == recordings) return std::nullopt;
        std::optional<SensorTableUse> use = ReadReportLine(report.substr(pos, lf - pos));
        if (!use) return std::nullopt;
        uses.push_back(std::move(*use));
        pos = lf + 1;
    }
    // Catches a report with too few lines; an empty one passes only for 0 recordings.
    if (uses.size() != recordings) return std::nullopt;
    return uses;
}

SensorTables JudgeSensorCheck(const SensorCheckRun& run, std::size_t recordings) {
    // The order matters: without a list nothing was started, and without a start there is no
    // status to read below.
    if (!run.listWritten) return {Filled(kSensorListNotWritten, {{"folder", run.tempFolder}}), {}};
    if (!run.exitStatus) return {Filled(kSensorCheckNotStarted, {{"program", run.program}}), {}};
    std::optional<std::vector<SensorTableUse>> uses = ReadSensorReport(run.report, recordings);
    // A status other than 0 refuses the start even when every line of the report reads well.
    if (*run.exitStatus != 0 || !uses)
        return {Filled(kSensorReportNotWhole, {{"status", *run.exitStatus}, {"program", run.program}}), {}};
    std::vector<std::string> faults;
    // Recordings that share a faulty table bring the same message, so it is added only if not yet
    // there, in order of first appearance.
    for (const SensorTableUse& use : *uses)
        if (use.kind == SensorTableKind::Refused && std::find(faults.begin(), faults.end(), use.fault) == faults.end())
            faults.push_back(use.fault);
    if (!faults.empty()) return {Filled(kSensorTablesRefused, {{"faults", ListedLines(faults, kListedTables)}}), {}};
    // From here on the entries are only None or Table, as a single Refused one has led to the
    // refusal above.
    return {{}, std::move(*uses)};
}

std::string SensorTableNote(const SensorTableUse& use) {
    if (use.kind == SensorTableKind::Table) return Filled(kSensorTableUsed, {{"table", use.table}});
    if (use.kind == SensorTableKind::None) return std::string(kNoSensorTable.cp936);
    // Refused gets no note; JudgeSensorCheck has already turned it into a refusal.
    return {};
}

std::string SensorTableLines(const std::vector<SensorTableUse>& uses) {
    struct Group {
        std::string table;
        std::size_t count;
    };
    std::vector<Group> groups;
    std::size_t without = 0;
    for (const SensorTableUse& use : uses) {
        if (use.kind != SensorTableKind::Table) {
            // Adds 1 for None and 0 for Refused, so a refused table is counted in neither group.
            without += use.kind == SensorTableKind::None;
            continue;
        }
        const auto same = [&](const Group& group) { return group.table == use.table; };
        if (const auto group = std::find_if(groups.begin(), groups.end(), same); group != groups.end())
            ++group->count;
        else
            groups.push_back({use.table, 1});
    }
    std::string lines;
    // With 12 tables, ten get their own line and one closing line tells of 2 more, with the sum of
    // their recordings.
    std::size_t unlistedTables = 0, unlistedRecordings = 0;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (i < kListedTables) {
            lines += Filled(kSensorTableCount, {{"count", groups[i].count}, {"table", groups[i].table}});
        } else {
            ++unlistedTables;
            unlistedRecordings += groups[i].count;
        }
    }
    if (unlistedTables > 0)
        lines += Filled(kMoreSensorTables, {{"count", unlistedTables}, {"recordings", unlistedRecordings}});
    if (without > 0) lines += Filled(kNoSensorTableCount, {{"count", without}});
    return lines;
}

}  // namespace tessaro
