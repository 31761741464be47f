// End-to-end cases: run the real converter (--converter, optionally through
// a --runner such as Wine) in a scratch folder and check its output,
// exit status and what it leaves on disk.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "converter_under_test.hpp"
#include "recording.hpp"

namespace fs = std::filesystem;

namespace {

using namespace convtest;

class Converter : public ConverterTest {
protected:
    Converter() : ConverterTest("lambrec-e2e") {}
};

// Two channels make a record of 8 + 2 * 8 = 24 bytes, the byte count in the summaries of the cases
// that use this header. Fields not set here, such as the title, keep the sample's own values.
sample::HeaderFields ExampleHeader() {
    sample::HeaderFields header;
    header.channelCountByte = 2;
    header.channels = {{1, "CH-A1"}, {2, "CH-B2"}};
    header.startTime = 1421280000;  // 08:00 on 15 January 2015 at UTC+8
    return header;
}

// Ten records of one channel whose Record Time is the record's number (1..10).
std::string TenRecords() {
    sample::HeaderFields header;
    header.channelCountByte = 1;
    header.channels = {{9, "S"}};
    std::string file = sample::EncodeHeader(header);
    // The two values of the pair differ in sign and size, so a line shows which one was printed:
    // record 4 reads 4, 104 and then -4 for a quantity converter or 4000 for a wavelength one.
    for (int i = 1; i <= 10; ++i) file += sample::EncodeRecord(i, 100 + i, {{-i, i * 1000}});
    return file;
}

// The 7 is the length of the end marker with its CR LF, so the block includes it. Without a
// marker, npos + 7 wraps to 6 and the first six characters come back.
std::string HeaderBlockOf(const std::string& text) { return text.substr(0, text.find("*End*\r\n") + 7); }

// Compared with the whole of standard output, so the tabs and line ends count too.
const std::string kUsage =
    "Need two file name to convert from data file to txt file, or start line and end line.\ne.g.\n"
    "DataFile\tTxtFile\tStartLineNumber<default 0>\tReadLineNumber<default 0>\n";

}  // namespace

