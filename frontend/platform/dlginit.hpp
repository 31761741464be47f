// Dialog init data (resource type 240): a list of entries, each a 16-bit
// control ID, a 16-bit message, a 32-bit byte count and that many bytes,
// ended by a 16-bit zero. The dialog sends each entry to its control while it
// initialises.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

inline constexpr std::uint16_t kInitControlMessage = 0x037C;
inline constexpr std::uint16_t kDialogInitResourceType = 240;

struct DialogInitEntry {
    std::uint16_t controlId = 0;
    std::uint16_t message = 0;
    std::string data;
};

// The entries up to the closing zero. Data that ends inside an entry, or has
// no closing zero, yields nothing: a damaged resource configures no control.
std::optional<std::vector<DialogInitEntry>> ParseDialogInit(std::span<const std::uint8_t> bytes);

// The browse modes the dialog's fields use; the edit's own mode 3, a button
// the program handles itself, has no use here and is refused.
enum class BrowseMode { None = 0, File = 1, Folder = 2 };

// The browse mode named by "<MFCEditBrowse_Mode>N</MFCEditBrowse_Mode>", or
// nothing when the text is not such a tag or N is not 0 to 2.
std::optional<BrowseMode> ParseBrowseMode(std::string_view data);

}  // namespace platform
