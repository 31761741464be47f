// End-to-end cases of quanrec's sensor tables: the table beside a recording
// or named, what the text file holds, the refusals, the table to start from
// and the check of many recordings; run for quanrec alone.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "converter_under_test.hpp"
#include "recording.hpp"

namespace fs = std::filesystem;

namespace {

using namespace convtest;

// The fixture runs each test in the scratch folder its base class provides, so the relative paths
// in the arguments and in the expected messages refer to that folder.
class Sensors : public ConverterTest {
protected:
    Sensors() : ConverterTest("quanrec-sensors") {}
    // The native build's text of the same conversion, when a Windows build
    // is under test.
    void ExpectSameAsNative(const std::vector<std::string>& args, const std::string& text) {
        // An empty reference turns the comparison off, so tests call this helper without a
        // condition of their own.
        if (reference.empty()) return;
        Launch launch;
        launch.program = reference;
        launch.native = true;
        std::vector<std::string> native = args;
        // The native run writes to native.txt, so the text under comparison is not overwritten.
        // The .dat and .csv arguments stay as they are, since the header block quotes the table's
        // name and must match too.
        for (std::string& arg : native)
            if (arg.ends_with(".txt")) arg = "native.txt";
        // ASSERT returns from this helper only; the calling test goes on after a failure here.
        ASSERT_EQ(Run(native, launch).status, 0);
        EXPECT_TRUE(ReadFile(Path("native.txt")) == text) << "the two builds differ";
    }
};

// A strain sensor S1 and a temperature sensor T1 on one fibre, and a channel
// X that no row names; each record's pairs.
std::string Fibre(const std::vector<std::vector<sample::ChannelPair>>& records) {
    sample::HeaderFields header;
    // The count has to agree with the three pairs that callers put in each record. A record is
    // then 8 + 3 × 8 = 32 bytes long.
    header.channelCountByte = 3;
    header.channels = {{1, "S1"}, {2, "T1"}, {7, "X"}};
    // This is midnight UTC on 15 January 2015. The first test expects it as 08:00:00, eight hours
    // ahead of UTC.
    header.startTime = 1421280000;
    std::string file = sample::EncodeHeader(header);
    // Record i has time 10 × i and counter i, so record 2 starts its text line with 20 and 2. This
    // makes it visible in the expected lines which records were passed over.
    for (std::size_t i = 0; i < records.size(); ++i)
        file += sample::EncodeRecord(static_cast<std::int32_t>(10 * i), static_cast<std::int32_t>(i), records[i]);
    return file;
}

const std::string kFibreTable =
    "channel,quantity,unit,model,lambda0,k,compensate,factor,decimals\n"
    "S1,Strain,ue,linear,1550000,1.2,ID:2,0.8,1\n"
    "ID:2,Temperature,degC,linear,first,10,,,2\n"
    "Z9,Pressure,kPa,linear,1,1\n";

// The 7 is the length of the end marker with its line break, which is kept in the result. The
// block serves as the message when a header check fails.
std::string HeaderBlockOf(const std::string& text) { return text.substr(0, text.find("*End*\r\n") + 7); }

// Returns what follows the 14-character label up to the line break, or an empty string when the
// text has no such line. With the label at position 0 and the name sensors.csv, the line break is
// at 25 and 25 - 0 - 14 = 11 characters are taken.
std::string SensorsLine(const std::string& text) {
    const std::size_t at = text.find("## Sensors:   ");
    return at == std::string::npos ? "" : text.substr(at + 14, text.find("\r\n", at) - at - 14);
}

}  // namespace

