// The steps and checks the driver's scenarios share.
#include "scenario.hpp"

#include <commctrl.h>

#include "shellsim.hpp"

namespace driver {

// Shared state for nearly every step below. Stage() reads kit and stage and derives the other
// working folders from stage, so those two need their values first. A Session starts the program
// in paths.work, so that must be set before one is built.
Paths paths;

namespace {

// Stand-ins for the programs Tessaro starts, in its working directory: each
// that runs leaves a file of its name with .ran added.
const char* const kDecoys[] = {"Notepad.exe", "notepad.exe", "lambrec.exe", "quanrec.exe"};

}  // namespace

// Overwrites a target that exists already, so a stage can be built again over an earlier one. The
// target's folder has to exist, since CopyFileA creates none.
void CopyInto(const std::string& from, const std::string& to) {
    if (!CopyFileA(from.c_str(), to.c_str(), FALSE)) Require(false, "copy " + from + " to " + to);
}

// Creates only the last level of the path, so callers make the parent first. A folder left by an
// earlier run counts as success.
void MakeFolder(const std::string& path) {
    if (!CreateDirectoryA(path.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
        Require(false, "make the folder " + path);
}

// The folders with a space in their names let scenarios try paths that need quoting. The order
// matters: names first, then the folders, then the copies into them. paths.stage itself must exist
// already.
void Stage() {
    paths.app = paths.stage + "\\app dir";
    paths.work = paths.stage + "\\work";
    paths.data = paths.stage + "\\data";
    paths.spacedData = paths.stage + "\\data dir";
    paths.out = paths.stage + "\\out";
    paths.spacedOut = paths.stage + "\\out dir";
    for (const std::string* folder :
         {&paths.app, &paths.work, &paths.data, &paths.spacedData, &paths.out, &paths.spacedOut})
        MakeFolder(*folder);
    for (const char* program : {"Tessaro.exe", "lambrec.exe", "quanrec.exe"})
        CopyInto(paths.kit + "\\" + program, paths.app + "\\" + program);
    // The decoys are all the same trap program. Where file names ignore case, Notepad.exe and
    // notepad.exe are one file, and the second copy simply replaces the first.
    for (const char* decoy : kDecoys) CopyInto(paths.kit + "\\trapprog.exe", paths.work + "\\" + decoy);
    CopyInto(paths.kit + "\\run1.dat", paths.data + "\\run1.dat");
    CopyInto(paths.kit + "\\run1.dat", paths.spacedData + "\\run 1.dat");
}

// Reads paths at each call, so it is of use only after Stage(). Both output names come from the
// recording's base name: run1 gives run1pv.txt for the quantity and run1wl.txt for the wavelength.
Job Run1() { return {paths.data + "\\run1.dat", paths.out + "\\run1pv.txt", paths.out + "\\run1wl.txt"}; }

// Nothing here deletes the .ran files, so once a decoy has run, each later call on the same stage
// reports it again.
void ExpectNoDecoyRan() {
    for (const char* decoy : kDecoys)
        Expect(!FileExists(paths.work + "\\" + decoy + ".ran"),
               std::string("the ") + decoy + " in the working directory never ran");
}

// Empty text becomes a pair of quotes, so it still counts as an argument on a command line. Quotes
// inside the text are not escaped, so it must hold none.
std::string Quoted(const std::string& text) {
    return text.find(' ') == std::string::npos && !text.empty() ? text : "\"" + text + "\"";
}

// Returns the number of record lines, or -1 when the last line is cut short. A header line
// followed by "1\t2\r\n" and "3\t4\r\n" gives 2; the same text without its final CR LF gives -1;
// empty text gives 0.
int DataLines(const std::string& text) {
    int lines = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find("\r\n", at);
        if (end == std::string::npos) return -1;  // every line ends in CR LF
        // A tab found in a later line lies beyond end, and npos, the largest value, stands for no
        // tab at all; the one comparison rules out both.
        if (text.find('\t', at) < end) ++lines;   // record lines hold tabs, the header block none
        at = end + 2;
    }
    return lines;
}

// The caption must be longer than kRunningEnd, so the ending with nothing before it is not taken
// for progress. What stands before it is left unchecked; CaptionPercent is the strict test.
bool ShowsProgress(HWND dialog) {
    const std::string caption = WindowText(dialog);
    return caption.size() > kRunningEnd.size() &&
           caption.compare(caption.size() - kRunningEnd.size(), kRunningEnd.size(), kRunningEnd) == 0;
}

// Returns -1 for a caption that is not exactly digits, a percent sign and kRunningEnd. With "42% -
// " at the start, end is 2, the text from index 3 must equal kRunningEnd, and the result is 42.
// The limit of three digits keeps stoi in range but lets values above 100 through.
int CaptionPercent(const std::string& caption) {
    const std::size_t end = caption.find("% - ");
    if (end == std::string::npos || caption.substr(end + 1) != kRunningEnd) return -1;
    const std::string digits = caption.substr(0, end);
    if (digits.empty() || digits.size() > 3 || digits.find_first_not_of("0123456789") != std::string::npos) return -1;
    return std::stoi(digits);
}

// One flag picks both the result's name and its converter, so a caller cannot pair them wrongly.
std::string NothingConverted(bool quantity, int startLine, int records, const std::string& dataFile) {
    return std::string(quantity ? "物理量未转换任何数据! quanrec.exe" : "波长未转换任何数据! lambrec.exe") +
           " 转换起始行为 " + std::to_string(startLine) + ", 而数据原文件只有 " + std::to_string(records) +
           " 条记录:\n" + dataFile;
}

Session::Session(const std::string& exe, const std::string& arguments) : Session(exe, Widened(arguments)) {}

// The program starts in the initialiser list, because FindDialog needs its process id. The wait
// stores the handle in m_dialog as it polls. A minimised dialog is accepted too, since
// IsWindowVisible holds for one; Restore() is the step that opens it.
Session::Session(const std::string& exe, const std::wstring& arguments) : m_program(exe, paths.work, arguments) {
    Require(WaitUntil([&] { return (m_dialog = FindDialog()) != nullptr; }, 15000), "the dialog appears");
}

bool Session::TextBecomes(int id, const std::string& want, DWORD timeoutMs) const {
    return WaitUntil([&] { return Text(id) == want; }, timeoutMs);
}

// The wait's result is dropped on purpose: the field is read again afterwards, so that a failure
// can report what it really holds.
void Session::ExpectText(int id, const std::string& want, const std::string& what) const {
    TextBecomes(id, want);
    const std::string got = Text(id);
    Expect(got == want, what + ": " + std::to_string(id) + " holds \"" + Shown(got) + "\"");
}

// The command is posted, so the driver does not block on the program's message loop, and the wait
// then confirms the effect. Coming to the foreground is not checked, only given 300 ms.
void Session::Restore() {
    PostMessageA(m_dialog, WM_SYSCOMMAND, SC_RESTORE, 0);
    Require(WaitUntil([&] { return !IsIconic(m_dialog) && IsWindowVisible(m_dialog); }, kShort),
            "the dialog is restored");
    SetForegroundWindow(m_dialog);
    Sleep(300);
}

// Selecting everything first makes the typing replace the old text. It does not wait for the field
// to hold the new text; callers that depend on it follow with TextBecomes or ExpectText.
void Session::Enter(int id, const std::string& text) {
    SelectAll(Field(id));
    Type(Field(id), text);
}

void Session::PasteOver(int id, const std::string& text) { PasteOver(id, Widened(text)); }

void Session::PasteOver(int id, const std::wstring& text) {
    SelectAll(Field(id));
    Paste(Field(id), text);
}

// Takes whichever message box of the program is found, so an earlier box must be gone before the
// next one is awaited. Answer() sees to that.
HWND Session::WaitForBox(DWORD timeoutMs, const std::string& what) {
    HWND box = nullptr;
    Require(WaitUntil([&] { return (box = FindMessageBox(m_program.Id(), m_dialog)) != nullptr; }, timeoutMs),
            what + " appears");
    Sleep(150);
    return box;
}

// Waits until the window is destroyed. Without this, the next WaitForBox could return the box just
// answered.
void Session::Answer(HWND box, int button) {
    AnswerMessageBox(box, button);
    Require(WaitUntil([&] { return !IsWindow(box); }, kShort), "the box closes");
}

// Takes the full time when the answer is true, but returns false as soon as a box shows.
bool Session::NoBoxFor(DWORD ms) {
    return !WaitUntil([&] { return FindMessageBox(m_program.Id(), m_dialog) != nullptr; }, ms);
}

// Text, caption and icon must match exactly, and each is checked on its own, so one run can report
// several differences. The box stays open; the caller has to answer it.
void Session::CheckBox(HWND box, const std::string& text, const std::string& icon, const std::string& caption,
                       const std::string& what) {
    const std::string shown = MessageBoxText(box);
    Expect(shown == text, what + " says \"" + Shown(shown) + "\"");
    Expect(WindowText(box) == caption, what + " captioned \"" + Shown(WindowText(box)) + "\"");
    const std::string drawn = MessageBoxIcon(box);
    Expect(drawn == icon, what + " shows the " + drawn + " icon");
}

// The low four bits of a button's style hold its type; the mask drops the other style bits, which
// would spoil the comparison. Returns 0 when no button is the default.
int Session::DefaultButton(HWND box) {
    for (HWND child : Children(box)) {
        if (ClassOf(child) != "Button") continue;
        if ((GetWindowLongA(child, GWL_STYLE) & 0x0F) == BS_DEFPUSHBUTTON) return GetDlgCtrlID(child);
    }
    return 0;
}

std::map<int, std::string> Session::Fields() const {
    std::map<int, std::string> texts;
    for (int id : kFields) texts[id] = Text(id);
    return texts;
}

// before has to come from Fields(), because at() throws for an id it lacks. All changed fields are
// gathered into one message instead of stopping at the first.
void Session::ExpectFields(const std::map<int, std::string>& before, const std::string& what) const {
    std::string changed;
    for (const auto& [id, text] : Fields())
        if (before.at(id) != text) changed += " " + std::to_string(id) + " \"" + Shown(text) + "\"";
    Expect(changed.empty(), what + (changed.empty() ? "" : ", but" + changed));
}

// The exit code is read only once the process has ended, which the order of the && ensures.
void Session::ExpectEnds(const std::string& how) {
    Expect(m_program.Ended(kShort) && m_program.ExitCode() == 0, how + " ends the program");
}

// Message boxes and other standard dialogs share the class #32770; the kSource control is what
// tells the main dialog apart.
HWND Session::FindDialog() const {
    for (HWND window : TopLevelWindows(m_program.Id()))
        if (ClassOf(window) == "#32770" && GetDlgItem(window, kSource) && IsWindowVisible(window)) return window;
    return nullptr;
}

// The smallest screen rectangle around both windows, plus 8 pixels on each side: windows spanning
// 100 to 300 and 250 to 500 across give 92 to 508.
RECT Union(HWND a, HWND b) {
    RECT ra{}, rb{}, both{};
    GetWindowRect(a, &ra);
    GetWindowRect(b, &rb);
    UnionRect(&both, &ra, &rb);
    InflateRect(&both, 8, 8);
    return both;
}

RECT DialogArea(const Session& s) {
    RECT area{};
    GetWindowRect(s.Dialog(), &area);
    InflateRect(&area, 8, 8);
    return area;
}

void Shot(const std::string& name, RECT area) {
    if (paths.shots == "-") return;
    Expect(Screenshot(paths.shots, name, area), "screenshot " + name + ".png");
    DeleteFileA((paths.shots + "\\" + name + ".bmp").c_str());
    DeleteFileA((paths.shots + "\\" + name + ".done").c_str());
}

// Exit code 0 is required before the output is read; otherwise a text file left by an earlier run
// could pass for this one's result.
std::string Reference(const std::string& converter, const std::string& arguments, const std::string& output) {
    Require(RunAndWait(paths.app + "\\" + converter, arguments, kConversion) == 0, converter + " runs on its own");
    return ReadFile(output);
}

namespace {

// Notepad is a process of its own, so the windows of all processes are searched. Class and title
// would also fit a program from another folder; comparing the image path with the system folder,
// ignoring case, rules that out.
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

}  // namespace

// Allows the time of a whole conversion, whereas WavelengthQuestion waits only kShort and so
// belongs after this question has been answered. Both return the box still open.
HWND QuantityQuestion(Session& s, const std::string& quantity) {
    HWND box = s.WaitForBox(kConversion, "the quantity question");
    s.CheckBox(box, kQuantityQuestion + quantity, "question", "Tessaro", "the quantity question");
    return box;
}

HWND WavelengthQuestion(Session& s, const std::string& wavelength) {
    HWND box = s.WaitForBox(kShort, "the wavelength question");
    s.CheckBox(box, kWavelengthQuestion + wavelength, "question", "Tessaro", "the wavelength question");
    return box;
}

void ExpectViewer(const std::string& fileName, const std::string& text, const std::string& what) {
    HWND viewer = nullptr;
    Expect(WaitUntil([&] { return (viewer = FindViewer(fileName)) != nullptr; }, 20000),
           "Yes opens the system Notepad on " + what);
    if (!viewer) return;
    HWND edit = FindWindowExA(viewer, nullptr, "Edit", nullptr);
    Expect(edit && WindowText(edit) == text, "Notepad shows " + what + " in full");
    // The handle is opened before the window is told to close, since afterwards the process may be
    // gone and its id no longer usable.
    const HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, ProcessOf(viewer));
    PostMessageA(viewer, WM_CLOSE, 0, 0);
    Expect(process && WaitForSingleObject(process, 10000) == WAIT_OBJECT_0, "Notepad closes");
    if (process) CloseHandle(process);
}

// before must be taken ahead of the job. The fields are compared before Escape is pressed, because
// that ends the program and its dialog.
void ExpectJobOverThenEscapeEnds(Session& s, const std::map<int, std::string>& before) {
    Expect(s.NoBoxFor(500), "no box after the job");
    s.ExpectFields(before, "after the job every field is unchanged");
    ExpectNoDecoyRan();
    PressKey(s.Field(kSource), VK_ESCAPE);
    s.ExpectEnds("Escape right after a job");
}

// Splits at LF only, so a CR before it stays in the line, and text after the last LF is dropped:
// "a\r\nb" gives the single line "a\r".
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    for (std::size_t end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
        lines.push_back(text.substr(at, end - at));
    return lines;
}

// A click on the browse button at the right end of a browse field: the
// button lies outside the edit's client area, in its frame.
void Drop(Session& s, const std::string& name, const std::vector<std::string>& items) {
    std::vector<std::wstring> wide;
    for (const std::string& item : items) wide.push_back(Widened(item));
    Drop(s, name, wide);
}

// The drop point lies 12 pixels in from the lower left corner of the dialog, in client
// coordinates. DropFromX reports failure as text, and empty text means success.
void Drop(Session& s, const std::string& name, const std::vector<std::wstring>& items) {
    RECT client{};
    GetClientRect(s.Dialog(), &client);
    const std::string failure = DropFromX(paths.shots, name, s.Dialog(), {client.left + 12, client.bottom - 12}, items);
    Require(failure.empty(), name + ": " + failure);
}

// Aims at the middle of the strip between the client area's right edge and the window's: edges at
// 300 and 320 on the screen give 310. WM_NCLBUTTONDOWN takes screen coordinates but WM_LBUTTONUP
// client ones, hence the conversion between the two posts.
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
    // -1 differs from the "no selection" value 0, so the first reading starts the clock. A
    // selection that last changes after 0.4 s counts as settled at about 1.4 s. With no selection
    // the wait runs on to 10 s, after which the caller goes on regardless.
    LRESULT last = -1;
    ULONGLONG since = GetTickCount64();
    WaitUntil(
        [&] {
            DWORD_PTR caret = 0;
            // The time limit keeps a picker that does not respond from blocking the driver; caret
            // then stays 0 and the poll goes on.
            SendMessageTimeoutA(tree, TVM_GETNEXTITEM, TVGN_CARET, 0, SMTO_ABORTIFHUNG, 1000, &caret);
            if (static_cast<LRESULT>(caret) != last) {
                last = static_cast<LRESULT>(caret);
                since = GetTickCount64();
            }
            return caret != 0 && GetTickCount64() - since >= 1000;
        },
        10000);
}

