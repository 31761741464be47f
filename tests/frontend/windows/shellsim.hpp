// What the shell does to a program that the driver does in its place: drop
// files onto a window, and stand in for the taskbar's progress bars.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace driver {

// Drops the items onto the window at a point of its client area through
// Wine's X11 side, as a file manager's drag and drop does: the test script
// takes the request from the folder (it makes the screenshots too) and
// plays the drop's X protocol. The items are paths on drive Z:, as the
// system holds them (also names the ANSI code page cannot hold). Empty when
// the drop was made, else why not.
std::string DropFromX(const std::string& requests, const std::string& name, HWND window, POINT at,
                      const std::vector<std::wstring>& items);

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
