/*
 * Starts programs, finds their windows by enumeration and process id, posts keys, clicks and
 * clipboard text to them, and reads text back with a time limit so that a hung window cannot hold
 * the driver up for good. An icon in another process is judged from pixels: Screenshot leaves a
 * request file and waits for the done file, Capture decodes the bitmap, and the result is compared
 * with icons drawn here. SetCaptureFolder must come before those checks, as without a folder
 * Capture yields no pixels and no icon is recognised. Check results go into one failure count
 * shared by the whole process.
 */
#include "winui.hpp"

#include <tlhelp32.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

namespace driver {

namespace {

int g_failures = 0;
std::string g_captureFolder;
// Numbers the captures so that their file names differ: probe-1, probe-2 and so on.
int g_captures = 0;

// The LPARAM carries the address of the caller's vector, which must outlive the enumeration.
// Returning FALSE would stop it after this window.
BOOL CALLBACK CollectTopLevel(HWND window, LPARAM into) {
    reinterpret_cast<std::vector<HWND>*>(into)->push_back(window);
    return TRUE;
}

BOOL CALLBACK CollectChild(HWND window, LPARAM into) {
    reinterpret_cast<std::vector<HWND>*>(into)->push_back(window);
    return TRUE;
}

// Changes ASCII letters only; other bytes, among them those of double-byte characters outside A to
// Z, stay as they are whatever the locale.
std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

}  // namespace

void SetCaptureFolder(const std::string& folder) { g_captureFolder = folder; }

// Flushes after each line, so that the results so far are out even if the driver dies in a later
// step. A failed check is counted and the scenario goes on.
bool Expect(bool ok, const std::string& what) {
    std::printf("%s %s\n", ok ? "ok  " : "FAIL", what.c_str());
    std::fflush(stdout);
    if (!ok) ++g_failures;
    return ok;
}

// Goes through Expect first, so the failure is printed and counted before the exception leaves the
// scenario.
void Require(bool ok, const std::string& what) {
    if (!Expect(ok, what)) throw Fatal(what);
}

int Failures() { return g_failures; }

std::string Shown(const std::string& bytes) {
    std::string out;
    // Unsigned, so that bytes from 0x80 up compare as large values and print as two hex digits
    // instead of a sign-extended eight.
    for (unsigned char c : bytes) {
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            char hex[8];
            // The newline format takes no argument and leaves c unused; a tab comes out as \x09.
            std::snprintf(hex, sizeof hex, c == '\n' ? "\\n" : "\\x%02x", c);
            out += hex;
        }
    }
    return out;
}

// The condition is tested before the clock, so it runs at least once even with a timeout of 0, and
// once more after the last sleep.
bool WaitUntil(const std::function<bool()>& condition, DWORD timeoutMs) {
    const ULONGLONG end = GetTickCount64() + timeoutMs;
    while (true) {
        if (condition()) return true;
        if (GetTickCount64() >= end) return false;
        Sleep(20);
    }
}

Program::Program(const std::string& exe, const std::string& workingDirectory, const std::string& arguments)
    : Program(exe, workingDirectory, Widened(arguments)) {}

Program::Program(const std::string& exe, const std::string& workingDirectory, const std::wstring& arguments) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    const std::wstring program = Widened(exe);
    // The quotes keep a path with spaces together as the program's first argument. CreateProcessW
    // may write into the command line, so it gets a mutable string and not a literal.
    std::wstring commandLine = L"\"" + program + L"\"";
    if (!arguments.empty()) commandLine += L" " + arguments;
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        Widened(workingDirectory).c_str(), &startup, &m_info))
        throw Fatal("cannot start " + exe);
    // Only the process handle is needed from here on: Ended, ExitCode and the destructor use it.
    CloseHandle(m_info.hThread);
    m_info.hThread = nullptr;
}

Program::~Program() {
    if (m_info.hProcess) {
        // A program still running is ended here, so a scenario left by an exception does not leave
        // it behind to disturb the next one.
        if (!Ended(0)) Kill();
        CloseHandle(m_info.hProcess);
    }
}

// A timeout of 0 asks without waiting.
bool Program::Ended(DWORD timeoutMs) const {
    return m_info.hProcess && WaitForSingleObject(m_info.hProcess, timeoutMs) == WAIT_OBJECT_0;
}

// Meaningful only once Ended has returned true; for a running process the system reports
// STILL_ACTIVE, which is 259.
DWORD Program::ExitCode() const {
    DWORD code = 0;
    GetExitCodeProcess(m_info.hProcess, &code);
    return code;
}