// Compares the text file as a whole, so a change to any title line, column name or line end shows
// here. The quantity converter prints the first value of each pair (5 and 6) and has an extra
// Sensors line; the wavelength converter prints the second (812 and -47). The range asks for 100
// records where the file holds one.
TEST_F(Converter, OneRecordOfTwoChannelsGivesTheExactText) {
    WriteFile(Path("run.dat"),
              sample::EncodeHeader(ExampleHeader()) + sample::EncodeRecord(250, 1, {{5, 812}, {6, -47}}));
    const Result r = Run({"run.dat", "run.txt", "0", "100"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, Summary(1, 24));
    EXPECT_EQ(r.err, "");
    const std::string type = IsQuantity() ? "Physical quantity" : "Wavelength";
    const std::string values = IsQuantity() ? "250\t1\t5\t6" : "250\t1\t812\t-47";
    const std::string sensors =
        IsQuantity() ? "## Sensors:   none (no sensor table used: the first value of each pair)\r\n" : "";
    EXPECT_EQ(ReadFile(Path("run.txt")),
              "## Demo run 7\r\n## Type   :   " + type +
                  "\r\n## Version:   1.2\r\n## Company:   Lab One\r\n"
                  "## IDN    :   MODEL-8\r\n## SN     :   SN0001\r\n## Count  :   2\r\n"
                  "## Time   :   Thu Jan 15 08:00:00 2015\r\n" +
                  sensors +
                  "# Column01= Record Time\r\n# Column02= Counter\r\n"
                  "# Column03= ID: 1, SN: CH-A1\r\n# Column04= ID: 2, SN: CH-B2\r\n*End*\r\n" +
                  values + "\r\n");
}

TEST_F(Converter, GeneratedRecordingConvertsEveryRecord) {
    WriteFile(Path("s.dat"), sample::SampleBytes({.channels = 16, .records = 5000}));
    const Result r = Run({"s.dat", "s.txt"});
    EXPECT_EQ(r.status, 0);
    // Sixteen channels make a record of 8 + 16 * 8 = 136 bytes.
    EXPECT_EQ(r.out, Summary(5000, 5000LL * 136));
    const std::vector<std::string> lines = RecordLines(ReadFile(Path("s.txt")));
    ASSERT_EQ(lines.size(), 5000u);
    // rfind with position 0 tests for a prefix: the last line must start with the last record's
    // time and counter, whatever its channel values are.
    EXPECT_EQ(lines[4999].rfind("49990\t4999\t", 0), 0u);
    if (!reference.empty()) {  // both builds write the same bytes
        Launch launch;
        launch.program = reference;
        launch.native = true;
        // The range is given as 0 and 0 here and was left out above, so equal files also show that
        // both mean the whole recording.
        EXPECT_EQ(Run({"s.dat", "native.txt", "0", "0"}, launch).status, 0);
        EXPECT_EQ(ReadFile(Path("s.txt")), ReadFile(Path("native.txt")));
    }
}

// The magic is checked before the version: XXXX with version 1.3 ends with status 4, not 5. In
// both failures the text file has already been opened and emptied, but no header block is written
// to it.
TEST_F(Converter, WrongHeaderGivesItsMessageAndLeavesAnEmptyTextFile) {
    struct Case {
        std::string magic;
        int major, minor, status;
        std::string message;
    };
    for (const Case& c : {Case{"KXEL", 1, 2, 4, "Input file format error. [KVEL]:[KXEL]\n"},
                          Case{std::string("AB\nC\0", 5), 1, 2, 4, "Input file format error. [KVEL]:[AB\nC]\n"},
                          Case{"XXXX", 1, 3, 4, "Input file format error. [KVEL]:[XXXX]\n"},
                          Case{"KVEL", 1, 3, 5, "Input file Version  format error, need version: 1.2\n"},
                          Case{"KVEL", 2, 2, 5, "Input file Version  format error, need version: 1.2\n"}}) {
        sample::HeaderFields header = ExampleHeader();
        header.magic = c.magic;
        header.versionMajor = static_cast<std::uint8_t>(c.major);
        header.versionMinor = static_cast<std::uint8_t>(c.minor);
        WriteFile(Path("bad.dat"), sample::EncodeHeader(header) + sample::EncodeRecord(1, 2, {{3, 4}, {5, 6}}));
        // Earlier contents are needed to tell a file that was emptied from one that was created or
        // left alone.
        WriteFile(Path("bad.txt"), "old contents");
        const Result r = Run({"bad.dat", "bad.txt"});
        EXPECT_EQ(r.status, c.status) << c.message;
        EXPECT_EQ(r.out, c.message);
        EXPECT_TRUE(fs::exists(Path("bad.txt")));
        EXPECT_EQ(fs::file_size(Path("bad.txt")), 0u);
    }
}

TEST_F(Converter, MagicMessageShowsTheWholeHeaderWhenItHoldsNoNul) {
    // 2412 bytes are exactly one header. With no NUL to stop at, the message must end where the
    // header ends.
    WriteFile(Path("x.dat"), std::string(2412, 'x'));
    const Result r = Run({"x.dat", "x.txt"});
    EXPECT_EQ(r.status, 4);
    EXPECT_EQ(r.out, "Input file format error. [KVEL]:[" + std::string(2412, 'x') + "]\n");
}

// 2411 is one byte short of a whole header. Although the magic and version are there in the two
// longer pieces, no header block is written and the run counts as a success with no records.
TEST_F(Converter, IncompleteHeaderIsAnEmptyConversion) {
    for (std::size_t size : {std::size_t(0), std::size_t(100), std::size_t(2411)}) {
        WriteFile(Path("short.dat"), sample::EncodeHeader(ExampleHeader()).substr(0, size));
        const Result r = Run({"short.dat", "short.txt", "0", "10"});
        EXPECT_EQ(r.status, 0) << size;
        EXPECT_EQ(r.out, Summary(0, 0));
        EXPECT_EQ(fs::file_size(Path("short.txt")), 0u);
    }
}

// The first argument is how many records to skip, the second how many to convert: 3 and 4 give
// records 4 to 7. A missing, zero or negative count means up to the end, and a negative start
// means 0. Leading digits are used and the rest dropped, so " 4x" is 4, 12abc is 12 (past the ten
// records, so nothing is converted) and abc is 0. Numbers beyond 32 bits still act by their sign:
// a huge start gives nothing, a huge count gives the rest.
TEST_F(Converter, StartLineAndLineCount) {
    struct Case {
        std::vector<std::string> range;
        int first, count;  // first converted record (1-based) and how many
    };
    WriteFile(Path("ten.dat"), TenRecords());
    for (const Case& c :
         {Case{{"3", "4"}, 4, 4}, Case{{}, 1, 10}, Case{{"3"}, 4, 7}, Case{{"10", "5"}, 0, 0}, Case{{"25", "0"}, 0, 0},
          Case{{"-2", "3"}, 1, 3}, Case{{"2", "0"}, 3, 8}, Case{{"2", "-7"}, 3, 8}, Case{{"8", "100"}, 9, 2},
          Case{{"abc", "2"}, 1, 2}, Case{{"12abc"}, 0, 0}, Case{{" 4x", "2y"}, 5, 2}, Case{{"99999999999", "1"}, 0, 0},
          Case{{"0", "99999999999"}, 1, 10}, Case{{"-99999999999", "-99999999999"}, 1, 10}}) {
        std::vector<std::string> args = {"ten.dat", "ten.txt"};
        args.insert(args.end(), c.range.begin(), c.range.end());
        const Result r = Run(args);
        std::string label;
        // The brackets keep an empty range and the leading space of " 4x" visible in a failure.
        for (const std::string& a : c.range) label += "[" + a + "]";
        EXPECT_EQ(r.status, 0) << label;
        EXPECT_EQ(r.out, Summary(c.count, 16LL * c.count)) << label;
        const std::vector<std::string> lines = RecordLines(ReadFile(Path("ten.txt")));
        // An assertion rather than an expectation, because the loop below indexes lines up to
        // c.count.
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(c.count)) << label;
        for (int i = 0; i < c.count; ++i) {
            // The record's number, from which its three printed fields follow as TenRecords built
            // them.
            const int n = c.first + i;
            const std::string value = std::to_string(IsQuantity() ? -n : n * 1000);
            EXPECT_EQ(lines[i], std::to_string(n) + "\t" + std::to_string(100 + n) + "\t" + value) << label;
        }
    }
}

