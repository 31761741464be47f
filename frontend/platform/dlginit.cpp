/*
 * Decodes the byte list that configures a dialog's controls, and the browse-mode tag. Both parsers
 * check lengths before they read, and return nullopt for malformed input instead of a partial
 * result.
 */
#include "dlginit.hpp"

namespace platform {

namespace {

std::uint32_t ReadLittleEndian(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t size) {
    std::uint32_t value = 0;
    // Goes from the highest byte down: the bytes 34 12 give 0x12, then 0x1234.
    for (std::size_t i = size; i-- > 0;) value = (value << 8) | bytes[at + i];
    return value;
}

}  // namespace

std::optional<std::vector<DialogInitEntry>> ParseDialogInit(std::span<const std::uint8_t> bytes) {
    std::vector<DialogInitEntry> entries;
    std::size_t at = 0;
    while (true) {
        // Each advance of at is checked against the bytes left, so this subtraction cannot wrap
        // below zero.
        if (bytes.size() - at < 2) return std::nullopt;
        const auto controlId = static_cast<std::uint16_t>(ReadLittleEndian(bytes, at, 2));
        if (controlId == 0) return entries;
        if (bytes.size() - at < 8) return std::nullopt;
        DialogInitEntry entry;
        entry.controlId = controlId;
        entry.message = static_cast<std::uint16_t>(ReadLittleEndian(bytes, at + 2, 2));
        const std::uint32_t length = ReadLittleEndian(bytes, at + 4, 4);
        at += 8;
        // Compared with what remains, because at + length could overflow where size_t is 32 bits.
        if (bytes.size() - at < length) return std::nullopt;
        entry.data.assign(reinterpret_cast<const char*>(bytes.data() + at), length);
        at += length;
        entries.push_back(std::move(entry));
    }
}

std::optional<BrowseMode> ParseBrowseMode(std::string_view data) {
    constexpr std::string_view open = "<MFCEditBrowse_Mode>";
    constexpr std::string_view close = "</MFCEditBrowse_Mode>";
    // The exact size leaves one character between the tags, so "12" is refused.
    if (data.size() != open.size() + 1 + close.size() || !data.starts_with(open) || !data.ends_with(close))
        return std::nullopt;
    const char digit = data[open.size()];
    if (digit < '0' || digit > '2') return std::nullopt;
    return static_cast<BrowseMode>(digit - '0');
}

}  // namespace platform