TEST_F(Sensors, TableBesideTheRecordingGivesEachChannelsQuantity) {
    // T1's first value that is not 0 is 1540000, in record 1.
    WriteFile(Path("run.dat"), Fibre({{{1, 0}, {2, 0}, {3, 0}},
                                      {{4, 1550120}, {5, 1540000}, {6, 7}},
                                      {{7, 1550240}, {8, 1540210}, {9, 8}},
                                      {{10, 0}, {11, 1540105}, {12, 9}}}));
    WriteFile(Path("sensors.csv"), kFibreTable);
    // The third argument passes over record 0, in which S1 and T1 both read 0. Three of the four
    // records remain, hence the summary of 3 records of 32 bytes.
    const Result r = Run({"run.dat", "run.txt", "1"});
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.out, Summary(3, 3 * 32));
    const std::string text = ReadFile(Path("run.txt"));
    // The expected piece is one unbroken string from the time to the end marker, so an extra or
    // reordered header line fails as well. It also shows that a row for an absent channel is
    // reported without stopping the run, and that first is printed with the value it was resolved
    // to.
    EXPECT_NE(text.find("## Time   :   Thu Jan 15 08:00:00 2015\r\n"
                        "## Sensors:   sensors.csv\r\n"
                        "## CRC-32 :   72ac5b48\r\n"
                        "## Not applied: line 4, channel Z9: not in this recording\r\n"
                        "# Column01= Record Time\r\n# Column02= Counter\r\n"
                        "# Column03= ID: 1, SN: S1, Line: 2, Quantity: Strain, Unit: ue, Model: linear, lambda0: "
                        "1550000, k: 1.2, compensate: ID:2, factor: 0.8, decimals: 1\r\n"
                        "# Column04= ID: 2, SN: T1, Line: 3, Quantity: Temperature, Unit: degC, Model: linear, "
                        "lambda0: first (1540000), k: 10, decimals: 2\r\n"
                        "# Column05= ID: 7, SN: X, no sensor row: first value\r\n*End*\r\n"),
              std::string::npos)
        << HeaderBlockOf(text);
    // Strain (λ - 1550000) / 1.2 less 0.8 × temperature (λ - 1540000) / 10:
    // 100 - 0 = 100.0; 200 - 16.8 = 183.2; none where S1 reads 0.
    EXPECT_EQ(RecordLines(text),
              (std::vector<std::string>{"10\t1\t100.0\t0.00\t6", "20\t2\t183.2\t21.00\t9", "30\t3\t\t10.50\t12"}));
    ExpectSameAsNative({"run.dat", "run.txt", "1"}, text);
}

TEST_F(Sensors, WhichTableIsUsed) {
    struct Case {
        std::vector<std::string> tables;  // files written
        std::vector<std::string> args;
        std::string used;
    };
    // The cases fix the order of precedence: a table named with --sensors wins over
    // run.sensors.csv, which wins over sensors.csv in the recording's folder. In the last case a
    // table lies in the working folder, but the recording is in d, so it is not used.
    const std::vector<Case> cases = {
        {{}, {"d/run.dat", "out.txt"}, "none (no sensor table used: the first value of each pair)"},
        {{"d/sensors.csv"}, {"d/run.dat", "out.txt"}, "d/sensors.csv"},
        {{"d/sensors.csv", "d/run.sensors.csv"}, {"d/run.dat", "out.txt"}, "d/run.sensors.csv"},
        {{"d/run.sensors.csv", "sensors.csv"}, {"--sensors", "sensors.csv", "d/run.dat", "out.txt"}, "sensors.csv"},
        {{"sensors.csv"}, {"d/run.dat", "out.txt"}, "none (no sensor table used: the first value of each pair)"},
    };
    std::vector<Case> all = cases;
    // With a backslash in the recording's path, the table's name is expected to be spelled with a
    // backslash too.
    if (UnderWine()) all.push_back({{"d/sensors.csv"}, {"d\\run.dat", "out.txt"}, "d\\sensors.csv"});
    fs::create_directory(Path("d"));
    WriteFile(Path("d/run.dat"), Fibre({{{1, 1550012}, {2, 1540000}, {3, 0}}}));
    for (const Case& c : all) {
        // All three possible tables are removed first, as one left by an earlier case could take
        // precedence over the one this case expects.
        for (const char* t : {"d/sensors.csv", "d/run.sensors.csv", "sensors.csv"}) fs::remove(Path(t));
        for (const std::string& t : c.tables) WriteFile(Path(t), kFibreTable);
        const Result r = Run(c.args);
        EXPECT_EQ(r.status, 0) << c.used << ": " << r.out;
        const std::string text = ReadFile(Path("out.txt"));
        EXPECT_EQ(SensorsLine(text), c.used);
        // With a table, S1 gives (1550012 - 1550000) / 1.2 = 10.0 and T1, at its own first value,
        // 0.00; X has no row and keeps its first value 3. Without one, the first values 1, 2 and 3
        // appear. The test for none is needed beside the empty list, because the last case writes
        // a table that is not used.
        EXPECT_EQ(RecordLines(text)[0],
                  c.tables.empty() || c.used.rfind("none", 0) == 0 ? "0\t0\t1\t2\t3" : "0\t0\t10.0\t0.00\t3");
    }
}