TEST_F(Converter, TrailingPieceOfARecordIsIgnored) {
    const std::string ten = TenRecords();
    // The header, two whole 16-byte records and half of the third. The summary's 32 bytes leave
    // out the 8 that were cut short.
    WriteFile(Path("part.dat"), ten.substr(0, 2412 + 16 * 2 + 8));
    const Result r = Run({"part.dat", "part.txt"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, Summary(2, 32));
    EXPECT_EQ(RecordLines(ReadFile(Path("part.txt"))).size(), 2u);
}

// Without channels a record is just time and counter, 8 bytes, so five make the 40 in the summary.
// Quantity and wavelength converters agree here, as there are no pairs to choose from.
TEST_F(Converter, NoChannels) {
    sample::HeaderFields header;
    std::string file = sample::EncodeHeader(header);
    for (int i = 0; i < 5; ++i) file += sample::EncodeRecord(i, -i, {});
    WriteFile(Path("none.dat"), file);
    const Result r = Run({"none.dat", "none.txt"});
    EXPECT_EQ(r.out, Summary(5, 40));
    const std::string text = ReadFile(Path("none.txt"));
    EXPECT_NE(text.find("## Count  :   0\r\n## Time"), std::string::npos);
    // The end marker must follow the second column at once, and a record line must end after the
    // counter with no trailing tab.
    EXPECT_NE(text.find("# Column02= Counter\r\n*End*\r\n0\t0\r\n1\t-1\r\n"), std::string::npos);
}

// 127 is the largest channel count a signed byte holds, and gives a record of 8 + 127 * 8 = 1024
// bytes. Times, counters and values sit at the ends of the 32-bit range, where a negation or a
// narrower type on the way to the text would show.
TEST_F(Converter, WidestRecordsWithFullFieldsAndExtremeValues) {
    sample::HeaderFields header;
    header.title = std::string(30, 'T');
    header.company = std::string(20, 'C');
    header.idn = std::string(20, 'I');
    header.sn = std::string("S\nN") + std::string(17, 's');  // an LF in a field is stored as CR LF too
    header.channelCountByte = 127;
    std::vector<sample::ChannelPair> pairs;
    // The header describes 192 channels while the count says 127, so the surplus must not appear.
    // IDs start at 129 and reach 255 at channel index 126, which shows that they are printed as
    // unsigned bytes; after that the cast wraps to 0.
    for (int i = 0; i < 192; ++i)
        header.channels.push_back(
            {static_cast<std::uint8_t>(i + 129), std::string(11, static_cast<char>('a' + i % 26))});
    // The second values alternate between the smallest (even i) and the largest, while the first
    // values count down from the largest, so a mix-up within a pair or between channels changes
    // the line.
    for (int i = 0; i < 127; ++i) pairs.push_back({INT32_MAX - i, i % 2 ? INT32_MAX : INT32_MIN});
    WriteFile(Path("wide.dat"), sample::EncodeHeader(header) + sample::EncodeRecord(INT32_MIN, INT32_MAX, pairs));
    const Result r = Run({"wide.dat", "wide.txt"});
    EXPECT_EQ(r.out, Summary(1, 1024));
    const std::string text = ReadFile(Path("wide.txt"));
    EXPECT_EQ(text.rfind("## " + std::string(30, 'T') + "\r\n", 0), 0u);
    EXPECT_NE(text.find("## SN     :   S\r\nN" + std::string(17, 's') + "\r\n"), std::string::npos);
    EXPECT_NE(text.find("# Column03= ID: 129, SN: aaaaaaaaaaa\r\n"), std::string::npos);
    // Channel index 126 is column 3 + 126 = 129. With the end marker in the searched text, a 128th
    // channel would fail the test.
    EXPECT_NE(
        text.find("# Column129= ID: 255, SN: " + std::string(11, static_cast<char>('a' + 126 % 26)) + "\r\n*End*\r\n"),
        std::string::npos);
    const std::vector<std::string> lines = RecordLines(text);
    ASSERT_EQ(lines.size(), 1u);
    std::string expected = "-2147483648\t2147483647";
    for (int i = 0; i < 127; ++i)
        expected += "\t" + std::to_string(IsQuantity() ? INT32_MAX - i : (i % 2 ? INT32_MAX : INT32_MIN));
    EXPECT_EQ(lines[0], expected);
}

// Local time here is UTC+8, so -1 is one second before 08:00 on 1 January 1970. -28801 is 8 hours
// and one second before the epoch and falls in the previous local year. The other two are the ends
// of the signed 32-bit range.
TEST_F(Converter, StartTimeBefore1970ShowsItsLocalTime) {
    for (auto [t, text] : {std::pair<std::int32_t, const char*>{-1, "Thu Jan 01 07:59:59 1970"},
                           {-28801, "Wed Dec 31 23:59:59 1969"},
                           {INT32_MIN, "Sat Dec 14 04:45:52 1901"},
                           {INT32_MAX, "Tue Jan 19 11:14:07 2038"}}) {
        sample::HeaderFields header = ExampleHeader();
        header.startTime = t;
        // The header alone is enough, since the time is printed in the header block; a recording
        // without records still succeeds.
        WriteFile(Path("t.dat"), sample::EncodeHeader(header));
        const Result r = Run({"t.dat", "t.txt"});
        EXPECT_EQ(r.status, 0) << t;
        EXPECT_NE(ReadFile(Path("t.txt")).find(std::string("## Time   :   ") + text + "\r\n"), std::string::npos) << t;
    }
}

TEST_F(Converter, NegativeChannelCountWritesTheHeaderBlockAndStops) {
    sample::HeaderFields header = ExampleHeader();
    // 0xFE read as a signed byte is -2, the number that both the message and the Count line show.
    header.channelCountByte = 0xFE;
    // The 64 bytes after the header are there to be misread: output after the end marker would
    // mean the converter went on to records.
    WriteFile(Path("neg.dat"), sample::EncodeHeader(header) + std::string(64, '\1'));
    const Result r = Run({"neg.dat", "neg.txt"});
    EXPECT_EQ(r.status, 4);
    EXPECT_EQ(r.out, "Input file format error. channel count: -2\n");
    const std::string text = ReadFile(Path("neg.txt"));
    EXPECT_NE(text.find("## Count  :   -2\r\n"), std::string::npos);
    // Equal when nothing follows the end marker.
    EXPECT_EQ(HeaderBlockOf(text), text);
    EXPECT_NE(text.find("# Column02= Counter\r\n*End*\r\n"), std::string::npos);
}

// Two to four arguments are accepted, so none, one and five are tried. The data file named here is
// not created, yet the status is 1 and not 2: the count is checked before a file is opened.
TEST_F(Converter, WrongArgumentCountPrintsUsageAndTouchesNothing) {
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{}, {"a.dat"}, {"a.dat", "a.txt", "1", "2", "3"}}) {
        const Result r = Run(args);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, kUsage);
        EXPECT_FALSE(fs::exists(Path("a.txt")));
    }
}

