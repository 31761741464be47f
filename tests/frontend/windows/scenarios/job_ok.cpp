// A job started by OK with the real converters: nothing starts before the
// notice is closed, both files equal direct runs', and No and No open no
// viewer.
#include "scenario.hpp"

using namespace driver;

namespace scenario {

// Runs the converters directly first, then sends the same source and range through the dialog and
// compares both files byte for byte while the quantity question is open.
void job_ok() {
    const auto [source, quantity, wavelength] = Run1();
    const Converted want = ConvertDirectly(source, "2 7");
    // run1.dat holds 40 records, so start 2 leaves 38 and it is the count that ends the output at
    // 7 lines.
    Expect(DataLines(want.wavelength) == 7, "start 2 and count 7 give 7 record lines");

    Session s(paths.app + "\\Tessaro.exe");
    s.Restore();
    TypeJob(s, source, paths.out);
    s.ExpectText(kQuantity, quantity, "quantity file named");
    s.ExpectText(kWavelength, wavelength, "wavelength file named");
    s.Enter(kCount, "7");
    s.Enter(kStart, "2");
    // Both fields must have settled before the snapshot below, or the comparison after the job
    // would race with the typing.
    Expect(s.TextBecomes(kStart, "2") && s.TextBecomes(kCount, "7") && s.NoBoxFor(500), "range 2, 7 accepted");
    const auto before = s.Fields();

    Click(GetDlgItem(s.Dialog(), IDOK));
    HWND box = s.WaitForBox(kShort, "the job notice");
    // Start comes before count in the command, and these paths stand unquoted, unlike the spaced
    // ones in job_enter.
    s.CheckBox(box, kNoticeStart + source + " " + quantity + " 2 7" + kNoSensorTable, "exclamation", "Tessaro",
               "the job notice");
    // The checks below look only once, so a converter started too early gets half a second to show
    // itself.
    Sleep(500);
    // The checks created both text files empty, to compare them as files.
    Expect(FileExists(quantity) && ReadFile(quantity).empty() && FileExists(wavelength) &&
               ReadFile(wavelength).empty() && CountProcesses("quanrec.exe") == 0 && CountProcesses("lambrec.exe") == 0,
           "nothing is started before the notice is closed");
    s.Answer(box, IDOK);

    box = s.WaitForBox(kConversion, "the quantity question");
    // Checked before the files are read, as a converter still running could leave them incomplete.
    Expect(CountProcesses("quanrec.exe") == 0 && CountProcesses("lambrec.exe") == 0,
           "both converters have ended before the first question");
    Expect(ReadFile(quantity) == want.quantity, "quanrec wrote the quantity file in full");
    Expect(ReadFile(wavelength) == want.wavelength, "lambrec wrote the wavelength file in full");
    s.CheckBox(box, kQuantityQuestion + quantity, "question", "Tessaro", "the quantity question");
    Shot("question", Union(s.Dialog(), box));
    s.Answer(box, IDNO);
    box = WavelengthQuestion(s, wavelength);
    s.Answer(box, IDNO);

    // The wait also gives a viewer time to appear before the windows are searched.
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

}  // namespace scenario
