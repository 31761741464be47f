// What the Tessaro driver needs to work another process's windows through
// window messages, as a user's clicks and keys would, and to look at them.
#pragma once

#include <windows.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace driver {

// A check that makes the rest of a scenario meaningless.
struct Fatal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Records a check; false when it failed.
bool Expect(bool ok, const std::string& what);
void Require(bool ok, const std::string& what);
int Failures();

// Byte string shown with C escapes for the bytes outside printable ASCII.
std::string Shown(const std::string& bytes);

// Polls until the condition holds; false after timeoutMs.
bool WaitUntil(const std::function<bool()>& condition, DWORD timeoutMs);

class Program {
public:
    Program(const std::string& exe, const std::string& workingDirectory, const std::string& arguments = "");
    // Arguments as the system holds them, also names the ANSI code page cannot hold.
    Program(const std::string& exe, const std::string& workingDirectory, const std::wstring& arguments);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    DWORD Id() const { return m_info.dwProcessId; }
    bool Ended(DWORD timeoutMs) const;
    DWORD ExitCode() const;

private:
    void Kill();

    PROCESS_INFORMATION m_info{};
};

// Runs a console program to its end; its exit status, or -1.
long RunAndWait(const std::string& exe, const std::string& arguments, DWORD timeoutMs);

std::string WindowText(HWND window);
std::string ClassOf(HWND window);
std::vector<HWND> AllTopLevelWindows();
std::vector<HWND> TopLevelWindows(DWORD processId);
std::vector<HWND> Children(HWND parent);
DWORD ProcessOf(HWND window);
std::string ImagePath(DWORD processId);
// Running processes with this exe file name (case-insensitive).
int CountProcesses(const std::string& exeName);

// Types ANSI text into an edit field, one WM_CHAR per byte, the way an
// ANSI window receives a double-byte character.
void Type(HWND edit, const std::string& text);
// Pastes text through the clipboard: under Wine, characters typed into an
// ANSI window pass through the keyboard layout's code page, not the ANSI one.
void Paste(HWND edit, const std::string& text);
void Paste(HWND edit, const std::wstring& text);
void SelectAll(HWND edit);
void PressKey(HWND window, WORD key);
// The key pressed with Alt held down: system key messages with the context
// bit set, between Alt's own down and up.
void PressWithAlt(HWND window, WORD key);
// The window that has the keyboard focus in the thread of this one.
HWND FocusOf(HWND window);
// A left click in the middle of a button, as mouse messages.
void Click(HWND button);

// An open message box of the process, owned by owner, or nullptr.
HWND FindMessageBox(DWORD processId, HWND owner);
std::string MessageBoxText(HWND box);
// "exclamation", "question", "information", "error", or "none"/"unknown".
std::string MessageBoxIcon(HWND box);
void AnswerMessageBox(HWND box, int buttonId);

// Where screenshots go; captures of the screen for the pixel checks too.
void SetCaptureFolder(const std::string& folder);

// Icon 128 of a program file at the given size, loaded here.
HICON ProgramIcon(const std::string& exe, int size);
// Whether the icon's opaque pixels are found on the screen within area.
bool ShowsIcon(RECT area, HICON icon, int size);

// Asks the test script for a screenshot of the rectangle, saved as name.png in
// the screenshot folder; false when nobody took it.
bool Screenshot(const std::string& folder, const std::string& name, RECT area);

// An ANSI text as the system holds it, and a wide one in UTF-8.
std::wstring Widened(const std::string& ansi);
std::string Utf8(const std::wstring& wide);

std::string ReadFile(const std::string& path);
bool FileExists(const std::string& path);
void WriteFile(const std::string& path, const std::string& bytes);

}  // namespace driver
