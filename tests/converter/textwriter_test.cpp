/*
 * Checks, byte for byte, the text that the lambrec writer code makes: header blocks, record lines,
 * time stamps and what a TextSink puts into a stream. Block and Line pass encoded sample bytes to
 * the library and return its output as strings to compare. The fixture sets the time zone first,
 * because the expected times are local ones. WriteLog takes the place of a file for the sink, so
 * that a test can check where the output is cut into writes as well as what it holds.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "recording.hpp"
#include "recordline.hpp"
#include "recordline_room.hpp"
#include "textwriter.hpp"

namespace {

// The tests run with TZ=CST-8 (UTC+8, no daylight saving time).
class Writer : public ::testing::Test {
protected:
    // Loads TZ into the C library, so that the local times in the expected texts hold whatever ran
    // before.
    void SetUp() override { tzset(); }
};

std::string Block(const sample::HeaderFields& header, std::string_view type = "Wavelength") {
    // The encoded bytes need a name: DataFileHeader gets a bare pointer to them, which must stay
    // valid until the block is built.
    const std::string b = sample::EncodeHeader(header);
    return lambrec::HeaderBlock(lambrec::DataFileHeader(reinterpret_cast<const unsigned char*>(b.data())), type);
}

// An unbuffered stream that logs each write it is handed.
struct WriteLog {
    struct Write {
        std::size_t size;
        std::size_t offset;  // in the file
        std::uintptr_t address;
    };
    std::vector<Write> writes;
    std::string bytes;

    // The stream keeps a pointer to this object as its cookie, so the log must neither move nor
    // end before the stream is closed.
    std::FILE* Open() {
        cookie_io_functions_t io{};
        io.write = [](void* cookie, const char* buf, std::size_t size) -> ssize_t {
            WriteLog& log = *static_cast<WriteLog*>(cookie);
            // The offset is the number of bytes logged so far, so it has to be taken before the
            // append.
            log.writes.push_back({size, log.bytes.size(), reinterpret_cast<std::uintptr_t>(buf)});
            log.bytes.append(buf, size);
            return static_cast<ssize_t>(size);
        };
        std::FILE* f = fopencookie(this, "wb", io);
        // With stdio's own buffering, the logged sizes and addresses would be those of its buffer
        // and not the sink's.
        if (f) std::setvbuf(f, nullptr, _IONBF, 0);
        return f;
    }
};

std::string Line(const std::string& record, int channels, int valueOffset = 4) {
    char buf[convtest::kMaxRecordLine];
    // One record only; the returned pointer is one past the last byte written, so the text needs
    // no terminator.
    char* end = lambrec::WriteRecordLines(buf, sizeof buf, reinterpret_cast<const unsigned char*>(record.data()), 1,
                                          channels, valueOffset);
    return std::string(buf, end);
}

}  // namespace

TEST_F(Writer, HeaderBlockAndLineOfTwoChannels) {
    sample::HeaderFields header;
    header.channelCountByte = 2;
    header.channels = {{1, "CH-A1"}, {2, "CH-B2"}};
    header.startTime = 1421280000;
    EXPECT_EQ(Block(header),
              "## Demo run 7\n## Type   :   Wavelength\n## Version:   1.2\n## Company:   Lab One\n"
              "## IDN    :   MODEL-8\n## SN     :   SN0001\n## Count  :   2\n"
              "## Time   :   Thu Jan 15 08:00:00 2015\n# Column01= Record Time\n# Column02= Counter\n"
              "# Column03= ID: 1, SN: CH-A1\n# Column04= ID: 2, SN: CH-B2\n*End*\n");
    EXPECT_EQ(Line(sample::EncodeRecord(250, 1, {{5, 812}, {6, -47}}), 2), "250\t1\t812\t-47\r\n");
    // Offset 0 picks the first number of each channel's pair (5 and 6), the default 4 the second
    // (812 and -47).
    EXPECT_EQ(Line(sample::EncodeRecord(250, 1, {{5, 812}, {6, -47}}), 2, 0), "250\t1\t5\t6\r\n");
}

TEST_F(Writer, HeaderBlockEdges) {
    sample::HeaderFields none;
    none.company = "";
    EXPECT_NE(Block(none).find("## Company:   \n"), std::string::npos);
    EXPECT_NE(Block(none).find("# Column02= Counter\n*End*\n"), std::string::npos);

    sample::HeaderFields negative;
    // The count byte is signed: 0x80 is shown as -128, and no channel column is listed although
    // one channel is encoded.
    negative.channelCountByte = 0x80;
    negative.channels = {{1, "X"}};
    EXPECT_NE(Block(negative).find("## Count  :   -128\n"), std::string::npos);
    EXPECT_NE(Block(negative).find("# Column02= Counter\n*End*\n"), std::string::npos);

    sample::HeaderFields wide;
    wide.channelCountByte = 127;
    // Channel i stands in column i + 3, after the two fixed ones: i = 6 gives Column09 and i = 99
    // gives Column102, whose ID 255 must not come out negative.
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
    // Local time is t + 28800 seconds: -28801 becomes -1, the last second of 1969, and 951753600,
    // 16:00 UTC on 28 February, falls on the leap day.
    for (const Case& c :
         {Case{0, "Thu Jan 01 08:00:00 1970\n"}, Case{-1, "Thu Jan 01 07:59:59 1970\n"},
          Case{-28801, "Wed Dec 31 23:59:59 1969\n"}, Case{INT32_MIN, "Sat Dec 14 04:45:52 1901\n"},
          Case{INT32_MAX, "Tue Jan 19 11:14:07 2038\n"}, Case{951753600, "Tue Feb 29 00:00:00 2000\n"}}) {
        EXPECT_EQ(lambrec::TimeText(c.t), c.text) << c.t;
    }
}

TEST_F(Writer, RecordLineExtremes) {
    EXPECT_EQ(Line(sample::EncodeRecord(INT32_MIN, INT32_MAX, {{0, INT32_MIN}, {0, 0}, {0, INT32_MAX}}), 3),
              "-2147483648\t2147483647\t-2147483648\t0\t2147483647\r\n");
    // Without channels the line ends right after the counter, with no trailing tab.
    EXPECT_EQ(Line(sample::EncodeRecord(3, -4, {}), 0), "3\t-4\r\n");
}

TEST_F(Writer, SinkStoresEveryLfAsCrLf) {
    std::FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    {
        lambrec::TextSink sink(f, 4);  // tiny buffer: CR LF pairs cross buffer ends
        sink.AppendText("a\nbc\n\nd");
        ASSERT_TRUE(sink.Flush());
    }
    std::rewind(f);
    char buf[32];
    const std::size_t n = std::fread(buf, 1, sizeof buf, f);
    std::fclose(f);
    EXPECT_EQ(std::string(buf, n), "a\r\nbc\r\n\r\nd");
}

TEST_F(Writer, SinkWritesWholeChunksThatEndAtChunkMultiplesOfTheFile) {
    WriteLog log;
    std::FILE* f = log.Open();
    ASSERT_NE(f, nullptr);
    std::string all;
    {
        lambrec::TextSink sink(f, 8);
        // The text holds no LF, as each would be stored as two bytes and shift the sizes expected
        // below.
        auto append = [&](std::size_t n, char c) {
            sink.AppendText(std::string(n, c));
            all.append(n, c);
        };
        append(13, 'a');
        ASSERT_TRUE(sink.Flush());  // a pipe's reader gets what is there
        append(20, 'b');
        ASSERT_TRUE(sink.Flush());
        char* p = sink.Reserve(convtest::kMaxRecordLine);  // a line longer than several chunks
        std::memset(p, 'c', 30);
        all.append(30, 'c');
        // Commit takes the pointer past the last byte used, so just 30 of the reserved bytes
        // count.
        sink.Commit(p + 30);
        append(1, 'd');
        ASSERT_TRUE(sink.Flush());
    }
    std::fclose(f);
    EXPECT_EQ(log.bytes, all);
    std::vector<std::size_t> sizes;
    for (const WriteLog::Write& w : log.writes) {
        sizes.push_back(w.size);
        // The buffer agrees with the file offset within a page.
        EXPECT_EQ(w.address % 4096, w.offset % 4096) << "write at " << w.offset;
    }
    // The first flush ends at 13, so 3 bytes lead to 16, then 8 and 8 to 32, and the second flush
    // writes 1. From 33, 7 bytes lead to 40; the last 7 'c' and the 'd' fill the chunk that ends
    // at 64.
    EXPECT_EQ(sizes, (std::vector<std::size_t>{8, 5, 3, 8, 8, 1, 7, 8, 8, 8}));
}
