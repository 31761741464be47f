/*
 * Carries names between the system's wide text and ANSI bytes without near-character substitutes.
 * The two converters at the top form a round trip, which the exact conversion uses to tell whether
 * a name survives, while the notice form takes the first half alone. Window texts and folder
 * entries are fetched wide, so nothing is lost before a caller chooses a conversion.
 */
#include "widenames.hpp"

#include "exactansi.hpp"
#include "files.hpp"

namespace platform {

namespace {

// With no best-fit mapping: a character the code page cannot hold becomes
// the default character.
std::string ToAnsi(std::wstring_view wide) {
    if (wide.empty()) return {};
    const int size = static_cast<int>(wide.size());
    // This call only measures; the next one fills a buffer of that length.
    const int length = ::WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), size, nullptr, 0, "?", nullptr);
    std::string ansi(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
    ::WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), size, ansi.data(), length, "?", nullptr);
    return ansi;
}

std::wstring ToWide(const std::string& ansi) {
    if (ansi.empty()) return {};
    const int size = static_cast<int>(ansi.size());
    // One invalid byte fails the whole conversion, so the result is empty instead of a text with
    // replaced characters.
    const int length = ::MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, ansi.data(), size, nullptr, 0);
    if (length <= 0) return {};
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, ansi.data(), size, wide.data(), length);
    return wide;
}

}  // namespace

std::optional<std::string> ExactAnsi(std::wstring_view wide) {
    return tessaro::ExactAnsiText(wide, ToAnsi, [](const std::string& ansi) { return ToWide(ansi); });
}

std::string ShownAnsi(std::wstring_view wide) { return ToAnsi(wide); }

std::wstring WideWindowText(HWND window) {
    // One extra place for the null that GetWindowTextW writes; the resize below drops it.
    std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
    const int copied = ::GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
    text.resize(copied > 0 ? static_cast<std::size_t>(copied) : 0);
    return text;
}

std::optional<std::vector<FolderItem>> ListFolder(const std::string& folder) {
    const FilePath path(folder);
    if (!path.Valid()) return std::nullopt;
    std::wstring pattern = path.Wide();
    // "C:\Data" becomes "C:\Data\*", while "C:\" has its backslash already and becomes "C:\*".
    if (pattern.back() != L'\\') pattern += L'\\';
    pattern += L'*';
    WIN32_FIND_DATAW found{};
    const HANDLE search =
        ::FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE) return std::nullopt;
    std::vector<FolderItem> items;
    do {
        const std::wstring_view name = found.cFileName;
        if (name == L"." || name == L"..") continue;
        // The name is copied because the view points into found, which the next FindNextFileW
        // overwrites.
        items.push_back({std::wstring(name), (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0});
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
    return items;
}

}  // namespace platform
