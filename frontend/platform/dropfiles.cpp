#include "dropfiles.hpp"

namespace platform {

std::string DroppedFiles::Name(UINT index) const {
    const UINT length = ::DragQueryFileA(m_drop, index, nullptr, 0);
    if (length == 0) return {};
    std::string name(length + 1, '\0');
    const UINT copied = ::DragQueryFileA(m_drop, index, name.data(), length + 1);
    name.resize(copied < length ? copied : length);
    return name;
}

}  // namespace platform