// Every table that cannot be used ends the run with status 9 before the text
// file is created or changed.
TEST_F(Sensors, TablesThatCannotBeUsedAreRefused) {
    struct Case {
        std::string table;  // sensors.csv's bytes
        std::string message;
    };
    const std::string head = "channel,quantity,unit,model,lambda0,k\n";
    const std::vector<Case> cases = {
        {head + "S1,Strain,ue,linear,1550000,0\n", "Sensor table error in 'sensors.csv' line 2: k is 0."},
        {"# strain\nchannel,quantity,unit,model,lambda0,gain\n",
         "Sensor table error in 'sensors.csv' line 2: unknown column 'gain'."},
        {head + "S1,Strain,ue,linear,1550000,1\nID:1,Strain,ue,linear,1550000,1\n",
         "Sensor table error in 'sensors.csv' line 3: channel 'ID:1' is the channel of line 2 too."},
        {"channel,quantity,unit,model,lambda0,k,compensate,factor\nS1,Strain,ue,linear,1550000,1,T9,1\n",
         "Sensor table error in 'sensors.csv' line 2: compensate 'T9' names a channel without a row."},
        {head + "S1,Strain,ue,log,-1,1\n",
         "Sensor table error in 'sensors.csv' line 2: lambda0 '-1' is not positive, as log needs."},
        {"", "Sensor table error in 'sensors.csv': it has no header row."},
    };
    WriteFile(Path("run.dat"), Fibre({{{1, 1550012}, {2, 1540000}, {3, 0}}}));
    for (const Case& c : cases) {
        WriteFile(Path("sensors.csv"), c.table);
        fs::remove(Path("new.txt"));
        WriteFile(Path("old.txt"), "an earlier result");
        // The two names cover both starting states: new.txt must not come into being, and old.txt
        // must keep its contents.
        for (const std::string text : {"new.txt", "old.txt"}) {
            const Result r = Run({"run.dat", text});
            EXPECT_EQ(r.status, 9) << c.message;
            EXPECT_EQ(r.out, c.message + "\n");
        }
        EXPECT_FALSE(fs::exists(Path("new.txt"))) << c.message;
        EXPECT_EQ(ReadFile(Path("old.txt")), "an earlier result") << c.message;
    }
    fs::remove(Path("sensors.csv"));
    // A folder by the table's name exists but cannot be read as one. This must be refused, not
    // treated like an absent table, with which a conversion goes ahead.
    fs::create_directory(Path("sensors.csv"));
    Result r = Run({"run.dat", "new.txt"});
    EXPECT_EQ(r.status, 9);
    EXPECT_EQ(r.out, "Sensor table error in 'sensors.csv': it cannot be read.\n");
    if (!UnderWine()) {  // a FIFO is not waited for
        // fs::remove also deletes an empty folder; the name has to be free, as mkfifo fails on an
        // existing one.
        fs::remove(Path("sensors.csv"));
        // Nothing opens this FIFO for writing, so an ordinary blocking open for reading would hang
        // the run here.
        ASSERT_EQ(mkfifo(Path("sensors.csv").c_str(), 0600), 0);
        r = Run({"run.dat", "new.txt"});
        EXPECT_EQ(r.status, 9);
        EXPECT_EQ(r.out, "Sensor table error in 'sensors.csv': it cannot be read.\n");
    }
    // An absent table is an error once it is named, whereas an absent table beside the recording
    // is not. The unreadable sensors.csv is still in place, and the message is about the named
    // one.
    r = Run({"--sensors", "missing.csv", "run.dat", "new.txt"});
    EXPECT_EQ(r.status, 9);
    EXPECT_EQ(r.out, "Sensor table error in 'missing.csv': it does not exist.\n");
    EXPECT_FALSE(fs::exists(Path("new.txt")));
}

