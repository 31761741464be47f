// What was dropped onto a window (WM_DROPFILES), released with the object.
#pragma once

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <string>

namespace platform {

class DroppedFiles {
public:
    explicit DroppedFiles(HDROP drop) : m_drop(drop) {}
    ~DroppedFiles() { ::DragFinish(m_drop); }
    DroppedFiles(const DroppedFiles&) = delete;
    DroppedFiles& operator=(const DroppedFiles&) = delete;

    UINT Count() const { return ::DragQueryFileW(m_drop, 0xFFFFFFFF, nullptr, 0); }
    // The full path of one item as the system holds it (wide), at any length.
    std::wstring Name(UINT index) const;

private:
    HDROP m_drop;
};

}  // namespace platform
