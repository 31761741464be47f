// Converters that fail or convert nothing are told in plain words, naming
// the file at fault; none of them offers the viewer.
#include "scenario.hpp"

using namespace driver;

namespace scenario {

void notices() {
    const std::string notes = paths.data + "\\notes.txt", shortData = paths.data + "\\short.dat";
    std::string text;
    while (text.size() < 4000) text += "2026-12-22 run 1: channel 3 drifting\r\n";
    WriteFile(notes, text);
    WriteFile(shortData, ReadFile(paths.data + "\\run1.dat").substr(0, 100));

    struct Job {
        std::string source, folder, quantityNotice, wavelengthNotice, what;
    };
    // Each converter left its text file empty: it is removed, and said so.
    const auto noneLeft = [](const std::string& notice, const std::string& kind) {
        return notice.substr(0, notice.rfind(":\n")) + ", 未留下" + kind + "文本文件:\n";
    };
    const Job jobs[] = {
        {notes, paths.out, noneLeft(kQuantityNotRecording, "物理量") + notes,
         noneLeft(kWavelengthNotRecording, "波长") + notes, "a text file as data file"},
        {shortData, paths.out, noneLeft(kQuantityNothing, "物理量") + shortData,
         noneLeft(kWavelengthNothing, "波长") + shortData, "a data file shorter than its header"},
    };
    Session s(paths.app + "\\Tessaro.exe");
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
        if (&job == &jobs[1]) Shot("nothing", Union(s.Dialog(), box));
        s.Answer(box, IDOK);
        Expect(s.NoBoxFor(1000), job.what + ": no box after the notices");
        s.ExpectFields(before, job.what + ": every field stays");
        Expect(!FileExists(s.Text(kQuantity)) && !FileExists(s.Text(kWavelength)), job.what + ": no text file is left");
    }
    Expect(CountProcesses("notepad.exe") == 0, "no viewer was opened");
    ExpectNoDecoyRan();
    PressKey(s.Field(kSource), VK_ESCAPE);
    s.ExpectEnds("Escape after the notices");
}

}  // namespace scenario
