// Paths of any length and any spelling: an existing output file under a
// path of 300 characters is asked about like any, and two fields that name
// one file are refused however it is spelt: trailing full stops and spaces,
// the \\.\ prefix (also for files that do not exist yet), and for existing
// files a hard link, a short 8.3 name and another drive onto the same
// folder. A \\?\ name that the system takes as it is, but no other program
// could reach, is refused for that.
#include "scenario.hpp"

using namespace driver;

namespace scenario {

namespace {

std::wstring Wide(const std::string& ansi) {
    const int length = MultiByteToWideChar(CP_ACP, 0, ansi.c_str(), -1, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_ACP, 0, ansi.c_str(), -1, wide.data(), length);
    wide.pop_back();
    return wide;
}

// Through the long-path form, which the narrow calls of the driver lack.
void WriteLongFile(const std::string& path, const std::string& bytes) {
    const HANDLE file = CreateFileW((L"\\\\?\\" + Wide(path)).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    Require(file != INVALID_HANDLE_VALUE, "write " + path);
    DWORD written = 0;
    ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
}

std::string ReadLongFile(const std::string& path) {
    const HANDLE file = CreateFileW((L"\\\\?\\" + Wide(path)).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return "(none)";
    std::string bytes(4096, '\0');
    DWORD read = 0;
    ::ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
    CloseHandle(file);
    bytes.resize(read);
    return bytes;
}

// Waits until the keys typed so far have reached the field: a caret move
// posted after them shows when they have.
void WaitForTypedKeys(HWND field) {
    PostMessageA(field, EM_SETSEL, 0, 0);
    Expect(WaitUntil(
               [&] {
                   DWORD from = 1, to = 1;
                   SendMessageA(field, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
                   return from == 0 && to == 0;
               },
               kShort),
           "the typed keys arrive");
}

}  // namespace

void path_spellings() {
    const auto [source, quantity, wavelength] = Run1();

    // A folder whose output files' paths are over 300 characters long.
    std::string longFolder = paths.out;
    while (longFolder.size() < 300) {
        longFolder += "\\" + std::string(60, 'f');
        Require(CreateDirectoryW((L"\\\\?\\" + Wide(longFolder)).c_str(), nullptr) != 0, "a deep folder");
    }
    const std::string longQuantity = longFolder + "\\run1pv.txt", longWavelength = longFolder + "\\run1wl.txt";
    const std::string earlier = "earlier results\r\n";
    WriteLongFile(longWavelength, earlier);

    Session s(paths.app + "\\Tessaro.exe");
    s.Restore();
    EnterJob(s, source, paths.out, "the long path");
    s.PasteOver(kFolder, longFolder);
    s.ExpectText(kWavelength, longWavelength, "the long path's wavelength file named");
    Click(GetDlgItem(s.Dialog(), IDOK));
    HWND box = s.WaitForBox(kShort, "the replace question for the long path");
    s.CheckBox(box, kReplaceQuestion + longWavelength, "question", "Tessaro", "the long path's replace question");
    s.Answer(box, IDNO);
    Expect(s.NoBoxFor(1000) && CountProcesses("lambrec.exe") == 0, "the long path: No starts nothing");
    Expect(ReadLongFile(longWavelength) == earlier && ReadLongFile(longQuantity) == "(none)",
           "the long path: No leaves the earlier file and creates none");

    // Files that exist, reached by names no text rule ties together.
    const std::string linked = paths.out + "\\linked.txt", link = paths.out + "\\link.txt";
    WriteFile(linked, earlier);
    Require(CreateHardLinkA(link.c_str(), linked.c_str(), nullptr) != 0, "a hard link");
    const std::string longName = paths.out + "\\quantity results of run one.txt";
    WriteFile(longName, earlier);
    char shortName[MAX_PATH * 2] = {};
    const DWORD shortLength = GetShortPathNameA(longName.c_str(), shortName, sizeof shortName);
    Require(shortLength > 0 && shortLength < sizeof shortName && longName != shortName, "a short 8.3 name");
    // Drive D: is a folder of the test's: the same file by way of drive Z:.
    const std::string onD = "D:\\run1.dat", onZ = paths.stage + "\\..\\..\\drive-d\\run1.dat";
    CopyInto(source, onD);

    struct Spelling {
        std::string source, quantity, wavelength, notice, what;
    };
    const std::string outDots = paths.out + ". .";
    const std::string kUnreachable =
        "的名称中有以句点或空格结尾的部分, 或 . 或 .. (\\\\?\\ 路径按原样使用, 其他程序无法打开这样的文件):\n";
    const std::string pvFile = paths.out + "\\pvfile";
    WriteFile(pvFile, earlier);
    const Spelling spellings[] = {
        {source, quantity, "\\\\?\\" + outDots + "\\RUN1PV.txt",
         "转换未开始! 转换文件（波长）" + kUnreachable + "\\\\?\\" + outDots + "\\RUN1PV.txt",
         "\\\\?\\ and a folder's trailing full stops and spaces"},
        {source, "\\\\?\\" + pvFile + ".", wavelength,
         "转换未开始! 转换文件（物理量）" + kUnreachable + "\\\\?\\" + pvFile + ".",
         "\\\\?\\ and a trailing full stop"},
        {source, quantity, "\\\\?\\" + paths.out + "\\sub\\..\\run1wl.txt",
         "转换未开始! 转换文件（波长）" + kUnreachable + "\\\\?\\" + paths.out + "\\sub\\..\\run1wl.txt",
         "\\\\?\\ and .."},
        {source, quantity, "\\\\.\\" + paths.out + "\\run1pv.txt", kQuantityIsWavelength + quantity, "\\\\.\\"},
        {source, "\\\\?\\" + paths.data + "\\RUN1.DAT", wavelength,
         kQuantityIsSource + "\\\\?\\" + paths.data + "\\RUN1.DAT", "\\\\?\\ onto the data file"},
        {source, linked, link, kQuantityIsWavelength + linked, "a hard link"},
        {source, longName, shortName, kQuantityIsWavelength + longName, "a short 8.3 name"},
        {onD, quantity, onZ, kWavelengthIsSource + onZ, "drive D: and drive Z: onto one file"},
    };
    for (const Spelling& spelling : spellings) {
        EnterJob(s, spelling.source, paths.out, spelling.what);
        s.Enter(kQuantity, spelling.quantity);
        s.Enter(kWavelength, spelling.wavelength);
        WaitForTypedKeys(s.Field(kWavelength));
        Expect(s.Text(kQuantity) == spelling.quantity && s.Text(kWavelength) == spelling.wavelength,
               spelling.what + ": entered");
        const auto before = s.Fields();
        Click(GetDlgItem(s.Dialog(), IDOK));
        box = s.WaitForBox(kShort, spelling.what + ": the refusal");
        s.CheckBox(box, spelling.notice, "exclamation", "Tessaro", spelling.what);
        s.Answer(box, IDOK);
        Expect(s.NoBoxFor(1000) && CountProcesses("quanrec.exe") == 0 && CountProcesses("lambrec.exe") == 0,
               spelling.what + ": nothing starts");
        s.ExpectFields(before, spelling.what + ": every field stays");
    }
    Expect(!FileExists(quantity) && !FileExists(wavelength), "no output file was created");
    Expect(ReadFile(linked) == earlier && ReadFile(longName) == earlier && ReadFile(onD) == ReadFile(source) &&
               ReadFile(pvFile) == earlier,
           "the existing files are unchanged");
    ExpectNoDecoyRan();
    PressKey(s.Field(kSource), VK_ESCAPE);
    s.ExpectEnds("Escape after the refusals");
}

}  // namespace scenario
