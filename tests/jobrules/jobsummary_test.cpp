// A job of several recordings: its percentage, its caption and its summary;
// and the name an earlier text file waits under.
#include "jobsummary.hpp"

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>
#include <vector>

#include "asidename.hpp"

namespace tessaro {
namespace {

// Lead bytes of code page 936: 0x80 and 0xFF lead no character. AsideName is handed this test so
// that it can pass over the byte after a lead byte when it looks for separators.
bool Gbk(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }

TEST(JobPercent, CountsTheRecordsOfEveryRecording) {
    struct Case {
        const char* what;
        std::vector<std::uint64_t> records;
        std::size_t current;
        std::optional<int> percent;
        int want;
    };
    // The figure is the records of the recordings before the current one, plus the current one's
    // share, over all records, rounded down. Third half done: (100 + 100 + 50) / 400 is 62.5, so
    // 62. Weighed by records: 1000 / 1020 gives 98, where counting recordings would give 33.
    // Finished or empty jobs are held at 99.
    const std::vector<Case> cases = {
        {"first begun", {100, 100, 100, 100}, 0, 0, 0},
        {"half the first", {100, 100, 100, 100}, 0, 50, 12},
        {"two done, the third half", {100, 100, 100, 100}, 2, 50, 62},
        {"weighed by records, not recordings", {1000, 10, 10}, 1, 0, 98},
        {"a small first counts little", {10, 1000}, 1, 0, 0},
        {"the last at 99 stays below 100", {100, 100}, 1, 99, 99},
        {"past the last: only the end is left", {100, 100}, 2, std::nullopt, 99},
        {"unknown percentage counts as begun", {100, 100}, 1, std::nullopt, 50},
        {"no records at all", {0, 0}, 0, 0, 99},
        {"large recordings do not overflow", {4000000000ull, 4000000000ull}, 1, 50, 75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(JobPercent(c.records, c.current, c.percent), c.want);
    }
}

TEST(SeveralRunningCaption, TheRecordingAndTheJobsFigureFirst) {
    EXPECT_EQ(SeveralRunningCaption("Tessaro", 3, 12, 45), "3/12 45% - Tessaro");
}

// The summary read back from code page 936, for the comparison.
std::string Utf8Summary(const std::vector<RecordingEnd>& ends) {
    std::string in = SummaryText(ends);
    // A double-byte character grows from two bytes to three in UTF-8 and ASCII stays at one, so
    // twice the size is room enough.
    std::string out(in.size() * 2, '\0');
    const iconv_t converter = ::iconv_open("UTF-8", "CP936");
    char* from = in.data();
    char* to = out.data();
    std::size_t fromLeft = in.size(), toLeft = out.size();
    // iconv moves both pointers on and counts both sizes down; it returns -1 for bytes it cannot
    // convert or a full output.
    const bool whole = ::iconv(converter, &from, &fromLeft, &to, &toLeft) != static_cast<std::size_t>(-1);
    ::iconv_close(converter);
    EXPECT_TRUE(whole);
    // What is left of toLeft was never written; without the cut the text would end in zero bytes
    // and match nothing.
    out.resize(out.size() - toLeft);
    return out;
}

TEST(SummaryText, CountsThenEveryRecordingNotConvertedWithItsReason) {
    const std::vector<RecordingEnd> ends = {
        {"D:\\d\\run1.dat", RecordingResult::Converted, ""},
        {"D:\\d\\run2.dat", RecordingResult::Failed, "reason two"},
        {"D:\\d\\run3.dat", RecordingResult::NotConverted, "reason three"},
        {"D:\\d\\run4.dat", RecordingResult::Converted, ""},
    };
    // Converted recordings are only counted; the others follow in the order of the job, whether
    // failed or not converted.
    EXPECT_EQ(Utf8Summary(ends),
              "转换结束! 共 4 个数据原文件: 已转换 2 个, 失败 1 个, 未转换 1 个\n"
              "D:\\d\\run2.dat: reason two\n"
              "D:\\d\\run3.dat: reason three\n\n"
              "是否打开输出文件夹?");
    EXPECT_FALSE(AllConverted(ends));
    EXPECT_TRUE(AllConverted({ends[0], ends[3]}));
}

TEST(SummaryText, ListsTwentyThenHowManyMore) {
    // 23 recordings to list against a limit of 20 leave 3 for the closing line; the converted one
    // raises only the totals.
    std::vector<RecordingEnd> ends(23, {"r.dat", RecordingResult::Failed, "x"});
    ends.push_back({"ok.dat", RecordingResult::Converted, ""});
    const std::string text = Utf8Summary(ends);
    // rfind from position 0 can match only at the very start, so this tests the beginning of the
    // text.
    EXPECT_EQ(text.rfind("转换结束! 共 24 个数据原文件: 已转换 1 个, 失败 23 个, 未转换 0 个\n", 0), 0u) << text;
    std::size_t lines = 0;
    for (std::size_t at = 0; (at = text.find("r.dat: x\n", at)) != std::string::npos; ++at) ++lines;
    EXPECT_EQ(lines, kSummaryLines);
    EXPECT_NE(text.find("\n另有 3 个数据原文件未列出\n\n是否打开输出文件夹?"), std::string::npos) << text;
    EXPECT_EQ(Utf8Summary({ends.back()}),
              "转换结束! 共 1 个数据原文件: 已转换 1 个, 失败 0 个, 未转换 0 个\n\n是否打开输出文件夹?");
}

TEST(ReasonOfNotice, TheNoticeWithoutItsFile) {
    // The colon and line break before the path go with it; a notice without them comes back
    // unchanged.
    EXPECT_EQ(ReasonOfNotice("why, status 2:\nD:\\d\\run1.dat"), "why, status 2");
    EXPECT_EQ(ReasonOfNotice("no file named"), "no file named");
}

TEST(AsideName, BesideTheFileEndingInNoOutputSuffix) {
    struct Case {
        const char* path;
        unsigned attempt;
        const char* want;
    };
    // The mark goes before the extension, so the name no longer ends in pv.txt or wl.txt. The
    // first attempt carries no number, later ones do. A dot in a folder's name or at the start of
    // the file's name begins no extension.
    const Case cases[] = {
        {"D:\\out\\run1pv.txt", 1, "D:\\out\\run1pv.earlier.txt"},
        {"D:\\out\\run1wl.txt", 2, "D:\\out\\run1wl.earlier-2.txt"},
        {"D:\\out.d\\noextension", 1, "D:\\out.d\\noextension.earlier"},
        {"D:\\out\\.hidden", 1, "D:\\out\\.hidden.earlier"},
        {"run1pv.txt", 12, "run1pv.earlier-12.txt"},
        {"\\\\?\\D:\\out\\a.b.txt", 1, "\\\\?\\D:\\out\\a.b.earlier.txt"},
        // The second byte of a double-byte character may be 0x5C: it is no
        // folder separator.
        {"D:\\\xd6\\x.y\\\xb1\\.txt", 1, "D:\\\xd6\\x.y\\\xb1\\.earlier.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(AsideName(c.path, c.attempt, Gbk), c.want);
    }
}

}  // namespace
}  // namespace tessaro
