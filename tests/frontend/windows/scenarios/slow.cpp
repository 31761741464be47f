// Slow stand-in converters, quanrec failing, beside a renamed Tessaro: the
// dialog waits for both, keeps answering, drops clicks and keys meanwhile,
// and the converters get their arguments intact.
#include "scenario.hpp"

using namespace driver;

namespace {

// Whether a stand-in converter's log records its end.
bool Ended(const std::string& log) {
    // Compares whole lines, so a start line whose paths contain "end" does not count.
    for (const std::string& line : Lines(ReadFile(log)))
        if (line == "end") return true;
    return false;
}

}  // namespace

namespace scenario {

void slow() {
    // Stand-in converters that take their time, quanrec failing; the program
    // under a name of its own.
    const std::string name = "Convert Tool";
    const std::string folder = StageFakeConverters("slow", 3000, "", name);
    // Only quanrec fails, so the quantity box below is a failure notice while the wavelength one
    // stays a question.
    SetEnvironmentVariableA("TESSARO_FAKE_EXIT_QUANREC", "3");
    // The file names hold a space too: a path passed unquoted would split in two and show up in
    // the log checks at the end.
    const std::string source = paths.spacedData + "\\run 1.dat";
    const std::string quantity = paths.spacedOut + "\\run 1pv.txt", wavelength = paths.spacedOut + "\\run 1wl.txt";

    Session s(folder + "\\" + name + ".exe");
    s.Restore();
    TypeJob(s, source, paths.spacedOut);
    s.ExpectText(kWavelength, wavelength, "wavelength file named");
    // The start line keeps its 0, so the converters must get 0 and 5 as their last arguments.
    s.Enter(kCount, "5");
    Expect(s.TextBecomes(kCount, "5"), "count 5");

    Click(GetDlgItem(s.Dialog(), IDOK));
    HWND box = s.WaitForBox(kShort, "the job notice");
    Expect(WindowText(box) == name, "a renamed copy captions its boxes \"" + Shown(WindowText(box)) + "\"");
    s.Answer(box, IDOK);

    const std::string quantityLog = folder + "\\quanrec.log", wavelengthLog = folder + "\\lambrec.log";
    // Both logs existing means that the job is under way, so the checks below fall within it.
    Require(WaitUntil([&] { return FileExists(quantityLog) && FileExists(wavelengthLog); }, kShort),
            "both converters start");
    Sleep(300);
    Expect(ShowsProgress(s.Dialog()), "the caption shows the job running");
    DWORD_PTR ignored = 0;
    // WM_NULL does nothing, so an answer within a second only proves that the dialog's thread
    // still takes messages.
    Expect(SendMessageTimeoutA(s.Dialog(), WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 1000, &ignored) != 0,
           "the dialog answers messages while it waits");
    InvalidateRect(s.Dialog(), nullptr, TRUE);
    Expect(WaitUntil([&] { return GetUpdateRect(s.Dialog(), nullptr, FALSE) == FALSE; }, 1000),
           "the dialog repaints while it waits");
    // Two ways to ask for a second job; a queued one would show only after the first job, which
    // the NoBoxFor check below waits for.
    Click(GetDlgItem(s.Dialog(), IDOK));
    PressKey(s.Field(kSource), VK_RETURN);
    Expect(!Ended(quantityLog) && !Ended(wavelengthLog), "the stand-in converters are still running");
    Expect(FindMessageBox(s.Process().Id(), s.Dialog()) == nullptr, "no question while a converter runs");

    box = s.WaitForBox(kConversion, "the quantity outcome");
    // Quanrec's failure alone must not bring its box up early: lambrec's log needs its end line as
    // well.
    Expect(Ended(quantityLog) && Ended(wavelengthLog), "the first question waits for both converters");
    s.CheckBox(box, kQuantityNotWritable + quantity, "exclamation", name, "a failed quanrec.exe");
    s.Answer(box, IDOK);
    box = s.WaitForBox(kShort, "the wavelength question");
    s.CheckBox(box, kWavelengthQuestion + wavelength, "question", name, "the wavelength question");
    s.Answer(box, IDNO);
    Expect(s.NoBoxFor(1500), "the clicks and keys made while waiting started no second job");
    Expect(IsWindowEnabled(s.Dialog()) != FALSE, "the dialog takes input again");

    // One run logs two lines, start and end. Tabs part the arguments, so a path with a space stays
    // one field.
    const std::vector<std::string> quantityRuns = Lines(ReadFile(quantityLog));
    const std::vector<std::string> wavelengthRuns = Lines(ReadFile(wavelengthLog));
    Expect(quantityRuns.size() == 2 && quantityRuns[0] == "start\t" + source + "\t" + quantity + "\t0\t5",
           "quanrec ran once with the four arguments intact: " + Shown(quantityRuns.empty() ? "" : quantityRuns[0]));
    Expect(
        wavelengthRuns.size() == 2 && wavelengthRuns[0] == "start\t" + source + "\t" + wavelength + "\t0\t5",
        "lambrec ran once with the four arguments intact: " + Shown(wavelengthRuns.empty() ? "" : wavelengthRuns[0]));
    ExpectNoDecoyRan();
    Click(GetDlgItem(s.Dialog(), IDCANCEL));
    s.ExpectEnds("the Cancel button");
}

}  // namespace scenario
