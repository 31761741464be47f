#include "batchgate.hpp"

#include <gtest/gtest.h>

#include "gatesteps.hpp"
#include "pathnames.hpp"

#include <string>
#include <vector>

namespace tessaro {
namespace {

// "转换未开始! "
const std::string kNotStarted = "\xd7\xaa\xbb\xbb\xce\xb4\xbf\xaa\xca\xbc! ";
// "数据原文件不存在"
const std::string kMissing = "\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe\xb2\xbb\xb4\xe6\xd4\xda";
// "文本文件已存在, 未替换"
const std::string kNotReplaced = "\xce\xc4\xb1\xbe\xce\xc4\xbc\xfe\xd2\xd1\xb4\xe6\xd4\xda, \xce\xb4\xcc\xe6\xbb\xbb";

// An empty problem means the recording can be converted. The exists flag stands for the quantity
// text only; the false after it says that the wavelength text does not exist. The plan test relies
// on the 40 records and 2 channels set here.
RecordingFacts Recording(const std::string& source, std::string problem = "", bool exists = false) {
    return {source, std::move(problem), 40, 2, exists, false};
}

// The facts with each recording's text files named, by their texts.
BatchFacts Facts(std::vector<RecordingFacts> recordings, std::string folder = "D:\\out") {
    BatchFacts facts{"D:\\data\\*.dat", std::move(folder), "2", "0", std::move(recordings), false, ""};
    NameOutputs(
        facts, [](const std::string& path) { return PathIdentity(path, "C:\\work", IsCp936LeadByte); },
        IsCp936LeadByte);
    return facts;
}

// An unset answer means the question has not been answered yet, which differs from false: without
// an answer the gate asks, and with false it ends the batch.
BatchAnswers Answered(std::optional<bool> convertOthers, std::optional<bool> createFolder = std::nullopt,
                      std::optional<ReplaceAnswer> replace = std::nullopt) {
    return {convertOthers, createFolder, replace};
}
BatchAnswers Replace(ReplaceAnswer answer) { return Answered(std::nullopt, std::nullopt, answer); }

// A step as the box that shows it sees it: its kind, its text, and the plan
// of a start.
enum class Kind { Refuse, Ask, End, Start };
struct Seen {
    Kind kind;
    std::string text;
    JobPlan plan;
};

Seen Next(const BatchFacts& facts, const BatchAnswers& answers = {}) {
    GateStep step = NextBatchStep(facts, answers, IsCp936LeadByte);
    std::string text = testing::StepText(step);
    if (std::holds_alternative<GateRefusal>(step)) return {Kind::Refuse, std::move(text), {}};
    if (auto* start = std::get_if<GateStart>(&step)) return {Kind::Start, std::move(text), std::move(start->plan)};
    if (std::holds_alternative<GateConvertOthers>(step) || std::holds_alternative<GateCreateFolders>(step) ||
        std::holds_alternative<GateReplaceFiles>(step))
        return {Kind::Ask, std::move(text), {}};
    EXPECT_TRUE(std::holds_alternative<GateEnd>(step));
    return {Kind::End, "", {}};
}

// Keeps the order of the plan, so comparing the result checks the sequence as well as the members.
std::vector<std::string> Sources(const JobPlan& plan) {
    std::vector<std::string> sources;
    for (const RecordingPlan& recording : plan.recordings) sources.push_back(recording.job.sourceFile);
    return sources;
}

// The steps a batch takes through a table of facts and answers: what each
// refuses, asks and starts.
TEST(NextBatchStep, TakesTheChecksInTheGatesOrder) {
    struct Case {
        std::string what;
        BatchFacts facts;
        BatchAnswers answers;
        Kind kind;
        std::string textStart;  // of the refusal, the question or the notice
        std::vector<std::string> converted;
        std::vector<std::string> leftOut;
    };
    const std::string a = "D:\\data\\a.dat", b = "D:\\data\\b.dat", c = "D:\\data\\c.dat";
    BatchFacts missingFolder = Facts({Recording(a), Recording(b)});
    missingFolder.folderMissing = true;
    missingFolder.folderShown = "D:\\out";
    const std::vector<Case> cases = {
        {"all convertible",
         Facts({Recording(a), Recording(b)}),
         {},
         Kind::Start,
         "\xd6\xb4\xd0\xd0\xc3\xfc\xc1\xee\xd7\xaa\xbb\xbb 2 \xb8\xf6",  // 执行命令转换 2 个
         {a, b},
         {}},
        {"a pattern that matched nothing", Facts({}), {}, Kind::Refuse, kNotStarted, {}, {}},
        {"dotted names apart by their whole names",
         Facts({Recording("D:\\data\\run.1.dat"), Recording("D:\\data\\run.2.dat")}),
         {},
         Kind::Start,
         "",
         {"D:\\data\\run.1.dat", "D:\\data\\run.2.dat"},
         {}},
        {"whole names one too: asked about",
         Facts({Recording("D:\\data\\run.1.dat"), Recording("D:\\data\\run.1.bin"), Recording(c)}),
         {},
         Kind::Ask,
         "\xd2\xd4\xcf\xc2",  // 以下数据原文件无法转换
         {},
         {}},
        {"whole names one too, Yes: the others",
         Facts({Recording("D:\\data\\run.1.dat"), Recording("D:\\data\\run.1.bin"), Recording(c)}),
         Answered(true),
         Kind::Start,
         "",
         {c},
         {"D:\\data\\run.1.dat", "D:\\data\\run.1.bin"}},
        {"one's output is the other's data file: it is asked about, the other converts",
         Facts({Recording(a), Recording("D:\\out\\apv.txt")}),
         Answered(true),
         Kind::Start,
         "",
         {"D:\\out\\apv.txt"},
         {a}},
        {"clashing and missing: none left",
         Facts({Recording("D:\\data\\x.1.dat"), Recording("D:\\data\\x.1.bin"), Recording(b, kMissing)}),
         {},
         Kind::Refuse,
         kNotStarted,
         {},
         {}},
        {"one missing: asked first",
         Facts({Recording(a), Recording(b, kMissing)}),
         {},
         Kind::Ask,
         "\xd2\xd4\xcf\xc2",
         {},
         {}},  // 以下数据原文件无法转换
        {"one missing, Yes", Facts({Recording(a), Recording(b, kMissing)}), Answered(true), Kind::Start, "", {a}, {b}},
        {"one missing, No", Facts({Recording(a), Recording(b, kMissing)}), Answered(false), Kind::End, "", {}, {}},
        {"none left", Facts({Recording(a, kMissing), Recording(b, kMissing)}), {}, Kind::Refuse, kNotStarted, {}, {}},
        {"a missing folder asked about",
         missingFolder,
         {},
         Kind::Ask,
         "\xce\xc4\xbc\xfe\xbc\xd0\xb2\xbb\xb4\xe6\xd4\xda",
         {},
         {}},  // 文件夹不存在
        {"a missing folder, No", missingFolder, Answered(std::nullopt, false), Kind::End, "", {}, {}},
        {"a missing folder, Yes", missingFolder, Answered(std::nullopt, true), Kind::Start, "", {a, b}, {}},
        {"an existing output asked about",
         Facts({Recording(a, "", true), Recording(b)}),
         {},
         Kind::Ask,
         "\xce\xc4\xb1\xbe\xce\xc4\xbc\xfe\xd2\xd1\xb4\xe6\xd4\xda",
         {},
         {}},  // 文本文件已存在
        {"replace all",
         Facts({Recording(a, "", true), Recording(b)}),
         Replace(ReplaceAnswer::All),
         Kind::Start,
         "",
         {a, b},
         {}},
        {"skip",
         Facts({Recording(a, "", true), Recording(b)}),
         Replace(ReplaceAnswer::Skip),
         Kind::Start,
         "",
         {b},
         {a}},
        {"skip leaves none",
         Facts({Recording(a, "", true)}),
         Replace(ReplaceAnswer::Skip),
         Kind::Refuse,
         kNotStarted,
         {},
         {}},
        {"cancel",
         Facts({Recording(a, "", true), Recording(b)}),
         Replace(ReplaceAnswer::Nothing),
         Kind::End,
         "",
         {},
         {}},
        {"a missing one, then skip",
         Facts({Recording(a, "", true), Recording(b, kMissing), Recording(c)}),
         Answered(true, std::nullopt, ReplaceAnswer::Skip),
         Kind::Start,
         "",
         {c},
         {b, a}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const Seen step = Next(each.facts, each.answers);
        EXPECT_EQ(step.kind, each.kind);
        EXPECT_TRUE(step.text.starts_with(each.textStart)) << step.text;
        if (step.kind != Kind::Start) continue;
        EXPECT_TRUE(step.plan.several);
        EXPECT_EQ(Sources(step.plan), each.converted);
        std::vector<std::string> leftOut;
        for (const RecordingLeftOut& out : step.plan.leftOut) leftOut.push_back(out.sourceFile);
        EXPECT_EQ(leftOut, each.leftOut);
    }
}

TEST(NextBatchStep, NamesTheRecordingsAndFilesOfARefusalOrQuestion) {
    // Named by their whole names: the notice lists them, the plan has their files.
    const std::string one = "D:\\data\\run.1.dat", two = "D:\\data\\run.2.dat";
    const Seen whole = Next(Facts({Recording(one), Recording(two), Recording("D:\\data\\other.dat")}));
    // "以下数据原文件的文本文件按扩展名前的完整名称命名:"
    EXPECT_TRUE(whole.text.ends_with("\xc3\xfc\xc3\xfb:\n" + one + "\n" + two)) << whole.text;
    ASSERT_EQ(whole.plan.recordings.size(), 3u);
    EXPECT_EQ(whole.plan.recordings[1].job.wavelengthFile, "D:\\out\\run.2wl.txt");
    EXPECT_EQ(whole.plan.recordings[1].wavelength.path, "D:\\out\\run.2wl.txt");
    EXPECT_TRUE(whole.plan.recordings[0].wholeName && whole.plan.recordings[1].wholeName);
    EXPECT_FALSE(whole.plan.recordings[2].wholeName);
    EXPECT_EQ(whole.plan.recordings[2].job.quantityFile, "D:\\out\\otherpv.txt");
    EXPECT_EQ(Next(Facts({Recording("D:\\data\\a.dat"), Recording("D:\\data\\b.dat")})).text.find(":\nD:\\data\\a.dat"),
              std::string::npos);  // no list when none is named so

    // A clashing recording is listed with its reason, and left out with it.
    const BatchFacts clashing =
        Facts({Recording("D:\\data\\run.1.dat"), Recording("D:\\data\\run.1.bin"), Recording(two)});
    // "转换文件与另一个数据原文件或其转换文件是同一个文件"
    const std::string clash =
        "\xd7\xaa\xbb\xbb\xce\xc4\xbc\xfe\xd3\xeb\xc1\xed\xd2\xbb\xb8\xf6\xca\xfd\xbe\xdd\xd4\xad\xce\xc4"
        "\xbc\xfe\xbb\xf2\xc6\xe4\xd7\xaa\xbb\xbb\xce\xc4\xbc\xfe\xca\xc7\xcd\xac\xd2\xbb\xb8\xf6\xce\xc4\xbc\xfe";
    EXPECT_NE(Next(clashing).text.find("\n" + clash + ": D:\\data\\run.1.bin\n"), std::string::npos);
    const Seen others = Next(clashing, Answered(true));
    ASSERT_EQ(others.plan.leftOut.size(), 2u);
    EXPECT_EQ(others.plan.leftOut[0].reason, clash);
    // run.2.dat shared "run" with them, and converts under its whole name.
    EXPECT_EQ(others.plan.recordings.front().job.quantityFile, "D:\\out\\run.2pv.txt");

    // Text identities: another spelling of one output clashes too.
    EXPECT_EQ(Next(Facts({Recording("D:\\data\\x.dat"), Recording("D:\\DATA\\X.DAT")})).kind, Kind::Refuse);
    EXPECT_TRUE(Next(Facts({Recording("D:\\data\\pattern.dat")}, "")).plan.recordings.front().job.quantityFile ==
                "D:\\data\\patternpv.txt");  // an empty folder field: the first recording's folder

    const Seen noMatch = Next(Facts({}));
    EXPECT_TRUE(noMatch.text.ends_with(":\nD:\\data\\*.dat")) << noMatch.text;

    const Seen asked = Next(Facts({Recording("D:\\data\\a.dat"), Recording("D:\\data\\b.dat", kMissing)}));
    EXPECT_NE(asked.text.find("\n" + kMissing + ": D:\\data\\b.dat\n"), std::string::npos) << asked.text;
    EXPECT_TRUE(asked.text.ends_with(" 1 \xb8\xf6\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe?"));  // " 1 个数据原文件?"

    // Twelve existing text files: the first ten, then how many more.
    std::vector<RecordingFacts> existing;
    for (int i = 0; i < 12; ++i) existing.push_back(Recording("D:\\data\\r" + std::to_string(i) + ".dat", "", true));
    const std::vector<std::string> lines = [&] {
        std::vector<std::string> split;
        const std::string text = Next(Facts(existing)).text;
        for (std::size_t begin = 0, end; begin <= text.size(); begin = end + 1) {
            end = std::min(text.find('\n', begin), text.size());
            split.push_back(text.substr(begin, end - begin));
        }
        return split;
    }();
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[1], "D:\\out\\r0pv.txt");
    EXPECT_EQ(lines[10], "D:\\out\\r9pv.txt");
    EXPECT_EQ(lines[11], "\xbb\xb9\xd3\xd0 2 \xb8\xf6");  // 还有 2 个

    const Seen skipped = Next(Facts({Recording("D:\\data\\a.dat", "", true), Recording("D:\\data\\b.dat")}),
                              Replace(ReplaceAnswer::Skip));
    ASSERT_EQ(skipped.plan.leftOut.size(), 1u);
    EXPECT_EQ(skipped.plan.leftOut[0].reason, kNotReplaced);
}

TEST(NextBatchStep, PlansEachRecordingAsAJobOfItsOwn) {
    BatchFacts facts = Facts({Recording("D:\\data\\a.dat", "", true), Recording("D:\\data\\b b.dat")});
    facts.lineCount = "10";
    const Seen step = Next(facts, Replace(ReplaceAnswer::All));
    ASSERT_EQ(step.kind, Kind::Start);
    ASSERT_EQ(step.plan.recordings.size(), 2u);
    const RecordingPlan& first = step.plan.recordings[0];
    EXPECT_EQ(first.job.quantityFile, "D:\\out\\apv.txt");
    EXPECT_EQ(first.job.wavelengthFile, "D:\\out\\awl.txt");
    EXPECT_EQ(first.job.startLine, "2");
    EXPECT_EQ(first.recordsToConvert, 40u);
    EXPECT_EQ(first.channels, 2);
    EXPECT_TRUE(first.quantity.replaces);
    EXPECT_FALSE(first.wavelength.replaces);
    EXPECT_EQ(first.wavelength.path, first.job.wavelengthFile);
    // 执行命令转换 2 个数据原文件, 第一个:, and the range taken from each
    EXPECT_TRUE(step.text.starts_with(
        "\xd6\xb4\xd0\xd0\xc3\xfc\xc1\xee\xd7\xaa\xbb\xbb 2 \xb8\xf6\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe, "
        "\xb5\xda\xd2\xbb\xb8\xf6:\nquanrec.exe & lambrec.exe D:\\data\\a.dat D:\\out\\apv.txt 2 10\n"))
        << step.text;
    EXPECT_EQ(step.plan.recordings[1].job.quantityFile, "D:\\out\\b bpv.txt");
}

// The notice says that one range is taken from every recording, as the
// converters read the fields, unless it converts all their records.
TEST(NextBatchStep, SaysTheRangeIsTakenFromEach) {
    // "\n每个数据原文件都按同一范围转换: 转换起始行 "
    const std::string each =
        "\n\xc3\xbf\xb8\xf6\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe\xb6\xbc\xb0\xb4\xcd\xac\xd2\xbb\xb7\xb6"
        "\xce\xa7\xd7\xaa\xbb\xbb: \xd7\xaa\xbb\xbb\xc6\xf0\xca\xbc\xd0\xd0 ";
    const std::string count = ", \xd7\xaa\xbb\xbb\xd0\xd0\xca\xfd\xc1\xbf ";  // ", 转换行数量 "
    struct Case {
        std::string start, count, line;
    };
    const std::vector<Case> cases = {
        {"0", "0", ""},
        {"-5", " 0", ""},
        {"", "x", ""},
        {"100", "50", each + "100" + count + "50"},
        {"0", "7", each + "0" + count + "7"},
        {" +12abc", "-3", each + "12" + count + "-3"},
    };
    for (const Case& c : cases) {
        BatchFacts facts = Facts({Recording("D:\\data\\a.dat"), Recording("D:\\data\\b.dat")});
        facts.startLine = c.start;
        facts.lineCount = c.count;
        const Seen step = Next(facts);
        ASSERT_EQ(step.kind, Kind::Start) << c.start;
        EXPECT_TRUE(step.text.ends_with(c.line)) << c.start << "," << c.count;
        EXPECT_EQ(step.text.find(each) == std::string::npos, c.line.empty()) << c.start << "," << c.count;
    }
}

}  // namespace
}  // namespace tessaro
