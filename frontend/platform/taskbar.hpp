// The progress bar of a window's taskbar button, where the shell draws one.
#pragma once

#include <windows.h>

struct ITaskbarList3;

namespace platform {

class TaskbarButton {
public:
    TaskbarButton() = default;
    ~TaskbarButton();
    TaskbarButton(const TaskbarButton&) = delete;
    TaskbarButton& operator=(const TaskbarButton&) = delete;

    // The message the shell sends a window once its taskbar button exists
    // (again after the shell restarts); 0 when it cannot be registered.
    static UINT CreatedMessage();
    // Lets that message through to the window also when the program runs
    // with more rights than the shell.
    static void Listen(HWND window);

    // On that message: takes the shell's taskbar list for the window. Where
    // there is none, every call below does nothing.
    void Attach(HWND window);

    // In the error colour once a job has failed in part, as it goes on.
    void ShowPercent(int percent, bool failed = false);
    void ShowBusy();   // a job whose end cannot be told
    void ShowError();  // full bar in the error colour
    void Clear();

private:
    HWND m_window = nullptr;
    ITaskbarList3* m_list = nullptr;
    bool m_comInitialised = false;
};

}  // namespace platform
