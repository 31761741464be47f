// Several paths in one field's text: each in double quotes, in name order,
// separated by one space, so that every way of choosing the same files
// gives the same text. Shared by the job rules, which read the text, and
// the window layer, whose file browser writes it.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "ansichars.hpp"

namespace tessaro {

// The text's characters, a single-byte ASCII letter in upper case (the
// system compares names so); the views point into storage.
inline std::vector<std::string_view> FoldedChars(std::string_view text, LeadBytePredicate isLead,
                                                 std::string& storage) {
    storage.assign(text);
    std::vector<std::string_view> chars;
    for (std::size_t pos = 0; pos < storage.size();) {
        const std::size_t size = CharLength(storage, pos, isLead);
        char& c = storage[pos];
        if (size == 1) c = AsciiUpper(c);
        chars.emplace_back(storage.data() + pos, size);
        pos += size;
    }
    return chars;
}

// Name order: character by character, ASCII letters alike in either case,
// then by the bytes.
inline bool NameOrderLess(std::string_view a, std::string_view b, LeadBytePredicate isLead) {
    std::string aStorage, bStorage;
    const auto x = FoldedChars(a, isLead, aStorage);
    const auto y = FoldedChars(b, isLead, bStorage);
    if (x != y) return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end());
    return a < b;
}

// The field's text for data files handed over together (picked, dropped,
// given on the command line): one path as it is; several each in double
// quotes, in name order, separated by one space.
inline std::string SourceFieldText(std::vector<std::string> paths, LeadBytePredicate isLead) {
    if (paths.size() == 1) return paths.front();
    std::stable_sort(paths.begin(), paths.end(),
                     [isLead](const std::string& a, const std::string& b) { return NameOrderLess(a, b, isLead); });
    std::string text;
    for (const std::string& path : paths) {
        if (!text.empty()) text += ' ';
        text += '"' + path + '"';
    }
    return text;
}

}  // namespace tessaro
