// The lead-byte rules that the job rules and the window layer share, in a
// double-byte and a single-byte code page.
#include "ansichars.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessaro {
namespace {

constexpr auto npos = std::string_view::npos;

TEST(AnsiChars, StepsOverWholeCharactersOfTheCodePage) {
    struct Case {
        std::string text;
        LeadBytePredicate isLead;
        std::size_t firstBackslash, lastBackslash, firstDot;
        bool endsWithBackslash;
    };
    const std::vector<Case> cases = {
        {"", IsCp936LeadByte, npos, npos, npos, false},
        {"D:\\a.b\\c.d", IsCp936LeadByte, 2, 6, 4, false},
        {"D:\\out\\", IsCp936LeadByte, 2, 6, npos, true},
        // 乗 (0x81 0x5C) and 乗. (0x81 0x2E): the trail byte is no backslash or full stop.
        {"\x81\\", IsCp936LeadByte, npos, npos, npos, false},
        {"D:\\\x81\\", IsCp936LeadByte, 2, 2, npos, false},
        {"\x81.x.y", IsCp936LeadByte, npos, npos, 3, false},
        // A lead byte at the end stands alone; a lead byte never leads twice.
        {"a\\\x81", IsCp936LeadByte, 1, 1, npos, false},
        {"\x81\x81\\", IsCp936LeadByte, 2, 2, npos, true},
        // Code page 1252: the same bytes are single characters.
        {"\x81\\", IsNoLeadByte, 1, 1, npos, true},
        {"C:\\Jos\xe9\\", IsNoLeadByte, 2, 7, npos, true},
        {"\x81.x.y", IsNoLeadByte, npos, npos, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("text '" + c.text + "'");
        EXPECT_EQ(FindFirstChar(c.text, '\\', c.isLead), c.firstBackslash);
        EXPECT_EQ(FindLastChar(c.text, '\\', c.isLead), c.lastBackslash);
        EXPECT_EQ(FindFirstChar(c.text, '.', c.isLead), c.firstDot);
        EXPECT_EQ(EndsWithChar(c.text, '\\', c.isLead), c.endsWithBackslash);
    }
}

TEST(AnsiChars, CharLengthTakesTheTrailByteAlong) {
    const std::string text = "a\x81\\\xfe";
    EXPECT_EQ(CharLength(text, 0, IsCp936LeadByte), 1u);
    EXPECT_EQ(CharLength(text, 1, IsCp936LeadByte), 2u);
    EXPECT_EQ(CharLength(text, 3, IsCp936LeadByte), 1u);  // lead byte at the end
    EXPECT_EQ(CharLength(text, 1, IsNoLeadByte), 1u);
    EXPECT_TRUE(IsCp936LeadByte(0x81) && IsCp936LeadByte(0xFE));
    EXPECT_FALSE(IsCp936LeadByte(0x80) || IsCp936LeadByte(0xFF) || IsCp936LeadByte('\\'));
}

}  // namespace
}  // namespace tessaro
