#include "progress.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sample/recording.hpp"

namespace tessaro {
namespace {

// The header of a recording whose count byte reads `channels`.
std::optional<RecordingHeader> HeaderWith(std::optional<int> channels) {
    if (!channels) return std::nullopt;
    sample::HeaderFields fields;
    fields.channelCountByte = static_cast<std::uint8_t>(*channels);
    return RecordingHeader(sample::EncodeHeader(fields));
}

TEST(RecordsToConvert, FollowFromSizeChannelsAndRange) {
    constexpr std::uint64_t kFourChannels = 40;  // 8 + 8 x 4 bytes a record
    struct Case {
        const char* what;
        std::optional<std::uint64_t> size;
        std::optional<int> channels;
        std::int32_t start, count;
        std::optional<std::uint64_t> records;
    };
    const std::vector<Case> cases = {
        {"all records", kRecordingHeaderSize + 100 * kFourChannels, 4, 0, 0, 100},
        {"a trailing half record is not one", kRecordingHeaderSize + 100 * kFourChannels + 20, 4, 0, 0, 100},
        {"start line skipped", kRecordingHeaderSize + 100 * kFourChannels, 4, 30, 0, 70},
        {"line count limits", kRecordingHeaderSize + 100 * kFourChannels, 4, 30, 50, 50},
        {"line count past the end", kRecordingHeaderSize + 100 * kFourChannels, 4, 30, 500, 70},
        {"start line past the end", kRecordingHeaderSize + 100 * kFourChannels, 4, 150, 10, 0},
        {"negative range values count as 0", kRecordingHeaderSize + 100 * kFourChannels, 4, -5, -1, 100},
        {"no channels: 8-byte records", kRecordingHeaderSize + 80, 0, 0, 0, 10},
        {"127 channels: 1024-byte records", kRecordingHeaderSize + 3 * 1024, 127, 0, 0, 3},
        {"header only", kRecordingHeaderSize, 4, 0, 0, 0},
        {"largest range", kRecordingHeaderSize + 100 * kFourChannels, 4, 2147483647, 2147483647, 0},
        {"negative channel count", kRecordingHeaderSize + 100 * kFourChannels, -1, 0, 0, std::nullopt},
        {"channel count unread", kRecordingHeaderSize + 100 * kFourChannels, std::nullopt, 0, 0, std::nullopt},
        {"size unknown (a pipe, a device)", std::nullopt, 4, 0, 0, std::nullopt},
        {"shorter than a header (a pipe's size is 0)", 0, 4, 0, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(RecordsToConvert(c.size, HeaderWith(c.channels), c.start, c.count), c.records);
    }
}

// A text file as the converter writes it: the header block, then records
// whose counter starts at firstCounter.
std::string TextFile(int channels, int records, int firstCounter = 0) {
    std::string text =
        "## Title\n## Type   :   Wavelength\n## Version:   1.2\n## Company:   C\n## IDN    :   I\n"
        "## SN     :   S\n## Count  :   " +
        std::to_string(channels) +
        "\n## Time   :   Thu Jan 15 08:00:00 2015\n# Column01= Record Time\n# Column02= Counter\n";
    for (int i = 0; i < channels; ++i) text += "# Column0" + std::to_string(i + 3) + "= ID: 1, SN: X\r\n";
    text += "*End*\r\n";
    for (int r = 0; r < records; ++r) {
        text += std::to_string(100000 + r) + "\t" + std::to_string(firstCounter + r);
        for (int i = 0; i < channels; ++i) text += "\t" + std::to_string(1530000 + (r * 7919 + i * 104729) % 9000);
        text += "\r\n";
    }
    return text;
}

std::string_view Tail(const std::string& text) {
    return std::string_view(text).substr(text.size() - std::min(text.size(), kTextSampleSize));
}

TEST(EstimateLines, CountsASmallFileAndExtrapolatesALargeOne) {
    const std::string small = TextFile(4, 100);
    EXPECT_EQ(RecordLines(EstimateLines(small.size(), Tail(small)), 4), 100u);

    // Record lines of one length, cut mid-line as a converter may leave its
    // file: off by no more than the header block's 15 lines, which are taken
    // to be as long as record lines.
    const std::string even = TextFile(4, 200000, 100000);
    const std::string cut = even.substr(0, even.size() - 17);
    EXPECT_NEAR(static_cast<double>(RecordLines(EstimateLines(cut.size(), Tail(cut)), 4)), 199999.0, 15.0);

    // Counters that gain digits make the last lines the longest: the estimate
    // stays a little behind, never ahead.
    const std::string growing = TextFile(4, 200000);
    const auto behind = static_cast<double>(RecordLines(EstimateLines(growing.size(), Tail(growing)), 4));
    EXPECT_LE(behind, 200000.0);
    EXPECT_GE(behind, 200000.0 * 0.97);

    EXPECT_EQ(EstimateLines(0, ""), 0u);
    EXPECT_EQ(RecordLines(5, 4), 0u);    // still in the header block
    EXPECT_EQ(RecordLines(20, -3), 9u);  // a negative count has no column lines
}

TEST(PercentDone, StaysBelowAHundredWhileRunning) {
    EXPECT_EQ(PercentDone(0, 1000), 0);
    EXPECT_EQ(PercentDone(375, 1000), 37);
    EXPECT_EQ(PercentDone(1000, 1000), 99);
    EXPECT_EQ(PercentDone(1500, 1000), 99);  // the estimate ran ahead
    EXPECT_EQ(PercentDone(0, 0), 99);
    EXPECT_EQ(PercentDone(4294967295u, 4294967296u), 99);
}

TEST(RunningCaption, BeginsWithTheFigure) {
    // The caption's Chinese words as code page 936 bytes.
    const std::string caption = "Orvia \xca\xfd\xbe\xdd\xd7\xaa\xbb\xbb (Ver: 1.2)";  // Orvia 数据转换 (Ver: 1.2)
    const std::string written = "\xd2\xd1\xd0\xb4 ";                                  // "已写 "
    struct Case {
        JobProgress progress;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {{37, 0}, "37% - " + caption},
        {{0, 5}, "0% - " + caption},
        {{std::nullopt, 0}, written + "0 KB - " + caption},
        {{std::nullopt, 38000}, written + "37 KB - " + caption},
        {{std::nullopt, 12900000}, written + "12.3 MB - " + caption},
        {{std::nullopt, 3221225472u}, written + "3072.0 MB - " + caption},
    };
    for (const Case& c : cases) EXPECT_EQ(RunningCaption(caption, c.progress), c.expected);
}

// The header block of a two-channel recording as the converters write it.
const std::string kHeaderBlock =
    "## Realtime recording 1\r\n## Type   :   Wavelength\r\n## Version:   1.2\r\n## Company:   Lab One\r\n"
    "## IDN    :   MODEL-8\r\n## SN     :   SN10001\r\n## Count  :   2\r\n"
    "## Time   :   Thu Jan 15 00:00:00 2015\r\n# Column01= Record Time\r\n# Column02= Counter\r\n"
    "# Column03= ID: 1, SN: CH001-7919\r\n# Column04= ID: 2, SN: CH002-7920\r\n*End*\r\n";

TEST(HoldsOnlyHeaderBlock, TellsAHeaderBlockWithoutRecordLines) {
    EXPECT_TRUE(HoldsOnlyHeaderBlock(kHeaderBlock, 2));
    EXPECT_FALSE(HoldsOnlyHeaderBlock(kHeaderBlock + "0.000000\t1\t1528.1\t1531.2\r\n", 2));
    // Read with the wrong channel count, the same file is no header block.
    EXPECT_FALSE(HoldsOnlyHeaderBlock(kHeaderBlock, 1));
    EXPECT_FALSE(HoldsOnlyHeaderBlock(kHeaderBlock, 3));
    // Shorter than a header block: not what a converter writes.
    EXPECT_FALSE(HoldsOnlyHeaderBlock("fake\r\n", 2));
    EXPECT_FALSE(HoldsOnlyHeaderBlock("", 0));  // told as an empty file instead
}

}  // namespace
}  // namespace tessaro