void Program::Kill() {
    TerminateProcess(m_info.hProcess, 99);
    // TerminateProcess only starts the ending. Waiting up to five seconds lets the process go, and
    // its files be released, before the caller carries on.
    WaitForSingleObject(m_info.hProcess, 5000);
}

long RunAndWait(const std::string& exe, const std::string& arguments, DWORD timeoutMs) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    std::string commandLine = "\"" + exe + "\" " + arguments;
    if (!CreateProcessA(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr,
                        &startup, &info))
        return -1;
    // Stays -1 when the time runs out, the same result as for a program that could not be started.
    long result = -1;
    if (WaitForSingleObject(info.hProcess, timeoutMs) == WAIT_OBJECT_0) {
        DWORD code = 0;
        GetExitCodeProcess(info.hProcess, &code);
        result = static_cast<long>(code);
    } else {
        TerminateProcess(info.hProcess, 99);
    }
    CloseHandle(info.hThread);
    CloseHandle(info.hProcess);
    return result;
}

// Window text is asked for by message because GetWindowText does not fetch a control's text from
// another process. The system carries the buffer of WM_GETTEXT across the process border. A window
// that does not reply gives "(no answer)" and not an empty text, so the two cases stay apart.
std::string WindowText(HWND window) {
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutA(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length)) return "(no answer)";
    // Twice the reported length plus two leaves room for double-byte characters and the ending
    // NUL: a length of 5 gives 12 bytes.
    std::string text(length * 2 + 2, '\0');
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutA(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG,
                             5000, &copied))
        return "(no answer)";
    // Cuts the text at its first NUL, which drops the unused rest of the buffer.
    text.resize(std::strlen(text.c_str()));
    return text;
}

std::string ClassOf(HWND window) {
    char name[256] = {};
    GetClassNameA(window, name, sizeof name);
    return name;
}

std::vector<HWND> AllTopLevelWindows() {
    std::vector<HWND> all;
    EnumWindows(CollectTopLevel, reinterpret_cast<LPARAM>(&all));
    return all;
}

std::vector<HWND> TopLevelWindows(DWORD processId) {
    std::vector<HWND> mine;
    for (HWND window : AllTopLevelWindows())
        if (ProcessOf(window) == processId) mine.push_back(window);
    return mine;
}

// EnumChildWindows goes down through all levels, so grandchildren are in the list as well.
std::vector<HWND> Children(HWND parent) {
    std::vector<HWND> children;
    EnumChildWindows(parent, CollectChild, reinterpret_cast<LPARAM>(&children));
    return children;
}

DWORD ProcessOf(HWND window) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    return process;
}

std::string ImagePath(DWORD processId) {
    // The limited query right is enough for the image path and is granted for more processes than
    // the full one.
    const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
    if (!process) return {};
    char path[MAX_PATH * 2] = {};
    // In: the room in the buffer. Out: the length of the path without its NUL, which is what the
    // string is built from.
    DWORD size = sizeof path;
    const BOOL ok = QueryFullProcessImageNameA(process, 0, path, &size);
    CloseHandle(process);
    return ok ? std::string(path, size) : std::string();
}

int CountProcesses(const std::string& exeName) {
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    // -1 keeps a failed snapshot apart from a count of 0.
    if (snapshot == INVALID_HANDLE_VALUE) return -1;
    PROCESSENTRY32 entry{};
    // Process32First fails unless the structure's size is filled in beforehand.
    entry.dwSize = sizeof entry;
    int count = 0;
    for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry))
        if (Lower(entry.szExeFile) == Lower(exeName)) ++count;
    CloseHandle(snapshot);
    return count;
}

void Type(HWND edit, const std::string& text) {
    // Without the unsigned cast a byte such as 0xB2 would be sign-extended and arrive as a
    // different character code. The messages are posted, so the text may not be in the field yet
    // when this returns.
    for (char c : text) PostMessageA(edit, WM_CHAR, static_cast<unsigned char>(c), 1);
}

void Paste(HWND edit, const std::string& text) { Paste(edit, Widened(text)); }

void Paste(HWND edit, const std::wstring& text) {
    // CF_UNICODETEXT data must end with a NUL; adding it here lets the size and the copy below
    // include it.
    const std::wstring wide = text + L'\0';
    // The clipboard takes only movable memory, hence the lock around the copy.
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, wide.size() * sizeof(wchar_t));
    if (!memory) return;
    std::memcpy(GlobalLock(memory), wide.data(), wide.size() * sizeof(wchar_t));
    GlobalUnlock(memory);
    if (!OpenClipboard(nullptr)) {
        // Until SetClipboardData succeeds the memory belongs to this function, so it is freed on
        // this way out. Afterwards the system owns it and it must not be freed here.
        GlobalFree(memory);
        return;
    }
    EmptyClipboard();
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
    // Posted only after the clipboard is closed, since the field has to open it itself. The field
    // reads it when it gets to the message, so the contents must stay until then.
    PostMessageA(edit, WM_PASTE, 0, 0);
}