// From a pipe the `first` rows' values are found as the records arrive,
// the records passed over before the range among them.
TEST_F(Sensors, RecordingFromAPipeFindsTheFirstValuesAsItGoes) {
    const std::string recording = Fibre(
        {{{1, 0}, {2, 1540000}, {3, 0}}, {{4, 1550120}, {5, 1540010}, {6, 7}}, {{7, 1550240}, {8, 1540210}, {9, 8}}});
    WriteFile(Path("run.dat"), recording);
    WriteFile(Path("sensors.csv"),
              "channel,quantity,unit,model,lambda0,k\nS1,s,ue,linear,first,1\nT1,t,C,linear,first,1\n");
    ASSERT_EQ(Run({"run.dat", "disk.txt", "1"}).status, 0);
    const int pipe = MakeFifo(Path("live.dat"));
    ASSERT_GE(pipe, 0);
    ConverterProcess converter = Start({"live.dat", "pipe.txt", "1"});
    // The recording is 2412 + 3 × 32 = 2508 bytes, well within a Linux pipe's default buffer, so
    // this write does not have to wait for the converter to read.
    ASSERT_EQ(write(pipe, recording.data(), recording.size()), static_cast<ssize_t>(recording.size()));
    // The text file is made once the header has come: the pipe is open at
    // both ends by then, and its end is the recording's.
    EXPECT_TRUE(WaitUntil([&] { return fs::exists(Path("pipe.txt")); }, 20));
    close(pipe);
    const Result r = converter.Wait();
    EXPECT_EQ(r.status, 0) << r.out;
    const std::vector<std::string> lines = RecordLines(ReadFile(Path("pipe.txt")));
    EXPECT_EQ(lines, RecordLines(ReadFile(Path("disk.txt"))));
    // T1's first value, 1540000, is in the record passed over, so 1540010 gives 10.000. Had that
    // record been ignored, T1 would start at 0.000. S1 reads 0 there, so its first value is
    // 1550120 from record 1, which gives 0.000 and then 120.000.
    EXPECT_EQ(lines, (std::vector<std::string>{"10\t1\t0.000\t10.000\t6", "20\t2\t120.000\t210.000\t9"}));
}

TEST_F(Sensors, TemplateIsATableForTheRecording) {
    WriteFile(Path("run.dat"), Fibre({{{1, 0}, {2, 1540000}, {3, 0}}, {{4, 1550100}, {5, 1540001}, {6, 0}}}));
    Result r = Run({"--sensor-template", "run.dat"});
    EXPECT_EQ(r.status, 0);
    const std::string table =
        "channel,quantity,unit,model,lambda0,k\n"
        "S1,QUANTITY,UNIT,linear,first,1\n"
        "T1,QUANTITY,UNIT,linear,first,1\n"
        "X,QUANTITY,UNIT,linear,first,1\n";
    EXPECT_EQ(r.out, table);
    // The printed template is saved unedited, which checks that its placeholder words are accepted
    // as a quantity and a unit.
    WriteFile(Path("sensors.csv"), r.out);
    r = Run({"run.dat", "run.txt"});
    EXPECT_EQ(r.status, 0) << r.out;
    // A reading of 0 gives an empty field, so S1 is empty in record 0 and X, which reads 0
    // throughout, is empty in both. The tabs stay, which keeps the columns in place.
    EXPECT_EQ(RecordLines(ReadFile(Path("run.txt"))),
              (std::vector<std::string>{"0\t0\t\t0.000\t", "10\t1\t0.000\t1.000\t"}));
    EXPECT_EQ(Run({"--sensor-template", "missing.dat"}).out, "Can not open 'missing.dat' to read data.\n");
}

