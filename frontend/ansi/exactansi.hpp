// Whether the system's ANSI code page holds a name exactly.
//
// The system converts a wide name it cannot hold by a best-fit mapping
// ("exp²" becomes "exp2", another existing folder) or a default character;
// either way the bytes name something else. A name is taken only when its
// bytes, converted back, give the wide name itself. The two conversions are
// the caller's: the window system's in the program, a table in the tests.
#pragma once

#include <optional>
#include <string>

namespace tessaro {

// The ANSI bytes of a wide text, when they give it back exactly.
template <class WideText, class ToAnsi, class ToWide>
std::optional<std::string> ExactAnsiText(const WideText& wide, ToAnsi toAnsi, ToWide toWide) {
    std::string ansi = toAnsi(wide);
    if (toWide(ansi) != wide) return std::nullopt;
    return ansi;
}

}  // namespace tessaro
