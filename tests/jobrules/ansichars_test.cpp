// The lead-byte rules that the job rules and the window layer share, in a
// double-byte and a single-byte code page, and the exact round trip of a
// wide name through the code page.
#include "ansichars.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "exactansi.hpp"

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

// A piece of code page 936 as the system converts it: ASCII, 数 and 据,
// "²" mapped to its nearest "2" (best fit), anything else the default "?".
std::string ToCp936(const std::u16string& wide) {
    const std::map<char16_t, std::string> table = {{u'\u6570', "\xca\xfd"}, {u'\u636e', "\xbe\xdd"}, {u'\u00b2', "2"}};
    std::string ansi;
    for (char16_t c : wide) {
        const auto found = table.find(c);
        ansi += c < 0x80 ? std::string(1, static_cast<char>(c)) : found != table.end() ? found->second : "?";
    }
    return ansi;
}
std::u16string FromCp936(const std::string& ansi) {
    std::u16string wide;
    for (std::size_t i = 0; i < ansi.size(); ++i) {
        const std::string pair = ansi.substr(i, 2);
        if (pair == "\xca\xfd" || pair == "\xbe\xdd") {
            wide += pair == "\xca\xfd" ? u'\u6570' : u'\u636e';
            ++i;
        } else {
            wide += static_cast<char16_t>(static_cast<unsigned char>(ansi[i]));
        }
    }
    return wide;
}

TEST(ExactAnsiText, TakesANameOnlyWhenItsBytesGiveItBack) {
    struct Case {
        std::u16string wide;
        std::optional<std::string> ansi;
    };
    const std::vector<Case> cases = {
        {u"D:\\\u6570\u636e\\run1.dat", "D:\\\xca\xfd\xbe\xdd\\run1.dat"},
        {u"D:\\exp\u00b2\\run1.dat", std::nullopt},  // best fit: another folder, exp2
        {u"D:\\exp2\\run1.dat", "D:\\exp2\\run1.dat"},
        {u"D:\\data\\run?.dat", "D:\\data\\run?.dat"},  // a question mark of its own is kept
        {u"D:\\\u20ac.dat", std::nullopt},              // the default character
        {u"D:\\\xd800.dat", std::nullopt},              // half a surrogate pair
        {u"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ExactAnsiText(c.wide, ToCp936, FromCp936), c.ansi) << c.ansi.value_or("-");
}

}  // namespace
}  // namespace tessaro