TEST_F(Sensors, CheckOfManyRecordingsReportsEachOnesTable) {
    fs::create_directories(Path("a"));
    fs::create_directories(Path("b"));
    fs::create_directories(Path("c"));
    const std::string recording = Fibre({{{1, 1550012}, {2, 1540000}, {3, 0}}});
    for (const char* name : {"a/1.dat", "a/2.dat", "b/1.dat", "b/2.dat", "c/1.dat"}) WriteFile(Path(name), recording);
    WriteFile(Path("a/sensors.csv"), kFibreTable);
    WriteFile(Path("b/sensors.csv"),
              "channel,quantity,unit,model,lambda0,k\nS1,s,ue,linear,1,1\nID:1,s,ue,linear,1,1\n");
    WriteFile(Path("b/2.sensors.csv"), kFibreTable);
    WriteFile(Path("c/sensors.csv"), "channel,quantity,unit,model,lambda0,k\nS1,s,ue,linear,1,0\n");
    // The list mixes both kinds of line ending and has a blank line, which gets no line in the
    // report: seven paths, seven report lines. The last two recordings do not exist. For
    // c/missing.dat the table in its folder is still checked, while d/none.dat, whose folder does
    // not exist either, gives none.
    WriteFile(Path("list.txt"), "a/1.dat\r\n\r\na/2.dat\nb/1.dat\nb/2.dat\nc/1.dat\nc/missing.dat\nd/none.dat\n");
    const Result r = Run({"--check-sensors", "list.txt", "report.txt"});
    // Faulty tables are findings for the report and do not change the status of the check itself.
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(ReadFile(Path("report.txt")),
              "table\ta/sensors.csv\n"
              "table\ta/sensors.csv\n"
              "error\tb/sensors.csv\tSensor table error in 'b/sensors.csv' line 3: channel 'ID:1' is the channel of "
              "line 2 too.\n"
              "table\tb/2.sensors.csv\n"
              "error\tc/sensors.csv\tSensor table error in 'c/sensors.csv' line 2: k is 0.\n"
              "error\tc/sensors.csv\tSensor table error in 'c/sensors.csv' line 2: k is 0.\n"
              "none\n");
    // What a conversion says is what the report says.
    EXPECT_EQ(Run({"b/1.dat", "b.txt"}).out,
              "Sensor table error in 'b/sensors.csv' line 3: channel 'ID:1' is the channel of line 2 too.\n");

    // The check has a status for each of these failures: 1 without a report name, 2 for a list
    // that does not exist, 3 for a report that cannot be created.
    EXPECT_EQ(Run({"--check-sensors", "list.txt"}).status, 1);
    EXPECT_EQ(Run({"--check-sensors", "missing.txt", "report.txt"}).status, 2);
    EXPECT_EQ(Run({"--check-sensors", "list.txt", "no-such-folder/report.txt"}).status, 3);
}

// A day's recording and a table of every model: both builds write the same
// bytes.
TEST_F(Sensors, GeneratedRecordingWithEveryModel) {
    WriteFile(Path("s.dat"), sample::SampleBytes({.channels = 8, .records = 3000}));
    // The rows combine the three models with fixed and first lambda0, empty coefficients, decimals
    // from 0 to 9, and compensation by a poly and by a log channel. The serial numbers must match
    // those in the generated header: an unmatched row would merely be listed as not applied, and
    // the run would still succeed.
    WriteFile(Path("sensors.csv"),
              "channel,quantity,unit,model,lambda0,k,c0,c1,c2,c3,compensate,factor,decimals\n"
              "CH001-7919,Strain,ue,linear,first,1.21,,,,,CH002-7920,0.37,3\n"
              "CH002-7920,Temperature,degC,poly,first,,0.25,0.0931,-1.3e-6,4.1e-11,,,4\n"
              "CH003-7921,Pressure,kPa,log,1545593.5,0.000123,,,,,,,5\n"
              "CH004-7922,Strain,ue,linear,1553000.25,-0.95,,,,,,,9\n"
              "CH005-7923,Strain,ue,log,first,1e-6,,,,,CH003-7921,2.5,0\n"
              "CH006-7924,Tilt,mrad,poly,1549000,,,1,,,,,2\n");
    const Result r = Run({"s.dat", "s.txt"});
    EXPECT_EQ(r.status, 0) << r.out;
    const std::string text = ReadFile(Path("s.txt"));
    const std::vector<std::string> lines = RecordLines(text);
    ASSERT_EQ(lines.size(), 3000u);
    // Time, counter and eight channels make ten fields and so nine tabs, also where a value is
    // empty. ASSERT stops at the first bad line instead of reporting up to 3000.
    for (const std::string& line : lines) ASSERT_EQ(std::count(line.begin(), line.end(), '\t'), 9) << line;
    ExpectSameAsNative({"s.dat", "s.txt"}, text);
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // InitGoogleTest has already taken its own flags out of argv, so this call sees the remaining
    // options. It has to come before the tests run, as they use the settings it reads.
    convtest::ReadOptions(argc, argv);
    return RUN_ALL_TESTS();
}
