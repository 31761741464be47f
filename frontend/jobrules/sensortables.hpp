// Which sensor table quanrec converts each recording of a job with. Before
// the start quanrec itself is asked, once for all the job's recordings, so
// that the two programs share no code: it reads a list of the data files,
// one a line, and writes a report with one line for each, in order:
//   none                              no table would be used
//   table<TAB>TABLE                   that table would be used
//   error<TAB>TABLE<TAB>MESSAGE       a conversion would end with status 9 and this message
// Free of any window system; texts are ANSI bytes, notices in code page 936.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaro {

enum class SensorTableKind { None, Table, Refused };

// One recording's table as quanrec reported it.
struct SensorTableUse {
    SensorTableKind kind = SensorTableKind::None;
    std::string table;  // Table, Refused: its path, as quanrec names it
    std::string fault;  // Refused: quanrec's message, which names the table, the line and the fault
    bool operator==(const SensorTableUse&) const = default;
};

// The list file's bytes: each data file on a line of its own.
std::string SensorCheckList(const std::vector<std::string>& dataFiles);

// The report's lines, one for each of `recordings` data files; none when the
// report is not whole: another number of lines, a line without its LF, or
// one that is none of the three forms.
std::optional<std::vector<SensorTableUse>> ReadSensorReport(std::string_view report, std::size_t recordings);

// What asking quanrec came to.
struct SensorCheckRun {
    std::string program;                      // quanrec's full path
    std::string tempFolder;                   // where the list and the report are written
    bool listWritten = false;                 // false: the list could not be written there, and nothing was started
    std::optional<unsigned long> exitStatus;  // none when it could not be started
    std::string report;                       // the report file's bytes
};

// The start's refusal, in the words of the checks before it, or each
// recording's table. A table quanrec refuses refuses the start, each fault
// told once; so does a quanrec that could not be asked, and a report that is
// not whole or came with a status other than 0.
struct SensorTables {
    std::string refusal;
    std::vector<SensorTableUse> uses;  // when there is no refusal: one for each recording
};
SensorTables JudgeSensorCheck(const SensorCheckRun& run, std::size_t recordings);

// What the notice of one recording adds after its command: the table, or
// that none was found and the text file holds the instrument's values.
std::string SensorTableNote(const SensorTableUse& use);

// The same for several recordings, compactly: a line for each table with
// the count of its recordings, in the order they first come, then the count
// of those without one; a long list ends with how many more tables.
std::string SensorTableLines(const std::vector<SensorTableUse>& uses);

}  // namespace tessaro
