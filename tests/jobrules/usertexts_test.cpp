// The front end's texts: every code page 936 escape says what its readable
// twin says, so that neither can be changed alone.
#include "usertexts.hpp"

#include <gtest/gtest.h>
#include <iconv.h>

#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

namespace tessaro::texts {
namespace {

// The bytes decoded from code page 936 into UTF-8; empty when a byte
// sequence is none of that code page's.
std::string Cp936ToUtf8(std::string_view bytes) {
    const iconv_t converter = ::iconv_open("UTF-8", "CP936");
    if (converter == reinterpret_cast<iconv_t>(-1)) ADD_FAILURE() << "iconv knows no CP936";
    std::string in(bytes);
    std::string out(bytes.size() * 2 + 1, '\0');
    char* from = in.data();
    char* to = out.data();
    std::size_t fromLeft = in.size();
    std::size_t toLeft = out.size();
    const bool whole = ::iconv(converter, &from, &fromLeft, &to, &toLeft) != static_cast<std::size_t>(-1);
    ::iconv_close(converter);
    if (!whole || fromLeft != 0) return {};
    out.resize(out.size() - toLeft);
    return out;
}

TEST(UserTexts, EveryEscapeDecodesToItsReadableTwin) {
    for (const UserText* text : kAll) {
        EXPECT_FALSE(text->cp936.empty());
        EXPECT_EQ(Cp936ToUtf8(text->cp936), text->utf8);
    }
}

// A text left out of the table would escape the test above.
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
