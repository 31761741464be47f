/*
 * Checks the header and record readers against bytes with known contents. Each test encodes its
 * values with the sample helpers, keeps the string in a local variable and reads the fields back
 * through DataFileHeader or the record functions.
 */
#include <gtest/gtest.h>

#include "datafile.hpp"
#include "recording.hpp"

using lambrec::DataFileHeader;
using lambrec::HeaderCheck;

namespace {

// The pointer leads into the string's own storage, so the string must outlive every read through
// it.
const unsigned char* Bytes(const std::string& s) { return reinterpret_cast<const unsigned char*>(s.data()); }

}  // namespace

// The title carries text behind its NUL that must not show up. Id 0xC8 has its top bit set and
// must read as 200, not as a negative number, while the start time must keep its sign. Three
// channels make a record of 8 + 3 * 8 = 32 bytes.
TEST(Reader, HeaderFieldsAreLittleEndianAndTextStopsAtNul) {
    sample::HeaderFields header;
    header.title = std::string("Run\0hidden", 10);
    header.channelCountByte = 3;
    header.channels = {{0xC8, "A"}, {255, "B"}, {7, "C"}};
    header.startTime = -2;
    const std::string b = sample::EncodeHeader(header);
    const DataFileHeader h(Bytes(b));
    EXPECT_EQ(h.Check(), HeaderCheck::Accepted);
    EXPECT_EQ(h.Title(), "Run");
    EXPECT_EQ(h.Company(), "Lab One");
    EXPECT_EQ(h.ChannelCount(), 3);
    EXPECT_EQ(h.Channel(0).id, 200u);
    EXPECT_EQ(h.Channel(1).id, 255u);
    EXPECT_EQ(h.Channel(2).sn, "C");
    EXPECT_EQ(h.StartTime(), -2);
    EXPECT_EQ(lambrec::RecordSize(h.ChannelCount()), 32);
    EXPECT_EQ(h.LeadingText(), "KVEL");
}

// Each text fills its field to the last byte and leaves no NUL to stop at, so the reader has to
// stop at the field's width. A different letter per field makes any spill into the next one
// visible.
TEST(Reader, FullWidthFieldsKeepAllTheirBytesAndNothingOfTheNext) {
    sample::HeaderFields header;
    header.title = std::string(30, 'T');
    header.company = std::string(20, 'C');
    header.idn = std::string(20, 'I');
    header.sn = std::string(20, 'S');
    header.channelCountByte = 2;
    header.channels = {{1, std::string(11, 'a')}, {2, std::string(11, 'b')}};
    const std::string b = sample::EncodeHeader(header);
    const DataFileHeader h(Bytes(b));
    EXPECT_EQ(h.Title(), std::string(30, 'T'));
    EXPECT_EQ(h.Company(), std::string(20, 'C'));
    EXPECT_EQ(h.Idn(), std::string(20, 'I'));
    EXPECT_EQ(h.Sn(), std::string(20, 'S'));
    EXPECT_EQ(h.Channel(0).sn, std::string(11, 'a'));
    EXPECT_EQ(h.Channel(1).sn, std::string(11, 'b'));
}

// The count byte is read as two's complement: 127 is the largest count, 128 becomes -128 and 255
// becomes -1.
TEST(Reader, ChannelCountIsSigned) {
    for (auto [byte, count] : {std::pair{0, 0}, {127, 127}, {128, -128}, {255, -1}}) {
        sample::HeaderFields header;
        header.channelCountByte = static_cast<std::uint8_t>(byte);
        const std::string b = sample::EncodeHeader(header);
        EXPECT_EQ(DataFileHeader(Bytes(b)).ChannelCount(), count) << byte;
    }
}

// KVxyz passes because only K and V are compared. XXXX with version 9.9 is wrong in both respects
// and must report the magic.
TEST(Reader, MagicIsCheckedBeforeVersionAndOnlyItsFirstTwoBytes) {
    struct Case {
        const char* magic;
        int major, minor;
        HeaderCheck expected;
    };
    for (const Case& c : {Case{"KVEL", 1, 2, HeaderCheck::Accepted}, Case{"KVxyz", 1, 2, HeaderCheck::Accepted},
                          Case{"KXEL", 1, 2, HeaderCheck::WrongMagic}, Case{"XVEL", 1, 2, HeaderCheck::WrongMagic},
                          Case{"KVEL", 1, 3, HeaderCheck::WrongVersion}, Case{"KVEL", 2, 2, HeaderCheck::WrongVersion},
                          Case{"XXXX", 9, 9, HeaderCheck::WrongMagic}}) {
        sample::HeaderFields header;
        header.magic = c.magic;
        header.versionMajor = static_cast<std::uint8_t>(c.major);
        header.versionMinor = static_cast<std::uint8_t>(c.minor);
        const std::string b = sample::EncodeHeader(header);
        EXPECT_EQ(DataFileHeader(Bytes(b)).Check(), c.expected) << c.magic << ' ' << c.major << '.' << c.minor;
    }
}

// The last argument of RecordValue is the byte offset within the channel's pair: 0 picks the first
// value, 4 the second.
TEST(Reader, RecordFields) {
    const std::string r = sample::EncodeRecord(-250, INT32_MAX, {{11, INT32_MIN}, {-7, 812}});
    const auto* p = Bytes(r);
    EXPECT_EQ(lambrec::RecordTime(p), -250);
    EXPECT_EQ(lambrec::RecordCounter(p), INT32_MAX);
    EXPECT_EQ(lambrec::RecordValue(p, 0, 4), INT32_MIN);
    EXPECT_EQ(lambrec::RecordValue(p, 1, 4), 812);
    EXPECT_EQ(lambrec::RecordValue(p, 1, 0), -7);
}
