// The front end's texts: every code page 936 escape says what its readable
// twin says, so that neither can be changed alone, and every slot a text
// holds is listed with it and filled.
#include "usertexts.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <set>
#include <sstream>
#include <string>

#include "ansichars.hpp"
#include "cp936.hpp"

namespace tessaro::texts {
namespace {

using testing::Cp936ToUtf8;

// The slots' names in the order they first appear, space-separated; "!" for
// a brace that opens no slot or closes none. The code page 936 text is read
// by characters, as a trail byte may be a brace; UTF-8 has no such bytes.
std::string SlotsOf(std::string_view text, LeadBytePredicate isLead) {
    std::vector<std::string> names;
    for (std::size_t pos = 0; pos < text.size(); pos += CharLength(text, pos, isLead)) {
        if (CharLength(text, pos, isLead) == 2 || (text[pos] != '{' && text[pos] != '}')) continue;
        const std::size_t close = text.find('}', pos);
        if (text[pos] == '}' || close == std::string_view::npos) return "!";
        const std::string name(text.substr(pos + 1, close - pos - 1));
        if (name.empty() ||
            name.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ") != std::string::npos)
            return "!";
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
        pos = close;
    }
    std::string listed;
    for (const std::string& name : names) listed += (listed.empty() ? "" : " ") + name;
    return listed;
}

std::vector<std::string> Words(std::string_view list) {
    std::vector<std::string> words;
    std::istringstream in{std::string(list)};
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

TEST(UserTexts, EveryEscapeDecodesToItsReadableTwin) {
    for (const UserText* text : kAll) {
        EXPECT_FALSE(text->cp936.empty());
        EXPECT_EQ(Cp936ToUtf8(text->cp936), text->utf8);
    }
}

TEST(UserTexts, EachTextListsItsSlotsAndEveryOneIsFilled) {
    for (const UserText* text : kAll) {
        SCOPED_TRACE(std::string(text->utf8));
        EXPECT_EQ(SlotsOf(text->cp936, IsCp936LeadByte), text->slots);
        EXPECT_EQ(SlotsOf(text->utf8, IsNoLeadByte), text->slots);
        // Each slot filled with its own name in angle brackets, in both twins.
        const std::vector<std::string> names = Words(text->slots);
        std::vector<std::string> values;
        for (const std::string& name : names) values.push_back("<" + name + ">");
        std::string want(text->utf8);
        for (const std::string& name : names)
            for (std::size_t at; (at = want.find("{" + name + "}")) != std::string::npos;)
                want.replace(at, name.size() + 2, "<" + name + ">");
        std::vector<Slot> slots;
        for (std::size_t i = 0; i < names.size(); ++i) slots.emplace_back(names[i], values[i]);
        EXPECT_EQ(Cp936ToUtf8(Filled(*text, slots)), want);
    }
}

TEST(Filled, PutsTextsAndNumbersInTheirSlotsAndReadsNoValueAsASlot) {
    constexpr UserText kCounts{"{n} of {total}: {n}", "", "n total"};
    constexpr UserText kBraceTrail{"\x81{x}{y}", "", "y"};  // "\x81{" is one character
    struct Case {
        std::string filled, want;
    };
    const Case cases[] = {
        {Filled(kCounts, {{"n", -2147483647 - 1}, {"total", std::numeric_limits<std::uint64_t>::max()}}),
         "-2147483648 of 18446744073709551615: -2147483648"},
        {Filled(kCounts, {{"total", std::size_t{0}}, {"n", "{total}"}}), "{total} of 0: {total}"},
        {Filled(kBraceTrail, {{"y", "Y"}}), "\x81{x}Y"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.filled, c.want);
}

// A text left out of the table would escape the tests above.
TEST(UserTexts, TheTableHoldsEveryTextOfTheFile) {
    std::ifstream file(USERTEXTS_HEADER);
    ASSERT_TRUE(file) << USERTEXTS_HEADER;
    std::stringstream source;
    source << file.rdbuf();
    const std::string text = source.str();
    std::size_t declared = 0;
    for (std::size_t at = text.find("constexpr UserText k"); at != std::string::npos;
         at = text.find("constexpr UserText k", at + 1))
        ++declared;
    const std::set<const UserText*> listed(std::begin(kAll), std::end(kAll));
    EXPECT_EQ(listed.size(), std::size(kAll)) << "a text listed twice";
    EXPECT_EQ(listed.size(), declared);
}

}  // namespace
}  // namespace tessaro::texts