// Wine's folder picker loses its way in deep folders of the Unix file
// system: the folders picked are shallow ones on drive C.
std::string EnterOutputFolder(Session& s, const std::string& top) {
    // Both levels are made in turn because MakeFolder creates only one. The program's own name for
    // the quantity file is awaited before hand.txt replaces it; otherwise a late update could
    // overwrite the hand edit.
    const std::string out = top + "\\out";
    MakeFolder(top);
    MakeFolder(out);
    s.Restore();
    Type(s.Field(kFolder), out);
    s.ExpectText(kQuantity, out + "\\pv.txt", "quantity file named");
    s.Enter(kQuantity, "hand.txt");
    Expect(s.TextBecomes(kQuantity, "hand.txt"), "output field edited by hand");
    return out;
}

// Backspace moves a tree view's selection to the parent item. The tree has to settle first, or its
// own opening could move the selection again after the key.
void PickParentFolder(Session& s, HWND picker) {
    HWND tree = ChildOfClass(picker, "SysTreeView32");
    Require(tree != nullptr, "the folder tree");
    WaitForSettledTree(picker);
    PressKey(tree, VK_BACK);
    Sleep(500);
    s.Answer(picker, IDOK);
}

// The source is typed without selecting old text, so that field should be empty; EnterJob is the
// variant that replaces what is there. Neither starts the job.
void TypeJob(Session& s, const std::string& source, const std::string& folder) {
    Type(s.Field(kSource), source);
    Expect(s.TextBecomes(kSource, source), "source typed");
    s.Enter(kFolder, folder);
}

