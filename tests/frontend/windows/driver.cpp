// Works Tessaro.exe under Wine through window messages, the way a user's
// clicks and keys reach it, and checks what it shows, starts and writes.
//
// usage: tessaro_driver SCENARIO KIT STAGE SHOTS
//   KIT    folder with Tessaro.exe, lambrec.exe, quanrec.exe, fakeconv.exe,
//          trapprog.exe and a recording run1.dat
//   STAGE  empty folder for this scenario's programs, data and output
//   SHOTS  folder for screenshots, or "-"
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "winui.hpp"

using namespace driver;

namespace {

// Texts of the dialog, as CP936 bytes.
const std::string kCaption = "Orvia 数据转换 (Ver: 1.2)";
const std::string kRangeRejected = "参数设置错误！";
const std::string kNoticeStart = "执行命令转换:\nquanrec.exe & lambrec.exe ";
const std::string kQuantityQuestion = "物理量转换完成! 是否打开转换后的物理量文本文件:\n";
const std::string kWavelengthQuestion = "波长转换完成! 是否打开转换后的波长文本文件:\n";
const std::string kQuantityNotStarted = "物理量转换失败! quanrec.exe 未能启动, 未生成物理量文本文件:\n";
const std::string kStopQuestion = "转换尚未完成! 是否停止转换? 停止后文本文件不完整";
const std::string kReplaceQuestion = "文本文件已存在! 是否替换以下文本文件:\n";
const std::string kQuantityIsWavelength = "转换未开始! 转换文件（物理量）与转换文件（波长）是同一个文件:\n";
const std::string kQuantityIsSource = "转换未开始! 转换文件（物理量）与数据原文件是同一个文件:\n";
const std::string kQuantityNotWritable =
    "物理量转换失败! quanrec.exe 无法写入物理量文本文件 (文件夹不存在或只读, 或就是数据原文件), 退出状态 3:\n";
const std::string kWavelengthNotWritable =
    "波长转换失败! lambrec.exe 无法写入波长文本文件 (文件夹不存在或只读, 或就是数据原文件), 退出状态 3:\n";
const std::string kQuantityNotRecording =
    "物理量转换失败! quanrec.exe 数据原文件不是实时数据文件, 或通道数为负, 退出状态 4:\n";
const std::string kWavelengthNotRecording = "波长转换失败! lambrec.exe 数据原文件不是实时数据文件, 或通道数为负, 退出状态 4:\n";
const std::string kQuantityNothing = "物理量未转换任何数据! quanrec.exe 写出的物理量文本文件为空, 数据原文件短于文件头:\n";
const std::string kWavelengthNothing = "波长未转换任何数据! lambrec.exe 写出的波长文本文件为空, 数据原文件短于文件头:\n";

constexpr int kSource = 1001, kFolder = 1002, kStart = 1003, kCount = 1004, kQuantity = 1006, kWavelength = 1007;
constexpr int kFields[] = {kSource, kFolder, kStart, kCount, kQuantity, kWavelength};

constexpr DWORD kShort = 20000;      // a window or a text that should follow at once (a loaded machine is slow)
constexpr DWORD kConversion = 60000;  // converters on a small recording

struct Paths {
    std::string kit, stage, shots;
    std::string app, work, data, spacedData, out, spacedOut;
};

Paths g;

void CopyInto(const std::string& from, const std::string& to) {
    if (!CopyFileA(from.c_str(), to.c_str(), FALSE)) Require(false, "copy " + from + " to " + to);
}

void MakeFolder(const std::string& path) {
    if (!CreateDirectoryA(path.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
        Require(false, "make the folder " + path);
}

// The installed programs, a working directory with decoys under the names
// Tessaro starts, and the recording under two names.
void Stage() {
    g.app = g.stage + "\\app dir";
    g.work = g.stage + "\\work";
    g.data = g.stage + "\\data";
    g.spacedData = g.stage + "\\data dir";
    g.out = g.stage + "\\out";
    g.spacedOut = g.stage + "\\out dir";
    for (const std::string* folder : {&g.app, &g.work, &g.data, &g.spacedData, &g.out, &g.spacedOut}) MakeFolder(*folder);
    for (const char* program : {"Tessaro.exe", "lambrec.exe", "quanrec.exe"}) CopyInto(g.kit + "\\" + program, g.app + "\\" + program);
    for (const char* decoy : {"Notepad.exe", "notepad.exe", "lambrec.exe", "quanrec.exe"})
        CopyInto(g.kit + "\\trapprog.exe", g.work + "\\" + decoy);
    CopyInto(g.kit + "\\run1.dat", g.data + "\\run1.dat");
    CopyInto(g.kit + "\\run1.dat", g.spacedData + "\\run 1.dat");
}

void ExpectNoDecoyRan() {
    for (const char* decoy : {"Notepad.exe", "notepad.exe", "lambrec.exe", "quanrec.exe"})
        Expect(!FileExists(g.work + "\\" + decoy + ".ran"), std::string("the ") + decoy + " in the working directory never ran");
}

std::string Quoted(const std::string& text) {
    return text.find(' ') == std::string::npos && !text.empty() ? text : "\"" + text + "\"";
}

int DataLines(const std::string& text) {
    int lines = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find("\r\n", at);
        if (end == std::string::npos) return -1;  // every line ends in CR LF
        if (text.find('\t', at) < end) ++lines;  // record lines hold tabs, the header block none
        at = end + 2;
    }
    return lines;
}

const std::string kRunning = kCaption + " - 转换中 ";

bool ShowsProgress(HWND dialog) { return WindowText(dialog).rfind(kRunning, 0) == 0; }

// The percentage the caption shows, or -1.
int CaptionPercent(const std::string& caption) {
    if (caption.rfind(kRunning, 0) != 0 || caption.size() < kRunning.size() + 2 || caption.back() != '%') return -1;
    const std::string digits = caption.substr(kRunning.size(), caption.size() - kRunning.size() - 1);
    if (digits.empty() || digits.size() > 3 || digits.find_first_not_of("0123456789") != std::string::npos) return -1;
    return std::stoi(digits);
}

class Session {
public:
    explicit Session(const std::string& exe) : m_program(exe, g.work) {
        Require(WaitUntil([&] { return (m_dialog = FindDialog()) != nullptr; }, 15000), "the dialog appears");
    }

    HWND Dialog() const { return m_dialog; }
    HWND Field(int id) const { return GetDlgItem(m_dialog, id); }
    std::string Text(int id) const { return WindowText(Field(id)); }
    Program& Process() { return m_program; }

    bool TextBecomes(int id, const std::string& want, DWORD timeoutMs = kShort) const {
        return WaitUntil([&] { return Text(id) == want; }, timeoutMs);
    }
    void ExpectText(int id, const std::string& want, const std::string& what) const {
        TextBecomes(id, want);
        const std::string got = Text(id);
        Expect(got == want, what + ": " + std::to_string(id) + " holds \"" + Shown(got) + "\"");
    }

    void Restore() {
        PostMessageA(m_dialog, WM_SYSCOMMAND, SC_RESTORE, 0);
        Require(WaitUntil([&] { return !IsIconic(m_dialog) && IsWindowVisible(m_dialog); }, kShort), "the dialog is restored");
        SetForegroundWindow(m_dialog);
        Sleep(300);
    }

    // Selects the field's text and types over it, then waits for the result.
    void Enter(int id, const std::string& text) {
        SelectAll(Field(id));
        Type(Field(id), text);
    }

    HWND WaitForBox(DWORD timeoutMs, const std::string& what) {
        HWND box = nullptr;
        Require(WaitUntil([&] { return (box = FindMessageBox(m_program.Id(), m_dialog)) != nullptr; }, timeoutMs),
                what + " appears");
        Sleep(150);
        return box;
    }

    void Answer(HWND box, int button) {
        AnswerMessageBox(box, button);
        Require(WaitUntil([&] { return !IsWindow(box); }, kShort), "the box closes");
    }

    bool NoBoxFor(DWORD ms) {
        return !WaitUntil([&] { return FindMessageBox(m_program.Id(), m_dialog) != nullptr; }, ms);
    }

    // Checks a box's text, caption and icon and answers it.
    void CheckBox(HWND box, const std::string& text, const std::string& icon, const std::string& caption,
                  const std::string& what) {
        const std::string shown = MessageBoxText(box);
        Expect(shown == text, what + " says \"" + Shown(shown) + "\"");
        Expect(WindowText(box) == caption, what + " captioned \"" + Shown(WindowText(box)) + "\"");
        const std::string drawn = MessageBoxIcon(box);
        Expect(drawn == icon, what + " shows the " + drawn + " icon");
    }

    void ExpectFields(const std::map<int, std::string>& before, const std::string& what) const {
        std::string changed;
        for (const auto& [id, text] : Fields())
            if (before.at(id) != text) changed += " " + std::to_string(id) + " \"" + Shown(text) + "\"";
        Expect(changed.empty(), what + (changed.empty() ? "" : ", but" + changed));
    }

    std::map<int, std::string> Fields() const {
        std::map<int, std::string> texts;
        for (int id : kFields) texts[id] = Text(id);
        return texts;
    }

    void ExpectEnds(const std::string& how) {
        Expect(m_program.Ended(kShort) && m_program.ExitCode() == 0, how + " ends the program");
    }

private:
    HWND FindDialog() const {
        for (HWND window : TopLevelWindows(m_program.Id()))
            if (ClassOf(window) == "#32770" && GetDlgItem(window, kSource) && IsWindowVisible(window)) return window;
        return nullptr;
    }

    Program m_program;
    HWND m_dialog = nullptr;
};

RECT Union(HWND a, HWND b) {
    RECT ra{}, rb{}, both{};
    GetWindowRect(a, &ra);
    GetWindowRect(b, &rb);
    UnionRect(&both, &ra, &rb);
    InflateRect(&both, 8, 8);
    return both;
}

void Shot(const std::string& name, RECT area) {
    if (g.shots == "-") return;
    Expect(Screenshot(g.shots, name, area), "screenshot " + name + ".png");
    DeleteFileA((g.shots + "\\" + name + ".bmp").c_str());
    DeleteFileA((g.shots + "\\" + name + ".done").c_str());
}

void Startup() {
    Session s(g.app + "\\Tessaro.exe");
    const HWND dialog = s.Dialog();
    // Wine restores a minimised window once when it first activates it;
    // the dialog minimises itself again at once.
    Expect(WaitUntil([&] { return IsIconic(dialog) != FALSE; }, 3000), "opens minimised");
    Sleep(2500);
    Expect(IsIconic(dialog) && !WaitUntil([&] { return !IsIconic(dialog); }, 1500), "stays minimised until restored");

    // The icon is the other process's handle: look for its picture instead.
    // Loaded at the standard size, as the dialog loads it.
    const HICON ours = ProgramIcon(g.app + "\\Tessaro.exe", GetSystemMetrics(SM_CXICON));
    RECT minimised{};
    GetWindowRect(dialog, &minimised);
    Expect(ours && ShowsIcon(minimised, ours, GetSystemMetrics(SM_CXSMICON)), "the minimised dialog shows its icon");

    s.Restore();
    RECT caption{};
    GetWindowRect(dialog, &caption);
    caption.right = caption.left + 48;
    caption.bottom = caption.top + GetSystemMetrics(SM_CYCAPTION) + 12;
    Expect(ours && ShowsIcon(caption, ours, GetSystemMetrics(SM_CXSMICON)), "the caption shows the icon");
    Expect(WindowText(dialog) == kCaption, "caption \"" + Shown(WindowText(dialog)) + "\"");
    s.ExpectText(kStart, "0", "start line");
    s.ExpectText(kCount, "0", "line count");
    for (int id : {kSource, kFolder, kQuantity, kWavelength}) s.ExpectText(id, "", "empty path field");
    const LONG style = GetWindowLongA(dialog, GWL_STYLE);
    Expect((style & WS_THICKFRAME) && (style & WS_MINIMIZEBOX) && !(style & WS_MAXIMIZEBOX),
           "resizable frame, minimise box, no maximise box");

    // The browse button takes the right end of 1001 and 1002, which are as
    // wide as 1006 but have a narrower client area.
    RECT browse{}, plain{};
    GetClientRect(s.Field(kSource), &browse);
    GetClientRect(s.Field(kQuantity), &plain);
    Expect(plain.right - browse.right >= GetSystemMetrics(SM_CXVSCROLL), "1001 has its browse button");
    GetClientRect(s.Field(kFolder), &browse);
    Expect(plain.right - browse.right >= GetSystemMetrics(SM_CXVSCROLL), "1002 has its browse button");

    RECT area{};
    GetWindowRect(dialog, &area);
    InflateRect(&area, 8, 8);
    Shot("dialog", area);

    Type(s.Field(kStart), "a-");
    Type(s.Field(kCount), "x");
    Sleep(500);
    s.ExpectText(kStart, "0", "letters and minus signs are refused");
    s.ExpectText(kCount, "0", "letters are refused");

    Click(GetDlgItem(dialog, IDCANCEL));
    s.ExpectEnds("the Cancel button");
}

void Fields() {
    Session s(g.app + "\\Tessaro.exe");
    s.Restore();
    Type(s.Field(kFolder), "D:");
    s.ExpectText(kQuantity, "D:\\pv.txt", "the first folder keystroke names the quantity file");
    s.ExpectText(kWavelength, "D:\\wl.txt", "and the wavelength file");
    Type(s.Field(kFolder), "\\out");
    s.ExpectText(kQuantity, "D:\\out\\pv.txt", "every folder keystroke renames");

    Type(s.Field(kSource), "D:\\data.old\\run1.dat");
    Expect(s.TextBecomes(kSource, "D:\\data.old\\run1.dat"), "source typed");
    Sleep(300);
    s.ExpectText(kQuantity, "D:\\out\\pv.txt", "a source change alone leaves the quantity file");
    s.ExpectText(kWavelength, "D:\\out\\wl.txt", "a source change alone leaves the wavelength file");

    Type(s.Field(kFolder), "\\");
    s.ExpectText(kQuantity, "D:\\out\\run1pv.txt", "a folder ending in a backslash gets no second one");
    s.ExpectText(kWavelength, "D:\\out\\run1wl.txt", "the wavelength file follows the folder too");

    // 乗 is 0x81 0x5C in code page 936: its second byte is no backslash.
    SelectAll(s.Field(kSource));
    Paste(s.Field(kSource), "D:\\data\\乗.dat");
    Expect(s.TextBecomes(kSource, "D:\\data\\乗.dat"), "double-byte source typed");
    SelectAll(s.Field(kFolder));
    Paste(s.Field(kFolder), "E:\\数据");
    s.ExpectText(kQuantity, "E:\\数据\\乗pv.txt", "double-byte names are kept whole");
    s.ExpectText(kWavelength, "E:\\数据\\乗wl.txt", "double-byte names in the wavelength file");

    PressKey(s.Field(kSource), VK_ESCAPE);
    s.ExpectEnds("Escape");
}

void Range() {
    Session s(g.app + "\\Tessaro.exe");
    s.Restore();
    s.Enter(kStart, "1");
    HWND box = s.WaitForBox(kShort, "the range rejection");
    s.CheckBox(box, kRangeRejected, "exclamation", "Tessaro", "the range rejection");
    Expect(s.Text(kCount) == "0", "the line count is replaced only after the box");
    Shot("range", Union(s.Dialog(), box));
    s.Answer(box, IDOK);
    s.ExpectText(kCount, "2", "start 1 over count 0 sets the count to 2");
    Expect(s.NoBoxFor(700), "the replaced count is accepted");

    s.Enter(kCount, "3");
    Expect(s.NoBoxFor(700) && s.TextBecomes(kCount, "3"), "count 3 over start 1 is accepted");

    s.Enter(kStart, "5");
    box = s.WaitForBox(kShort, "the rejection of start 5 over count 3");
    s.Answer(box, IDOK);
    s.ExpectText(kCount, "6", "start 5 sets the count to 6");

    s.Enter(kCount, "\b");  // a cleared field
    box = s.WaitForBox(kShort, "the rejection of an empty count");
    s.Answer(box, IDOK);
    s.ExpectText(kCount, "6", "an empty count becomes 6");
    s.ExpectText(kStart, "5", "the start line is never written");

    PostMessageA(s.Dialog(), WM_SYSCOMMAND, SC_CLOSE, 0);
    s.ExpectEnds("the close box");
}

// Text files a converter writes when run directly with these arguments.
std::string Reference(const std::string& converter, const std::string& arguments, const std::string& output) {
    Require(RunAndWait(g.app + "\\" + converter, arguments, kConversion) == 0, converter + " runs on its own");
    return ReadFile(output);
}

void JobWithOk() {
    const std::string source = g.data + "\\run1.dat";
    const std::string quantity = g.out + "\\run1pv.txt", wavelength = g.out + "\\run1wl.txt";
    const std::string refQuantity = g.stage + "\\refpv.txt", refWavelength = g.stage + "\\refwl.txt";
    const std::string wantQuantity = Reference("quanrec.exe", source + " " + refQuantity + " 2 7", refQuantity);
    const std::string wantWavelength = Reference("lambrec.exe", source + " " + refWavelength + " 2 7", refWavelength);
    Expect(DataLines(wantWavelength) == 7, "start 2 and count 7 give 7 record lines");

    Session s(g.app + "\\Tessaro.exe");
    s.Restore();
    Type(s.Field(kSource), source);
    Expect(s.TextBecomes(kSource, source), "source typed");
    Type(s.Field(kFolder), g.out);
    s.ExpectText(kQuantity, quantity, "quantity file named");
    s.ExpectText(kWavelength, wavelength, "wavelength file named");
    s.Enter(kCount, "7");
    s.Enter(kStart, "2");
    Expect(s.TextBecomes(kStart, "2") && s.TextBecomes(kCount, "7") && s.NoBoxFor(500), "range 2, 7 accepted");
    const auto before = s.Fields();

    Click(GetDlgItem(s.Dialog(), IDOK));
    HWND box = s.WaitForBox(kShort, "the job notice");
    s.CheckBox(box, kNoticeStart + source + " " + quantity + " 2 7", "exclamation", "Tessaro", "the job notice");
    Sleep(500);
    Expect(!FileExists(quantity) && !FileExists(wavelength), "nothing is started before the notice is closed");
    s.Answer(box, IDOK);

    box = s.WaitForBox(kConversion, "the quantity question");
    Expect(CountProcesses("quanrec.exe") == 0 && CountProcesses("lambrec.exe") == 0,
           "both converters have ended before the first question");
    Expect(ReadFile(quantity) == wantQuantity, "quanrec wrote the quantity file in full");
    Expect(ReadFile(wavelength) == wantWavelength, "lambrec wrote the wavelength file in full");
    s.CheckBox(box, kQuantityQuestion + quantity, "question", "Tessaro", "the quantity question");
    Shot("question", Union(s.Dialog(), box));
    s.Answer(box, IDNO);
    box = s.WaitForBox(kShort, "the wavelength question");
    s.CheckBox(box, kWavelengthQuestion + wavelength, "question", "Tessaro", "the wavelength question");
    s.Answer(box, IDNO);

    Expect(s.NoBoxFor(1500), "the job is over after the second question");
    bool viewer = false;
    for (HWND window : AllTopLevelWindows()) viewer = viewer || ClassOf(window) == "Notepad";
    Expect(!viewer && CountProcesses("notepad.exe") == 0, "No and No open no viewer");
    Expect(IsWindowVisible(s.Dialog()) && !IsIconic(s.Dialog()), "after the job the dialog is open");
    s.ExpectFields(before, "after the job every field is unchanged");
    ExpectNoDecoyRan();
    Click(GetDlgItem(s.Dialog(), IDCANCEL));
    s.ExpectEnds("the Cancel button right after a job");
}

HWND FindViewer(const std::string& title) {
    char system[MAX_PATH] = {};
    GetSystemDirectoryA(system, MAX_PATH);
    const std::string notepad = std::string(system) + "\\notepad.exe";
    for (HWND window : AllTopLevelWindows()) {
        if (!IsWindowVisible(window) || ClassOf(window) != "Notepad") continue;
        if (lstrcmpiA(ImagePath(ProcessOf(window)).c_str(), notepad.c_str()) != 0) continue;
        if (WindowText(window).find(title) != std::string::npos) return window;
    }
    return nullptr;
}

// The system Notepad that Yes opened on a file: it shows the file's text,
// and it is closed again.
void ExpectViewer(const std::string& fileName, const std::string& text, const std::string& what) {
    HWND viewer = nullptr;
    Expect(WaitUntil([&] { return (viewer = FindViewer(fileName)) != nullptr; }, 20000),
           "Yes opens the system Notepad on " + what);
    if (!viewer) return;
    HWND edit = FindWindowExA(viewer, nullptr, "Edit", nullptr);
    Expect(edit && WindowText(edit) == text, "Notepad shows " + what + " in full");
    const HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, ProcessOf(viewer));
    PostMessageA(viewer, WM_CLOSE, 0, 0);
    Expect(process && WaitForSingleObject(process, 10000) == WAIT_OBJECT_0, "Notepad closes");
    if (process) CloseHandle(process);
}

// The job is over: no box follows, every field is as it was, no decoy ran,
// and Escape ends the program at once.
void ExpectJobOverThenEscapeEnds(Session& s, const std::map<int, std::string>& before) {
    Expect(s.NoBoxFor(500), "no box after the job");
    s.ExpectFields(before, "after the job every field is unchanged");
    ExpectNoDecoyRan();
    PressKey(s.Field(kSource), VK_ESCAPE);
    s.ExpectEnds("Escape right after a job");
}

void JobWithEnter() {
    const std::string source = g.spacedData + "\\run 1.dat";
    const std::string quantity = g.spacedOut + "\\run 1pv.txt", wavelength = g.spacedOut + "\\run 1wl.txt";
    const std::string refWavelength = g.stage + "\\ref wl.txt";
    const std::string wantWavelength =
        Reference("lambrec.exe", Quoted(source) + " " + Quoted(refWavelength) + " 0 0", refWavelength);
    Expect(DataLines(wantWavelength) > 7, "the whole recording converts");

    Session s(g.app + "\\Tessaro.exe");
    s.Restore();
    Type(s.Field(kSource), source);
    Expect(s.TextBecomes(kSource, source), "source with spaces typed");
    Type(s.Field(kFolder), g.spacedOut);
    s.ExpectText(kWavelength, wavelength, "wavelength file with spaces named");
    const auto before = s.Fields();

    PressKey(s.Field(kWavelength), VK_RETURN);
    HWND box = s.WaitForBox(kShort, "the job notice after Enter");
    s.CheckBox(box, kNoticeStart + Quoted(source) + " " + Quoted(quantity) + " 0 0", "exclamation", "Tessaro",
               "the notice of paths with spaces");
    s.Answer(box, IDOK);
    box = s.WaitForBox(kConversion, "the quantity question");
    s.Answer(box, IDNO);
    box = s.WaitForBox(kShort, "the wavelength question");
    Expect(ReadFile(wavelength) == wantWavelength, "a source path with spaces converts in full");
    s.Answer(box, IDYES);

    ExpectViewer("run 1wl.txt", wantWavelength, "the wavelength file");
    ExpectJobOverThenEscapeEnds(s, before);
}

void MissingConverter() {
    const std::string folder = g.stage + "\\no quanrec";
    MakeFolder(folder);
    CopyInto(g.kit + "\\Tessaro.exe", folder + "\\Tessaro.exe");
    CopyInto(g.kit + "\\lambrec.exe", folder + "\\lambrec.exe");
    const std::string source = g.data + "\\run1.dat";
    const std::string quantity = g.out + "\\run1pv.txt", wavelength = g.out + "\\run1wl.txt";

    Session s(folder + "\\Tessaro.exe");
    s.Restore();
    Type(s.Field(kSource), source);
    Expect(s.TextBecomes(kSource, source), "source typed");
    Type(s.Field(kFolder), g.out);
    s.ExpectText(kWavelength, wavelength, "wavelength file named");
    Click(GetDlgItem(s.Dialog(), IDOK));
    HWND box = s.WaitForBox(kShort, "the job notice");
    s.Answer(box, IDOK);
    box = s.WaitForBox(kConversion, "the quantity outcome");
    s.CheckBox(box, kQuantityNotStarted + quantity, "exclamation", "Tessaro", "a missing quanrec.exe");
    s.Answer(box, IDOK);
    box = s.WaitForBox(kShort, "the wavelength question");
    s.CheckBox(box, kWavelengthQuestion + wavelength, "question", "Tessaro", "the wavelength question");
    Expect(DataLines(ReadFile(wavelength)) > 0, "lambrec still converts");
    s.Answer(box, IDNO);
    Expect(!FileExists(quantity), "no quantity file appears");
    ExpectNoDecoyRan();
    PostMessageA(s.Dialog(), WM_SYSCOMMAND, SC_CLOSE, 0);
    s.ExpectEnds("the close box right after a job");
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    for (std::size_t end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
        lines.push_back(text.substr(at, end - at));
    return lines;
}

// Whether a stand-in converter's log records its end.
bool Ended(const std::string& log) {
    for (const std::string& line : Lines(ReadFile(log)))
        if (line == "end") return true;
    return false;
}

void SlowConverters() {
    // Stand-in converters that take their time, quanrec failing; the program
    // under a name of its own.
    const std::string folder = g.stage + "\\slow";
    MakeFolder(folder);
    const std::string name = "Convert Tool";
    CopyInto(g.kit + "\\Tessaro.exe", folder + "\\" + name + ".exe");
    CopyInto(g.kit + "\\fakeconv.exe", folder + "\\quanrec.exe");
    CopyInto(g.kit + "\\fakeconv.exe", folder + "\\lambrec.exe");
    SetEnvironmentVariableA("TESSARO_FAKE_DELAY_MS", "3000");
    SetEnvironmentVariableA("TESSARO_FAKE_EXIT_QUANREC", "3");
    SetEnvironmentVariableA("TESSARO_FAKE_EXIT_LAMBREC", "0");
    const std::string source = g.spacedData + "\\run 1.dat";
    const std::string quantity = g.spacedOut + "\\run 1pv.txt", wavelength = g.spacedOut + "\\run 1wl.txt";

    Session s(folder + "\\" + name + ".exe");
    s.Restore();
    Type(s.Field(kSource), source);
    Expect(s.TextBecomes(kSource, source), "source typed");
    Type(s.Field(kFolder), g.spacedOut);
    s.ExpectText(kWavelength, wavelength, "wavelength file named");
    s.Enter(kCount, "5");
    Expect(s.TextBecomes(kCount, "5"), "count 5");

    Click(GetDlgItem(s.Dialog(), IDOK));
    HWND box = s.WaitForBox(kShort, "the job notice");
    Expect(WindowText(box) == name, "a renamed copy captions its boxes \"" + Shown(WindowText(box)) + "\"");
    s.Answer(box, IDOK);

    const std::string quantityLog = folder + "\\quanrec.log", wavelengthLog = folder + "\\lambrec.log";
    Require(WaitUntil([&] { return FileExists(quantityLog) && FileExists(wavelengthLog); }, kShort), "both converters start");
    Sleep(300);
    Expect(ShowsProgress(s.Dialog()), "the caption shows the job running");
    DWORD_PTR ignored = 0;
    Expect(SendMessageTimeoutA(s.Dialog(), WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 1000, &ignored) != 0,
           "the dialog answers messages while it waits");
    InvalidateRect(s.Dialog(), nullptr, TRUE);
    Expect(WaitUntil([&] { return GetUpdateRect(s.Dialog(), nullptr, FALSE) == FALSE; }, 1000),
           "the dialog repaints while it waits");
    Click(GetDlgItem(s.Dialog(), IDOK));
    PressKey(s.Field(kSource), VK_RETURN);
    Expect(!Ended(quantityLog) && !Ended(wavelengthLog), "the stand-in converters are still running");
    Expect(FindMessageBox(s.Process().Id(), s.Dialog()) == nullptr, "no question while a converter runs");

    box = s.WaitForBox(kConversion, "the quantity outcome");
    Expect(Ended(quantityLog) && Ended(wavelengthLog), "the first question waits for both converters");
    s.CheckBox(box, kQuantityNotWritable + quantity, "exclamation", name, "a failed quanrec.exe");
    s.Answer(box, IDOK);
    box = s.WaitForBox(kShort, "the wavelength question");
    s.CheckBox(box, kWavelengthQuestion + wavelength, "question", name, "the wavelength question");
    s.Answer(box, IDNO);
    Expect(s.NoBoxFor(1500), "the clicks and keys made while waiting started no second job");
    Expect(IsWindowEnabled(s.Dialog()) != FALSE, "the dialog takes input again");

    const std::vector<std::string> quantityRuns = Lines(ReadFile(quantityLog));
    const std::vector<std::string> wavelengthRuns = Lines(ReadFile(wavelengthLog));
    Expect(quantityRuns.size() == 2 && quantityRuns[0] == "start\t" + source + "\t" + quantity + "\t0\t5",
           "quanrec ran once with the four arguments intact: " + Shown(quantityRuns.empty() ? "" : quantityRuns[0]));
    Expect(wavelengthRuns.size() == 2 && wavelengthRuns[0] == "start\t" + source + "\t" + wavelength + "\t0\t5",
           "lambrec ran once with the four arguments intact: " + Shown(wavelengthRuns.empty() ? "" : wavelengthRuns[0]));
    ExpectNoDecoyRan();
    Click(GetDlgItem(s.Dialog(), IDCANCEL));
    s.ExpectEnds("the Cancel button");
}

// A click on the browse button at the right end of a browse field: the
// button lies outside the edit's client area, in its frame.
void ClickBrowseButton(HWND field) {
    RECT window{}, client{};
    GetWindowRect(field, &window);
    GetClientRect(field, &client);
    POINT corner{client.right, 0};
    ClientToScreen(field, &corner);
    POINT at{(corner.x + window.right) / 2, (window.top + window.bottom) / 2};
    PostMessageA(field, WM_NCLBUTTONDOWN, HTBORDER, MAKELPARAM(at.x, at.y));
    ScreenToClient(field, &at);
    PostMessageA(field, WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
}

HWND ChildOfClass(HWND parent, const std::string& name) {
    for (HWND child : Children(parent))
        if (ClassOf(child) == name && IsWindowVisible(child)) return child;
    return nullptr;
}

// The picker fills its tree and then opens it at the field's folder; it is
// ready once the selection has stayed put for a while.
void WaitForSettledTree(HWND picker) {
    HWND tree = ChildOfClass(picker, "SysTreeView32");
    if (!tree) return;
    LRESULT last = -1;
    ULONGLONG since = GetTickCount64();
    WaitUntil([&] {
        DWORD_PTR caret = 0;
        SendMessageTimeoutA(tree, TVM_GETNEXTITEM, TVGN_CARET, 0, SMTO_ABORTIFHUNG, 1000, &caret);
        if (static_cast<LRESULT>(caret) != last) {
            last = static_cast<LRESULT>(caret);
            since = GetTickCount64();
        }
        return caret != 0 && GetTickCount64() - since >= 1000;
    }, 10000);
}

// Types the output folder into the restored dialog, then edits 1006 by hand:
// a renamed 1006 shows that the folder field changed. Wine's folder picker
// loses its way in deep folders of the Unix file system: the folders picked
// are shallow ones on drive C.
void EnterOutputFolder(Session& s, const std::string& out) {
    s.Restore();
    Type(s.Field(kFolder), out);
    s.ExpectText(kQuantity, out + "\\pv.txt", "quantity file named");
    s.Enter(kQuantity, "hand.txt");
    Expect(s.TextBecomes(kQuantity, "hand.txt"), "output field edited by hand");
}

// Moves the open folder picker up to the parent folder and picks that.
void PickParentFolder(Session& s, HWND picker) {
    HWND tree = ChildOfClass(picker, "SysTreeView32");
    Require(tree != nullptr, "the folder tree");
    WaitForSettledTree(picker);
    PressKey(tree, VK_BACK);
    Sleep(500);
    s.Answer(picker, IDOK);
}

void Browse() {
    const std::string top = "C:\\tessaro browse", out = top + "\\out";
    MakeFolder(top);
    MakeFolder(out);
    Session s(g.app + "\\Tessaro.exe");
    EnterOutputFolder(s, out);

    ClickBrowseButton(s.Field(kFolder));
    HWND picker = s.WaitForBox(kShort, "the folder picker");
    Expect(ChildOfClass(picker, "SysTreeView32") != nullptr, "the folder picker shows the folders");
    WaitForSettledTree(picker);
    s.Answer(picker, IDOK);
    Sleep(300);
    s.ExpectText(kFolder, out, "picking the folder already in the field keeps it");
    s.ExpectText(kQuantity, "hand.txt", "picking the same folder raises no change");

    ClickBrowseButton(s.Field(kFolder));
    PickParentFolder(s, s.WaitForBox(kShort, "the folder picker"));
    s.ExpectText(kFolder, top, "picking the parent folder puts it into the field");
    s.ExpectText(kQuantity, top + "\\pv.txt", "a picked folder names the output files at once");

    const std::string source = g.data + "\\run1.dat";
    ClickBrowseButton(s.Field(kSource));
    HWND open = s.WaitForBox(kShort, "the Open File dialog");
    HWND name = GetDlgItem(open, 0x47C);  // the file name box
    if (!name) name = GetDlgItem(open, 0x480);
    Require(name != nullptr, "the file name box");
    SendMessageA(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(source.c_str()));
    s.Answer(open, IDOK);
    s.ExpectText(kSource, source, "the picked file goes into the source field");
    s.ExpectText(kQuantity, top + "\\pv.txt", "a picked source file alone renames nothing");

    PressKey(s.Field(kSource), VK_ESCAPE);
    s.ExpectEnds("Escape");
}

// Alt+Down and F4 in a browse field open its picker, as they open the list
// of a drop-down field; a cancelled picker changes nothing and gives the
// keyboard back to the field.
void BrowseKeys() {
    const std::string top = "C:\\tessaro keys", out = top + "\\out";
    MakeFolder(top);
    MakeFolder(out);
    Session s(g.app + "\\Tessaro.exe");
    EnterOutputFolder(s, out);
    const auto before = s.Fields();

    struct Keys {
        int field;
        bool alt;
        WORD key;
        std::string what;
    };
    const Keys opening[] = {
        {kFolder, true, VK_DOWN, "Alt+Down in the folder field"},
        {kFolder, false, VK_F4, "F4 in the folder field"},
        {kSource, true, VK_DOWN, "Alt+Down in the source field"},
        {kSource, false, VK_F4, "F4 in the source field"},
    };
    for (const Keys& keys : opening) {
        if (keys.alt)
            PressWithAlt(s.Field(keys.field), keys.key);
        else
            PressKey(s.Field(keys.field), keys.key);
        HWND picker = s.WaitForBox(kShort, keys.what + ": the picker");
        const bool folderPicker = ChildOfClass(picker, "SysTreeView32") != nullptr;
        Expect(folderPicker == (keys.field == kFolder), keys.what + " opens that field's picker");
        WaitForSettledTree(picker);
        s.Answer(picker, IDCANCEL);
        Sleep(300);
        s.ExpectFields(before, keys.what + ", cancelled, changes nothing");
        Expect(WaitUntil([&] { return FocusOf(s.Dialog()) == s.Field(keys.field); }, kShort),
               keys.what + ": the field has the keyboard again");
    }

    // Down alone, F4 in a plain field and a held key's repeats are no
    // request for a picker.
    PressKey(s.Field(kSource), VK_DOWN);
    PressKey(s.Field(kQuantity), VK_F4);
    PostMessageA(s.Field(kFolder), WM_KEYDOWN, VK_F4, 1 | (LPARAM(1) << 30));
    Expect(s.NoBoxFor(1000), "Down, F4 in 1006 and a repeated F4 open nothing");
    s.ExpectFields(before, "nor change anything");

    PressWithAlt(s.Field(kFolder), VK_DOWN);
    PickParentFolder(s, s.WaitForBox(kShort, "the folder picker by Alt+Down"));
    s.ExpectText(kFolder, top, "a folder picked by keyboard goes into the field");
    s.ExpectText(kQuantity, top + "\\pv.txt", "and names the output files at once");

    PressWithAlt(s.Field(kSource), VK_F4);
    s.ExpectEnds("Alt+F4 in a browse field");
}

// A whole job on Chinese folder and file names. 誠 is 0xD5 0x5C in code page
// 936, and its second byte is no backslash: not where it ends the output
// folder, nor where it ends the data file's name, which has no extension and
// a space in its folder, so that its quoted argument ends in 誠 and a quote.
void ChineseJob() {
    const std::string data = g.stage + "\\测量 数据", out = g.stage + "\\结果誠";
    const std::string source = data + "\\记录誠";
    const std::string quantity = out + "\\记录誠pv.txt", wavelength = out + "\\记录誠wl.txt";
    MakeFolder(data);
    MakeFolder(out);
    CopyInto(g.kit + "\\run1.dat", source);
    // The native converters' files for the same recording.
    const std::string wantQuantity = ReadFile(g.kit + "\\native-pv.txt");
    const std::string wantWavelength = ReadFile(g.kit + "\\native-wl.txt");
    Require(DataLines(wantWavelength) > 0 && DataLines(wantQuantity) > 0, "the native reference files");

    Session s(g.app + "\\Tessaro.exe");
    s.Restore();
    Paste(s.Field(kSource), source);
    Expect(s.TextBecomes(kSource, source), "Chinese source pasted");
    Paste(s.Field(kFolder), out);
    s.ExpectText(kQuantity, quantity, "Chinese quantity file named");
    s.ExpectText(kWavelength, wavelength, "Chinese wavelength file named");
    const auto before = s.Fields();

    Click(GetDlgItem(s.Dialog(), IDOK));
    HWND box = s.WaitForBox(kShort, "the job notice");
    s.CheckBox(box, kNoticeStart + Quoted(source) + " " + Quoted(quantity) + " 0 0", "exclamation", "Tessaro",
               "the notice of Chinese paths");
    s.Answer(box, IDOK);
    box = s.WaitForBox(kConversion, "the quantity question");
    s.CheckBox(box, kQuantityQuestion + quantity, "question", "Tessaro", "the quantity question");
    Expect(ReadFile(quantity) == wantQuantity, "quanrec.exe's file equals the native build's byte for byte");
    Expect(ReadFile(wavelength) == wantWavelength, "lambrec.exe's file equals the native build's byte for byte");
    s.Answer(box, IDYES);

    ExpectViewer("记录誠pv.txt", wantQuantity, "the Chinese quantity file");
    box = s.WaitForBox(kShort, "the wavelength question");
    s.CheckBox(box, kWavelengthQuestion + wavelength, "question", "Tessaro", "the wavelength question");
    s.Answer(box, IDNO);
    ExpectJobOverThenEscapeEnds(s, before);
}

// Types a job's data file and output folder over what the fields hold; the
// output fields follow the folder.
void EnterJob(Session& s, const std::string& source, const std::string& folder, const std::string& what) {
    s.Enter(kSource, source);
    Expect(s.TextBecomes(kSource, source), what + ": source typed");
    s.Enter(kFolder, folder);
    Expect(s.TextBecomes(kFolder, folder), what + ": folder typed");
}

// Output files that already exist are replaced only once the user agrees:
// No starts nothing and leaves them byte for byte.
void ReplaceExisting() {
    const std::string source = g.data + "\\run1.dat";
    const std::string quantity = g.out + "\\run1pv.txt", wavelength = g.out + "\\run1wl.txt";
    const std::string refQuantity = g.stage + "\\refpv.txt", refWavelength = g.stage + "\\refwl.txt";
    const std::string wantQuantity = Reference("quanrec.exe", source + " " + refQuantity + " 0 0", refQuantity);
    const std::string wantWavelength = Reference("lambrec.exe", source + " " + refWavelength + " 0 0", refWavelength);
    const std::string earlierQuantity = "earlier quantity results\r\n", earlierWavelength = "earlier wavelength\r\n";
    WriteFile(quantity, earlierQuantity);
    WriteFile(wavelength, earlierWavelength);

    Session s(g.app + "\\Tessaro.exe");
    s.Restore();
    EnterJob(s, source, g.out, "the job");
    s.ExpectText(kWavelength, wavelength, "wavelength file named");
    const auto before = s.Fields();

    Click(GetDlgItem(s.Dialog(), IDOK));
    HWND box = s.WaitForBox(kShort, "the replace question");
    s.CheckBox(box, kReplaceQuestion + quantity + "\n" + wavelength, "question", "Tessaro",
               "the question naming both existing files");
    Shot("replace", Union(s.Dialog(), box));
    s.Answer(box, IDNO);
    Expect(s.NoBoxFor(1500), "No starts nothing: no job notice follows");
    Expect(CountProcesses("quanrec.exe") == 0 && CountProcesses("lambrec.exe") == 0, "No starts no converter");
    Expect(ReadFile(quantity) == earlierQuantity && ReadFile(wavelength) == earlierWavelength,
           "No leaves both files byte for byte");
    s.ExpectFields(before, "No leaves every field");

    DeleteFileA(wavelength.c_str());
    Click(GetDlgItem(s.Dialog(), IDOK));
    box = s.WaitForBox(kShort, "the replace question for one file");
    s.CheckBox(box, kReplaceQuestion + quantity, "question", "Tessaro", "the question naming the one existing file");
    s.Answer(box, IDYES);
    box = s.WaitForBox(kShort, "the job notice after Yes");
    s.CheckBox(box, kNoticeStart + source + " " + quantity + " 0 0", "exclamation", "Tessaro", "the job notice");
    s.Answer(box, IDOK);
    box = s.WaitForBox(kConversion, "the quantity question");
    s.CheckBox(box, kQuantityQuestion + quantity, "question", "Tessaro", "the quantity question");
    Expect(ReadFile(quantity) == wantQuantity, "Yes replaces the quantity file with the conversion");
    Expect(ReadFile(wavelength) == wantWavelength, "the wavelength file is converted");
    s.Answer(box, IDNO);
    box = s.WaitForBox(kShort, "the wavelength question");
    s.Answer(box, IDNO);
    ExpectJobOverThenEscapeEnds(s, before);
}

// Fields that name one file are refused before anything starts, with the
// fields named, whatever the spelling; nothing is written.
void SameFile() {
    const std::string source = g.data + "\\run1.dat";
    const std::string quantity = g.out + "\\run1pv.txt", wavelength = g.out + "\\run1wl.txt";
    const std::string recording = ReadFile(source);

    Session s(g.app + "\\Tessaro.exe");
    s.Restore();
    EnterJob(s, source, g.out, "the job");
    s.ExpectText(kWavelength, wavelength, "wavelength file named");

    struct Clash {
        int field;
        std::string text, notice, what;
    };
    const Clash clashes[] = {
        {kWavelength, g.out + "/./RUN1pv.TXT", kQuantityIsWavelength + quantity, "both output fields naming one file"},
        {kQuantity, g.data + "\\..\\data\\RUN1.DAT", kQuantityIsSource + g.data + "\\..\\data\\RUN1.DAT",
         "the quantity field naming the data file"},
    };
    for (const Clash& clash : clashes) {
        s.Enter(clash.field, clash.text);
        Expect(s.TextBecomes(clash.field, clash.text), clash.what + ": typed");
        const auto before = s.Fields();
        Click(GetDlgItem(s.Dialog(), IDOK));
        HWND box = s.WaitForBox(kShort, clash.what + ": the refusal");
        s.CheckBox(box, clash.notice, "exclamation", "Tessaro", clash.what);
        s.Answer(box, IDOK);
        Expect(s.NoBoxFor(1500), clash.what + ": no job notice follows");
        Expect(CountProcesses("quanrec.exe") == 0 && CountProcesses("lambrec.exe") == 0,
               clash.what + ": no converter starts");
        Expect(!FileExists(quantity) && !FileExists(wavelength) && ReadFile(source) == recording,
               clash.what + ": nothing is written");
        s.ExpectFields(before, clash.what + ": every field stays");
    }
    ExpectNoDecoyRan();
    PressKey(s.Field(kSource), VK_ESCAPE);
    s.ExpectEnds("Escape after a refused job");
}

// Converters that fail or convert nothing are told in plain words, naming
// the file at fault; none of them offers the viewer.
void PlainNotices() {
    const std::string missing = g.stage + "\\no such folder";
    const std::string notes = g.data + "\\notes.txt", shortData = g.data + "\\short.dat";
    std::string text;
    while (text.size() < 4000) text += "2026-12-22 run 1: channel 3 drifting\r\n";
    WriteFile(notes, text);
    WriteFile(shortData, ReadFile(g.data + "\\run1.dat").substr(0, 100));

    struct Job {
        std::string source, folder, quantityNotice, wavelengthNotice, what;
    };
    const Job jobs[] = {
        {g.data + "\\run1.dat", missing, kQuantityNotWritable + missing + "\\run1pv.txt",
         kWavelengthNotWritable + missing + "\\run1wl.txt", "a missing output folder"},
        {notes, g.out, kQuantityNotRecording + notes, kWavelengthNotRecording + notes, "a text file as data file"},
        {shortData, g.out, kQuantityNothing + shortData, kWavelengthNothing + shortData,
         "a data file shorter than its header"},
    };
    Session s(g.app + "\\Tessaro.exe");
    s.Restore();
    for (const Job& job : jobs) {
        EnterJob(s, job.source, job.folder, job.what);
        const auto before = s.Fields();
        Click(GetDlgItem(s.Dialog(), IDOK));
        HWND box = s.WaitForBox(kShort, job.what + ": the job notice");
        s.Answer(box, IDOK);
        box = s.WaitForBox(kConversion, job.what + ": the quantity notice");
        s.CheckBox(box, job.quantityNotice, "exclamation", "Tessaro", job.what + ", quanrec.exe");
        s.Answer(box, IDOK);
        box = s.WaitForBox(kShort, job.what + ": the wavelength notice");
        s.CheckBox(box, job.wavelengthNotice, "exclamation", "Tessaro", job.what + ", lambrec.exe");
        if (&job == &jobs[2]) Shot("nothing", Union(s.Dialog(), box));
        s.Answer(box, IDOK);
        Expect(s.NoBoxFor(1000), job.what + ": no box after the notices");
        s.ExpectFields(before, job.what + ": every field stays");
    }
    Expect(CountProcesses("notepad.exe") == 0, "no viewer was opened");
    ExpectNoDecoyRan();
    PressKey(s.Field(kSource), VK_ESCAPE);
    s.ExpectEnds("Escape after the notices");
}


// Stand-in converters that take their time, beside a copy of Tessaro.exe in
// a folder of their own; each writes copied's bytes in pieces when copied is
// given. The converters' logs are <folder>\quanrec.log and lambrec.log.
std::string StageFakeConverters(const std::string& name, DWORD delayMs, const std::string& copied) {
    const std::string folder = g.stage + "\\" + name;
    MakeFolder(folder);
    CopyInto(g.kit + "\\Tessaro.exe", folder + "\\Tessaro.exe");
    CopyInto(g.kit + "\\fakeconv.exe", folder + "\\quanrec.exe");
    CopyInto(g.kit + "\\fakeconv.exe", folder + "\\lambrec.exe");
    SetEnvironmentVariableA("TESSARO_FAKE_DELAY_MS", std::to_string(delayMs).c_str());
    SetEnvironmentVariableA("TESSARO_FAKE_COPY", copied.empty() ? nullptr : copied.c_str());
    SetEnvironmentVariableA("TESSARO_FAKE_EXIT_QUANREC", "0");
    SetEnvironmentVariableA("TESSARO_FAKE_EXIT_LAMBREC", "0");
    return folder;
}

// Fills in the job and starts it: the notice is answered, the converters run.
void StartJob(Session& s, const std::string& source, const std::string& folder) {
    EnterJob(s, source, folder, "the job");
    Click(GetDlgItem(s.Dialog(), IDOK));
    s.Answer(s.WaitForBox(kShort, "the job notice"), IDOK);
}

// The caption tells how far the job has come, changing several times a
// second while the converters write, and gets its own text back before the
// first question.
void Progress() {
    // The real converters' file for start line 4 and 30 lines, which the
    // stand-ins write in pieces over six seconds.
    const std::string source = g.data + "\\run1.dat";
    const std::string reference = g.stage + "\\refwl.txt";
    const std::string want = Reference("lambrec.exe", source + " " + reference + " 4 30", reference);
    Require(DataLines(want) == 30, "the reference holds 30 record lines");
    const std::string folder = StageFakeConverters("progress", 6000, reference);
    const std::string wavelength = g.out + "\\run1wl.txt";

    Session s(folder + "\\Tessaro.exe");
    s.Restore();
    s.Enter(kCount, "30");
    s.Enter(kStart, "4");
    Expect(s.TextBecomes(kStart, "4") && s.TextBecomes(kCount, "30") && s.NoBoxFor(500), "range 4, 30 accepted");
    StartJob(s, source, g.out);

    std::vector<std::string> captions;
    HWND box = nullptr;
    const ULONGLONG start = GetTickCount64();
    while (!(box = FindMessageBox(s.Process().Id(), s.Dialog())) && GetTickCount64() - start < kConversion) {
        const std::string caption = WindowText(s.Dialog());
        if (captions.empty() || captions.back() != caption) captions.push_back(caption);
        Sleep(40);
    }
    Require(box != nullptr, "the first question appears");
    // Each caption shown while the job ran, in turn: a percentage below 100
    // that grows.
    std::vector<int> percents;
    std::string odd;
    for (const std::string& caption : captions) {
        if (caption == kCaption) continue;
        const int percent = CaptionPercent(caption);
        if (odd.empty() && (percent < 0 || percent > 99 || (!percents.empty() && percent <= percents.back())))
            odd = caption;
        percents.push_back(percent);
    }
    Expect(!percents.empty() && odd.empty(),
           "while the job runs the caption reads \"" + Shown(kRunning) + "N%\", N growing below 100: \"" + Shown(odd) + "\"");
    // Twenty pieces in six seconds: a caption that changed once a second
    // would show six figures.
    Expect(percents.size() >= 10, std::to_string(percents.size()) + " figures shown, at least ten");
    Expect(!percents.empty() && percents.back() >= 80, "the last figure is near the end");
    Expect(WindowText(s.Dialog()) == kCaption, "the caption has its own text at the first question");
    s.CheckBox(box, kQuantityQuestion + g.out + "\\run1pv.txt", "question", "Tessaro", "the quantity question");
    s.Answer(box, IDNO);
    s.Answer(s.WaitForBox(kShort, "the wavelength question"), IDNO);
    Expect(ReadFile(wavelength) == want, "the stand-in wrote the whole file");
    Expect(WindowText(s.Dialog()) == kCaption, "the caption keeps its own text after the job");
    Click(GetDlgItem(s.Dialog(), IDCANCEL));
    s.ExpectEnds("the Cancel button after the job");
}

// The ways a user asks to end the program, which while converters run ask
// whether to stop them instead.
struct EndRequest {
    std::string what;
    void (*ask)(Session&);
};

void CloseBox(Session& s) {
    RECT frame{};
    GetWindowRect(s.Dialog(), &frame);
    const int button = GetSystemMetrics(SM_CYCAPTION);
    const POINT at{frame.right - GetSystemMetrics(SM_CXFRAME) - button / 2,
                   frame.top + GetSystemMetrics(SM_CYFRAME) + button / 2};
    PostMessageA(s.Dialog(), WM_NCLBUTTONDOWN, HTCLOSE, MAKELPARAM(at.x, at.y));
    POINT client = at;
    ScreenToClient(s.Dialog(), &client);
    PostMessageA(s.Dialog(), WM_LBUTTONUP, 0, MAKELPARAM(client.x, client.y));
}

const EndRequest kEndRequests[] = {
    {"Escape", [](Session& s) { PressKey(s.Field(kSource), VK_ESCAPE); }},
    {"the Cancel button", [](Session& s) { Click(GetDlgItem(s.Dialog(), IDCANCEL)); }},
    {"the close box", CloseBox},
    {"a close from the taskbar", [](Session& s) { PostMessageA(s.Dialog(), WM_SYSCOMMAND, SC_CLOSE, 0); }},
};

std::string StoppedNotice(bool quantity, const std::string& file) {
    return quantity ? "物理量转换已停止! quanrec.exe 已被用户停止, 物理量文本文件不完整:\n" + file
                    : "波长转换已停止! lambrec.exe 已被用户停止, 波长文本文件不完整:\n" + file;
}

// Asks to end the program while the converters run: the stop question.
HWND AskToStop(Session& s, const EndRequest& request) {
    request.ask(s);
    HWND box = s.WaitForBox(kShort, request.what + ": the stop question");
    s.CheckBox(box, kStopQuestion, "question", "Tessaro", request.what + ": the stop question");
    return box;
}

// Answers No and then Yes to the stop question: both converters end at once,
// both notices say they were stopped, and the dialog is as it was.
void StopRunningJob(Session& s, const EndRequest& request, const std::string& quantity,
                    const std::string& wavelength, const std::map<int, std::string>& fields) {
    Require(WaitUntil([&] { return ShowsProgress(s.Dialog()); }, kShort), request.what + ": the job runs");
    s.Answer(AskToStop(s, request), IDNO);
    Expect(s.NoBoxFor(700) && CountProcesses("quanrec.exe") == 1 && CountProcesses("lambrec.exe") == 1 &&
               ShowsProgress(s.Dialog()),
           request.what + ", No: the converters go on");
    s.Answer(AskToStop(s, request), IDYES);
    HWND box = s.WaitForBox(kShort, request.what + ", Yes: the quantity notice");
    Expect(CountProcesses("quanrec.exe") == 0 && CountProcesses("lambrec.exe") == 0,
           request.what + ", Yes: both converters have ended");
    s.CheckBox(box, StoppedNotice(true, quantity), "exclamation", "Tessaro", request.what + ": the quantity notice");
    s.Answer(box, IDOK);
    box = s.WaitForBox(kShort, request.what + ": the wavelength notice");
    s.CheckBox(box, StoppedNotice(false, wavelength), "exclamation", "Tessaro", request.what + ": the wavelength notice");
    s.Answer(box, IDOK);
    Expect(s.NoBoxFor(700), request.what + ": no more boxes");
    Expect(IsWindowVisible(s.Dialog()) && WindowText(s.Dialog()) == kCaption,
           request.what + ": the dialog stays open with its own caption");
    s.ExpectFields(fields, request.what + ": every field is unchanged");
}

// Each way of ending the program stops a running job after a question;
// once no job runs, it ends the program again.
void StopJob() {
    const std::string folder = StageFakeConverters("stop", 120000, "");
    const std::string source = g.data + "\\run1.dat";
    const std::string quantity = g.out + "\\run1pv.txt", wavelength = g.out + "\\run1wl.txt";
    {
        Session s(folder + "\\Tessaro.exe");
        s.Restore();
        for (const EndRequest& request : kEndRequests) {
            StartJob(s, source, g.out);
            StopRunningJob(s, request, quantity, wavelength, s.Fields());
            const std::vector<std::string> runs = Lines(ReadFile(folder + "\\lambrec.log"));
            Expect(!runs.empty() && runs.back().rfind("start", 0) == 0, request.what + ": lambrec never got to its end");
        }
        Click(GetDlgItem(s.Dialog(), IDCANCEL));
        s.ExpectEnds("the Cancel button once no job runs");
    }

    // A converter that ends on its own while the question is open is told as
    // it ended.
    SetEnvironmentVariableA("TESSARO_FAKE_DELAY_MS_QUANREC", "2000");
    Session s(folder + "\\Tessaro.exe");
    s.Restore();
    StartJob(s, source, g.out);
    HWND box = AskToStop(s, kEndRequests[0]);
    Expect(WaitUntil([&] { return CountProcesses("quanrec.exe") == 0; }, kShort), "quanrec ends while the question is open");
    s.Answer(box, IDYES);
    box = s.WaitForBox(kShort, "the quantity question");
    s.CheckBox(box, kQuantityQuestion + quantity, "question", "Tessaro", "a converter that finished is told so");
    s.Answer(box, IDNO);
    box = s.WaitForBox(kShort, "the wavelength notice");
    s.CheckBox(box, StoppedNotice(false, wavelength), "exclamation", "Tessaro", "the stopped one as stopped");
    s.Answer(box, IDOK);
    Expect(s.NoBoxFor(700), "the job is over");
    PressKey(s.Field(kSource), VK_ESCAPE);
    s.ExpectEnds("Escape once no job runs");
}

// A data file that never ends, a pipe whose writer stays silent: the caption
// tells the amount written and the time, and the job is stopped as any.
void StopEndlessJob() {
    const std::string source = g.kit + "\\endless.dat";
    const std::string quantity = g.out + "\\endlesspv.txt", wavelength = g.out + "\\endlesswl.txt";
    Session s(g.app + "\\Tessaro.exe");
    s.Restore();
    StartJob(s, source, g.out);
    const std::string amount = kRunning + "已写 0 KB, 用时 0:0";
    Expect(WaitUntil([&] { return WindowText(s.Dialog()).rfind(amount, 0) == 0; }, kShort),
           "the caption tells the amount written and the time: \"" + Shown(WindowText(s.Dialog())) + "\"");
    Expect(WaitUntil([&] { return WindowText(s.Dialog()) == amount + "3"; }, kShort), "the time goes on");
    StopRunningJob(s, kEndRequests[3], quantity, wavelength, s.Fields());
    PressKey(s.Field(kSource), VK_ESCAPE);
    s.ExpectEnds("Escape once no job runs");
}

// The README's pictures, from a folder as a user has it: drive D: is a
// folder of the test's (gui.sh maps it), and no path of the build shows.
void Screenshots() {
    const std::string folder = "D:\\测量\\2026-12", source = folder + "\\run1.dat";
    MakeFolder("D:\\测量");
    MakeFolder(folder);
    CopyInto(g.kit + "\\run1.dat", source);
    const std::string reference = g.stage + "\\refwl.txt";
    Reference("lambrec.exe", source + " " + reference + " 0 0", reference);
    const std::string programs = StageFakeConverters("screenshots", 8000, reference);

    Session s(programs + "\\Tessaro.exe");
    s.Restore();
    Paste(s.Field(kSource), source);
    Expect(s.TextBecomes(kSource, source), "source entered");
    Paste(s.Field(kFolder), folder);
    s.ExpectText(kWavelength, folder + "\\run1wl.txt", "wavelength file named");
    RECT area{};
    GetWindowRect(s.Dialog(), &area);
    InflateRect(&area, 8, 8);
    Shot("tessaro-dialog", area);

    s.Enter(kStart, "7");  // one keystroke: each would be checked
    HWND box = s.WaitForBox(kShort, "the range rejection");
    Shot("tessaro-range", Union(s.Dialog(), box));
    s.Answer(box, IDOK);
    s.Enter(kStart, "0");
    s.Enter(kCount, "0");
    Expect(s.TextBecomes(kStart, "0") && s.TextBecomes(kCount, "0") && s.NoBoxFor(500), "the whole recording");

    Click(GetDlgItem(s.Dialog(), IDOK));
    s.Answer(s.WaitForBox(kShort, "the job notice"), IDOK);
    Expect(WaitUntil([&] { return CaptionPercent(WindowText(s.Dialog())) >= 30; }, kShort), "the job is under way");
    Shot("tessaro-running", area);
    PressKey(s.Field(kSource), VK_ESCAPE);
    box = s.WaitForBox(kShort, "the stop question");
    Shot("tessaro-stop", Union(s.Dialog(), box));
    s.Answer(box, IDNO);
    box = s.WaitForBox(kConversion, "the quantity question");
    Shot("tessaro-question", Union(s.Dialog(), box));
    s.Answer(box, IDNO);
    s.Answer(s.WaitForBox(kShort, "the wavelength question"), IDNO);
    Click(GetDlgItem(s.Dialog(), IDCANCEL));
    s.ExpectEnds("the Cancel button");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fputs("usage: tessaro_driver SCENARIO KIT STAGE SHOTS\n", stderr);
        return 2;
    }
    const std::string scenario = argv[1];
    g.kit = argv[2];
    g.stage = argv[3];
    g.shots = argv[4];
    if (g.shots != "-") SetCaptureFolder(g.shots);
    const std::map<std::string, void (*)()> scenarios = {
        {"startup", Startup}, {"fields", Fields},   {"range", Range},      {"job_ok", JobWithOk},
        {"job_enter", JobWithEnter}, {"missing", MissingConverter}, {"slow", SlowConverters}, {"browse", Browse},
        {"browse_keys", BrowseKeys}, {"chinese", ChineseJob},
        {"replace", ReplaceExisting}, {"same_file", SameFile}, {"notices", PlainNotices},
        {"progress", Progress}, {"stop", StopJob}, {"stop_endless", StopEndlessJob}, {"screenshots", Screenshots},
    };
    const auto found = scenarios.find(scenario);
    if (found == scenarios.end()) {
        std::fprintf(stderr, "unknown scenario %s\n", scenario.c_str());
        return 2;
    }
    std::printf("GetACP() = %u\n", GetACP());
    try {
        Require(GetACP() == 936, "the ANSI code page is 936");
        MakeFolder(g.stage);
        Stage();
        found->second();
    } catch (const Fatal& fatal) {
        std::printf("stopped: %s\n", fatal.what());
    }
    std::printf("%s: %d failure(s)\n", scenario.c_str(), Failures());
    return Failures() == 0 ? 0 : 1;
}
