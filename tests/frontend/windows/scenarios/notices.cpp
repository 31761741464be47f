// Converters that fail are told in plain words, naming the file at fault;
// none of them offers the viewer.
#include "scenario.hpp"

using namespace driver;

namespace scenario {

void notices() {
    // Data files the converters refuse are refused before the start (see
    // not_recording); what a converter says of itself is still told: stand-ins
    // that end with status 4 on a good recording.
    const std::string programs = StageFakeConverters("notices", 500, "");
    SetEnvironmentVariableA("TESSARO_FAKE_EXIT_QUANREC", "4");
    SetEnvironmentVariableA("TESSARO_FAKE_EXIT_LAMBREC", "4");
    const std::string source = paths.data + "\\run1.dat";

    struct Job {
        std::string source, folder, quantityNotice, wavelengthNotice, what;
    };
    const Job jobs[] = {
        {source, paths.out, kQuantityNotRecording + source, kWavelengthNotRecording + source, "status 4"},
    };
    Session s(programs + "\\Tessaro.exe");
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
        s.Answer(box, IDOK);
        Expect(s.NoBoxFor(1000), job.what + ": no box after the notices");
        s.ExpectFields(before, job.what + ": every field stays");
    }
    Expect(CountProcesses("notepad.exe") == 0, "no viewer was opened");
    ExpectNoDecoyRan();
    PressKey(s.Field(kSource), VK_ESCAPE);
    s.ExpectEnds("Escape after the notices");
}

}  // namespace scenario