void TypeRun1Job(Session& s) {
    const Job job = Run1();
    s.Restore();
    TypeJob(s, job.source, paths.out);
    s.ExpectText(kWavelength, job.wavelength, "wavelength file named");
}

void EnterJob(Session& s, const std::string& source, const std::string& folder, const std::string& what) {
    s.Enter(kSource, source);
    Expect(s.TextBecomes(kSource, source), what + ": source typed");
    s.Enter(kFolder, folder);
    Expect(s.TextBecomes(kFolder, folder), what + ": folder typed");
}

// Both reference files are overwritten by the next call, so their texts are returned rather than
// their paths. source goes into the command line as it is; a path with spaces must arrive already
// quoted.
Converted ConvertDirectly(const std::string& source, const std::string& range) {
    const std::string quantity = paths.stage + "\\refpv.txt", wavelength = paths.stage + "\\refwl.txt";
    return {Reference("quanrec.exe", source + " " + quantity + " " + range, quantity),
            Reference("lambrec.exe", source + " " + wavelength + " " + range, wavelength)};
}

// The settings travel through the driver's own environment, which child processes inherit when
// they start, so call this before building the Session. They stay in force for later sessions too.
std::string StageFakeConverters(const std::string& name, DWORD delayMs, const std::string& copied,
                                const std::string& program) {
    const std::string folder = paths.stage + "\\" + name;
    MakeFolder(folder);
    CopyInto(paths.kit + "\\Tessaro.exe", folder + "\\" + program + ".exe");
    CopyInto(paths.kit + "\\fakeconv.exe", folder + "\\quanrec.exe");
    CopyInto(paths.kit + "\\fakeconv.exe", folder + "\\lambrec.exe");
    SetEnvironmentVariableA("TESSARO_FAKE_DELAY_MS", std::to_string(delayMs).c_str());
    // Passing nullptr deletes the variable. This and the resets below keep one scenario's settings
    // from reaching the next.
    SetEnvironmentVariableA("TESSARO_FAKE_COPY", copied.empty() ? nullptr : copied.c_str());
    SetEnvironmentVariableA("TESSARO_FAKE_EXIT_QUANREC", "0");
    SetEnvironmentVariableA("TESSARO_FAKE_EXIT_LAMBREC", "0");
    SetEnvironmentVariableA("TESSARO_FAKE_FAIL_ON", nullptr);
    return folder;
}