TEST_F(Converter, UnopenableFiles) {
    Result r = Run({"missing.dat", "m.txt"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "Can not open 'missing.dat' to read data.\n");
    // The data file is opened first, so a failure there must not leave a new text file behind.
    EXPECT_FALSE(fs::exists(Path("m.txt")));

    // On POSIX a folder can be opened for reading and fails at the first read, so the converter
    // has to turn it down as a data file by itself, with the same message as a missing one.
    fs::create_directory(Path("folder.dat"));
    r = Run({"folder.dat", "f.txt"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "Can not open 'folder.dat' to read data.\n");

    // A valid data file gets the run past status 2, to the text file that cannot be created
    // because its folder is missing.
    WriteFile(Path("ok.dat"), sample::EncodeHeader(ExampleHeader()));
    r = Run({"ok.dat", "no-such-folder/o.txt"});
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.out, "Can not open 'no-such-folder/o.txt' to write data.\n");
}

// The five names reach one file by spelling, by hard link and by symbolic link, so comparing names
// would not find them out; the files themselves must be compared. The refusal has to come before
// the text file is emptied, or the recording would be lost.
TEST_F(Converter, TextFileThatIsTheDataFileIsRefused) {
    const std::string data = TenRecords();
    WriteFile(Path("ten.dat"), data);
    // The path sub/../ten.dat resolves on POSIX only if sub exists.
    fs::create_directory(Path("sub"));
    fs::create_hard_link(Path("ten.dat"), Path("hard.dat"));
    // A relative target is looked up from the link's own folder, not from the current one.
    fs::create_symlink("ten.dat", Path("soft.dat"));
    for (const std::string text : {"ten.dat", "./ten.dat", "sub/../ten.dat", "hard.dat", "soft.dat"}) {
        const Result r = Run({"ten.dat", text, "0", "0"});
        EXPECT_EQ(r.status, 3) << text;
        EXPECT_EQ(r.out, "Can not open '" + text + "' to write data: it is the data file 'ten.dat'.\n");
        EXPECT_EQ(ReadFile(Path("ten.dat")), data) << text;
    }
}

// A text file that starts as a data file this converter reads (another
// recording at the text file's name) is never emptied; anything else is.
TEST_F(Converter, TextFileThatHoldsARecordingIsLeftAlone) {
    struct Case {
        std::string name;
        std::string start;  // the text file's bytes
        bool refused;
    };
    const std::string header = sample::EncodeHeader(ExampleHeader());
    sample::HeaderFields otherVersion = ExampleHeader();
    otherVersion.versionMinor = 3;
    sample::HeaderFields otherMagic = ExampleHeader();
    otherMagic.magic = "KXEL";
    // The first 37 bytes are enough to recognise a recording, even with the rest of the header
    // missing; at 36 the version is incomplete and the file is overwritten. Version 1.3 and the
    // magic KXEL are not what this converter reads, so those files are overwritten as well.
    const std::vector<Case> cases = {
        {"whole recording", header + sample::EncodeRecord(1, 2, {{3, 4}, {5, 6}}), true},
        {"magic and version alone", header.substr(0, 37), true},
        {"magic of two characters", "KV" + header.substr(2), true},
        {"one byte short of the version", header.substr(0, 36), false},
        {"another version", sample::EncodeHeader(otherVersion), false},
        {"another magic", sample::EncodeHeader(otherMagic), false},
        {"text", "old text", false},
    };
    WriteFile(Path("run.dat"), TenRecords());
    for (const Case& c : cases) {
        // Written anew for each case, since an accepted run leaves its converted text here.
        WriteFile(Path("out.txt"), c.start);
        const Result r = Run({"run.dat", "out.txt"});
        if (c.refused) {
            EXPECT_EQ(r.status, 3) << c.name;
            EXPECT_EQ(r.out, "Can not open 'out.txt' to write data: it holds a realtime data file.\n") << c.name;
            EXPECT_EQ(ReadFile(Path("out.txt")), c.start) << c.name;
        } else {
            EXPECT_EQ(r.status, 0) << c.name;
            // Ten lines show that the new text took the place of the old bytes.
            EXPECT_EQ(RecordLines(ReadFile(Path("out.txt"))).size(), 10u) << c.name;
        }
    }
}

// Standard output's own file as the text file: refused before anything is
// emptied, so that the summary cannot overwrite the text. A pipe there is a
// text file like any other.
TEST_F(Converter, StandardOutputsFileIsRefusedAsTheTextFile) {
    const std::string data = TenRecords();
    WriteFile(Path("ten.dat"), data);
    std::vector<std::string> names = {"console.txt"};
    // /dev/stdout leads to the same file under another name, so a comparison of names would miss
    // it.
    if (!UnderWine()) names.push_back("/dev/stdout");
    for (const std::string& name : names) {
        Launch launch;
        // Standard output goes to this file, so the message is read from there and not from r.out.
        // The file must hold the message alone, with no converted text before it.
        launch.output = Path("console.txt");
        const Result r = Run({"ten.dat", name}, launch);
        EXPECT_EQ(r.status, 3) << name;
        const std::string console = ReadFile(Path("console.txt"));
        EXPECT_EQ(UnderWine() ? ConsoleLines(console) : console,
                  "Can not open '" + name + "' to write data: it is the file that standard output goes to.\n");
        EXPECT_EQ(ReadFile(Path("ten.dat")), data);
    }
    if (UnderWine()) return;
    // The same conversion to an ordinary file supplies the text expected from the pipe below;
    // without it the comparison would mean nothing, hence the assertion.
    ASSERT_EQ(Run({"ten.dat", "ten.txt"}).status, 0);
    const Result r = Run({"ten.dat", "/dev/stdout"});
    EXPECT_EQ(r.status, 0);
    // Text and summary share the pipe, and the summary must come after the last record. Ten
    // 16-byte records make its 160 bytes.
    EXPECT_EQ(r.out, ReadFile(Path("ten.txt")) + Summary(10, 160));
}

// A data file that is a pipe: the header block and then each record reach
// the text file as they arrive, while the writer still holds the pipe open.
TEST_F(Converter, RecordsFromAPipeShowAsTheyArrive) {
    const std::string header = sample::EncodeHeader(ExampleHeader());
    const std::string record = sample::EncodeRecord(250, 1, {{5, 812}, {6, -47}});
    const std::string line = IsQuantity() ? "250\t1\t5\t6\r\n" : "250\t1\t812\t-47\r\n";
    std::vector<std::string> texts = {"live.txt"};
    if (!UnderWine()) texts.push_back("/dev/stdout");  // a pipe to the test
    for (const std::string& name : texts) {
        // Clears the pipe of the previous round, whose name is used again.
        fs::remove(Path("live.dat"));
        const int pipe = MakeFifo(Path("live.dat"));
        ASSERT_GE(pipe, 0);
        // Started without waiting for its end, because the test has to feed the pipe while the
        // converter runs.
        ConverterProcess converter = Start({"live.dat", name});
        const bool toStdout = name == "/dev/stdout";
        // Fetches the text afresh at each call, as the waits below poll it while it grows.
        auto textSoFar = [&] { return toStdout ? converter.OutputSoFar() : ReadFile(Path(name)); };
        ASSERT_EQ(write(pipe, header.data(), header.size()), static_cast<ssize_t>(header.size()));
        // No record has been sent and the pipe is still open, so the header block must be passed
        // on before the converter waits for more input. A block held back in a buffer would fail
        // here.
        EXPECT_TRUE(WaitUntil([&] { return textSoFar().ends_with("*End*\r\n"); }, 20)) << name << ": " << textSoFar();
        ASSERT_EQ(write(pipe, record.data(), record.size()), static_cast<ssize_t>(record.size()));
        EXPECT_TRUE(WaitUntil([&] { return textSoFar().ends_with(line); }, 20)) << name << ": " << textSoFar();
        // Gives the converter its end of input; until then it would go on waiting for records, and
        // Wait with it.
        close(pipe);
        const Result r = converter.Wait();
        EXPECT_EQ(r.status, 0) << name;
        // Only the end is compared, because with /dev/stdout the converted text stands before the
        // summary.
        EXPECT_TRUE(r.out.ends_with(Summary(1, 24))) << name;
    }
}

// /dev/full opens normally and refuses what is written with a disk-full error, so the run gets
// past the open failure's status 3 and must report status 6 instead of a summary.
TEST_F(Converter, FullDiskIsAWriteFailure) {
    WriteFile(Path("ten.dat"), TenRecords());
    const Result r = Run({"ten.dat", "/dev/full"});
    EXPECT_EQ(r.status, 6);
    EXPECT_EQ(r.out, "Can not write data to '/dev/full'.\n");
}

// More than 2^31 record bytes: Line and Byte must not wrap. The recording
// streams through a pipe, so nothing of that size touches the disk.
TEST_F(Converter, CountsBeyond32Bits) {
    if (UnderWine()) GTEST_SKIP() << "streams 2 GiB; the native build covers the shared code";
    ASSERT_EQ(mkfifo(Path("pipe.dat").c_str(), 0600), 0);
    // With 1024 bytes a record this makes 2,150,400,000 bytes, just above 2^31 = 2,147,483,648.
    constexpr int kRecords = 2100000;
    // The writer needs its own process: opening the pipe waits for the other end, and a pipe holds
    // far less than the recording, so one process doing both in turn would block.
    const pid_t writer = fork();
    if (writer == 0) {
        sample::HeaderFields header;
        header.channelCountByte = 127;
        std::string chunk;
        // One block of 256 records of 1024 bytes, written over and over, keeps the writer's memory
        // at 256 KiB.
        for (int i = 0; i < 256; ++i) chunk += sample::EncodeRecord(i, i, std::vector<sample::ChannelPair>(127));
        std::FILE* f = std::fopen(Path("pipe.dat").c_str(), "wb");
        bool ok = f && std::fwrite(sample::EncodeHeader(header).data(), 1, 2412, f) == 2412;
        for (int i = 0; ok && i < kRecords / 256; ++i)
            ok = std::fwrite(chunk.data(), 1, chunk.size(), f) == chunk.size();
        // 2100000 / 256 is 8203 whole blocks, which leaves 32 records for this last write.
        ok = ok && std::fwrite(chunk.data(), 1, (kRecords % 256) * 1024, f) == (kRecords % 256) * 1024;
        // _exit ends the child without running the test program's exit handlers or flushing the
        // output buffers it inherited. fclose comes first because it writes out the last bytes,
        // and its failure counts as well.
        _exit(ok && std::fclose(f) == 0 ? 0 : 1);
    }
    const Result r = Run({"pipe.dat", "/dev/null", "0", "0"});
    int status = 0;
    // Collects the child and its status, which tells whether the whole recording was written.
    waitpid(writer, &status, 0);
    // The LL makes the product 64 bits wide; as an int it would overflow in the test itself.
    EXPECT_EQ(r.out, Summary(kRecords, kRecords * 1024LL));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Comes after InitGoogleTest, which takes its own flags out of argv and leaves the rest, such
    // as --converter, to be read here.
    convtest::ReadOptions(argc, argv);
    return RUN_ALL_TESTS();
}
