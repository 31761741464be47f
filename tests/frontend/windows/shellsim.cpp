#include "shellsim.hpp"

#include "winui.hpp"

namespace driver {

namespace {

// Where the system finds the taskbar list's code. Wine looks only here, not
// in the user's classes.
constexpr const char* kTaskbarListServer =
    "Software\\Classes\\CLSID\\{56FDF344-FD6D-11d0-958A-006097C9A090}\\InprocServer32";

// One byte stays zero as a terminator, since registry strings may lack theirs; a value too long
// for the buffer reads as empty.
std::string DefaultValue(HKEY key) {
    char value[MAX_PATH * 2] = {};
    DWORD size = sizeof value - 1;
    DWORD type = 0;
    if (RegQueryValueExA(key, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(value), &size) != ERROR_SUCCESS)
        return {};
    return std::string(value);
}

bool SetDefaultValue(HKEY key, const std::string& value) {
    return RegSetValueExA(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                          static_cast<DWORD>(value.size() + 1)) == ERROR_SUCCESS;
}

}  // namespace

std::string DropFromX(const std::string& requests, const std::string& name, HWND window, POINT at,
                      const std::vector<std::wstring>& items) {
    ClientToScreen(window, &at);
    std::string request = std::to_string(at.x) + " " + std::to_string(at.y) + "\n";
    for (const std::wstring& item : items) request += Utf8(item) + "\n";
    const std::string base = requests + "\\" + name;
    // A leftover answer from an earlier drop of this name would end the wait below at once.
    for (const char* old : {".dropped", ".failed"}) DeleteFileA((base + old).c_str());
    // Written whole before the script can see it.
    WriteFile(base + ".part", request);
    if (!MoveFileExA((base + ".part").c_str(), (base + ".drop").c_str(), MOVEFILE_REPLACE_EXISTING))
        return "cannot hand over the request";
    const bool answered =
        WaitUntil([&] { return FileExists(base + ".dropped") || FileExists(base + ".failed"); }, 20000);
    // Withdrawn on a timeout too, so a late script finds no request.
    DeleteFileA((base + ".drop").c_str());
    if (!answered) return "the test script made no drop";
    const std::string failure =
        FileExists(base + ".dropped") ? std::string() : "the drop failed: " + ReadFile(base + ".failed");
    for (const char* answer : {".dropped", ".failed"}) DeleteFileA((base + answer).c_str());
    return failure;
}

FakeTaskbarList::FakeTaskbarList(const std::string& dll, const std::string& logFile) : m_log(logFile) {
    DeleteFileA(m_log.c_str());
    SetEnvironmentVariableA("TESSARO_FAKE_TASKBAR_LOG", m_log.c_str());
    HKEY key = nullptr;
    Require(RegOpenKeyExA(HKEY_LOCAL_MACHINE, kTaskbarListServer, 0, KEY_QUERY_VALUE | KEY_SET_VALUE, &key) ==
                ERROR_SUCCESS,
            "the taskbar list is registered");
    m_previous = DefaultValue(key);
    m_registered = SetDefaultValue(key, dll);
    RegCloseKey(key);
    Require(m_registered, "the stand-in taskbar list takes its place");
}

FakeTaskbarList::~FakeTaskbarList() {
    SetEnvironmentVariableA("TESSARO_FAKE_TASKBAR_LOG", nullptr);
    if (!m_registered) return;
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kTaskbarListServer, 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS) return;
    SetDefaultValue(key, m_previous);
    RegCloseKey(key);
}

// Takes only lines that have their newline, so a half-written last call waits for the next read:
// "init", a newline and "val" give just "init".
std::vector<std::string> FakeTaskbarList::Calls() const {
    std::vector<std::string> calls;
    const std::string text = ReadFile(m_log);
    std::size_t at = 0;
    for (std::size_t end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
        calls.push_back(text.substr(at, end - at));
    return calls;
}

// The same string registers as the same number in each process, so the driver can send it to
// another program's window.
UINT TaskbarButtonCreatedMessage() { return RegisterWindowMessageA("TaskbarButtonCreated"); }

}  // namespace driver