void ConfirmJob(Session& s) {
    Click(GetDlgItem(s.Dialog(), IDOK));
    s.Answer(s.WaitForBox(kShort, "the job notice"), IDOK);
}

// Returns once the notice has closed, without waiting for the job to finish.
void StartJob(Session& s, const std::string& source, const std::string& folder) {
    EnterJob(s, source, folder, "the job");
    ConfirmJob(s);
}

// The recording is whole while the job is entered and accepted, and is cut to its first 100 bytes
// while the notice is open. Answering the notice comes last, so the job goes ahead on a file that
// has changed since OK.
void StartJobOnCutData(Session& s, const std::string& source, const std::string& folder) {
    const std::string recording = ReadFile(paths.data + "\\run1.dat");
    WriteFile(source, recording);
    EnterJob(s, source, folder, "the job");
    Click(GetDlgItem(s.Dialog(), IDOK));
    HWND notice = s.WaitForBox(kShort, "the job notice");
    WriteFile(source, recording.substr(0, 100));
    s.Answer(notice, IDOK);
}

namespace {

// Works out the middle of the close button from the system metrics: with the right edge at 500, a
// frame of 4 and a caption of 20, x is 500 - 4 - 10 = 486. As in ClickBrowseButton, the press
// takes screen coordinates and the release client ones.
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

}  // namespace

