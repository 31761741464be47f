/*
 * Checks the gate that stands between a filled-in job and the start of its converters.
 * NextGateStep takes the job and the facts gathered so far and answers with one step: a refusal, a
 * question, a look at a file, the creation of text files, or the start with its plan. The order of
 * its checks matters, so many cases hold two troubles at once and expect the one that comes first.
 * Tell flattens a step into two strings for comparison, and the notices themselves are compared as
 * code page 936 bytes.
 */
#include "startgate.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gatechecks.hpp"
#include "wellsource.hpp"

namespace tessaro {
namespace {

// "转换未开始! "
const std::string kNotStarted = "\xd7\xaa\xbb\xbb\xce\xb4\xbf\xaa\xca\xbc! ";
// The field labels are code page 936 bytes like kNotStarted, so they can be searched for in a
// notice or joined into an expected one.
const std::string kQuantityLabel = "\xd7\xaa\xbb\xbb\xce\xc4\xbc\xfe\xa3\xa8\xce\xef\xc0\xed\xc1\xbf\xa3\xa9";
const std::string kWavelengthLabel = "\xd7\xaa\xbb\xbb\xce\xc4\xbc\xfe\xa3\xa8\xb2\xa8\xb3\xa4\xa3\xa9";
const std::string kSourceLabel = "\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe";  // "数据原文件"

// The wording between the parts is left free here: a notice must begin with the common opening,
// hold the label of its field, and end with a colon, an LF and the file. Only the notices for
// empty fields are compared in full.
TEST(StartRefusals, BeginAlikeAndNameTheFieldThenTheFile) {
    // One path serves for source and outputs alike, since a refusal only repeats the name it is
    // given.
    const std::string file = "D:\\o\\run1wl.txt";
    const std::vector<std::string> withFile = {
        SourceRefusal(SourceProblem::Missing, file),
        SourceRefusal(SourceProblem::Unreadable, file),
        SourceRefusal(SourceProblem::Folder, file),
        SourceRefusal(SourceProblem::NotOnDisk, file),
    };
    for (const std::string& notice : withFile) {
        EXPECT_TRUE(notice.starts_with(kNotStarted)) << notice;
        EXPECT_NE(notice.find(kSourceLabel), std::string::npos) << notice;
        EXPECT_TRUE(notice.ends_with(":\n" + file)) << notice;
    }
    // Three problems for two outputs make six notices, each of which has to carry the label of its
    // own field.
    for (OutputProblem problem : {OutputProblem::Folder, OutputProblem::ReadOnly, OutputProblem::InUse}) {
        for (OutputKind output : {OutputKind::Quantity, OutputKind::Wavelength}) {
            const std::string notice = OutputRefusal(output, problem, file);
            const std::string& label = output == OutputKind::Quantity ? kQuantityLabel : kWavelengthLabel;
            EXPECT_TRUE(notice.starts_with(kNotStarted)) << notice;
            EXPECT_NE(notice.find(label), std::string::npos) << notice;
            EXPECT_TRUE(notice.ends_with(":\n" + file)) << notice;
        }
    }
    // Each problem its own words.
    EXPECT_NE(OutputRefusal(OutputKind::Quantity, OutputProblem::ReadOnly, file),
              OutputRefusal(OutputKind::Quantity, OutputProblem::InUse, file));
    // "转换未开始! 未选择数据原文件", "转换未开始! 未填写转换文件（波长）"
    EXPECT_EQ(SourceRefusal(SourceProblem::Empty, ""), kNotStarted + "\xce\xb4\xd1\xa1\xd4\xf1" + kSourceLabel);
    // An empty field has no file to name, so this notice ends with the label, without the colon
    // and the file line.
    EXPECT_EQ(OutputRefusal(OutputKind::Wavelength, OutputProblem::Empty, ""),
              kNotStarted + "\xce\xb4\xcc\xee\xd0\xb4" + kWavelengthLabel);
    // No problem gives an empty text, so an empty refusal means that nothing stands in the way.
    EXPECT_EQ(SourceRefusal(SourceProblem::None, file), "");
    EXPECT_EQ(OutputRefusal(OutputKind::Quantity, OutputProblem::None, file), "");
}

// The folders are parted by an LF with none after the last, so one folder and two folders follow
// the same opening line.
TEST(CreateFoldersQuestion, NamesEachFolderOnItsOwnLine) {
    // "文件夹不存在! 是否创建以下文件夹:\n"
    const std::string question =
        "\xce\xc4\xbc\xfe\xbc\xd0\xb2\xbb\xb4\xe6\xd4\xda! \xca\xc7\xb7\xf1\xb4\xb4\xbd\xa8\xd2\xd4\xcf\xc2"
        "\xce\xc4\xbc\xfe\xbc\xd0:\n";
    EXPECT_EQ(CreateFoldersQuestion({"D:\\new"}), question + "D:\\new");
    EXPECT_EQ(CreateFoldersQuestion({"D:\\a", "D:\\b\\c"}), question + "D:\\a\nD:\\b\\c");
}

// "转换未开始! 转换文件（物理量）与转换文件（波长）是同一个文件:\n"
const std::string kQuantityIsWavelength =
    "\xd7\xaa\xbb\xbb\xce\xb4\xbf\xaa\xca\xbc! \xd7\xaa\xbb\xbb\xce\xc4\xbc\xfe\xa3\xa8\xce\xef\xc0\xed\xc1\xbf"
    "\xa3\xa9\xd3\xeb\xd7\xaa\xbb\xbb\xce\xc4\xbc\xfe\xa3\xa8\xb2\xa8\xb3\xa4\xa3\xa9\xca\xc7\xcd\xac\xd2\xbb\xb8"
    "\xf6\xce\xc4\xbc\xfe:\n";
// "转换未开始! 转换文件（物理量）与数据原文件是同一个文件:\n"
const std::string kQuantityIsSource =
    "\xd7\xaa\xbb\xbb\xce\xb4\xbf\xaa\xca\xbc! \xd7\xaa\xbb\xbb\xce\xc4\xbc\xfe\xa3\xa8\xce\xef\xc0\xed\xc1\xbf"
    "\xa3\xa9\xd3\xeb\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe\xca\xc7\xcd\xac\xd2\xbb\xb8\xf6\xce\xc4\xbc\xfe:\n";
// "转换未开始! 转换文件（波长）与数据原文件是同一个文件:\n"
const std::string kWavelengthIsSource =
    "\xd7\xaa\xbb\xbb\xce\xb4\xbf\xaa\xca\xbc! \xd7\xaa\xbb\xbb\xce\xc4\xbc\xfe\xa3\xa8\xb2\xa8\xb3\xa4\xa3\xa9"
    "\xd3\xeb\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe\xca\xc7\xcd\xac\xd2\xbb\xb8\xf6\xce\xc4\xbc\xfe:\n";
// "转换未开始! 转换文件（物理量）、转换文件（波长）与数据原文件是同一个文件:\n"
const std::string kAllThree =
    "\xd7\xaa\xbb\xbb\xce\xb4\xbf\xaa\xca\xbc! \xd7\xaa\xbb\xbb\xce\xc4\xbc\xfe\xa3\xa8\xce\xef\xc0\xed\xc1\xbf"
    "\xa3\xa9\xa1\xa2\xd7\xaa\xbb\xbb\xce\xc4\xbc\xfe\xa3\xa8\xb2\xa8\xb3\xa4\xa3\xa9\xd3\xeb\xca\xfd\xbe\xdd\xd4"
    "\xad\xce\xc4\xbc\xfe\xca\xc7\xcd\xac\xd2\xbb\xb8\xf6\xce\xc4\xbc\xfe:\n";

// Clashes are found from the names alone, without looking at the disk: relative names are
// completed with the current folder, and slashes and letter case do not part two names. With D:\d
// as the folder, "..\d\RUN1.dat" becomes D:\d\RUN1.dat and so meets the source "run1.dat". Two
// empty names do not count as one file.
TEST(FindFieldClashes, NamesTheFieldsThatNameOneFile) {
    struct Case {
        std::string source, quantity, wavelength;
        // The three flags stand for quantity with wavelength, quantity with source, and wavelength
        // with source, in this order.
        FieldClashes clashes;
        // The file is told as the field spells it: the quantity field's spelling when that field
        // takes part, otherwise the wavelength field's.
        std::string notice;
    };
    const std::vector<Case> cases = {
        {"D:\\d\\run1.dat", "D:\\o\\run1pv.txt", "D:\\o\\run1wl.txt", {false, false, false}, ""},
        {"D:\\d\\run1.dat", "", "", {false, false, false}, ""},
        {"D:\\d\\run1.dat", "D:\\o\\x.txt", "d:/O/X.TXT", {true, false, false}, kQuantityIsWavelength + "D:\\o\\x.txt"},
        {"run1.dat", "..\\d\\RUN1.dat", "D:\\o\\wl.txt", {false, true, false}, kQuantityIsSource + "..\\d\\RUN1.dat"},
        {"D:\\d\\run1.dat", "D:\\o\\pv.txt", "run1.dat", {false, false, true}, kWavelengthIsSource + "run1.dat"},
        {"run1.dat", "D:\\d\\run1.dat", "D:/d/run1.dat", {true, true, true}, kAllThree + "D:\\d\\run1.dat"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("quantity '" + c.quantity + "', wavelength '" + c.wavelength + "'");
        const ConversionJob job{c.source, c.quantity, c.wavelength, "0", "0"};
        // D:\d is the current folder here, which makes the bare name run1.dat the same file as
        // D:\d\run1.dat.
        const FieldClashes clashes = FindFieldClashes(job, "D:\\d", IsCp936LeadByte);
        EXPECT_EQ(clashes.quantityIsWavelength, c.clashes.quantityIsWavelength);
        EXPECT_EQ(clashes.quantityIsSource, c.clashes.quantityIsSource);
        EXPECT_EQ(clashes.wavelengthIsSource, c.clashes.wavelengthIsSource);
        // Any() and the notice must agree, or a clash could be found without words to tell it.
        EXPECT_EQ(clashes.Any(), !c.notice.empty());
        EXPECT_EQ(ClashNotice(clashes, job), c.notice);
    }
}

// The files keep the order in which they are passed, one on a line, with no LF after the last.
TEST(ReplaceQuestion, NamesEachExistingFile) {
    // "文本文件已存在! 是否替换以下文本文件:\n"
    const std::string question =
        "\xce\xc4\xb1\xbe\xce\xc4\xbc\xfe\xd2\xd1\xb4\xe6\xd4\xda! \xca\xc7\xb7\xf1\xcc\xe6\xbb\xbb\xd2\xd4\xcf\xc2"
        "\xce\xc4\xb1\xbe\xce\xc4\xbc\xfe:\n";
    EXPECT_EQ(ReplaceQuestion({"D:\\o\\run1wl.txt"}), question + "D:\\o\\run1wl.txt");
    EXPECT_EQ(ReplaceQuestion({"D:\\o\\run1pv.txt", "D:\\o\\run1wl.txt"}),
              question + "D:\\o\\run1pv.txt\nD:\\o\\run1wl.txt");
}

// One answer of the rule, told as kind and text.
struct Told {
    std::string kind;
    std::string text;  // the notice or the question; the output of a look

    // EXPECT_EQ needs this comparison; both the kind and the text have to match.
    bool operator==(const Told&) const = default;
};

// Lets a failed expectation print the step as readable kind and text instead of raw bytes of the
// object.
std::ostream& operator<<(std::ostream& out, const Told& told) { return out << told.kind << ": " << told.text; }

std::string OutputName(OutputKind output) { return output == OutputKind::Wavelength ? "wavelength" : "quantity"; }

// get_if gives null for each alternative that the step does not hold, so just one branch answers.
// The plan of a start is dropped here and has a test of its own further down.
Told Tell(const GateStep& step) {
    if (const auto* refusal = std::get_if<GateRefusal>(&step)) return {"refuse", refusal->notice};
    if (const auto* create = std::get_if<GateCreateFolders>(&step)) {
        // The text files the step carries follow the question in brackets, so a case also checks
        // which files come with it, not just which folders are named.
        std::string text = create->question;
        for (const std::string& file : create->textFiles) text += " [" + file + "]";
        return {"create folders", text};
    }
    if (const auto* replace = std::get_if<GateReplaceFiles>(&step)) return {"replace", replace->question};
    if (const auto* probe = std::get_if<GateProbeWrite>(&step))
        return {"probe", OutputName(probe->output) + " " + probe->textFile};
    // The outputs are joined by single spaces in the order of the step, so "quantity wavelength"
    // also fixes which one is created first.
    if (const auto* create = std::get_if<GateCreateOutputs>(&step)) {
        std::string text;
        for (OutputKind output : create->outputs) text += (text.empty() ? "" : " ") + OutputName(output);
        return {"create outputs", text};
    }
    // What none of the branches above took is told as a start. A new kind of step needs a branch
    // of its own, or the cases would mistake it for a start.
    return {"start", ""};
}

// The base job of the cases: three different files, with "0" and "0" as the range that takes in
// the whole recording.
const ConversionJob kJob{"D:\\d\\run1.dat", "D:\\o\\run1pv.txt", "D:\\o\\run1wl.txt", "0", "0"};

// A recording of four channels and 100 records, both text files new (the
// gate has created them) and writable in a folder that exists.
JobFacts WellFacts() {
    JobFacts facts;
    facts.currentFolder = "D:\\d";
    facts.source = testing::WellSource();
    for (OutputFacts& output : facts.outputs) {
        output.write = WriteAnswer::Writable;
        output.found = PathFound::File;
        // Without this mark a file that is found counts as an earlier one and brings up the
        // replace question, so the base facts would not lead to a start.
        output.createdByGate = true;
    }
    // The numbers tell which names reach one file on disk. They have to differ from each other and
    // from the data file's; a case below gives a text file the number 0 to make it the data file.
    facts.outputs[0].fileNumber = 7;
    facts.outputs[1].fileNumber = 8;
    return facts;
}

// Each case starts from a job and facts that lead to a start and changes just what its name tells.
// Where the name says "before", a second, later trouble is set too, so that the case fails if the
// two checks change places.
TEST(NextGateStep, FirstRefusalOrQuestionInTheOrderOfTheChecks) {
    using Change = std::function<void(ConversionJob&, JobFacts&)>;
    // Makes the output an earlier file: it is on the disk, and the gate did not create it. The
    // number decides whether it is also one of the other files.
    const auto exists = [](JobFacts& facts, OutputKind output, int number) {
        facts.Output(output).found = PathFound::File;
        facts.Output(output).fileNumber = number;
        facts.Output(output).createdByGate = false;
    };
    // Resets all facts of the output first, so that nothing is found under its name, and then
    // marks the place as writable. Without the write answer the gate would ask for a look instead.
    const auto isNew = [](JobFacts& facts, OutputKind output) {
        facts.Output(output) = OutputFacts{};
        facts.Output(output).write = WriteAnswer::Writable;
    };
    const auto missingFolder = [](JobFacts& facts, OutputKind output, const std::string& folder) {
        facts.Output(output).missingFolder = folder;
        facts.Output(output).write.reset();  // not looked at before the folder is there
    };
    constexpr OutputKind Q = OutputKind::Quantity;
    constexpr OutputKind W = OutputKind::Wavelength;
    const std::string q = kJob.quantityFile, w = kJob.wavelengthFile, source = kJob.sourceFile;
    struct Case {
        const char* what;
        Change change;
        Told told;
    };
    // Expected notices are mostly built with the functions that make them, so these cases check
    // which refusal comes and with which field and file. The wording of several of them is checked
    // in the tests above.
    const std::vector<Case> cases = {
        {"all well", [](ConversionJob&, JobFacts&) {}, {"start", ""}},
        {"a converter missing, before all else",
         [](ConversionJob& job, JobFacts& facts) {
             // The source name is cleared as well, which would be refused by itself, to show that
             // the missing converter is told first.
             facts.missingConverter = "lambrec.exe";
             facts.programFolder = "C:\\app";
             job.sourceFile.clear();
         },
         {"refuse", ConverterMissingRefusal("lambrec.exe", "C:\\app")}},
        {"a literal name no program reaches, before the clash it hides",
         [](ConversionJob& job, JobFacts&) { job.wavelengthFile = "\\\\?\\D:\\o\\run1pv.txt."; },
         {"refuse", UnreachableNameRefusal(JobField::Wavelength, "\\\\?\\D:\\o\\run1pv.txt.")}},
        {"a literal data file name",
         [](ConversionJob& job, JobFacts&) { job.sourceFile = "\\\\?\\D:\\d\\x\\..\\run1.dat"; },
         {"refuse", UnreachableNameRefusal(JobField::Source, "\\\\?\\D:\\d\\x\\..\\run1.dat")}},
        {"two new text files that are one file once created",
         [&](ConversionJob&, JobFacts& facts) { facts.Output(W).fileNumber = 7; },
         {"refuse", ClashNotice({true, false, false}, kJob)}},
        {"the data file reaching two files by case",
         [](ConversionJob&, JobFacts& facts) {
             // Two files on the disk differ only in letter case and the name reaches both, so the
             // notice has to list them both.
             facts.source.reachedByCase = {"D:\\d\\RUN1.DAT", "D:\\d\\run1.dat"};
         },
         {"refuse", SeveralByCaseRefusal(JobField::Source, {"D:\\d\\RUN1.DAT", "D:\\d\\run1.dat"})}},
        {"no recording",
         [](ConversionJob&, JobFacts& facts) { facts.source.header = RecordingHeader(std::string(3000, 'x')); },
         {"refuse", RecordingRefusal(RecordingProblem(RecordingHeader(std::string(3000, 'x')), 0, "0"), source)}},
        {"a start line at the last record, before a device",
         [](ConversionJob& job, JobFacts&) {
             // Skipping 100 lines of a recording with 100 records leaves 100 - 100 = 0 to convert,
             // so 100 is already refused. The quantity name below is a device, which would be
             // refused later.
             job.startLine = "100";
             job.quantityFile = "D:\\o\\nul.txt";
         },
         {"refuse",
          "\xd7\xaa\xbb\xbb\xce\xb4\xbf\xaa\xca\xbc! \xd7\xaa\xbb\xbb\xc6\xf0\xca\xbc\xd0\xd0\xce\xaa 100, "
          "\xb6\xf8\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe\xd6\xbb\xd3\xd0 100 \xcc\xf5\xbc\xc7\xc2\xbc:\n" +
              source}},
        {"a device named as a text file",
         [](ConversionJob& job, JobFacts&) { job.quantityFile = "D:\\o\\nul.txt"; },
         {"refuse", OutputNotOnDiskRefusal(Q, "D:\\o\\nul.txt")}},
        {"a pipe or a Unix device as a text file",
         [&](ConversionJob&, JobFacts& facts) { facts.Output(W).notOnDisk = true; },
         {"refuse", OutputNotOnDiskRefusal(W, w)}},
        {"a text file reaching two files by case, before a missing folder",
         [&](ConversionJob&, JobFacts& facts) {
             // The other output lacks its folder, which would bring up a question; the doubtful
             // name has to be refused before that.
             facts.Output(Q).reachedByCase = {"D:\\o\\RUN1PV.TXT", "D:\\o\\run1pv.txt"};
             facts.Output(W).missingFolder = "D:\\o";
         },
         {"refuse", SeveralByCaseRefusal(JobField::Quantity, {"D:\\o\\RUN1PV.TXT", "D:\\o\\run1pv.txt"})}},
        {"new text files, after the replace question",
         [&](ConversionJob&, JobFacts& facts) {
             // Both outputs are writable but not there yet, so the gate asks for their creation
             // before it gives the start.
             isNew(facts, Q);
             isNew(facts, W);
         },
         {"create outputs", "quantity wavelength"}},
        {"a new text file beside an earlier one",
         [&](ConversionJob&, JobFacts& facts) {
             isNew(facts, Q);
             exists(facts, W, 2);
             // The earlier wavelength file would bring up the replace question first. With that
             // agreed, only the file that is not there yet is left to create.
             facts.replaceAgreed = true;
         },
         {"create outputs", "quantity"}},
        {"two fields spell one file",
         [](ConversionJob& job, JobFacts&) { job.wavelengthFile = "d:/O/RUN1PV.TXT"; },
         {"refuse", ClashNotice({true, false, false}, kJob)}},
        {"one existing file under two names, before a missing data file",
         [&](ConversionJob&, JobFacts& facts) {
             // Number 0 makes the quantity file the data file under another name. The names in
             // kJob differ, so only the file numbers can show this.
             exists(facts, Q, 0);
             facts.source.open = OpenAnswer::NotFound;
         },
         {"refuse", ClashNotice({false, true, false}, kJob)}},
        {"text files that are one existing file",
         [&](ConversionJob&, JobFacts& facts) {
             // Both names reach the file numbered 1. The clash has to be told before the replace
             // question, which these two earlier files would otherwise bring up.
             exists(facts, Q, 1);
             exists(facts, W, 1);
         },
         {"refuse", ClashNotice({true, false, false}, kJob)}},
        {"no data file named",
         [](ConversionJob& job, JobFacts&) { job.sourceFile.clear(); },
         {"refuse", SourceRefusal(SourceProblem::Empty, "")}},
        {"a device, whatever a look would say",
         [](ConversionJob& job, JobFacts&) { job.sourceFile = "D:\\d\\con.dat"; },
         {"refuse", SourceRefusal(SourceProblem::NotOnDisk, "D:\\d\\con.dat")}},
        {"a folder",
         [](ConversionJob&, JobFacts& facts) { facts.source.found = PathFound::Folder; },
         {"refuse", SourceRefusal(SourceProblem::Folder, source)}},
        {"a pipe",
         [](ConversionJob&, JobFacts& facts) { facts.source.open = OpenAnswer::NotOnDisk; },
         {"refuse", SourceRefusal(SourceProblem::NotOnDisk, source)}},
        {"missing",
         [](ConversionJob&, JobFacts& facts) { facts.source.open = OpenAnswer::NotFound; },
         {"refuse", SourceRefusal(SourceProblem::Missing, source)}},
        {"unreadable, before a text file that is a folder",
         [](ConversionJob&, JobFacts& facts) {
             // Refused means that the data file is there but cannot be opened. The quantity file
             // is made a folder too, which must wait its turn.
             facts.source.open = OpenAnswer::Refused;
             facts.Output(OutputKind::Quantity).found = PathFound::Folder;
         },
         {"refuse", SourceRefusal(SourceProblem::Unreadable, source)}},
        {"no quantity file named",
         [](ConversionJob& job, JobFacts&) { job.quantityFile.clear(); },
         {"refuse", OutputRefusal(Q, OutputProblem::Empty, "")}},
        {"the wavelength file is a folder, before a missing folder",
         [&](ConversionJob&, JobFacts& facts) {
             // A folder in the second field is refused before the first field's missing folder is
             // asked about, so the user is not asked to create a folder for a job that cannot
             // start.
             facts.Output(W).found = PathFound::Folder;
             missingFolder(facts, Q, "D:\\o");
         },
         {"refuse", OutputRefusal(W, OutputProblem::Folder, w)}},
        {"one missing folder for both, asked once",
         [&](ConversionJob&, JobFacts& facts) {
             // The two spellings differ only in case and mean one folder. The question names it
             // once, in the first spelling, and the step carries only the quantity file.
             missingFolder(facts, Q, "D:\\o");
             missingFolder(facts, W, "d:\\O");
         },
         {"create folders", CreateFoldersQuestion({"D:\\o"}) + " [" + q + "]"}},
        {"two missing folders, before a read-only file",
         [&](ConversionJob&, JobFacts& facts) {
             // Two different folders go into one question, and the step carries a text file for
             // each. The read-only mark set below is not told until the folders are settled.
             missingFolder(facts, Q, "D:\\o");
             missingFolder(facts, W, "D:\\o2");
             facts.Output(Q).readOnly = true;
         },
         {"create folders", CreateFoldersQuestion({"D:\\o", "D:\\o2"}) + " [" + q + "] [" + w + "]"}},
        {"read-only, before its look",
         [&](ConversionJob&, JobFacts& facts) {
             // A read-only file is refused without a look: with the write answer unset, a later
             // check would ask for a probe instead.
             facts.Output(Q).readOnly = true;
             facts.Output(Q).write.reset();
         },
         {"refuse", OutputRefusal(Q, OutputProblem::ReadOnly, q)}},
        {"the quantity file not looked at",
         [&](ConversionJob&, JobFacts& facts) { facts.Output(Q).write.reset(); },
         {"probe", "quantity " + q}},
        {"denied, before the next file's look",
         [&](ConversionJob&, JobFacts& facts) {
             // A denied look is told with the same words as a read-only file. The wavelength
             // file's missing answer shows that looks are asked for one at a time, and that a
             // refusal comes before the next look.
             facts.Output(Q).write = WriteAnswer::Denied;
             facts.Output(W).write.reset();
         },
         {"refuse", OutputRefusal(Q, OutputProblem::ReadOnly, q)}},
        {"the wavelength file not looked at",
         [&](ConversionJob&, JobFacts& facts) { facts.Output(W).write.reset(); },
         {"probe", "wavelength " + w}},
        {"in use, before the replace question",
         [&](ConversionJob&, JobFacts& facts) {
             // The quantity file is an earlier one, so this also shows that nobody is asked about
             // replacing files while one of them is still in use.
             facts.Output(W).write = WriteAnswer::InUse;
             exists(facts, Q, 1);
         },
         {"refuse", OutputRefusal(W, OutputProblem::InUse, w)}},
        {"one earlier text file",
         [&](ConversionJob&, JobFacts& facts) { exists(facts, W, 1); },
         {"replace", ReplaceQuestion({w})}},
        {"both earlier text files",
         [&](ConversionJob&, JobFacts& facts) {
             // The files have different numbers, so they do not clash, and one question names
             // both, quantity first.
             exists(facts, Q, 1);
             exists(facts, W, 2);
         },
         {"replace", ReplaceQuestion({q, w})}},
        {"both to be replaced, as agreed",
         [&](ConversionJob&, JobFacts& facts) {
             // The same two files as in the case before; the agreement alone turns the question
             // into a start.
             exists(facts, Q, 1);
             exists(facts, W, 2);
             facts.replaceAgreed = true;
         },
         {"start", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case works on fresh copies, so its changes do not carry over into the next one.
        ConversionJob job = kJob;
        JobFacts facts = WellFacts();
        c.change(job, facts);
        EXPECT_EQ(Tell(NextGateStep(job, facts, IsCp936LeadByte)), c.told);
    }
}

// The quick look names what keeps it from the data file as the checks do,
// after "无法预览! ": a pipe or device, a file shorter than its header; a
// recording with no whole record and any start line opens.
TEST(QuickLookRefusal, NamesWhatTheFileIs) {
    const std::string noLook = "\xce\xde\xb7\xa8\xd4\xa4\xc0\xc0! ";  // 无法预览!
    const std::string notStarted = "\xd7\xaa\xbb\xbb\xce\xb4\xbf\xaa\xca\xbc! ";
    // Puts the quick look's opening in place of the start's and keeps the rest of the refusal. It
    // cuts by length, so it holds only for a refusal that begins with notStarted.
    const auto asLook = [&](const std::string& refusal) { return noLook + refusal.substr(notStarted.size()); };
    const std::string source = kJob.sourceFile;
    JobFacts headerOnly = WellFacts();
    // A record of four channels takes 8 + 8 x 4 = 40 bytes, so 39 bytes after the header are one
    // short of a record.
    headerOnly.source.size = kRecordingHeaderSize + 39;
    struct Case {
        const char* what;
        std::string sourceFile;
        // Facts left at their defaults are told as a missing file. The device case uses them too
        // and still expects the words for a device, so the name has to be judged before the facts.
        SourceFacts facts;
        std::string told;
    };
    // Hands each case a changed copy of the good source facts, so a single fact is off at a time.
    const auto changed = [](auto change) {
        SourceFacts facts = WellFacts().source;
        change(facts);
        return facts;
    };
    const std::vector<Case> cases = {
        {"a recording", source, WellFacts().source, ""},
        {"a header and no whole record", source, headerOnly.source, ""},
        {"missing", source, SourceFacts{}, asLook(SourceRefusal(SourceProblem::Missing, source))},
        {"a Unix pipe", source, changed([](SourceFacts& f) { f.open = OpenAnswer::NotOnDisk; }),
         asLook(SourceRefusal(SourceProblem::NotOnDisk, source))},
        {"a device by name", "D:\\d\\con.dat", SourceFacts{},
         asLook(SourceRefusal(SourceProblem::NotOnDisk, "D:\\d\\con.dat"))},
        {"a folder", source, changed([](SourceFacts& f) { f.found = PathFound::Folder; }),
         asLook(SourceRefusal(SourceProblem::Folder, source))},
        {"shorter than its header", source, changed([](SourceFacts& f) {
             // Header and size are changed together, so that the facts agree on a file of two
             // bytes.
             f.header = RecordingHeader("KV");
             f.size = 2;
         }),
         // 无法预览! 数据原文件短于文件头, 不是实时数据文件:
         noLook +
             "\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe\xb6\xcc\xd3\xda\xce\xc4\xbc\xfe\xcd\xb7, "
             "\xb2\xbb\xca\xc7\xca\xb5\xca\xb1\xca\xfd\xbe\xdd\xce\xc4\xbc\xfe:\n" +
             source},
    };
    for (const Case& c : cases) EXPECT_EQ(QuickLookRefusal(c.sourceFile, c.facts, IsCp936LeadByte), c.told) << c.what;
}

// With 100 records, a start line of 30 leaves 70, and the line count of 50 limits them to 50. The
// range stays in the plan's job as the text the user typed.
TEST(NextGateStep, StartsWithThePlanOfTheOneRecording) {
    ConversionJob job = kJob;
    job.startLine = "30";
    job.lineCount = "50";
    JobFacts facts = WellFacts();
    facts.Output(OutputKind::Wavelength).createdByGate = false;  // an earlier file
    // Needed because the wavelength file is an earlier one: without the agreement the step would
    // be the replace question and hold no plan.
    facts.replaceAgreed = true;
    const GateStep step = NextGateStep(job, facts, IsCp936LeadByte);
    // Has to stop the test on failure, as std::get throws when the step holds another alternative.
    ASSERT_TRUE(std::holds_alternative<GateStart>(step));
    const JobPlan& plan = std::get<GateStart>(step).plan;
    // Checked with ASSERT because recordings[0] is read below, which needs at least one entry.
    ASSERT_EQ(plan.recordings.size(), 1u);
    EXPECT_TRUE(plan.leftOut.empty());
    EXPECT_FALSE(plan.several);
    const RecordingPlan& recording = plan.recordings[0];
    EXPECT_EQ(recording.job.sourceFile, job.sourceFile);
    EXPECT_EQ(recording.job.startLine, "30");
    EXPECT_EQ(recording.recordsToConvert, 50u);
    EXPECT_EQ(recording.channels, 4);
    EXPECT_EQ(recording.quantity.path, job.quantityFile);
    // A file that the gate created itself replaces nothing, although it is already on the disk by
    // now.
    EXPECT_FALSE(recording.quantity.replaces);
    EXPECT_TRUE(recording.quantity.createdByGate);
    EXPECT_FALSE(recording.wavelength.createdByGate);
    EXPECT_EQ(recording.wavelength.path, job.wavelengthFile);
    // The wavelength file was there before the gate, so it is the one marked as replaced.
    EXPECT_TRUE(recording.wavelength.replaces);
}

}  // namespace
}  // namespace tessaro
