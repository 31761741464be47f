/*
 * Reads a dropped path in two calls: the first gives its length, the second copies the text.
 */
#include "dropfiles.hpp"

namespace platform {

std::wstring DroppedFiles::Name(UINT index) const {
    const UINT length = ::DragQueryFileW(m_drop, index, nullptr, 0);
    if (length == 0) return {};
    // One more than the length, because the call also writes a terminator.
    std::wstring name(length + 1, L'\0');
    const UINT copied = ::DragQueryFileW(m_drop, index, name.data(), length + 1);
    name.resize(copied < length ? copied : length);
    return name;
}

}  // namespace platform
