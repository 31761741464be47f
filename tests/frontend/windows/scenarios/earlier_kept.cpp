// Earlier results that the user agreed to replace wait aside, beside the new
// files, and come back byte for byte when the new one is not whole: after a
// stop, a failure, and a converter ended by a signal from the Unix side
// with part of its file written; a whole result replaces its earlier file.
#include <optional>

#include "scenario.hpp"

using namespace driver;

namespace {

const std::string kEarlierQuantity = "an earlier quantity result\r\n";
const std::string kEarlierWavelength = "an earlier wavelength result\r\n";

std::string AsideOf(const std::string& path) { return path.substr(0, path.size() - 4) + ".earlier.txt"; }

void WriteEarlierResults(const Job& job) {
    WriteFile(job.quantity, kEarlierQuantity);
    WriteFile(job.wavelength, kEarlierWavelength);
}

void ExpectEarlierResultsBack(const Job& job, const std::string& after) {
    Expect(ReadFile(job.quantity) == kEarlierQuantity && ReadFile(job.wavelength) == kEarlierWavelength,
           after + ": both earlier results are back byte for byte");
    Expect(!FileExists(AsideOf(job.quantity)) && !FileExists(AsideOf(job.wavelength)),
           after + ": nothing is left aside");
}

// OK, Yes to the replace question, OK to the job notice.
void StartReplacingJob(Session& s) {
    Click(GetDlgItem(s.Dialog(), IDOK));
    s.Answer(s.WaitForBox(kShort, "the replace question"), IDYES);
    s.Answer(s.WaitForBox(kShort, "the job notice"), IDOK);
}

// The stand-ins take their settings from the environment that Tessaro, and
// so they, start with: each case opens its own session.
void OpenSession(std::optional<Session>& s, const std::string& folder, const Job& job) {
    if (s) {
        PressKey(s->Field(kSource), VK_ESCAPE);
        s->ExpectEnds("Escape once no job runs");
    }
    s.reset();
    s.emplace(folder + "\\Tessaro.exe");
    s->Restore();
    EnterJob(*s, job.source, paths.out, "the job");
}

// A notice's first part, without its ":\n" and file.
std::string Reason(const std::string& notice) { return notice.substr(0, notice.rfind(":\n")); }

// Ends the converter started from programFolder by SIGKILL, sent from the
// Unix side to the one process whose command line names that program.
void KillFromUnixSide(const std::string& programFolder, const std::string& converter) {
    std::string folder = programFolder.substr(programFolder.rfind('\\') + 1);
    std::string script = paths.stage + "\\kill.sh";
    WriteFile(script,
              "for p in /proc/[0-9]*; do\n"
              "  case \"$(tr '\\0' ' ' < $p/cmdline 2>/dev/null)\" in\n"
              "  *'" +
                  folder + "\\" + converter +
                  "'*) kill -KILL ${p#/proc/} ;;\n"
                  "  esac\n"
                  "done\n");
    std::string unixScript = script.substr(2);  // Z:\... is / on the Unix side
    for (char& c : unixScript)
        if (c == '\\') c = '/';
    Require(RunAndWait("C:\\windows\\system32\\start.exe", "/wait /unix /bin/sh " + unixScript, kShort) == 0,
            "the Unix shell ran");
}

// The system's Notepad moved away while it exists (gui.sh puts it back
// should the scenario not end).
class NotepadAway {
public:
    NotepadAway() { Require(MoveFileA(kNotepad, kAway), "Notepad is moved away"); }
    ~NotepadAway() { MoveFileA(kAway, kNotepad); }
    NotepadAway(const NotepadAway&) = delete;
    NotepadAway& operator=(const NotepadAway&) = delete;

private:
    static constexpr const char* kNotepad = "C:\\windows\\system32\\notepad.exe";
    static constexpr const char* kAway = "C:\\windows\\system32\\notepad.exe.away";
};

}  // namespace

