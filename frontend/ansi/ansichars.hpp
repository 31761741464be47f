// Byte strings in an ANSI code page, stepped through character by character.
//
// In a double-byte code page a lead byte and the byte after it form one
// character, and that second byte may be 0x5C or 0x2E: a search for a
// backslash or a full stop must step over whole characters. Which bytes lead
// is the code page's business; the caller passes the test in (the window
// system's IsDBCSLeadByte in the program, a fixed table in the tests).
#pragma once

#include <cstddef>
#include <string_view>

namespace tessaro {

using LeadBytePredicate = bool (*)(unsigned char);

// Lead bytes of code page 936 (simplified Chinese).
constexpr bool IsCp936LeadByte(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }

// A single-byte code page such as 1252: no byte leads.
constexpr bool IsNoLeadByte(unsigned char) { return false; }

// A path separator: the system takes a slash for a backslash.
constexpr bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// A single-byte character in the case-free spelling the system compares
// names in: ASCII letters in upper case, any other byte as it is. The caller
// keeps double-byte characters whole.
constexpr char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Length of the character that starts at pos (before the end): a lead byte
// takes the byte after it along, whatever that byte is, as the window system
// does; a lead byte at the very end stands alone.
inline std::size_t CharLength(std::string_view text, std::size_t pos, LeadBytePredicate isLead) {
    return isLead(static_cast<unsigned char>(text[pos])) && pos + 1 < text.size() ? 2 : 1;
}

// Position of the first single-byte character c, or npos.
inline std::size_t FindFirstChar(std::string_view text, char c, LeadBytePredicate isLead) {
    for (std::size_t pos = 0; pos < text.size(); pos += CharLength(text, pos, isLead)) {
        if (text[pos] == c) return pos;
    }
    return std::string_view::npos;
}

// Position of the last single-byte character c, or npos.
inline std::size_t FindLastChar(std::string_view text, char c, LeadBytePredicate isLead) {
    std::size_t found = std::string_view::npos;
    for (std::size_t pos = 0; pos < text.size(); pos += CharLength(text, pos, isLead)) {
        if (text[pos] == c) found = pos;
    }
    return found;
}

// Whether the last character is the single-byte character c (not the second
// byte of a double-byte character that happens to equal it).
inline bool EndsWithChar(std::string_view text, char c, LeadBytePredicate isLead) {
    return !text.empty() && FindLastChar(text, c, isLead) == text.size() - 1;
}

}  // namespace tessaro
