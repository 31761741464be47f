// What the shell does to a program that the driver does in its place: drop
// files onto a window, and stand in for the taskbar's progress bars.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace driver {

// Drops the items onto the window as the shell's drag and drop hands them
// to a window that accepts files: a WM_DROPFILES whose DROPFILES block,
// with ANSI names, lies in the window's own process. False when the block
// could not be placed there. (Wine's X11 side offers no drop source a test
// could drive.)
bool DropOnto(HWND window, const std::vector<std::string>& items);

// While it exists, the taskbar list that programs create is the stand-in
// faketaskbar.dll, which logs each call to logFile. Wine's own takes the
// calls and shows nothing.
class FakeTaskbarList {
public:
    FakeTaskbarList(const std::string& dll, const std::string& logFile);
    ~FakeTaskbarList();
    FakeTaskbarList(const FakeTaskbarList&) = delete;
    FakeTaskbarList& operator=(const FakeTaskbarList&) = delete;

    // The calls logged so far, one a line: "init", "state N", "value D T".
    std::vector<std::string> Calls() const;

private:
    std::string m_log;
    std::string m_previous;
    bool m_registered = false;
};

// The message the shell sends a window once its taskbar button exists.
UINT TaskbarButtonCreatedMessage();

}  // namespace driver
