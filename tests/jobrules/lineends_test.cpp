// The record lines of a result, counted from its bytes.
#include "lineends.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessaro {
namespace {

// Every length and alignment around the 16-byte steps and the 255-step
// sums, against a count one byte at a time.
TEST(CountLineEnds, AgreesWithACountByteByByteAtEveryLengthAndOffset) {
    std::string text;
    // Every 13th byte is a line end, and so are the first three of every 97, which mixes single
    // ones with runs.
    for (int i = 0; i < 16 * 255 * 2 + 40; ++i)
        text += (i * 7919 % 13 == 0 || i % 97 < 3) ? '\n' : static_cast<char>('a' + i % 26);
    // The furthest piece ends at 16 + 8167 = 8183, within the 8200 bytes of text, so substr never
    // shortens one.
    for (std::size_t offset = 0; offset < 17; ++offset) {
        for (std::size_t size : {0u, 1u, 15u, 16u, 17u, 31u, 33u, 255u * 16, 255u * 16 + 1, 255u * 32 + 7}) {
            const std::string_view piece = std::string_view(text).substr(offset, size);
            std::uint64_t want = 0;
            for (char c : piece) want += c == '\n';
            EXPECT_EQ(CountLineEnds(piece.data(), piece.size()), want) << offset << " " << size;
        }
    }
    // 100000 bytes are 6250 steps of 16. A byte-wide lane holds at most 255, so its count must be
    // added to a wider sum before step 256.
    const std::string ends(100000, '\n');
    EXPECT_EQ(CountLineEnds(ends.data(), ends.size()), 100000u) << "every byte a line end: no lane overflows";
}

TEST(HoldsEveryRecordLine, TheHeaderBlockThenOneLineARecord) {
    struct Case {
        const char* what;
        std::uint64_t lineEnds;
        int channels;
        std::uint64_t records;
        bool whole;
    };
    // A whole file has at least 11 + channels + records line ends: 2027 for 16 channels and 2000
    // records. The cut-off block has 7 where its header needs 15; an unsigned 7 - 15 would wrap to
    // a huge record count and pass.
    const std::vector<Case> cases = {
        {"every record line", 11 + 16 + 2000, 16, 2000, true},
        {"one record line short (cut off or killed)", 11 + 16 + 1999, 16, 2000, false},
        {"more lines: the data file grew", 11 + 16 + 2500, 16, 2000, true},
        {"the header block alone", 11 + 4, 4, 10, false},
        {"a cut-off header block", 7, 4, 10, false},
        {"no channels", 11 + 5, 0, 5, true},
        {"empty", 0, 4, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(HoldsEveryRecordLine(c.lineEnds, c.channels, c.records), c.whole);
    }
}

}  // namespace
}  // namespace tessaro
