/*
 * Checks the rules that turn the user's entries into converter runs and messages, mostly as tables
 * of input and expected result. MakeOutputPaths and CheckLineRange cover the entries,
 * QuoteArgument and SplitArguments the command line, which must survive being built and split
 * again. PlanConversion then gives a notice and two questions for a job, and ReportOutcome takes
 * one of those questions with a converter's outcome and either keeps it or puts a notice in its
 * place. Functions that scan paths or arguments take a lead byte predicate, and both sides of a
 * round trip must be given the same one.
 */
#include "jobrules.hpp"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace tessaro {
namespace {

// Most cases are in code page 936, the one the program's texts are written
// for. Chinese texts are written as their CP936 bytes, with the text beside.
constexpr LeadBytePredicate kCp936 = IsCp936LeadByte;

// Double-byte characters whose trail byte is a backslash (0x5C).
const std::string kJo = "\x81\x5c";  // 乗
// Has another lead byte than kJo, so the cases do not hang on a single character. A scan that goes
// byte by byte would find a false backslash in either one.
const std::string kJi = "\x87\x5c";  // 嘰

TEST(MakeOutputPaths, JoinsFolderBaseNameAndSuffix) {
    struct Case {
        std::string source, folder, quantity, wavelength;
    };
    // The base name starts after the last backslash and ends before its first full stop:
    // "D:\data\run.1.dat" gives "run.1.dat", then "run", then "D:\out\runpv.txt". A name that
    // begins with a full stop is kept whole, since the cut would leave nothing. A forward slash is
    // no separator and stays in the name. The folder gets a backslash unless it already ends in a
    // real one, so an empty folder gives "\run1pv.txt" and "D:\" gives "D:\run1pv.txt".
    const std::vector<Case> cases = {
        {"D:\\data\\run1.dat", "D:\\out", "D:\\out\\run1pv.txt", "D:\\out\\run1wl.txt"},
        {"D:\\data\\run1.dat", "D:\\", "D:\\run1pv.txt", "D:\\run1wl.txt"},
        {"D:\\data\\run1.dat", "", "\\run1pv.txt", "\\run1wl.txt"},
        {"run1.dat", "D:\\out", "D:\\out\\run1pv.txt", "D:\\out\\run1wl.txt"},
        {"D:\\data\\run.1.dat", "D:\\out", "D:\\out\\runpv.txt", "D:\\out\\runwl.txt"},
        {"D:\\data.old\\run1", "D:\\out", "D:\\out\\run1pv.txt", "D:\\out\\run1wl.txt"},
        {".run1.dat", "D:\\out", "D:\\out\\.run1.datpv.txt", "D:\\out\\.run1.datwl.txt"},
        {"D:\\data\\", "D:\\out", "D:\\out\\pv.txt", "D:\\out\\wl.txt"},
        {"", "D:\\out", "D:\\out\\pv.txt", "D:\\out\\wl.txt"},
        {"D:/data/run1.dat", "D:\\out", "D:\\out\\D:/data/run1pv.txt", "D:\\out\\D:/data/run1wl.txt"},

        // A trail byte 0x5C in the file name is no separator: taking it for
        // one would leave ".dat", a name that keeps its full stop.
        {"D:\\data\\" + kJo + ".dat", "D:\\out", "D:\\out\\" + kJo + "pv.txt", "D:\\out\\" + kJo + "wl.txt"},
        {"D:\\data\\" + kJi + "x.b.dat", "D:\\out", "D:\\out\\" + kJi + "xpv.txt", "D:\\out\\" + kJi + "xwl.txt"},
        {kJo + "run1.dat", "D:\\out", "D:\\out\\" + kJo + "run1pv.txt", "D:\\out\\" + kJo + "run1wl.txt"},
        // In a folder name of the source path.
        {"D:\\" + kJo + ".old\\run1.dat", "D:\\out", "D:\\out\\run1pv.txt", "D:\\out\\run1wl.txt"},
        {"D:\\" + kJi + "\\" + kJo + ".dat", "D:\\out", "D:\\out\\" + kJo + "pv.txt", "D:\\out\\" + kJo + "wl.txt"},
        // In the folder text: inside it, and ended by a real backslash.
        {"run1.dat", "D:\\" + kJo + "\\out", "D:\\" + kJo + "\\out\\run1pv.txt", "D:\\" + kJo + "\\out\\run1wl.txt"},
        {"run1.dat", "D:\\" + kJi + "\\", "D:\\" + kJi + "\\run1pv.txt", "D:\\" + kJi + "\\run1wl.txt"},
        // A folder ending in such a character still gets its separator.
        {"run1.dat", "D:\\" + kJo, "D:\\" + kJo + "\\run1pv.txt", "D:\\" + kJo + "\\run1wl.txt"},
        {"run1.dat", "D:\\" + kJi + kJo, "D:\\" + kJi + kJo + "\\run1pv.txt", "D:\\" + kJi + kJo + "\\run1wl.txt"},
        // A lead byte without its trail byte ends the text safely.
        {"D:\\data\\run\x81", "D:\\out", "D:\\out\\run\x81pv.txt", "D:\\out\\run\x81wl.txt"},
    };
    for (const Case& c : cases) {
        // Names the row in a failure message, as the loop runs all rows through the same checks.
        SCOPED_TRACE("source '" + c.source + "', folder '" + c.folder + "'");
        const OutputPaths paths = MakeOutputPaths(c.source, c.folder, kCp936);
        EXPECT_EQ(paths.quantityPath, c.quantity);
        EXPECT_EQ(paths.wavelengthPath, c.wavelength);
    }
}

// In a single-byte code page such as 1252 every byte is a character of its
// own: a backslash after a byte that CP936 would take as a lead byte still
// separates.
TEST(MakeOutputPaths, StepsOverTheCharactersOfTheGivenCodePage) {
    // The last byte, 0xE9, is a whole character in code page 1252 but a lead byte in CP936, so a
    // backslash put after it changes its meaning with the predicate.
    const std::string jose = "C:\\Jos\xe9";  // "C:\José" in code page 1252
    struct Case {
        std::string source, folder;
        LeadBytePredicate isLead;
        std::string quantity;
    };
    // Read as CP936, 0xE9 and the backslash after it form one character. The last separator of
    // "C:\Jos\xe9\run1.dat" is then the one after "C:", and the base name becomes "Jos\xe9\run1".
    // For the same reason the folder text no longer ends in a separator and gets a second
    // backslash.
    const std::vector<Case> cases = {
        {jose + "\\run1.dat", "D:\\out", IsNoLeadByte, "D:\\out\\run1pv.txt"},
        {"run1.dat", jose + "\\", IsNoLeadByte, jose + "\\run1pv.txt"},
        // The same bytes read as CP936: 0xE9 takes the backslash along.
        {jose + "\\run1.dat", "D:\\out", kCp936, "D:\\out\\Jos\xe9\\run1pv.txt"},
        {"run1.dat", jose + "\\", kCp936, jose + "\\\\run1pv.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("source '" + c.source + "', folder '" + c.folder + "'");
        // The wavelength path is left out here; the table above covers both suffixes.
        EXPECT_EQ(MakeOutputPaths(c.source, c.folder, c.isLead).quantityPath, c.quantity);
    }
}

// Whatever the converter reads is taken as typed: records skipped, then
// records converted (0 or less: all that remain).
TEST(CheckLineRange, AcceptsOrReplacesTheLineCount) {
    struct Case {
        std::string start, count;
        LineRange range;
    };
    // The expected pair is records skipped, then records converted. Both texts are read by the
    // same rules, and a negative value becomes 0, which as a count means all that remain. "- 9"
    // reads as 0 because the blank after the sign ends the number before any digit, while "6.9"
    // stops at the full stop and gives 6. Leading zeros do not make the number octal: "007" is 7.
    const std::vector<Case> cases = {
        {"0", "0", {0, 0}},
        {"", "", {0, 0}},
        {"5", "0", {5, 0}},  // everything after line 5
        {"1000", "50", {1000, 50}},
        {"5", "5", {5, 5}},
        {"5", "3", {5, 3}},
        {"1", "", {1, 0}},
        // Reading: white space, sign, digits up to the first other character.
        {"abc", "x9", {0, 0}},
        {" 7x", "7", {7, 7}},
        {"\t\n\v\f\r 5", "+6", {5, 6}},
        {"007", " +8", {7, 8}},
        {"5", "- 9", {5, 0}},
        {"5", "6.9", {5, 6}},
        {"-3", "-3", {0, 0}},
        // Out of 32 bits the reading saturates.
        {"99999999999999999999", "99999999999", {2147483647, 2147483647}},
        {"-99999999999999999999", "-2147483648", {0, 0}},
        {"2147483647", "1", {2147483647, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("start '" + c.start + "', count '" + c.count + "'");
        EXPECT_EQ(CheckLineRange(c.start, c.count), c.range);
    }
}

// The texts the quick look writes read back as the records it chose.
TEST(CheckLineRange, TextsForRecordsReadBack) {
    // The pairs reach from the smallest count to 2147483647, the largest value the reading can
    // return, so both ends of the range are covered.
    for (const auto& [skipped, count] :
         {std::pair<std::uint64_t, std::uint64_t>{0, 1}, {1000, 50}, {0, 2147483647}, {2147483647, 2147483647}}) {
        const auto texts = TextsForRecords(skipped, count);
        // Ends the test when no texts came back, since the next statement dereferences the result.
        ASSERT_TRUE(texts);
        EXPECT_EQ(CheckLineRange(texts->startLine, texts->lineCount),
                  (LineRange{static_cast<std::uint32_t>(skipped), static_cast<std::uint32_t>(count)}));
    }
    // 2147483648 is one more than the reading can return: its text would read back as 2147483647,
    // another record. Such numbers therefore get no texts at all, whether they are the records
    // skipped or the count.
    EXPECT_FALSE(TextsForRecords(2147483648u, 1));
    EXPECT_FALSE(TextsForRecords(0, 2147483648u));
}

// How the converters' C runtime splits their command line.
TEST(SplitArguments, FollowsTheRuntimeParser) {
    struct Case {
        std::string line;
        std::vector<std::string> argv;
    };
    // Backslashes are special only in front of a quote. There each pair gives one backslash, and
    // an odd one left over makes the quote literal: two and a quote give "\" and open a quoted
    // part, three and a quote give "\" and a literal quote. Inside quotes a doubled quote gives
    // one quote and the quoted part goes on, so the blank before c still separates. In the last
    // two rows the 0x5C before the quote is a trail byte, so the quote keeps its effect.
    const std::vector<Case> cases = {
        {"", {}},
        {" \t ", {}},
        {"a  b\tc ", {"a", "b", "c"}},
        {"\"\"", {""}},
        {"a \"\" b", {"a", "", "b"}},
        {"\"a b\"c d", {"a bc", "d"}},
        {"a\\\\b\\", {"a\\\\b\\"}},       // no quote follows: literal
        {"\\\"a", {"\"a"}},               // 1 backslash + quote
        {"\\\\\"a b\"", {"\\a b"}},       // 2 backslashes + quote
        {"\\\\\\\"a", {"\\\"a"}},         // 3 backslashes + quote
        {"\"a\"\"b\" c", {"a\"b", "c"}},  // "" inside quotes
        {"\"D:\\" + kJo + "\" x", {"D:\\" + kJo, "x"}},
        {kJi + "\" b\"", {kJi + " b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("line '" + c.line + "'");
        EXPECT_EQ(SplitArguments(c.line, kCp936), c.argv);
    }
}

TEST(QuoteArgument, QuotesOnlyWhatNeedsIt) {
    struct Case {
        std::string text, quoted;
    };
    // Quotes are added for an empty text, a blank, a tab or a quote; a backslash alone needs none,
    // so "D:\out\" stays as it is. Without its quotes an empty text would vanish and the later
    // arguments would move up one place. Once quoted, backslashes in front of a quote are doubled,
    // including those before the closing one: "D:\my out\" ends in two. In a\"b the single
    // backslash becomes two, and a third escapes the quote.
    const std::vector<Case> cases = {
        {"D:\\data\\run1.dat", "D:\\data\\run1.dat"},
        {"D:\\out\\", "D:\\out\\"},
        {"100", "100"},
        {"-", "-"},
        {"D:\\" + kJo, "D:\\" + kJo},
        {"", "\"\""},
        {"D:\\my data\\run1.dat", "\"D:\\my data\\run1.dat\""},
        {"a\tb", "\"a\tb\""},
        {"D:\\my out\\", "\"D:\\my out\\\\\""},
        {"a\"b", "\"a\\\"b\""},
        {"a\\\"b", "\"a\\\\\\\"b\""},
        // The trail byte before the closing quote is not doubled.
        {"D:\\my dir\\" + kJo, "\"D:\\my dir\\" + kJo + "\""},
        {kJi + "\"", "\"" + kJi + "\\\"\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("text '" + c.text + "'");
        EXPECT_EQ(QuoteArgument(c.text, kCp936), c.quoted);
    }
}

// Ties the two functions together: whatever the text, quoting it and splitting the result must
// give back exactly one argument with the same bytes. A change to either function's rules for
// backslashes, quotes or lead bytes has to be matched in the other.
TEST(QuoteArgument, SurvivesTheParser) {
    // Blanks, tabs, quotes and runs of backslashes appear at the start, in the middle and at the
    // end, as the effect of a backslash depends on what follows it. The last text starts with
    // 0xFF, which is no lead byte in CP936, so the blank after it still counts as a blank.
    const std::vector<std::string> texts = {
        "plain",
        "",
        " ",
        "\t",
        "  padded  ",
        "two words",
        "tab\there",
        "D:\\my out\\",
        "D:\\my out\\\\",
        "trailing\\",
        "\\\\server\\share\\x y",
        "\"",
        "\"\"",
        "\\\"",
        "say \"hi\"",
        "a\\\\\"b c\\",
        "back\\slash and \"quote\"\\",
        "D:\\my dir\\" + kJo,
        "D:\\my dir\\" + kJi,
        kJo + "\"",
        kJo + " \\",
        "\\" + kJi + "\" " + kJo,
        kJo + kJi + kJo,
        "\x81\"",  // lead byte takes the quote as its trail byte
        "\xff \\",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE("text '" + text + "'");
        // Compares the whole vector, so a text that falls apart into two arguments or disappears
        // fails as well as a changed one.
        EXPECT_EQ(SplitArguments(QuoteArgument(text, kCp936), kCp936), std::vector<std::string>{text});
    }
    // Four at a time, as a converter receives them.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // The remainder wraps the offsets 0, 1, 5 and 11 round the 25 texts: i = 20 takes the
        // texts 20, 21, 0 and 6. Over the loop each text stands once in each of the four places,
        // so a badly closed quote would show by swallowing its neighbour.
        const std::vector<std::string> four = {texts[i], texts[(i + 1) % texts.size()], texts[(i + 5) % texts.size()],
                                               texts[(i + 11) % texts.size()]};
        SCOPED_TRACE("first text '" + four[0] + "'");
        EXPECT_EQ(SplitArguments(ConverterArguments(four[0], four[1], four[2], four[3], kCp936), kCp936), four);
    }
}

// "执行命令转换:\nquanrec.exe & lambrec.exe "
const std::string kJobNotice = "\xd6\xb4\xd0\xd0\xc3\xfc\xc1\xee\xd7\xaa\xbb\xbb:\nquanrec.exe & lambrec.exe ";
// "物理量转换完成! 是否打开转换后的物理量文本文件:\n"
const std::string kQuantityQuestion =
    "\xce\xef\xc0\xed\xc1\xbf\xd7\xaa\xbb\xbb\xcd\xea\xb3\xc9! \xca\xc7\xb7\xf1\xb4\xf2\xbf\xaa\xd7\xaa\xbb\xbb"
    "\xba\xf3\xb5\xc4\xce\xef\xc0\xed\xc1\xbf\xce\xc4\xb1\xbe\xce\xc4\xbc\xfe:\n";
// "波长转换完成! 是否打开转换后的波长文本文件:\n"
const std::string kWavelengthQuestion =
    "\xb2\xa8\xb3\xa4\xd7\xaa\xbb\xbb\xcd\xea\xb3\xc9! \xca\xc7\xb7\xf1\xb4\xf2\xbf\xaa\xd7\xaa\xbb\xbb"
    "\xba\xf3\xb5\xc4\xb2\xa8\xb3\xa4\xce\xc4\xb1\xbe\xce\xc4\xbc\xfe:\n";

// Uses EXPECT throughout, so one call reports all the fields that differ instead of ending at the
// first.
void ExpectStep(const JobStep& step, JobStepKind kind, const std::string& message, const std::string& program,
                const std::string& arguments, OutputKind output) {
    EXPECT_EQ(step.kind, kind);
    EXPECT_EQ(step.message, message);
    EXPECT_EQ(step.program, program);
    EXPECT_EQ(step.arguments, arguments);
    EXPECT_EQ(step.output, output);
}

// The file a step concerns, as the job holds it.
void ExpectConcerns(const std::vector<JobStep>& plan, const ConversionJob& job) {
    // Stands in the order of the plan's steps: the notice concerns no file, then come the quantity
    // and the wavelength question.
    const std::string concerns[] = {"", job.quantityFile, job.wavelengthFile};
    // Bounded by both sizes, so a plan of another length is never indexed past its end, nor is the
    // array.
    for (std::size_t i = 0; i < plan.size() && i < std::size(concerns); ++i) {
        SCOPED_TRACE("step " + std::to_string(i + 1));
        EXPECT_EQ(TextFileOf(job, plan[i].output), concerns[i]);
    }
}

// The runner starts each converter with its own text file's arguments; the
// notice shows the quantity converter's.
TEST(PlanConversion, NoticeThenBothQuestions) {
    // The members are source file, quantity file, wavelength file, start line and line count. The
    // last two are the texts as typed, not numbers, and reach the converter's arguments in that
    // form.
    const ConversionJob job{"D:\\data\\run1.dat", "D:\\out\\run1pv.txt", "D:\\out\\run1wl.txt", "0", "100"};
    const std::string quantityArgs = "D:\\data\\run1.dat D:\\out\\run1pv.txt 0 100";
    const std::string wavelengthArgs = "D:\\data\\run1.dat D:\\out\\run1wl.txt 0 100";
    // The two argument lines differ in the second argument alone, the text file to write; source,
    // start and count are shared.
    EXPECT_EQ(ConverterArguments(job.sourceFile, job.quantityFile, job.startLine, job.lineCount, kCp936), quantityArgs);
    EXPECT_EQ(ConverterArguments(job.sourceFile, job.wavelengthFile, job.startLine, job.lineCount, kCp936),
              wavelengthArgs);
    EXPECT_EQ(ConverterOf(OutputKind::Quantity), "quanrec.exe");
    EXPECT_EQ(ConverterOf(OutputKind::Wavelength), "lambrec.exe");

    const std::vector<JobStep> plan = PlanConversion(job, kCp936);
    // Must stop the test on a wrong size, as the steps are indexed right below.
    ASSERT_EQ(plan.size(), 3u);
    // A notice starts nothing, so its program and arguments are empty, although its message spells
    // out a converter's command line.
    ExpectStep(plan[0], JobStepKind::Notice, kJobNotice + quantityArgs, "", "", OutputKind::None);
    // The path appears twice, for two readers: at the end of the message for the user, and as the
    // argument Notepad is started with after a Yes.
    ExpectStep(plan[1], JobStepKind::AskThenRun, kQuantityQuestion + "D:\\out\\run1pv.txt", "Notepad.exe",
               "D:\\out\\run1pv.txt", OutputKind::Quantity);
    ExpectStep(plan[2], JobStepKind::AskThenRun, kWavelengthQuestion + "D:\\out\\run1wl.txt", "Notepad.exe",
               "D:\\out\\run1wl.txt", OutputKind::Wavelength);
    ExpectConcerns(plan, job);
}

TEST(PlanConversion, QuotesPathsButShowsThemPlain) {
    // Needs quotes for its blank, and holds a trail byte 0x5C that must be neither doubled nor
    // taken for a separator.
    const std::string quantityFile = "D:\\my out\\" + kJo + "pv.txt";
    const std::string wavelengthFile = "";
    // The empty wavelength file and the empty line count must still take up a place on the command
    // line.
    const ConversionJob job{"D:\\my data\\" + kJo, quantityFile, wavelengthFile, "0", ""};
    // The start line needs no quotes, while the empty count becomes a pair of them, so the
    // converter still receives four arguments.
    const std::string quantityArgs = "\"D:\\my data\\" + kJo + "\" \"" + quantityFile + "\" 0 \"\"";
    const std::string wavelengthArgs = "\"D:\\my data\\" + kJo + "\" \"\" 0 \"\"";

    EXPECT_EQ(ConverterArguments(job.sourceFile, job.wavelengthFile, job.startLine, job.lineCount, kCp936),
              wavelengthArgs);

    const std::vector<JobStep> plan = PlanConversion(job, kCp936);
    ASSERT_EQ(plan.size(), 3u);
    // The notice shows the command line itself, quotes included; it is the two questions that show
    // their path plain.
    ExpectStep(plan[0], JobStepKind::Notice, kJobNotice + quantityArgs, "", "", OutputKind::None);
    ExpectStep(plan[1], JobStepKind::AskThenRun, kQuantityQuestion + quantityFile, "Notepad.exe",
               "\"" + quantityFile + "\"", OutputKind::Quantity);
    // With an empty path the message ends right after the question's line break, yet Notepad is
    // still handed one argument, an empty one.
    ExpectStep(plan[2], JobStepKind::AskThenRun, kWavelengthQuestion, "Notepad.exe", "\"\"", OutputKind::Wavelength);
    ExpectConcerns(plan, job);
}

TEST(ReportOutcome, KeepsTheQuestionAfterSuccess) {
    const ConversionJob job{"D:\\data\\run1.dat", "D:\\out\\run1pv.txt", "D:\\out\\run1wl.txt", "0", "100"};
    const std::vector<JobStep> plan = PlanConversion(job, kCp936);
    // Steps 1 and 2 of the plan are the questions; step 0 is the notice that precedes both
    // converters and has no outcome to report.
    for (const std::size_t q : {1u, 2u}) {
        // Only started and exitStatus are given; the other members keep their defaults, which must
        // mean that nothing went wrong.
        const JobStep shown = ReportOutcome(job, plan[q], {true, 0}, kCp936);
        ExpectStep(shown, plan[q].kind, plan[q].message, plan[q].program, plan[q].arguments, plan[q].output);
    }
}

// Walks through the ways a converter can end. The wording depends on the outcome, the program name
// and file wording on the question's output kind, and the path in the last line on which file the
// user has to look at.
TEST(ReportOutcome, TellsWhatTheEndMeansAndNamesTheFileAtFault) {
    const std::string data = "D:\\" + kJo + "\\run1.dat";
    // Holds a blank, so the expected notices also show that a path is not quoted when it is told
    // to the user.
    const std::string text = "D:\\my out\\" + kJo + ".txt";
    const ConversionJob job{data, text, text, "40", "100"};
    const std::vector<JobStep> plan = PlanConversion(job, kCp936);
    // An empty notice stands for the question being kept as planned.
    struct Case {
        OutputKind output;
        ConverterOutcome outcome;
        std::string notice;
    };
    const OutputKind q = OutputKind::Quantity;
    const OutputKind w = OutputKind::Wavelength;
    // The outcome's braces hold, in order: started, exitStatus, stopped, textFileEmpty, whether
    // the incomplete file was deleted, the record count found, whether record lines are missing,
    // whether the earlier file is back, and whether an empty file left behind was removed.
    // Statuses 2, 4, 5, 7 and 8 name the data file, 3 and 6 the text file. A status without
    // wording of its own is printed as an unsigned decimal, 0xC0000005 as 3221225477. A stop
    // outranks the status, and status 0 still gives a notice when nothing, or not everything, was
    // converted.
    const std::vector<Case> cases = {
        {q, {true, 0, false, false}, ""},
        {w, {true, 0, false, false}, ""},
        // "物理量转换失败! quanrec.exe 无法打开数据原文件, 退出状态 2:\n"
        {q,
         {true, 2, false, false},
         "\xce\xef\xc0\xed\xc1\xbf\xd7\xaa\xbb\xbb\xca\xa7\xb0\xdc! quanrec.exe \xce\xde\xb7\xa8\xb4\xf2\xbf\xaa"
         "\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe, \xcd\xcb\xb3\xf6\xd7\xb4\xcc\xac 2:\n" +
             data},
        // "物理量转换失败! quanrec.exe 无法写入物理量文本文件 (文件夹不存在或只读, 正被其他程序使用, 或就是数据原文件),
        // 退出状态 3:\n"
        {q,
         {true, 3, false, false},
         "\xce\xef\xc0\xed\xc1\xbf\xd7\xaa\xbb\xbb\xca\xa7\xb0\xdc! quanrec.exe \xce\xde\xb7\xa8\xd0\xb4\xc8\xeb"
         "\xce\xef\xc0\xed\xc1\xbf\xce\xc4\xb1\xbe\xce\xc4\xbc\xfe (\xce\xc4\xbc\xfe\xbc\xd0\xb2\xbb\xb4\xe6\xd4\xda"
         "\xbb\xf2\xd6\xbb\xb6\xc1, \xd5\xfd\xb1\xbb\xc6\xe4\xcb\xfb\xb3\xcc\xd0\xf2\xca\xb9\xd3\xc3, "
         "\xbb\xf2\xbe\xcd\xca\xc7\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe), "
         "\xcd\xcb\xb3\xf6\xd7\xb4\xcc\xac 3:\n" +
             text},
        // "物理量转换失败! quanrec.exe 数据原文件不是实时数据文件, 或通道数为负, 退出状态 4:\n"
        {q,
         {true, 4, false, false},
         "\xce\xef\xc0\xed\xc1\xbf\xd7\xaa\xbb\xbb\xca\xa7\xb0\xdc! quanrec.exe \xca\xfd\xbe\xdd\xd4\xad\xce\xc4"
         "\xbc\xfe\xb2\xbb\xca\xc7\xca\xb5\xca\xb1\xca\xfd\xbe\xdd\xce\xc4\xbc\xfe, \xbb\xf2\xcd\xa8\xb5\xc0\xca\xfd"
         "\xce\xaa\xb8\xba, \xcd\xcb\xb3\xf6\xd7\xb4\xcc\xac 4:\n" +
             data},
        // "物理量转换失败! quanrec.exe 数据原文件的格式版本不是 1.2, 退出状态 5:\n"
        {q,
         {true, 5, false, false},
         "\xce\xef\xc0\xed\xc1\xbf\xd7\xaa\xbb\xbb\xca\xa7\xb0\xdc! quanrec.exe \xca\xfd\xbe\xdd\xd4\xad\xce\xc4"
         "\xbc\xfe\xb5\xc4\xb8\xf1\xca\xbd\xb0\xe6\xb1\xbe\xb2\xbb\xca\xc7 1.2, \xcd\xcb\xb3\xf6\xd7\xb4\xcc\xac 5:\n" +
             data},
        // "波长转换失败! lambrec.exe 写入波长文本文件失败 (例如磁盘已满), 退出状态 6:\n"
        {w,
         {true, 6, false, false},
         "\xb2\xa8\xb3\xa4\xd7\xaa\xbb\xbb\xca\xa7\xb0\xdc! lambrec.exe \xd0\xb4\xc8\xeb\xb2\xa8\xb3\xa4\xce\xc4\xb1"
         "\xbe\xce\xc4\xbc\xfe\xca\xa7\xb0\xdc (\xc0\xfd\xc8\xe7\xb4\xc5\xc5\xcc\xd2\xd1\xc2\xfa), "
         "\xcd\xcb\xb3\xf6\xd7\xb4\xcc\xac 6:\n" +
             text},
        // "波长转换失败! lambrec.exe 读取数据原文件失败, 退出状态 7:\n"
        {w,
         {true, 7, false, false},
         "\xb2\xa8\xb3\xa4\xd7\xaa\xbb\xbb\xca\xa7\xb0\xdc! lambrec.exe \xb6\xc1\xc8\xa1\xca\xfd\xbe\xdd\xd4\xad\xce"
         "\xc4\xbc\xfe\xca\xa7\xb0\xdc, \xcd\xcb\xb3\xf6\xd7\xb4\xcc\xac 7:\n" +
             data},
        // "波长转换失败! lambrec.exe 内存不足, 无法转换数据原文件, 退出状态 8:\n"
        {w,
         {true, 8, false, false},
         "\xb2\xa8\xb3\xa4\xd7\xaa\xbb\xbb\xca\xa7\xb0\xdc! lambrec.exe \xc4\xda\xb4\xe6\xb2\xbb\xd7\xe3, "
         "\xce\xde\xb7\xa8\xd7\xaa\xbb\xbb\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe, \xcd\xcb\xb3\xf6\xd7\xb4\xcc\xac "
         "8:\n" +
             data},
        // "波长转换失败! lambrec.exe 退出状态 3221225477, 波长文本文件未完成:\n"
        {w,
         {true, 0xC0000005ul, false, false},
         "\xb2\xa8\xb3\xa4\xd7\xaa\xbb\xbb\xca\xa7\xb0\xdc! lambrec.exe \xcd\xcb\xb3\xf6\xd7\xb4\xcc\xac 3221225477, "
         "\xb2\xa8\xb3\xa4\xce\xc4\xb1\xbe\xce\xc4\xbc\xfe\xce\xb4\xcd\xea\xb3\xc9:\n" +
             text},
        // "物理量转换失败! quanrec.exe 未能启动, 未生成物理量文本文件:\n"
        {q,
         {false, 0, false, false},
         "\xce\xef\xc0\xed\xc1\xbf\xd7\xaa\xbb\xbb\xca\xa7\xb0\xdc! quanrec.exe \xce\xb4\xc4\xdc\xc6\xf4\xb6\xaf, "
         "\xce\xb4\xc9\xfa\xb3\xc9\xce\xef\xc0\xed\xc1\xbf\xce\xc4\xb1\xbe\xce\xc4\xbc\xfe:\n" +
             text},
        // "波长转换已停止! lambrec.exe 已被用户停止, 已删除不完整的波长文本文件:\n", whatever status it was ended with.
        {w,
         {true, 1, true, false, true},
         "\xb2\xa8\xb3\xa4\xd7\xaa\xbb\xbb\xd2\xd1\xcd\xa3\xd6\xb9! lambrec.exe \xd2\xd1\xb1\xbb\xd3\xc3\xbb\xa7\xcd"
         "\xa3\xd6\xb9, \xd2\xd1\xc9\xbe\xb3\xfd\xb2\xbb\xcd\xea\xd5\xfb\xb5\xc4\xb2\xa8\xb3\xa4\xce\xc4\xb1\xbe"
         "\xce\xc4\xbc\xfe:\n" +
             text},
        // "... 已被用户停止, 未能删除不完整的物理量文本文件:\n" when the file could not be removed.
        {q,
         {true, 1, true, false, false},
         "\xce\xef\xc0\xed\xc1\xbf\xd7\xaa\xbb\xbb\xd2\xd1\xcd\xa3\xd6\xb9! quanrec.exe \xd2\xd1\xb1\xbb\xd3\xc3"
         "\xbb\xa7\xcd\xa3\xd6\xb9, \xce\xb4\xc4\xdc\xc9\xbe\xb3\xfd\xb2\xbb\xcd\xea\xd5\xfb\xb5\xc4\xce\xef\xc0"
         "\xed\xc1\xbf\xce\xc4\xb1\xbe\xce\xc4\xbc\xfe:\n" +
             text},
        // "波长未转换任何数据! lambrec.exe 转换起始行为 40, 而数据原文件只有 40 条记录:\n" + data file: the
        // text file holds its header block alone.
        {w,
         {true, 0, false, false, false, 40},
         "\xb2\xa8\xb3\xa4\xce\xb4\xd7\xaa\xbb\xbb\xc8\xce\xba\xce\xca\xfd\xbe\xdd! lambrec.exe \xd7\xaa\xbb"
         "\xbb\xc6\xf0\xca\xbc\xd0\xd0\xce\xaa 40, \xb6\xf8\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe\xd6\xbb\xd3"
         "\xd0 40 \xcc\xf5\xbc\xc7\xc2\xbc:\n" +
             data},
        // "物理量未转换任何数据! quanrec.exe 写出的物理量文本文件为空, 数据原文件短于文件头:\n"
        {q,
         {true, 0, false, true},
         "\xce\xef\xc0\xed\xc1\xbf\xce\xb4\xd7\xaa\xbb\xbb\xc8\xce\xba\xce\xca\xfd\xbe\xdd! quanrec.exe \xd0\xb4\xb3"
         "\xf6\xb5\xc4\xce\xef\xc0\xed\xc1\xbf\xce\xc4\xb1\xbe\xce\xc4\xbc\xfe\xce\xaa\xbf\xd5, \xca\xfd\xbe\xdd\xd4"
         "\xad\xce\xc4\xbc\xfe\xb6\xcc\xd3\xda\xce\xc4\xbc\xfe\xcd\xb7:\n" +
             data},
        // "波长转换失败! lambrec.exe 退出状态 0, 波长文本文件未完成:\n": status 0 with record lines missing.
        {w,
         {true, 0, false, false, false, std::nullopt, true},
         "\xb2\xa8\xb3\xa4\xd7\xaa\xbb\xbb\xca\xa7\xb0\xdc! lambrec.exe \xcd\xcb\xb3\xf6\xd7\xb4\xcc\xac 0, "
         "\xb2\xa8\xb3\xa4\xce\xc4\xb1\xbe\xce\xc4\xbc\xfe\xce\xb4\xcd\xea\xb3\xc9:\n" +
             text},
        // "..., 退出状态 4, 原有的物理量文本文件已保留:\n": the earlier file is back.
        {q,
         {true, 4, false, false, false, std::nullopt, false, true},
         "\xce\xef\xc0\xed\xc1\xbf\xd7\xaa\xbb\xbb\xca\xa7\xb0\xdc! quanrec.exe \xca\xfd\xbe\xdd\xd4\xad\xce\xc4"
         "\xbc\xfe\xb2\xbb\xca\xc7\xca\xb5\xca\xb1\xca\xfd\xbe\xdd\xce\xc4\xbc\xfe, \xbb\xf2\xcd\xa8\xb5\xc0\xca\xfd"
         "\xce\xaa\xb8\xba, \xcd\xcb\xb3\xf6\xd7\xb4\xcc\xac 4, \xd4\xad\xd3\xd0\xb5\xc4\xce\xef\xc0\xed\xc1\xbf"
         "\xce\xc4\xb1\xbe\xce\xc4\xbc\xfe\xd2\xd1\xb1\xa3\xc1\xf4:\n" +
             data},
        // "..., 已删除不完整的波长文本文件, 原有的波长文本文件已保留:\n" after a stop.
        {w,
         {true, 1, true, false, true, std::nullopt, false, true},
         "\xb2\xa8\xb3\xa4\xd7\xaa\xbb\xbb\xd2\xd1\xcd\xa3\xd6\xb9! lambrec.exe \xd2\xd1\xb1\xbb\xd3\xc3\xbb\xa7\xcd"
         "\xa3\xd6\xb9, \xd2\xd1\xc9\xbe\xb3\xfd\xb2\xbb\xcd\xea\xd5\xfb\xb5\xc4\xb2\xa8\xb3\xa4\xce\xc4\xb1\xbe"
         "\xce\xc4\xbc\xfe, \xd4\xad\xd3\xd0\xb5\xc4\xb2\xa8\xb3\xa4\xce\xc4\xb1\xbe\xce\xc4\xbc\xfe\xd2\xd1"
         "\xb1\xa3\xc1\xf4:\n" +
             text},
        // "..., 退出状态 3, 未留下物理量文本文件:\n": the empty file it left is removed.
        {q,
         {true, 3, false, false, false, std::nullopt, false, false, true},
         "\xce\xef\xc0\xed\xc1\xbf\xd7\xaa\xbb\xbb\xca\xa7\xb0\xdc! quanrec.exe \xce\xde\xb7\xa8\xd0\xb4\xc8\xeb"
         "\xce\xef\xc0\xed\xc1\xbf\xce\xc4\xb1\xbe\xce\xc4\xbc\xfe (\xce\xc4\xbc\xfe\xbc\xd0\xb2\xbb\xb4\xe6\xd4\xda"
         "\xbb\xf2\xd6\xbb\xb6\xc1, \xd5\xfd\xb1\xbb\xc6\xe4\xcb\xfb\xb3\xcc\xd0\xf2\xca\xb9\xd3\xc3, "
         "\xbb\xf2\xbe\xcd\xca\xc7\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe), "
         "\xcd\xcb\xb3\xf6\xd7\xb4\xcc\xac 3, \xce\xb4\xc1\xf4\xcf\xc2\xce\xef\xc0\xed\xc1\xbf\xce\xc4\xb1\xbe"
         "\xce\xc4\xbc\xfe:\n" +
             text},
    };
    for (const Case& c : cases) {
        const ConverterOutcome& o = c.outcome;
        SCOPED_TRACE("status " + std::to_string(o.exitStatus) + (o.started ? "" : ", not started") +
                     (o.stopped ? ", stopped" : "") + (o.textFileEmpty ? ", empty" : ""));
        // The question must match the output kind, because ReportOutcome gets the kind from the
        // step and not from the outcome.
        const JobStep& question = plan[c.output == w ? 2 : 1];
        const JobStep shown = ReportOutcome(job, question, o, kCp936);
        if (c.notice.empty()) {
            EXPECT_EQ(shown.kind, JobStepKind::AskThenRun);
            EXPECT_EQ(shown.message, question.message);
            // The checks below are for notices; a kept question still has its program and would
            // fail them.
            continue;
        }
        EXPECT_EQ(shown.kind, JobStepKind::Notice);
        EXPECT_EQ(shown.message, c.notice);
        // An empty program leaves nothing to open, so no Notepad is offered for a file that is
        // missing, unfinished or without data.
        EXPECT_EQ(shown.program, "");
    }
}

}  // namespace
}  // namespace tessaro
