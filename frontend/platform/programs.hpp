// Other programs the dialog starts: hidden ones that it waits for while it
// keeps painting, and a system program that opens a file for the user.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// A started program, or none when it could not be started.
class StartedProgram {
public:
    StartedProgram() = default;
    explicit StartedProgram(HANDLE process) : m_process(process) {}
    ~StartedProgram();
    StartedProgram(StartedProgram&& other) noexcept;
    StartedProgram& operator=(StartedProgram&& other) noexcept;

    bool Started() const { return m_process != nullptr; }
    bool Running() const;
    // Ends the program at the user's request; it ends soon after.
    void Stop();
    // Its exit status once it has ended; none while it runs or when it never started.
    std::optional<unsigned long> ExitStatus() const;
    // It ended because it was stopped, not on its own just before.
    bool Stopped() const;

    HANDLE Process() const { return m_process; }

private:
    HANDLE m_process = nullptr;
    bool m_stopRequested = false;
};

// Starts a program by its full name with its window hidden and no console.
// Our own notice reports a start that failed: no error box.
StartedProgram StartHidden(const std::string& program, const std::string& arguments);

// Opens the user's file with a program from the system folder, never one
// that a search might find first; false when it could not be started.
bool OpenWithSystemProgram(const std::string& program, const std::string& arguments);

// Shows the folder in the system's file manager.
void OpenFolder(const std::string& folder);

// The wait for started programs, or for the dialog's own work done in
// slices, while the dialog keeps painting, behind a wait cursor. Input to
// the dialog that gets through is what can ask to stop them: the dialog's
// frame (the close box, the window menu, moving and minimising), its Cancel
// button, and Alt+F4; Escape calls onEscape. Everything else to the dialog
// is dropped, so that no second job starts. A request to end the program
// that comes meanwhile is passed on when the wait ends, to the loop that
// owns it.
class ProgramWait {
public:
    ProgramWait(HWND dialog, std::function<void()> onEscape);
    ~ProgramWait();
    ProgramWait(const ProgramWait&) = delete;
    ProgramWait& operator=(const ProgramWait&) = delete;

    // Until a program ends, timeoutMs pass, or the input that came is
    // handled. False when there is nothing more to wait for.
    bool WaitOnce(const std::vector<const StartedProgram*>& programs, DWORD timeoutMs);
    // The input that came meanwhile, handled as above without waiting: for
    // work of the dialog's own done in slices, and so that a request to stop
    // made just as the programs ended is not left for the next ones.
    void HandleInput();

private:
    HWND m_dialog;
    std::function<void()> m_onEscape;
    HCURSOR m_waitCursor;
    std::optional<int> m_quitCode;
};

}  // namespace platform
