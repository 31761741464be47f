#include "ansitext.hpp"

namespace platform {

bool IsCp936LeadByte(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }

namespace {

// Position of the last single-byte character c, or npos.
std::size_t LastSingleByte(std::string_view text, char c, LeadBytePredicate isLead) {
    std::size_t found = std::string_view::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isLead(static_cast<unsigned char>(text[i])) && i + 1 < text.size()) {
            ++i;  // trail byte: never a character of its own
        } else if (text[i] == c) {
            found = i;
        }
    }
    return found;
}

}  // namespace

std::size_t LastBackslash(std::string_view path, LeadBytePredicate isLead) {
    return LastSingleByte(path, '\\', isLead);
}

std::string FolderOf(std::string_view path, LeadBytePredicate isLead) {
    const std::size_t slash = LastBackslash(path, isLead);
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash));
}

std::string TitleFromModulePath(std::string_view path, LeadBytePredicate isLead) {
    const std::size_t slash = LastBackslash(path, isLead);
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::size_t dot = LastSingleByte(name, '.', isLead);
    if (dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
    return std::string(name);
}

}  // namespace platform