void SelectAll(HWND edit) {
    DWORD_PTR ignored = 0;
    // The range 0 to -1 means the whole text. This message is sent, not posted, so it can overtake
    // characters from Type that are still in the queue.
    SendMessageTimeoutA(edit, EM_SETSEL, 0, -1, SMTO_ABORTIFHUNG, 5000, &ignored);
}

namespace {

// Bit 29 of a key message's lParam, set while Alt is held.
constexpr LPARAM kAltDown = LPARAM(1) << 29;
constexpr LPARAM kReleased = LPARAM(3) << 30;  // previously down, now up

// A key message's repeat count 1 and scan code.
LPARAM KeyFlags(WORD key) { return 1 | (static_cast<LPARAM>(MapVirtualKeyA(key, MAPVK_VK_TO_VSC)) << 16); }

}  // namespace

void PressKey(HWND window, WORD key) {
    // Only the messages are posted: the system's own keyboard state does not change, and a
    // character follows only if the receiver's message loop translates the key.
    PostMessageA(window, WM_KEYDOWN, key, KeyFlags(key));
    PostMessageA(window, WM_KEYUP, key, KeyFlags(key) | kReleased);
}

void PressWithAlt(HWND window, WORD key) {
    PostMessageA(window, WM_SYSKEYDOWN, VK_MENU, KeyFlags(VK_MENU) | kAltDown);
    PostMessageA(window, WM_SYSKEYDOWN, key, KeyFlags(key) | kAltDown);
    PostMessageA(window, WM_SYSKEYUP, key, KeyFlags(key) | kAltDown | kReleased);
    // Alt's own release goes without the context bit, because Alt is no longer down by then.
    PostMessageA(window, WM_SYSKEYUP, VK_MENU, KeyFlags(VK_MENU) | kReleased);
}

// GetFocus sees only the calling thread's windows, so the owning thread is asked for its GUI
// state. The result is nullptr if that fails or nothing there has the focus.
HWND FocusOf(HWND window) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    return GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) ? info.hwndFocus : nullptr;
}

void Click(HWND button) {
    RECT client{};
    GetClientRect(button, &client);
    // Client coordinates start at 0,0, so half of right and bottom is the middle: a button of 80
    // by 24 is hit at 40,12.
    const LPARAM at = MAKELPARAM((client.right) / 2, (client.bottom) / 2);
    PostMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageA(button, WM_LBUTTONUP, 0, at);
}

// #32770 is the system's class for dialogs, so the visibility and the owner narrow the search; the
// first window that fits is returned.
HWND FindMessageBox(DWORD processId, HWND owner) {
    for (HWND window : TopLevelWindows(processId))
        if (IsWindowVisible(window) && ClassOf(window) == "#32770" && GetWindow(window, GW_OWNER) == owner)
            return window;
    return nullptr;
}

