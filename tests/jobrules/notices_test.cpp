// Every notice, question and summary the rules build, in the words the user
// reads: one call of each builder per wording, its code page 936 bytes read
// back as UTF-8.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "batchgate.hpp"
#include "cp936.hpp"
#include "gatechecks.hpp"
#include "gatesteps.hpp"
#include "handover.hpp"
#include "headerbytes.hpp"
#include "jobrules.hpp"
#include "jobsummary.hpp"
#include "pathnames.hpp"
#include "progress.hpp"
#include "startgate.hpp"
#include "usertexts.hpp"

namespace tessaro {
namespace {

using testing::Cp936ToUtf8;

// Builders that take paths apart get the code page 936 predicate as an argument, so the expected
// texts do not depend on the code page of the machine that runs the tests.
constexpr LeadBytePredicate kCp936 = IsCp936LeadByte;

// Filled by position: data file, quantity text file, wavelength text file, start row and row
// count, the last two as text. The job notice quotes both numbers, and the "header block alone"
// wording quotes the start row, so a change here has to be carried into those expected texts.
const ConversionJob kJob{"D:\\d\\run1.dat", "D:\\o\\run1pv.txt", "D:\\o\\run1wl.txt", "40", "100"};

using testing::HeaderBytes;

// Sends raw header bytes through the parser, the check and the wording in one go. The record count
// is passed in, so no case needs a file of that length. "KV" is refused as shorter than a header,
// while a start of "40" is refused against 40 records because a start equal to the count already
// lies past the last one.
std::string Problem(const std::string& head, std::uint64_t records, std::string_view start) {
    return RecordingRefusal(RecordingProblem(RecordingHeader(head), records, start), "D:\\d\\run1.dat");
}

// Words the end of one converter run without running anything. The braced outcomes in the table
// fill ConverterOutcome by position: {true, 0, false, false, false, 40} reaches the sixth member,
// the record count that the notice quotes. Reordering that struct's members would give these
// values another meaning.
std::string Outcome(OutputKind output, const ConverterOutcome& outcome) {
    const std::vector<JobStep> plan = PlanConversion(kJob, kCp936);
    // Step 0 of the plan is the notice shown before the start, so the quantity step sits at 1 and
    // the wavelength step at 2. The plan must hold at least three steps, since operator[] checks
    // no bounds. The path that closes the message depends on the cause: statuses 2, 4, 5, 7 and 8
    // quote the data file, 3 and 6 the text file.
    return ReportOutcome(kJob, plan[output == OutputKind::Quantity ? 1 : 2], outcome, kCp936).message;
}

// A non-empty problem marks the recording as one that cannot be converted and is put in front of
// its path, as in "why: D:\d\a.dat". With exists set, the batch asks whether to replace before it
// goes on.
RecordingFacts Recording(const std::string& source, std::string problem = "", bool exists = false) {
    return {source, std::move(problem), 40, 2, exists, false};
}

// Compares files by spelling alone, with a fixed current folder, so no disk is needed. Two names
// count as one file when their identities are equal; NameOutputs and SharedFileRefusal take this
// function for that purpose.
std::string TextIdentity(const std::string& path) { return PathIdentity(path, "C:\\work", kCp936); }

// Returns the words of the next step the batch has to show. With default answers nothing has been
// answered yet, so the result is the first refusal or question that applies, or the start notice
// when nothing stands in the way. ReplaceAnswer::Skip takes one case past the replace question:
// its single recording drops out and the "none left" refusal follows.
std::string Batch(std::vector<RecordingFacts> recordings, const BatchAnswers& answers = {},
                  bool folderMissing = false) {
    BatchFacts facts{"D:\\d\\*.dat", "D:\\o", "2", "0", std::move(recordings), folderMissing, "D:\\o"};
    // Has to run before the step is chosen, since the recordings arrive without text file names.
    // Here a.dat gets D:\o\apv.txt, while a.x.dat beside a.y.dat gets a.xpv.txt, after the whole
    // name before the extension, and the notice lists both for that reason. The pair a.x.dat and
    // a.x.bin shares even the whole name, so both are refused.
    NameOutputs(facts, TextIdentity, kCp936);
    // The step can be a refusal, a question or a notice. StepText gives its words in each of these
    // cases, so the table need not know which kind came out.
    return testing::StepText(NextBatchStep(facts, answers, kCp936));
}

// Counts from 0, so Many("D:\d\", 12) ends at D:\d\11. With a limit of 10, ListedLines shows 0 to
// 9 and reports the remaining 2 as a number.
std::vector<std::string> Many(const char* stem, int count) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) lines.push_back(std::string(stem) + std::to_string(i));
    return lines;
}

