/*
 * Turns the message templates into finished strings by putting slot values into code page 936
 * text. Filled walks a template character by character and lets each matching Slot append itself,
 * as text or as decimal digits. ListedLines shortens a long list, takes its closing count line
 * from Filled, and joins everything through OneALine.
 */
#include "usertexts.hpp"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cstddef>

#include "ansichars.hpp"

namespace tessaro::texts {

namespace {

// Whether the list of a text's slots names this one.
[[maybe_unused]] bool Listed(std::string_view slots, std::string_view name) {
    for (std::size_t begin = 0; begin <= slots.size();) {
        const std::size_t end = std::min(slots.find(' ', begin), slots.size());
        if (slots.substr(begin, end - begin) == name) return true;
        begin = end + 1;
    }
    return false;
}

}  // namespace

void Slot::AppendTo(std::string& text) const {
    if (!m_number) {
        text += m_text;
        return;
    }
    // The longest value, a sign and 20 digits, takes 21 bytes, so to_chars cannot run out of room.
    char digits[24];
    char* end = digits;
    if (m_negative) *end++ = '-';
    end = std::to_chars(end, digits + sizeof digits, m_magnitude).ptr;
    text.append(digits, end);
}

std::string Filled(const UserText& text, std::span<const Slot> values) {
    const std::string_view from = text.cp936;
    for ([[maybe_unused]] const Slot& value : values)
        assert(Listed(text.slots, value.Name()) && "a value without a slot");
    // Room for the text and each value once.
    std::size_t room = from.size();
    // A slot that stands twice in the text may outgrow this; the string then merely reallocates.
    for (const Slot& value : values) room += value.MaxLength();
    std::string filled;
    filled.reserve(room);
    for (std::size_t pos = 0; pos < from.size();) {
        // A trail byte may be a brace: the text steps by whole characters.
        const std::size_t length = CharLength(from, pos, IsCp936LeadByte);
        const std::size_t close = from[pos] == '{' ? from.find('}', pos) : std::string_view::npos;
        // An opening brace with no closing one after it is copied as an ordinary character.
        if (length == 2 || close == std::string_view::npos) {
            filled.append(from.substr(pos, length));
            pos += length;
            continue;
        }
        const std::string_view name = from.substr(pos + 1, close - pos - 1);
        const Slot* value = nullptr;
        // With duplicate names the last value wins.
        for (const Slot& slot : values)
            if (slot.Name() == name) value = &slot;
        assert(value && "a slot without a value");
        if (value) {
            value->AppendTo(filled);
        } else {
            filled.append(from.substr(pos, close + 1 - pos));
        }
        // Scanning resumes in the template, so braces inside an inserted value, such as a path,
        // are never taken for slots.
        pos = close + 1;
    }
    return filled;
}

std::string OneALine(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += '\n';
        text += lines[i];
    }
    return text;
}

std::string ListedLines(const std::vector<std::string>& lines, std::size_t shown) {
    if (lines.size() <= shown) return OneALine(lines);
    std::vector<std::string> listed(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(shown));
    // With 12 lines and 10 shown, the count is 2.
    listed.push_back(Filled(kMoreLines, {{"count", lines.size() - shown}}));
    return OneALine(listed);
}

}  // namespace tessaro::texts
