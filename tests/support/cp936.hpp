// Code page 936 bytes read back as UTF-8, so that a test can hold the
// program's bytes against a readable text.
#pragma once

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>
#include <string_view>

namespace tessaro::testing {

// Empty when a byte sequence is none of that code page's.
inline std::string Cp936ToUtf8(std::string_view bytes) {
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

}  // namespace tessaro::testing