// Gives the same answer about existence for whatever path is asked. The flag in HandedName tells
// whether the name fits the code page: when it is false, the notice speaks of characters outside
// the code page even though exists is true.
std::string CommandLineNotice(const HandedName& argument, bool exists) {
    return ReadCommandLine(
               {argument}, [&](const std::string&) { return exists; }, kCp936)
        .notice;
}

// The check passed in says yes to every path. Two names then read as a drop of several items with
// a folder among them, while a name that does not fit the code page gets its own notice in spite
// of the yes.
std::string DropNotice(const std::vector<HandedName>& items) {
    return ReadDrop(
               items, [](const std::string&) { return true; }, kCp936)
        .notice;
}

// Holds the built text by value, because the builders hand back temporaries. The other two members
// point at string literals, which last as long as the program.
struct Case {
    const char* what;
    std::string shown;  // the program's bytes
    const char* want;   // the same, readable
};

// The table is built in full before the first comparison, so a builder that throws ends the test
// with no wording compared.
TEST(Notices, EveryBuilderInTheUsersWords) {
    const OutputKind q = OutputKind::Quantity;
    const OutputKind w = OutputKind::Wavelength;
    // Names that differ only in case. The refusal has to list both, in this order and each in its
    // own spelling.
    const std::vector<std::string> twoFiles = {"D:\\o\\a.txt", "D:\\o\\A.TXT"};
    // The flags stand for quantity and wavelength, quantity and source, wavelength and source, in
    // that order. Two of them are enough for the three-file wording in "all", since the third
    // match follows from the other two. The path quoted is the quantity file wherever it takes
    // part, and the wavelength file for ws.
    FieldClashes all{true, true, false}, qw{true, false, false}, qs{false, true, false}, ws{false, false, true};
    // One recording per result, so each counter in the summary reads 1 out of 3. The converted one
    // is counted but gets no line; the other two are listed with their reasons.
    const std::vector<RecordingEnd> ends = {{"D:\\d\\a.dat", RecordingResult::Converted, ""},
                                            {"D:\\d\\b.dat", RecordingResult::Failed, "why"},
                                            {"D:\\d\\c.dat", RecordingResult::NotConverted, "because"}};
    // Three more than the summary lists. The expected text is written out with 20 lines, a total
    // of 23 and a closing count of 3, so a change of kSummaryLines has to be carried into it.
    std::vector<RecordingEnd> manyEnds(kSummaryLines + 3, {"D:\\d\\x.dat", RecordingResult::Failed, "why"});
    // The last member holds text file names that keep everything before the extension. Both
    // recordings appear in that section of the summary, the failed one too, after the line that
    // gives the reason for the failure.
    const std::vector<RecordingEnd> wholeNamedEnds = {
        {"D:\\d\\run.1.dat", RecordingResult::Converted, "", std::nullopt, "run.1pv.txt, run.1wl.txt"},
        {"D:\\d\\run.2.dat", RecordingResult::Failed, "why", std::nullopt, "run.2pv.txt, run.2wl.txt"}};
    // A few texts rest on arithmetic or range. 12900000 bytes divided by 1048576 is 12.302, shown
    // as 12.3 MB. The status 3221225477 lies above 2147483647, so it prints as written only while
    // nothing on the way narrows it to a signed 32-bit number. In "earlier left aside" the closing
    // 1 leads to the name run1wl.earlier.txt.
    const std::vector<Case> cases = {
        {"source empty", SourceRefusal(SourceProblem::Empty, ""), "转换未开始! 未选择数据原文件"},
        {"source missing", SourceRefusal(SourceProblem::Missing, "D:\\d\\x.dat"),
         "转换未开始! 数据原文件不存在:\nD:\\d\\x.dat"},
        {"source unreadable", SourceRefusal(SourceProblem::Unreadable, "D:\\d\\x.dat"),
         "转换未开始! 无法读取数据原文件:\nD:\\d\\x.dat"},
        {"source folder", SourceRefusal(SourceProblem::Folder, "D:\\d"),
         "转换未开始! 数据原文件是文件夹, 不是文件:\nD:\\d"},
        {"source not on disk", SourceRefusal(SourceProblem::NotOnDisk, "NUL"),
         "转换未开始! 数据原文件不是磁盘上的文件 (管道或设备), 两个转换程序不能同时读取:\nNUL"},
        {"output empty", OutputRefusal(q, OutputProblem::Empty, ""), "转换未开始! 未填写转换文件（物理量）"},
        {"output folder", OutputRefusal(w, OutputProblem::Folder, "D:\\o"),
         "转换未开始! 转换文件（波长）是文件夹, 不是文件:\nD:\\o"},
        {"output read-only", OutputRefusal(q, OutputProblem::ReadOnly, "D:\\o\\a.txt"),
         "转换未开始! 无法写入转换文件（物理量） (文件或文件夹只读):\nD:\\o\\a.txt"},
        {"output in use", OutputRefusal(w, OutputProblem::InUse, "D:\\o\\a.txt"),
         "转换未开始! 无法写入转换文件（波长） (正被其他程序使用):\nD:\\o\\a.txt"},
        {"folder not created", FolderNotCreatedNotice("D:\\o\\new"), "转换未开始! 无法创建文件夹:\nD:\\o\\new"},
        {"create folders", CreateFoldersQuestion({"D:\\o", "D:\\p"}),
         "文件夹不存在! 是否创建以下文件夹:\nD:\\o\nD:\\p"},
        {"replace", ReplaceQuestion({"D:\\o\\a.txt", "D:\\o\\b.txt"}),
         "文本文件已存在! 是否替换以下文本文件:\nD:\\o\\a.txt\nD:\\o\\b.txt"},
        {"clash of three", ClashNotice(all, kJob),
         "转换未开始! 转换文件（物理量）、转换文件（波长）与数据原文件是同一个文件:\nD:\\o\\run1pv.txt"},
        {"clash of two text files", ClashNotice(qw, kJob),
         "转换未开始! 转换文件（物理量）与转换文件（波长）是同一个文件:\nD:\\o\\run1pv.txt"},
        {"quantity is source", ClashNotice(qs, kJob),
         "转换未开始! 转换文件（物理量）与数据原文件是同一个文件:\nD:\\o\\run1pv.txt"},
        {"wavelength is source", ClashNotice(ws, kJob),
         "转换未开始! 转换文件（波长）与数据原文件是同一个文件:\nD:\\o\\run1wl.txt"},
        {"unreachable name", UnreachableNameRefusal(JobField::Wavelength, "\\\\?\\D:\\a."),
         "转换未开始! 转换文件（波长）的名称中有以句点或空格结尾的部分, 或 . 或 .. (\\\\?\\ 路径按原样使用, "
         "其他程序无法打开这样的文件):\n\\\\?\\D:\\a."},
        {"output not on disk", OutputNotOnDiskRefusal(q, "COM1"),
         "转换未开始! 转换文件（物理量）不是磁盘上的文件 (设备或管道), 转换结果无法保存:\nCOM1"},
        {"several by case", SeveralByCaseRefusal(JobField::Source, twoFiles),
         "转换未开始! 数据原文件在区分大小写的文件夹中对应多个只有大小写不同的文件:\nD:\\o\\a.txt\nD:\\o\\A.TXT"},
        {"converter missing", ConverterMissingRefusal("lambrec.exe", "D:\\app"),
         "转换未开始! 程序文件夹中没有 lambrec.exe:\nD:\\app"},
        {"too short", Problem("KV", 0, "0"), "转换未开始! 数据原文件短于文件头, 不是实时数据文件:\nD:\\d\\run1.dat"},
        {"not a recording", Problem(HeaderBytes(1, 2, 2, "PK"), 40, "0"),
         "转换未开始! 数据原文件不是实时数据文件:\nD:\\d\\run1.dat"},
        {"version", Problem(HeaderBytes(1, 3, 2), 40, "0"),
         "转换未开始! 数据原文件的格式版本不是 1.2:\nD:\\d\\run1.dat"},
        {"negative channels", Problem(HeaderBytes(1, 2, -1), 40, "0"),
         "转换未开始! 数据原文件的通道数为负:\nD:\\d\\run1.dat"},
        {"start past the records", Problem(HeaderBytes(1, 2, 2), 40, "40"),
         "转换未开始! 转换起始行为 40, 而数据原文件只有 40 条记录:\nD:\\d\\run1.dat"},
        {"reason of a refusal", ReasonOf(SourceRefusal(SourceProblem::Missing, "D:\\d\\x.dat")), "数据原文件不存在"},
        {"job notice", PlanConversion(kJob, kCp936)[0].message,
         "执行命令转换:\nquanrec.exe & lambrec.exe D:\\d\\run1.dat D:\\o\\run1pv.txt 40 100"},
        {"quantity question", PlanConversion(kJob, kCp936)[1].message,
         "物理量转换完成! 是否打开转换后的物理量文本文件:\nD:\\o\\run1pv.txt"},
        {"wavelength question", PlanConversion(kJob, kCp936)[2].message,
         "波长转换完成! 是否打开转换后的波长文本文件:\nD:\\o\\run1wl.txt"},
        {"not started", Outcome(q, {false}),
         "物理量转换失败! quanrec.exe 未能启动, 未生成物理量文本文件:\nD:\\o\\run1pv.txt"},
        {"stopped, removed", Outcome(w, {true, 0, true, false, true}),
         "波长转换已停止! lambrec.exe 已被用户停止, 已删除不完整的波长文本文件:\nD:\\o\\run1wl.txt"},
        {"stopped, not removed", Outcome(q, {true, 0, true, false, false}),
         "物理量转换已停止! quanrec.exe 已被用户停止, 未能删除不完整的物理量文本文件:\nD:\\o\\run1pv.txt"},
        {"empty text file", Outcome(w, {true, 0, false, true}),
         "波长未转换任何数据! lambrec.exe 写出的波长文本文件为空, 数据原文件短于文件头:\nD:\\d\\run1.dat"},
        {"header block alone", Outcome(q, {true, 0, false, false, false, 40}),
         "物理量未转换任何数据! quanrec.exe 转换起始行为 40, 而数据原文件只有 40 条记录:\nD:\\d\\run1.dat"},
        {"unfinished", Outcome(w, {true, 0, false, false, false, std::nullopt, true}),
         "波长转换失败! lambrec.exe 退出状态 0, 波长文本文件未完成:\nD:\\o\\run1wl.txt"},
        {"crash", Outcome(q, {true, 3221225477UL}),
         "物理量转换失败! quanrec.exe 退出状态 3221225477, 物理量文本文件未完成:\nD:\\o\\run1pv.txt"},
        {"status 2", Outcome(q, {true, 2}),
         "物理量转换失败! quanrec.exe 无法打开数据原文件, 退出状态 2:\nD:\\d\\run1.dat"},
        {"status 3", Outcome(w, {true, 3}),
         "波长转换失败! lambrec.exe 无法写入波长文本文件 (文件夹不存在或只读, 正被其他程序使用, 或就是数据原文件), "
         "退出状态 3:\nD:\\o\\run1wl.txt"},
        {"status 4", Outcome(q, {true, 4}),
         "物理量转换失败! quanrec.exe 数据原文件不是实时数据文件, 或通道数为负, 退出状态 4:\nD:\\d\\run1.dat"},
        {"status 5", Outcome(w, {true, 5}),
         "波长转换失败! lambrec.exe 数据原文件的格式版本不是 1.2, 退出状态 5:\nD:\\d\\run1.dat"},
        {"status 6", Outcome(q, {true, 6}),
         "物理量转换失败! quanrec.exe 写入物理量文本文件失败 (例如磁盘已满), 退出状态 6:\nD:\\o\\run1pv.txt"},
        {"status 7", Outcome(w, {true, 7}),
         "波长转换失败! lambrec.exe 读取数据原文件失败, 退出状态 7:\nD:\\d\\run1.dat"},
        {"status 8", Outcome(q, {true, 8}),
         "物理量转换失败! quanrec.exe 内存不足, 无法转换数据原文件, 退出状态 8:\nD:\\d\\run1.dat"},
        {"earlier kept", Outcome(w, {true, 6, false, false, false, std::nullopt, false, true}),
         "波长转换失败! lambrec.exe 写入波长文本文件失败 (例如磁盘已满), 退出状态 6, "
         "原有的波长文本文件已保留:\nD:\\o\\run1wl.txt"},
        {"earlier left aside", Outcome(w, {true, 6, false, false, false, std::nullopt, false, false, false, 1}),
         "波长转换失败! lambrec.exe 写入波长文本文件失败 (例如磁盘已满), 退出状态 6, "
         "原有的波长文本文件未能放回原名, 仍保留为 D:\\o\\run1wl.earlier.txt:\nD:\\o\\run1wl.txt"},
        {"no text file left", Outcome(q, {true, 4, false, false, false, std::nullopt, false, false, true}),
         "物理量转换失败! quanrec.exe 数据原文件不是实时数据文件, 或通道数为负, 退出状态 4, "
         "未留下物理量文本文件:\nD:\\d\\run1.dat"},
        {"running caption", RunningCaption("Tessaro", {std::nullopt, 12900000}), "已写 12.3 MB - Tessaro"},
        {"summary", SummaryText(ends),
         "转换结束! 共 3 个数据原文件: 已转换 1 个, 失败 1 个, 未转换 1 个\nD:\\d\\b.dat: why\nD:\\d\\c.dat: "
         "because\n\n是否打开输出文件夹?"},
        {"summary of many", SummaryText(manyEnds),
         "转换结束! 共 23 个数据原文件: 已转换 0 个, 失败 23 个, 未转换 0 个\nD:\\d\\x.dat: why\nD:\\d\\x.dat: "
         "why\nD:\\d\\x.dat: why\nD:\\d\\x.dat: why\nD:\\d\\x.dat: why\nD:\\d\\x.dat: why\nD:\\d\\x.dat: "
         "why\nD:\\d\\x.dat: why\nD:\\d\\x.dat: why\nD:\\d\\x.dat: why\nD:\\d\\x.dat: why\nD:\\d\\x.dat: "
         "why\nD:\\d\\x.dat: why\nD:\\d\\x.dat: why\nD:\\d\\x.dat: why\nD:\\d\\x.dat: why\nD:\\d\\x.dat: "
         "why\nD:\\d\\x.dat: why\nD:\\d\\x.dat: why\nD:\\d\\x.dat: why\n另有 3 "
         "个数据原文件未列出\n\n是否打开输出文件夹?"},
        {"no match", Batch({}), "转换未开始! 没有与以下名称模式相符的数据原文件:\nD:\\d\\*.dat"},
        {"same output",
         SharedFileRefusal({{"D:\\d\\a.x.dat", "D:\\o\\apv.txt", "D:\\o\\awl.txt", "0", "0"},
                            {"D:\\d\\a.y.dat", "D:\\o\\apv.txt", "D:\\o\\awl.txt", "0", "0"}},
                           TextIdentity),
         "转换未开始! 以下两个数据原文件得到同一个转换文件:\nD:\\d\\a.x.dat\nD:\\d\\a.y.dat\n转换文件: D:\\o\\apv.txt"},
        {"output is another source",
         SharedFileRefusal({{"D:\\d\\a.dat", "D:\\o\\apv.txt", "D:\\o\\awl.txt", "0", "0"},
                            {"D:\\o\\apv.txt", "D:\\o\\apvpv.txt", "D:\\o\\apvwl.txt", "0", "0"}},
                           TextIdentity),
         "转换未开始! 以下数据原文件的转换文件是另一个数据原文件:\nD:\\d\\a.dat\n转换文件: D:\\o\\apv.txt"},
        {"clashing recordings asked about",
         Batch({Recording("D:\\d\\a.x.dat"), Recording("D:\\d\\a.x.bin"), Recording("D:\\d\\b.dat")}),
         "以下数据原文件无法转换:\n转换文件与另一个数据原文件或其转换文件是同一个文件: D:\\d\\a.x.dat\n"
         "转换文件与另一个数据原文件或其转换文件是同一个文件: D:\\d\\a.x.bin\n是否转换其他 1 个数据原文件?"},
        {"whole names in the notice", Batch({Recording("D:\\d\\a.x.dat"), Recording("D:\\d\\a.y.dat")}),
         "执行命令转换 2 个数据原文件, 第一个:\nquanrec.exe & lambrec.exe D:\\d\\a.x.dat D:\\o\\a.xpv.txt 2 0\n"
         "每个数据原文件都按同一范围转换: 转换起始行 2, 转换行数量 0\n"
         "以下数据原文件的文本文件按扩展名前的完整名称命名:\nD:\\d\\a.x.dat\nD:\\d\\a.y.dat"},
        {"whole names in the summary", SummaryText(wholeNamedEnds),
         "转换结束! 共 2 个数据原文件: 已转换 1 个, 失败 1 个, 未转换 0 个\nD:\\d\\run.2.dat: why\n"
         "以下数据原文件的文本文件按扩展名前的完整名称命名:\nD:\\d\\run.1.dat: run.1pv.txt, run.1wl.txt\n"
         "D:\\d\\run.2.dat: run.2pv.txt, run.2wl.txt\n\n是否打开输出文件夹?"},
        {"none left", Batch({Recording("D:\\d\\a.dat", "why")}),
         "转换未开始! 没有可以转换的数据原文件:\nwhy: D:\\d\\a.dat"},
        {"convert others", Batch({Recording("D:\\d\\a.dat", "why"), Recording("D:\\d\\b.dat")}),
         "以下数据原文件无法转换:\nwhy: D:\\d\\a.dat\n是否转换其他 1 个数据原文件?"},
        {"folder missing", Batch({Recording("D:\\d\\a.dat")}, {}, true), "文件夹不存在! 是否创建以下文件夹:\nD:\\o"},
        {"replace several", Batch({Recording("D:\\d\\a.dat", "", true)}),
         "文本文件已存在! 是否替换以下文本文件:\nD:\\o\\apv.txt\n是: 全部替换; 否: 跳过已有文本文件的数据原文件; 取消: "
         "全部不转换"},
        {"none left after skipping", Batch({Recording("D:\\d\\a.dat", "", true)}, {{}, {}, ReplaceAnswer::Skip}),
         "转换未开始! 没有可以转换的数据原文件:\n文本文件已存在, 未替换: D:\\d\\a.dat"},
        {"several notice", Batch({Recording("D:\\d\\a.dat"), Recording("D:\\d\\b.dat")}),
         "执行命令转换 2 个数据原文件, 第一个:\nquanrec.exe & lambrec.exe D:\\d\\a.dat D:\\o\\apv.txt 2 0\n"
         "每个数据原文件都按同一范围转换: 转换起始行 2, 转换行数量 0"},
        {"a long list", texts::ListedLines(Many("D:\\d\\", 12), 10),
         "D:\\d\\0\nD:\\d\\1\nD:\\d\\2\nD:\\d\\3\nD:\\d\\4\nD:\\d\\5\nD:\\d\\6\nD:\\d\\7\nD:\\d\\8\nD:\\d\\9\n还有 2 "
         "个"},
        {"arguments ignored", CommandLineNotice({"D:\\d\\a b.dat", true}, false),
         "命令行参数已忽略 (只接受一个或多个已存在的数据原文件):\n\"D:\\d\\a b.dat\""},
        {"arguments outside", CommandLineNotice({"D:\\d\\?.dat", false}, true),
         "命令行参数已忽略 (名称含有系统代码页无法表示的字符):\nD:\\d\\?.dat"},
        {"drop outside", DropNotice({{"D:\\d\\?.dat", false}}),
         "拖放的文件未采用 (名称含有系统代码页无法表示的字符):\nD:\\d\\?.dat"},
        {"drop with folder", DropNotice({{"D:\\d", true}, {"D:\\e", true}}),
         "拖放的多个项目中有文件夹! 请拖放一个或多个数据原文件, 或只拖放一个文件夹."},
    };
    // The comparison runs on UTF-8, so a failure prints readable characters instead of code page
    // 936 bytes; the literals above must therefore reach the compiled program as UTF-8. EXPECT_EQ
    // goes on after a mismatch, so one run reports each wording that is off, labelled by its name.
    for (const Case& c : cases) EXPECT_EQ(Cp936ToUtf8(c.shown), c.want) << c.what;
}

}  // namespace
}  // namespace tessaro
