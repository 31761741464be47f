/*
 * Converts full paths to and from the prefixed long form by text alone, without touching the file
 * system. RootLength measures the part that no parent may cut into, and LongPathParent takes off
 * one name at a time down to that limit. Drives, shares and devices differ in where that root
 * ends, so the prefix tests run from the longest to the shortest.
 */
#include "longpathform.hpp"

namespace platform {

namespace {

constexpr std::wstring_view kLongPrefix = L"\\\\?\\";
constexpr std::wstring_view kDevicePrefix = L"\\\\.\\";
constexpr std::wstring_view kLongShare = L"\\\\?\\UNC\\";

// Length of the root of a long-path form, including its separator when it
// has one: "\\?\D:\", "\\?\UNC\srv\share", "\\.\CON".
std::size_t RootLength(std::wstring_view path) {
    auto nextSeparator = [&](std::size_t from) {
        const std::size_t at = path.find(L'\\', from);
        return at == std::wstring_view::npos ? path.size() : at;
    };
    // Tested first because it also begins with kLongPrefix. For "\\?\UNC\srv\share\a" the
    // separators sit at 11 and 17, so the root is 17 characters.
    if (path.starts_with(kLongShare)) {
        const std::size_t server = nextSeparator(kLongShare.size());
        return server < path.size() ? nextSeparator(server + 1) : path.size();
    }
    if (path.starts_with(kLongPrefix) || path.starts_with(kDevicePrefix)) {
        const std::size_t first = nextSeparator(kLongPrefix.size());
        return first < path.size() ? first + 1 : path.size();
    }
    return 0;
}

}  // namespace

std::wstring LongPathForm(std::wstring_view full) {
    if (full.starts_with(kLongPrefix) || full.starts_with(kDevicePrefix)) return std::wstring(full);
    if (full.starts_with(L"\\\\")) return std::wstring(kLongShare) + std::wstring(full.substr(2));
    return std::wstring(kLongPrefix) + std::wstring(full);
}

std::wstring LongPathParent(std::wstring_view longPath) {
    const std::size_t root = RootLength(longPath);
    std::wstring_view rest = longPath;
    while (rest.size() > root && rest.back() == L'\\') rest.remove_suffix(1);
    if (rest.size() <= root) return {};
    const std::size_t separator = rest.rfind(L'\\');
    // With "\\?\D:\a.txt" the last separator, at 6, lies inside the 7-character root, so the
    // answer is the whole root.
    if (separator == std::wstring_view::npos || separator < root) return std::wstring(longPath.substr(0, root));
    // The separator after a drive stays: "\\?\D:\", not "\\?\D:".
    return std::wstring(rest.substr(0, separator + 1 == root ? root : separator));
}

std::wstring ShownPathForm(std::wstring_view longPath) {
    if (longPath.starts_with(kLongShare)) return L"\\\\" + std::wstring(longPath.substr(kLongShare.size()));
    if (longPath.starts_with(kLongPrefix)) return std::wstring(longPath.substr(kLongPrefix.size()));
    return std::wstring(longPath);
}

}  // namespace platform