// Drops the drive letter and colon and turns the slashes round: Z:\home\x becomes /home/x. This
// holds only for a drive mapped to the Unix root.
std::string UnixPath(const std::string& path) {
    std::string unix = path.substr(2);  // Z:\... is / on the Unix side
    for (char& c : unix)
        if (c == '\\') c = '/';
    return unix;
}

// Putting the command in a script spares it the quoting rules of start.exe. /wait makes the call
// last until the shell ends, so the command's effects are there on return.
void RunUnix(const std::string& command) {
    const std::string script = paths.stage + "\\unix.sh";
    WriteFile(script, command + "\n");
    Require(RunAndWait("C:\\windows\\system32\\start.exe", "/wait /unix /bin/sh " + UnixPath(script), kShort) == 0,
            "the Unix shell ran: " + command);
}

// Each entry only makes its request; AskToStop handles the question that follows. The text names
// the request in failure messages.
const EndRequest kEndRequests[] = {
    {"Escape", [](Session& s) { PressKey(s.Field(kSource), VK_ESCAPE); }},
    {"the Cancel button", [](Session& s) { Click(GetDlgItem(s.Dialog(), IDCANCEL)); }},
    {"the close box", CloseBox},
    {"a close from the taskbar", [](Session& s) { PostMessageA(s.Dialog(), WM_SYSCOMMAND, SC_CLOSE, 0); }},
};

