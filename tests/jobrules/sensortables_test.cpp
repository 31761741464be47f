// The sensor tables quanrec reports before the start: its report read, what
// it comes to, and the lines the notices and the summary show.
#include "sensortables.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cp936.hpp"
#include "jobrules.hpp"
#include "jobsummary.hpp"

namespace tessaro {
namespace {

using testing::Cp936ToUtf8;

// A use with nothing set stands for a recording without a sensor table; a report line "none" is
// read into it.
const SensorTableUse kNone{};
SensorTableUse Table(const std::string& path) { return {SensorTableKind::Table, path, {}}; }
// The third field holds quanrec's message and is empty for a usable table, so comparing two uses
// compares the message as well.
SensorTableUse Refused(const std::string& path, const std::string& fault) {
    return {SensorTableKind::Refused, path, fault};
}

// A report is taken whole or not at all: one line for each recording, ended by a bare LF, with its
// fields parted by tabs. A malformed report gives nullopt rather than a partial list, so no
// recording is paired with another's line. An "error" line is cut at its first two tabs only:
// after the path, "a\tb" remains one message with its tab.
TEST(ReadSensorReport, TakesOnlyAWholeReportOfOneLineARecording) {
    const std::string fault = "Sensor table error in 'D:\\d\\sensors.csv' line 4: k is 0.";
    struct Case {
        const char* what;
        std::string report;
        std::size_t recordings;
        std::optional<std::vector<SensorTableUse>> want;
    };
    // An empty report is right for no recordings and gives an empty list, but for one recording it
    // is a line short and gives nullopt.
    const std::vector<Case> cases = {
        {"every form", "none\ntable\tD:\\d\\sensors.csv\nerror\tD:\\d\\sensors.csv\t" + fault + "\n", 3,
         std::vector<SensorTableUse>{kNone, Table("D:\\d\\sensors.csv"), Refused("D:\\d\\sensors.csv", fault)}},
        {"a message that holds a tab", "error\tD:\\t.csv\ta\tb\n", 1,
         std::vector<SensorTableUse>{Refused("D:\\t.csv", "a\tb")}},
        {"no recording, no line", "", 0, std::vector<SensorTableUse>{}},
        {"a line short", "none\n", 2, std::nullopt},
        {"a line over", "none\nnone\n", 1, std::nullopt},
        {"the last LF missing", "none\nnone", 2, std::nullopt},
        {"an empty report", "", 1, std::nullopt},
        {"CR LF", "none\r\n", 1, std::nullopt},
        {"an unknown word", "nothing\n", 1, std::nullopt},
        {"a table without its path", "table\t\n", 1, std::nullopt},
        {"a table with more after it", "table\tD:\\t.csv\tx\n", 1, std::nullopt},
        {"an error without its message", "error\tD:\\t.csv\t\n", 1, std::nullopt},
        {"an error without its table", "error\t\tk is 0.\n", 1, std::nullopt},
        {"an error of one field", "error\tD:\\t.csv\n", 1, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadSensorReport(c.report, c.recordings), c.want) << c.what;
}

// Each path ends in CR LF, the last one too, and a path with a space stands without quotes. The
// report that comes back uses a bare LF instead.
TEST(SensorCheckList, OneDataFileALine) {
    EXPECT_EQ(SensorCheckList({"D:\\d\\a.dat", "D:\\d\\b b.dat"}), "D:\\d\\a.dat\r\nD:\\d\\b b.dat\r\n");
}

// The result holds either a refusal or one use for each recording. A whole report is not enough:
// an exit status of 2 refuses it too, and a missing status means that quanrec did not start.
TEST(JudgeSensorCheck, RefusesUnlessQuanrecGaveAWholeReportWithoutAFault) {
    const std::string program = "D:\\app\\quanrec.exe";
    const std::string kFault = "Sensor table error in 'D:\\c\\sensors.csv' line 2: k is 0.";
    // The true says that the check list was written, so the runs built here differ only in exit
    // status and report.
    const auto ran = [&](std::optional<unsigned long> status, std::string report) {
        return SensorCheckRun{program, "C:\\temp\\", true, status, std::move(report)};
    };
    struct Case {
        const char* what;
        SensorCheckRun run;
        std::string refusal;  // readable; empty: the uses come
    };
    std::string twelveFaults;
    // Each line has its own table and message, because equal faults are told once and would not
    // fill the list.
    for (int i = 0; i < 12; ++i)
        twelveFaults += "error\tD:\\" + std::to_string(i) + ".csv\tfault " + std::to_string(i) + "\n";
    // The runs are judged for two recordings, so "none\n" is a line short, while "none\nnone\n" is
    // whole and is refused for its status alone.
    const std::vector<Case> cases = {
        {"tables and none", ran(0, "table\tD:\\a\\sensors.csv\nnone\n"), ""},
        {"no list written",
         {program, "C:\\temp\\", false, std::nullopt, ""},
         "转换未开始! 无法在临时文件夹中写入传感器表检查清单:\nC:\\temp\\"},
        {"not started", ran(std::nullopt, ""),
         "转换未开始! quanrec.exe 未能启动, 无法检查传感器表:\nD:\\app\\quanrec.exe"},
        {"not whole", ran(0, "none\n"),
         "转换未开始! quanrec.exe 检查传感器表的报告不完整, 退出状态 0:\nD:\\app\\quanrec.exe"},
        {"whole, but a failure status", ran(2, "none\nnone\n"),
         "转换未开始! quanrec.exe 检查传感器表的报告不完整, 退出状态 2:\nD:\\app\\quanrec.exe"},
        {"one table refused for both, told once",
         ran(0, "error\tD:\\c\\sensors.csv\t" + kFault + "\nerror\tD:\\c\\sensors.csv\t" + kFault + "\n"),
         "转换未开始! quanrec.exe 不能使用传感器表:\n" + kFault},
        {"a refused table among good ones",
         ran(0, "table\tD:\\a\\sensors.csv\nerror\tD:\\c\\sensors.csv\t" + kFault + "\n"),
         "转换未开始! quanrec.exe 不能使用传感器表:\n" + kFault},
    };
    for (const Case& c : cases) {
        const SensorTables tables = JudgeSensorCheck(c.run, 2);
        EXPECT_EQ(Cp936ToUtf8(tables.refusal), c.refusal) << c.what;
        // A refusal must leave the uses empty even when some tables were good, as in the last
        // case.
        EXPECT_EQ(tables.uses.size(), c.refusal.empty() ? 2u : 0u) << c.what;
    }
    // Of twelve different faults the notice lists ten, and its last line counts the other two.
    const SensorTables many = JudgeSensorCheck(ran(0, twelveFaults), 12);
    EXPECT_EQ(Cp936ToUtf8(many.refusal),
              "转换未开始! quanrec.exe 不能使用传感器表:\nfault 0\nfault 1\nfault 2\nfault 3\nfault 4\nfault 5\nfault "
              "6\nfault 7\nfault 8\nfault 9\n还有 2 个");
}

TEST(SensorTableNotices, InTheUsersWords) {
    // Thirteen recordings use twelve tables, the last table twice. Ten tables get a line each; the
    // closing line counts the 2 tables left and their 1 + 2 = 3 recordings.
    std::vector<SensorTableUse> twelve;
    for (int i = 0; i < 12; ++i) twelve.push_back(Table("D:\\" + std::to_string(i) + "\\sensors.csv"));
    twelve.push_back(Table("D:\\11\\sensors.csv"));
    const std::string twelveLines = SensorTableLines(twelve);
    // The recording that was not converted gives no table use and stays out of the table lines,
    // which come to 2 + 1 although the summary counts 4 recordings. The failed one had started, so
    // it is counted among those without a table.
    const std::vector<RecordingEnd> ends = {
        {"D:\\a\\1.dat", RecordingResult::Converted, "", Table("D:\\a\\sensors.csv")},
        {"D:\\b\\1.dat", RecordingResult::Failed, "why", kNone},
        {"D:\\a\\2.dat", RecordingResult::Converted, "", Table("D:\\a\\sensors.csv")},
        {"D:\\c\\1.dat", RecordingResult::NotConverted, "stopped"}};
    ConverterOutcome status9;
    status9.started = true;
    status9.exitStatus = exit_status::kSensorTableFault;
    const ConversionJob job{"D:\\a\\1.dat", "D:\\o\\1pv.txt", "D:\\o\\1wl.txt", "0", "0"};
    // The second step of the plan is the quantity conversion, the one that runs quanrec.exe.
    const JobStep question = PlanConversion(job, IsCp936LeadByte)[1];
    struct Case {
        const char* what;
        std::string shown;
        std::string want;
    };
    const std::vector<Case> cases = {
        {"one recording's table", SensorTableNote(Table("D:\\a\\sensors.csv")),
         "\n物理量按传感器表转换: D:\\a\\sensors.csv"},
        {"one recording without", SensorTableNote(kNone), "\n未找到传感器表, 物理量文本文件为仪器测得的值"},
        {"several, by table in the order they come, then those without",
         SensorTableLines(
             {Table("D:\\b\\sensors.csv"), kNone, Table("D:\\a\\sensors.csv"), Table("D:\\b\\sensors.csv"), kNone}),
         "\n2 个数据原文件按传感器表转换: D:\\b\\sensors.csv\n1 个数据原文件按传感器表转换: D:\\a\\sensors.csv"
         "\n2 个数据原文件未找到传感器表, 物理量文本文件为仪器测得的值"},
        {"several without any", SensorTableLines({kNone, kNone}),
         "\n2 个数据原文件未找到传感器表, 物理量文本文件为仪器测得的值"},
        {"more tables than a notice lists", twelveLines.substr(twelveLines.rfind('\n')),
         "\n另有 2 个传感器表, 用于 3 个数据原文件"},
        {"the summary names the tables of those that started", SummaryText(ends),
         "转换结束! 共 4 个数据原文件: 已转换 2 个, 失败 1 个, 未转换 1 个\nD:\\b\\1.dat: why\nD:\\c\\1.dat: stopped"
         "\n2 个数据原文件按传感器表转换: D:\\a\\sensors.csv\n1 个数据原文件未找到传感器表, "
         "物理量文本文件为仪器测得的值"
         "\n\n是否打开输出文件夹?"},
        {"status 9", ReportOutcome(job, question, status9, IsCp936LeadByte).message,
         "物理量转换失败! quanrec.exe 数据原文件的传感器表有误, 退出状态 9:\nD:\\a\\1.dat"},
    };
    for (const Case& c : cases) EXPECT_EQ(Cp936ToUtf8(c.shown), c.want) << c.what;
    // Each line begins with its LF, so counting LFs counts lines, and the rfind above cuts out the
    // last line whole.
    EXPECT_EQ(std::count(twelveLines.begin(), twelveLines.end(), '\n'), 11) << "ten tables, then how many more";
}

}  // namespace
}  // namespace tessaro
