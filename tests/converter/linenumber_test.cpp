// Start line and line count as the command line gives them.
#include <gtest/gtest.h>

#include <climits>

#include "convert.hpp"

// Feeds a table of texts to ReadLineNumber and expects leading whitespace skipped, parsing stopped
// at the first non-digit, and out-of-range numbers clamped to the int32 limits.
TEST(LineNumber, ReadLikeAtolAndSaturated) {
    struct Case {
        const char* text;
        std::int32_t value;
    };
    // A sign counts only directly before a digit, so "- 3" gives 0; "0x10" stops at the x.
    for (const Case& c : {Case{"", 0}, Case{"abc", 0}, Case{"12abc", 12}, Case{" \t\n\v\f\r7x", 7}, Case{"+5", 5},
                          Case{"-3", -3}, Case{"- 3", 0}, Case{"2147483647", INT32_MAX}, Case{"2147483648", INT32_MAX},
                          Case{"99999999999999999999999", INT32_MAX}, Case{"-2147483648", INT32_MIN},
                          Case{"-2147483649", INT32_MIN}, Case{"0x10", 0}}) {
        // Quotes keep empty or whitespace-only input visible in a failure message.
        EXPECT_EQ(lambrec::ReadLineNumber(c.text), c.value) << '"' << c.text << '"';
    }
}