// Returns the question unanswered, so the caller can choose No or Yes.
HWND AskToStop(Session& s, const EndRequest& request) {
    request.ask(s);
    HWND box = s.WaitForBox(kShort, request.what + ": the stop question");
    s.CheckBox(box, kStopQuestion, "question", "Tessaro", request.what + ": the stop question");
    Expect(Session::DefaultButton(box) == IDNO, request.what + ": No is the stop question's default");
    return box;
}

// Answers No first, to see the job go on, then Yes. The converters must be slow enough to outlast
// the first part, and no others may run on the system, since exactly one of each is counted.
void StopRunningJob(Session& s, const EndRequest& request, const std::string& quantity, const std::string& wavelength,
                    const std::map<int, std::string>& fields) {
    // Asking before the job runs would end the program instead of bringing up the stop question.
    Require(WaitUntil([&] { return ShowsProgress(s.Dialog()); }, kShort), request.what + ": the job runs");
    s.Answer(AskToStop(s, request), IDNO);
    Expect(s.NoBoxFor(700) && CountProcesses("quanrec.exe") == 1 && CountProcesses("lambrec.exe") == 1 &&
               ShowsProgress(s.Dialog()),
           request.what + ", No: the converters go on");
    s.Answer(AskToStop(s, request), IDYES);
    HWND box = s.WaitForBox(kShort, request.what + ", Yes: the quantity notice");
    // Counted while the quantity notice is still open, so the converters must have ended before
    // the user is told of it.
    Expect(CountProcesses("quanrec.exe") == 0 && CountProcesses("lambrec.exe") == 0,
           request.what + ", Yes: both converters have ended");
    s.CheckBox(box, kQuantityStopped + quantity, "exclamation", "Tessaro", request.what + ": the quantity notice");
    s.Answer(box, IDOK);
    box = s.WaitForBox(kShort, request.what + ": the wavelength notice");
    s.CheckBox(box, kWavelengthStopped + wavelength, "exclamation", "Tessaro",
               request.what + ": the wavelength notice");
    Expect(!FileExists(quantity) && !FileExists(wavelength), request.what + ": both incomplete text files are gone");
    s.Answer(box, IDOK);
    Expect(s.NoBoxFor(700), request.what + ": no more boxes");
    Expect(IsWindowVisible(s.Dialog()) && WindowText(s.Dialog()) == kCaption,
           request.what + ": the dialog stays open with its own caption");
    s.ExpectFields(fields, request.what + ": every field is unchanged");
}

