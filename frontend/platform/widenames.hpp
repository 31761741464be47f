// Names as the system holds them: wide. The program's texts are ANSI bytes,
// and a name reaches them only when the code page holds it exactly; the
// system's own conversion would map a character it cannot hold to a near
// one ("exp²" to "exp2", another folder) without a word.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The ANSI bytes of a wide name, when converting them back gives the name
// itself; none when the code page cannot hold it exactly.
std::optional<std::string> ExactAnsi(std::wstring_view wide);
// The name for a notice: what the code page cannot hold shown as "?",
// never as a near character.
std::string ShownAnsi(std::wstring_view wide);

// A window's text as the system holds it.
std::wstring WideWindowText(HWND window);

// One entry of a folder.
struct FolderItem {
    std::wstring name;
    bool folder = false;  // a folder, or a link to one
};
// The entries of a folder (in the ANSI code page, made full against the
// current folder), without "." and ".."; none when it cannot be listed.
std::optional<std::vector<FolderItem>> ListFolder(const std::string& folder);

}  // namespace platform
