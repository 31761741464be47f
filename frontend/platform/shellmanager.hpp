// The shell services the folder browse button needs. While an object exists
// it is the current one; without it the folder button does nothing (and a
// debug build stops at the press).
#pragma once

#include <windows.h>

#include <string>

namespace platform {

class CShellManager {
public:
    CShellManager();
    ~CShellManager();
    CShellManager(const CShellManager&) = delete;
    CShellManager& operator=(const CShellManager&) = delete;

    static CShellManager* Current() { return s_current; }

    // The shell's folder picker, opened on start when that names a folder.
    // False when the user cancels or picks nothing in the file system.
    // Names as the system holds them.
    bool BrowseForFolder(HWND owner, const std::wstring& start, std::wstring& picked);

private:
    static CShellManager* s_current;
    CShellManager* m_previous;
    bool m_comInitialised;
};

}  // namespace platform
