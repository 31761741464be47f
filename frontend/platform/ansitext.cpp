/*
 * Cuts a path at its last backslash or dot with a search that takes the lead-byte test, because
 * the second byte of a double-byte character can have the value of a backslash.
 */
#include "ansitext.hpp"

namespace platform {

using tessaro::FindLastChar;

std::string FolderOf(std::string_view path, LeadBytePredicate isLead) {
    const std::size_t slash = FindLastChar(path, '\\', isLead);
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash));
}

std::string TitleFromModulePath(std::string_view path, LeadBytePredicate isLead) {
    const std::size_t slash = FindLastChar(path, '\\', isLead);
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // Searched in the name alone, so a dot in a folder is not taken: "C:\\v1.2\\tool" gives
    // "tool". A dot at index 0 is kept as part of the name.
    const std::size_t dot = FindLastChar(name, '.', isLead);
    if (dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
    return std::string(name);
}

}  // namespace platform