HWND LookButton(HWND look, const std::string& text) {
    for (HWND child : Children(look))
        if (WindowText(child) == text) return child;
    return nullptr;
}

HWND LookStatus(HWND look) { return ChildOfClass(look, "Static"); }

// The four moves end exactly on toX: from 10 to 50 they go to 20, 30, 40 and 50. Multiplying
// before dividing keeps short drags from rounding down to no movement.
void DragAcross(HWND look, int fromX, int toX, int y) {
    PostMessageA(look, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(fromX, y));
    for (int step = 1; step <= 4; ++step)
        PostMessageA(look, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(fromX + (toX - fromX) * step / 4, y));
    PostMessageA(look, WM_LBUTTONUP, 0, MAKELPARAM(toX, y));
}

bool LookStatusHolds(HWND look, const std::string& text) {
    return WaitUntil([&] { return WindowText(LookStatus(look)).find(text) != std::string::npos; }, kShort);
}

HWND OpenQuickLook(Session& s) {
    Click(s.Field(kQuickLookButton));
    HWND look = nullptr;
    Require(WaitUntil(
                [&] {
                    for (HWND window : TopLevelWindows(s.Process().Id()))
                        if (ClassOf(window) == kLookClass && IsWindowVisible(window)) look = window;
                    return look != nullptr;
                },
                kShort),
            "the quick look opens");
    Expect(GetWindow(look, GW_OWNER) == s.Dialog(), "the quick look is owned by the dialog");
    // The title holds kSampled until all records are read; waiting for it to go keeps callers from
    // checking a partial plot.
    Expect(WaitUntil([&] { return WindowText(look).find(kSampled) == std::string::npos; }, kShort),
           "every record is in: " + Shown(WindowText(look)));
    return look;
}

// The first record drawn in pixel column x, rounded down: 1000 records over 400 pixels put column
// 3 at record 7. Column x ends where x + 1 starts, and x equal to plotWidth gives records. The
// product is formed in 64 bits; plotWidth must be above zero and x not negative.
std::uint64_t LookColumnStart(std::uint64_t records, int plotWidth, int x) {
    return static_cast<std::uint64_t>(x) * records / static_cast<std::uint64_t>(plotWidth);
}

}  // namespace driver