// Takes the longest text among the static controls as the message. Buttons have another class, and
// the icon, although a static control, is passed over by its style.
std::string MessageBoxText(HWND box) {
    std::string longest;
    for (HWND child : Children(box)) {
        if (ClassOf(child) != "Static" || (GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) continue;
        const std::string text = WindowText(child);
        if (text.size() > longest.size()) longest = text;
    }
    return longest;
}

namespace {

// What the X server shows in a screen rectangle, as 0x00BBGGRR values row
// by row: Wine draws each process's windows apart, so the screen device
// context of this process would not show another program's windows.
std::vector<COLORREF> Capture(const RECT& area) {
    if (g_captureFolder.empty()) return {};
    const std::string name = "probe-" + std::to_string(++g_captures);
    if (!Screenshot(g_captureFolder, name, area)) return {};
    const std::string base = g_captureFolder + "\\" + name;
    const std::string bmp = ReadFile(base + ".bmp");
    // The files are removed as soon as the bitmap is in memory, so probes do not pile up beside
    // the real screenshots.
    DeleteFileA((base + ".bmp").c_str());
    DeleteFileA((base + ".png").c_str());
    DeleteFileA((base + ".done").c_str());
    const int width = area.right - area.left, height = area.bottom - area.top;
    BITMAPFILEHEADER file{};
    BITMAPINFOHEADER info{};
    // Both headers must be there before they are copied out; an empty or cut file ends here.
    if (bmp.size() < sizeof file + sizeof info) return {};
    std::memcpy(&file, bmp.data(), sizeof file);
    std::memcpy(&info, bmp.data() + sizeof file, sizeof info);
    // The loop below reads three bytes per pixel and relies on the requested size, so any other
    // format or size counts as no capture.
    if (info.biWidth != width || std::abs(info.biHeight) != height || info.biBitCount != 24) return {};
    // Bitmap rows are padded to a multiple of four bytes: 5 pixels are 15 bytes and take 16.
    const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t(3);
    if (bmp.size() < file.bfOffBits + stride * static_cast<std::size_t>(height)) return {};
    std::vector<COLORREF> pixels;
    for (int y = 0; y < height; ++y) {
        // A positive height means the rows are stored bottom up: with 10 rows, the top one is row
        // 9 of the file.
        const int row = info.biHeight > 0 ? height - 1 - y : y;
        const auto* p = reinterpret_cast<const unsigned char*>(bmp.data()) + file.bfOffBits +
                        stride * static_cast<std::size_t>(row);
        for (int x = 0; x < width; ++x) pixels.push_back(RGB(p[3 * x + 2], p[3 * x + 1], p[3 * x]));
    }
    return pixels;
}

// A system icon drawn here at the area's size over a plain background.
std::vector<COLORREF> Drawn(const RECT& area, HICON icon, COLORREF background) {
    const int width = area.right - area.left, height = area.bottom - area.top;
    const HDC screen = GetDC(nullptr);
    const HDC memory = CreateCompatibleDC(screen);
    // Made from the screen's context, because a new memory context holds a monochrome bitmap and
    // would give a monochrome copy.
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    const HGDIOBJ old = SelectObject(memory, bitmap);
    const HBRUSH brush = CreateSolidBrush(background);
    RECT all{0, 0, width, height};
    FillRect(memory, &all, brush);
    DeleteObject(brush);
    // DI_NORMAL applies the icon's mask, so transparent parts keep the background.
    DrawIconEx(memory, 0, 0, icon, width, height, 0, nullptr, DI_NORMAL);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixels.push_back(GetPixel(memory, x, y));
    // A bitmap cannot be deleted properly while it is selected, so the old one goes back first.
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return pixels;
}

// Sums the differences of the three colour channels over the pixels both lists have: one black
// pixel against one white gives 3 * 255 = 765.
long long Distance(const std::vector<COLORREF>& a, const std::vector<COLORREF>& b) {
    long long sum = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        for (int shift : {0, 8, 16}) {
            const int d = static_cast<int>((a[i] >> shift) & 0xFF) - static_cast<int>((b[i] >> shift) & 0xFF);
            sum += d < 0 ? -d : d;
        }
    return sum;
}

}  // namespace

std::string MessageBoxIcon(HWND box) {
    HWND icon = nullptr;
    for (HWND child : Children(box))
        if (ClassOf(child) == "Static" && (GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON &&
            IsWindowVisible(child))
            icon = child;
    if (!icon) return "none";
    // The icon is another process's handle: compare what is on the screen
    // with each system icon drawn here on the same background.
    SetForegroundWindow(box);
    // Leaves the box time to come to the front and be painted before the capture.
    Sleep(200);
    RECT area{};
    GetWindowRect(icon, &area);
    const std::vector<COLORREF> shown = Capture(area);
    if (shown.empty()) return "unknown";
    // The top left pixel is taken as the background, so the icon must not cover that corner.
    const COLORREF background = shown.front();
    const std::pair<const char*, LPCSTR> candidates[] = {{"exclamation", IDI_EXCLAMATION},
                                                         {"question", IDI_QUESTION},
                                                         {"information", IDI_ASTERISK},
                                                         {"error", IDI_HAND}};
    std::string best = "unknown";
    long long bestDistance = -1;
    // How far the shown area is from plain background. With 40000 here the best candidate has to
    // stay below 10000; an area of one colour gives 0 and matches nothing.
    const long long blank = Distance(shown, std::vector<COLORREF>(shown.size(), background));
    for (const auto& [name, id] : candidates) {
        const long long d = Distance(shown, Drawn(area, LoadIconA(nullptr, id), background));
        if (bestDistance < 0 || d < bestDistance) {
            bestDistance = d;
            best = name;
        }
    }
    // A match must be much nearer than an empty area would be.
    return bestDistance * 4 < blank ? best : "unknown";
}

HICON ProgramIcon(const std::string& exe, int size) {
    // Loaded as data, so none of the program's code runs.
    const HMODULE module = LoadLibraryExA(exe.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!module) return nullptr;
    return static_cast<HICON>(LoadImageA(module, MAKEINTRESOURCEA(128), IMAGE_ICON, size, size, 0));
}

// Tries each position of the icon within the area and keeps the lowest average difference per
// compared pixel, summed over the three channels. The limit is 24: channels that are all off by 7
// average 21 and pass, off by 8 they reach 24 and fail. An area smaller than the icon offers no
// position and gives false.
bool ShowsIcon(RECT area, HICON icon, int size) {
    // Drawn over black and over white, the pixels that come out the same are
    // the ones the icon covers fully, whatever scaling the system applies.
    const RECT square{0, 0, size, size};
    const std::vector<COLORREF> onBlack = Drawn(square, icon, RGB(0, 0, 0));
    const std::vector<COLORREF> onWhite = Drawn(square, icon, RGB(255, 255, 255));
    const std::vector<COLORREF> shown = Capture(area);
    const int width = area.right - area.left, height = area.bottom - area.top;
    // Also catches a failed capture, which comes back empty.
    if (shown.size() != static_cast<std::size_t>(width * height)) return false;
    long long best = -1;
    for (int top = 0; top + size <= height; ++top)
        for (int left = 0; left + size <= width; ++left) {
            long long sum = 0, count = 0;
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x) {
                    const std::size_t i = static_cast<std::size_t>(y * size + x);
                    if (onBlack[i] != onWhite[i]) continue;
                    const COLORREF p = onBlack[i];
                    // With an area 40 wide, the icon's first pixel at top 2, left 3 is compared
                    // with shown[83].
                    const COLORREF q = shown[static_cast<std::size_t>((top + y) * width + left + x)];
                    sum += std::abs(GetRValue(p) - GetRValue(q)) + std::abs(GetGValue(p) - GetGValue(q)) +
                           std::abs(GetBValue(p) - GetBValue(q));
                    ++count;
                }
            // Too few opaque pixels would make the average meaningless. At size 16 at least 64 are
            // needed, which also keeps the division below from a count of 0.
            if (count < size * size / 4) return false;
            const long long average = sum / count;
            if (best < 0 || average < best) best = average;
        }
    return best >= 0 && best < 24;
}

void AnswerMessageBox(HWND box, int buttonId) {
    // The same notification the button would send its dialog when clicked: the id in the low word,
    // the code in the high word, the button's handle as lParam.
    PostMessageA(box, WM_COMMAND, MAKEWPARAM(buttonId, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(box, buttonId)));
}

bool Screenshot(const std::string& folder, const std::string& name, RECT area) {
    if (folder.empty()) return false;
    const std::string request = folder + "\\" + name + ".req";
    const std::string done = folder + "\\" + name + ".done";
    // A done file left from an earlier shot of the same name would end the wait at once.
    DeleteFileA(done.c_str());
    char geometry[64];
    // Width, height and offset in X geometry form: left 10, top 20, right 110, bottom 70 gives
    // 100x50+10+20.
    std::snprintf(geometry, sizeof geometry, "%ldx%ld+%ld+%ld\n", area.right - area.left, area.bottom - area.top,
                  area.left, area.top);
    WriteFile(request, geometry);
    const bool taken = WaitUntil([&] { return FileExists(done); }, 15000);
    // Removed even after a timeout, so that nobody answers the request later.
    DeleteFileA(request.c_str());
    return taken;
}

std::wstring Widened(const std::string& ansi) {
    if (ansi.empty()) return {};
    const int size = static_cast<int>(ansi.size());
    // The first call only measures, the second fills. The length is passed explicitly, so no NUL
    // is counted; a length of 0 would be an error, hence the early return for empty text.
    std::wstring wide(static_cast<std::size_t>(MultiByteToWideChar(CP_ACP, 0, ansi.data(), size, nullptr, 0)), L'\0');
    MultiByteToWideChar(CP_ACP, 0, ansi.data(), size, wide.data(), static_cast<int>(wide.size()));
    return wide;
}

std::string Utf8(const std::wstring& wide) {
    if (wide.empty()) return {};
    const int size = static_cast<int>(wide.size());
    std::string utf8(
        static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr)),
        '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), static_cast<int>(utf8.size()), nullptr, nullptr);
    return utf8;
}

// A file that cannot be opened gives an empty string, just as an empty file does.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// True for a folder as well.
bool FileExists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

void WriteFile(const std::string& path, const std::string& bytes) {
    // Replaces what the file held. The stream closes on return, so the bytes are written out
    // before the caller goes on to wait for a reader.
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

}  // namespace driver
