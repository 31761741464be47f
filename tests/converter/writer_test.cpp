/*
 * Checks the converter's text output and its reading of line numbers against exact expected
 * values. Block and Line turn encoded sample bytes into header blocks and single record lines,
 * while the sink test writes to a temporary file and reads it back. Expected times are local ones,
 * so the fixture sets up the time zone before each test.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "convert.hpp"
#include "recording.hpp"
#include "textwriter.hpp"

namespace {

// The tests run with TZ=CST-8 (UTC+8, no daylight saving time).
class Writer : public ::testing::Test {
protected:
    // The C library takes TZ over here; the time texts below are right for UTC+8 only.
    void SetUp() override { tzset(); }
};

std::string Block(const sample::HeaderFields& header, std::string_view type = "Wavelength") {
    const std::string b = sample::EncodeHeader(header);
    return lambrec::HeaderBlock(lambrec::DataFileHeader(reinterpret_cast<const unsigned char*>(b.data())), type);
}

std::string Line(const std::string& record, int channels, int valueOffset = 4) {
    // WriteRecordLine is not told the buffer's size, so the buffer must have room for the longest
    // line.
    char buf[lambrec::kMaxRecordLine];
    char* end = lambrec::WriteRecordLine(buf, reinterpret_cast<const unsigned char*>(record.data()), channels, valueOffset);
    return std::string(buf, end);
}

}  // namespace

TEST_F(Writer, HeaderBlockOfTheDocumentedExample) {
    sample::HeaderFields header;
    header.channelCountByte = 2;
    header.channels = {{1, "CH-A1"}, {2, "CH-B2"}};
    // This is midnight UTC on 15 January 2015, hence 08:00:00 in the block.
    header.startTime = 1421280000;
    EXPECT_EQ(Block(header),
              "## Demo run 7\n## Type   :   Wavelength\n## Version:   1.2\n## Company:   Lab One\n"
              "## IDN    :   MODEL-8\n## SN     :   SN0001\n## Count  :   2\n"
              "## Time   :   Thu Jan 15 08:00:00 2015\n# Column01= Record Time\n# Column02= Counter\n"
              "# Column03= ID: 1, SN: CH-A1\n# Column04= ID: 2, SN: CH-B2\n*End*\n");
    EXPECT_EQ(Line(sample::EncodeRecord(250, 1, {{5, 812}, {6, -47}}), 2), "250\t1\t812\t-47\r\n");
    // The value offset counts bytes within a channel's pair of 32-bit numbers: 0 reads 5 and 6, 4
    // reads 812 and -47.
    EXPECT_EQ(Line(sample::EncodeRecord(250, 1, {{5, 812}, {6, -47}}), 2, 0), "250\t1\t5\t6\r\n");
}

TEST_F(Writer, HeaderBlockEdges) {
    sample::HeaderFields none;
    none.company = "";
    EXPECT_NE(Block(none).find("## Company:   \n"), std::string::npos);
    EXPECT_NE(Block(none).find("# Column02= Counter\n*End*\n"), std::string::npos);

    sample::HeaderFields negative;
    // As a signed byte 0x80 is -128; the count is printed as it is, and the encoded channel gets
    // no column.
    negative.channelCountByte = 0x80;
    negative.channels = {{1, "X"}};
    EXPECT_NE(Block(negative).find("## Count  :   -128\n"), std::string::npos);
    EXPECT_NE(Block(negative).find("# Column02= Counter\n*End*\n"), std::string::npos);

    sample::HeaderFields wide;
    wide.channelCountByte = 127;
    // IDs follow the index except at 99, where 255 shows that an ID is unsigned. Column numbers
    // are padded to two digits and grow to three from index 97 on (97 + 3 = 100).
    for (int i = 0; i < 127; ++i) wide.channels.push_back({static_cast<std::uint8_t>(i == 99 ? 255 : i), "S"});
    const std::string block = Block(wide);
    EXPECT_NE(block.find("# Column09= ID: 6, SN: S\n# Column10= ID: 7, SN: S\n"), std::string::npos);
    EXPECT_NE(block.find("# Column102= ID: 255, SN: S\n"), std::string::npos);
    EXPECT_NE(block.find("# Column129= ID: 126, SN: S\n*End*\n"), std::string::npos);
}

TEST_F(Writer, TimeTextInLocalTimeWithTwoDigitDay) {
    struct Case {
        std::int32_t t;
        const char* text;
    };
    // The day is padded with a zero, where ctime would use a blank. Both ends of the 32-bit range
    // and times before 1970 must work too.
    for (const Case& c : {Case{0, "Thu Jan 01 08:00:00 1970\n"}, Case{-1, "Thu Jan 01 07:59:59 1970\n"},
                          Case{-28801, "Wed Dec 31 23:59:59 1969\n"},
                          Case{INT32_MIN, "Sat Dec 14 04:45:52 1901\n"},
                          Case{INT32_MAX, "Tue Jan 19 11:14:07 2038\n"},
                          Case{951753600, "Tue Feb 29 00:00:00 2000\n"}}) {
        EXPECT_EQ(lambrec::TimeText(c.t), c.text) << c.t;
    }
}

TEST_F(Writer, RecordLineExtremes) {
    // INT32_MIN has no positive counterpart in 32 bits, so formatting it by plain negation would
    // overflow.
    EXPECT_EQ(Line(sample::EncodeRecord(INT32_MIN, INT32_MAX, {{0, INT32_MIN}, {0, 0}, {0, INT32_MAX}}), 3),
              "-2147483648\t2147483647\t-2147483648\t0\t2147483647\r\n");
    EXPECT_EQ(Line(sample::EncodeRecord(3, -4, {}), 0), "3\t-4\r\n");
}

TEST_F(Writer, SinkStoresEveryLfAsCrLf) {
    std::FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    {
        // The ten stored bytes put the last CR at the eighth place and its LF at the ninth, on
        // either side of a multiple of 4.
        lambrec::TextSink sink(f, 4);  // tiny buffer: CR LF pairs cross buffer ends
        sink.AppendText("a\nbc\n\nd");
        ASSERT_TRUE(sink.Flush());
    }
    // The stream is open for both writing and reading, and it must be repositioned between the
    // two.
    std::rewind(f);
    char buf[32];
    const std::size_t n = std::fread(buf, 1, sizeof buf, f);
    std::fclose(f);
    EXPECT_EQ(std::string(buf, n), "a\r\nbc\r\n\r\nd");
}

TEST_F(Writer, LineNumbersReadLikeAtolAndSaturate) {
    struct Case {
        const char* text;
        std::int32_t value;
    };
    // Reading skips leading white space, takes one sign directly before the digits and stops at
    // the first other character, so "- 3" and "0x10" give 0. Values out of range stay at the
    // nearer limit: 2147483648 gives INT32_MAX instead of wrapping to a negative number.
    for (const Case& c : {Case{"", 0}, Case{"abc", 0}, Case{"12abc", 12}, Case{" \t\n\v\f\r7x", 7}, Case{"+5", 5},
                          Case{"-3", -3}, Case{"- 3", 0}, Case{"2147483647", INT32_MAX},
                          Case{"2147483648", INT32_MAX}, Case{"99999999999999999999999", INT32_MAX},
                          Case{"-2147483648", INT32_MIN}, Case{"-2147483649", INT32_MIN}, Case{"0x10", 0}}) {
        EXPECT_EQ(lambrec::ReadLineNumber(c.text), c.value) << '"' << c.text << '"';
    }
}