namespace scenario {

void earlier_kept() {
    const Job job = Run1();
    const Converted want = ConvertDirectly(job.source, "0 0");
    // The stand-ins write the recording's whole text in twenty pieces.
    const std::string folder = StageFakeConverters("earlier kept", 40000, paths.stage + "\\refwl.txt");
    WriteEarlierResults(job);
    std::optional<Session> session;
    OpenSession(session, folder, job);

    // An earlier file that another program holds open so that it cannot be
    // renamed is refused as in use, before anything starts.
    {
        const HANDLE held = CreateFileA(job.wavelength.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        Require(held != INVALID_HANDLE_VALUE, "the earlier wavelength file is held open");
        Click(GetDlgItem(session->Dialog(), IDOK));
        HWND box = session->WaitForBox(kShort, "the refusal");
        if (MessageBoxText(box).rfind(kReplaceQuestion, 0) == 0) {
            session->Answer(box, IDYES);
            box = session->WaitForBox(kShort, "the refusal");
        }
        session->CheckBox(box, kWavelengthInUse + job.wavelength, "exclamation", "Tessaro",
                          "an earlier file that cannot be moved aside is refused");
        session->Answer(box, IDOK);
        CloseHandle(held);
        Expect(session->NoBoxFor(700) && ReadFile(job.quantity) == kEarlierQuantity &&
                   ReadFile(job.wavelength) == kEarlierWavelength && !FileExists(AsideOf(job.quantity)),
               "nothing started, both earlier files as they were");
    }

    // Stopped: the new files go, the earlier ones come back.
    StartReplacingJob(*session);
    Require(WaitUntil([&] { return !ReadFile(job.quantity).empty() && !ReadFile(job.wavelength).empty(); }, kShort),
            "both converters write their new files");
    Expect(
        ReadFile(AsideOf(job.quantity)) == kEarlierQuantity && ReadFile(AsideOf(job.wavelength)) == kEarlierWavelength,
        "the earlier results wait beside the new ones, under names of their own");
    session->Answer(AskToStop(*session, kEndRequests[0]), IDYES);
    HWND box = session->WaitForBox(kShort, "the quantity notice");
    session->CheckBox(box, Reason(kQuantityStopped) + ", 原有的物理量文本文件已保留:\n" + job.quantity, "exclamation",
                      "Tessaro", "the stopped quantity notice says the earlier file was kept");
    ExpectEarlierResultsBack(job, "a stop");
    session->Answer(box, IDOK);
    box = session->WaitForBox(kShort, "the wavelength notice");
    session->CheckBox(box, Reason(kWavelengthStopped) + ", 原有的波长文本文件已保留:\n" + job.wavelength, "exclamation",
                      "Tessaro", "the stopped wavelength notice says the earlier file was kept");
    session->Answer(box, IDOK);
    Expect(session->NoBoxFor(700), "the stopped job is over");

    // quanrec fails: its earlier file is back; lambrec's whole result
    // replaces its earlier one.
    // An IDCANCEL that another program posts while a box is open is a stop
    // request, asked once the box is closed, and never hides the dialog.
    SetEnvironmentVariableA("TESSARO_FAKE_DELAY_MS", "1000");
    SetEnvironmentVariableA("TESSARO_FAKE_EXIT_QUANREC", "4");
    OpenSession(session, folder, job);
    Click(GetDlgItem(session->Dialog(), IDOK));
    session->Answer(session->WaitForBox(kShort, "the replace question"), IDYES);
    box = session->WaitForBox(kShort, "the job notice");
    PostMessageA(session->Dialog(), WM_COMMAND, IDCANCEL, 0);
    Sleep(500);
    Expect(IsWindowVisible(session->Dialog()) && IsWindow(box), "a posted IDCANCEL leaves the dialog and its box");
    session->Answer(box, IDOK);
    box = session->WaitForBox(kShort, "the stop question");
    session->CheckBox(box, kStopQuestion, "question", "Tessaro",
                      "the posted IDCANCEL asks to stop once the notice closed");
    session->Answer(box, IDNO);
    box = session->WaitForBox(kConversion, "the quantity notice");
    PostMessageA(session->Dialog(), WM_COMMAND, IDCANCEL, 0);
    Sleep(500);
    Expect(IsWindowVisible(session->Dialog()) && IsWindow(box), "an IDCANCEL after the converters ended hides nothing");
    session->CheckBox(box, Reason(kQuantityNotRecording) + ", 原有的物理量文本文件已保留:\n" + job.source,
                      "exclamation", "Tessaro", "the failed quantity notice says the earlier file was kept");
    Expect(ReadFile(job.quantity) == kEarlierQuantity && !FileExists(AsideOf(job.quantity)),
           "a failure: the earlier quantity result is back byte for byte");
    session->Answer(box, IDOK);
    box = WavelengthQuestion(*session, job.wavelength);
    Expect(ReadFile(job.wavelength) == want.wavelength && !FileExists(AsideOf(job.wavelength)),
           "the whole wavelength result replaced its earlier file, which is gone");
    session->Answer(box, IDNO);
    Expect(session->NoBoxFor(700), "the failed job is over");

    // lambrec ended by a signal with part of its file written: not finished.
    WriteEarlierResults(job);
    SetEnvironmentVariableA("TESSARO_FAKE_EXIT_QUANREC", "0");
    SetEnvironmentVariableA("TESSARO_FAKE_DELAY_MS_QUANREC", "1000");
    SetEnvironmentVariableA("TESSARO_FAKE_DELAY_MS_LAMBREC", "40000");
    OpenSession(session, folder, job);
    StartReplacingJob(*session);
    Require(WaitUntil([&] { return !ReadFile(job.wavelength).empty(); }, kShort), "lambrec writes part of its file");
    KillFromUnixSide(folder, "lambrec.exe");
    box = QuantityQuestion(*session, job.quantity);
    session->Answer(box, IDNO);
    box = session->WaitForBox(kShort, "the wavelength notice");
    const std::string notice = MessageBoxText(box);
    const std::string start = "波长转换失败! lambrec.exe 退出状态 ";
    const std::string end = ", 波长文本文件未完成, 原有的波长文本文件已保留:\n" + job.wavelength;
    Expect(notice.rfind(start, 0) == 0 && notice.size() > end.size() &&
               notice.compare(notice.size() - end.size(), end.size(), end) == 0,
           "a converter ended by a signal is told as not finished: \"" + Shown(notice) + "\"");
    Expect(ReadFile(job.wavelength) == kEarlierWavelength && !FileExists(AsideOf(job.wavelength)),
           "the signal: the earlier wavelength result is back byte for byte");
    session->Answer(box, IDOK);
    Expect(session->NoBoxFor(700), "the job with a killed converter is over");

    // A Notepad that cannot be started: a notice names the file.
    SetEnvironmentVariableA("TESSARO_FAKE_DELAY_MS_LAMBREC", "1000");
    OpenSession(session, folder, job);
    DeleteFileA(job.quantity.c_str());
    DeleteFileA(job.wavelength.c_str());
    {
        const NotepadAway away;
        ConfirmJob(*session);
        session->Answer(QuantityQuestion(*session, job.quantity), IDNO);
        session->Answer(WavelengthQuestion(*session, job.wavelength), IDYES);
        box = session->WaitForBox(kShort, "the notice that Notepad did not start");
        session->CheckBox(box, "无法启动 Notepad.exe, 未能打开文本文件:\n" + job.wavelength, "exclamation", "Tessaro",
                          "the notice names the file");
        session->Answer(box, IDOK);
    }
    Expect(session->NoBoxFor(700), "the job is over");
    PressKey(session->Field(kSource), VK_ESCAPE);
    session->ExpectEnds("Escape once no job runs");
}

}  // namespace scenario
