// Output files that already exist are replaced only once the user agrees:
// No, the default button, starts nothing and leaves them byte for byte.
#include "scenario.hpp"

using namespace driver;

namespace scenario {

// Runs one job twice in a single session: first answered No with both output files present, then
// answered Yes with only one. The second run enters nothing again, so it relies on the refusal
// having left the fields intact.
void replace() {
    const auto [source, quantity, wavelength] = Run1();
    // The range "0 0" has to match the one in the job notice below, or the final comparisons would
    // set two different conversions against each other.
    const Converted want = ConvertDirectly(source, "0 0");
    const std::string earlierQuantity = "earlier quantity results\r\n", earlierWavelength = "earlier wavelength\r\n";
    WriteFile(quantity, earlierQuantity);
    WriteFile(wavelength, earlierWavelength);

    Session s(paths.app + "\\Tessaro.exe");
    s.Restore();
    EnterJob(s, source, paths.out, "the job");
    s.ExpectText(kWavelength, wavelength, "wavelength file named");
    const auto before = s.Fields();

    Click(GetDlgItem(s.Dialog(), IDOK));
    HWND box = s.WaitForBox(kShort, "the replace question");
    s.CheckBox(box, kReplaceQuestion + quantity + "\n" + wavelength, "question", "Tessaro",
               "the question naming both existing files");
    Shot("replace", Union(s.Dialog(), box));
    // Checked separately because the answer below names IDNO outright and would pass whatever the
    // default button was.
    Expect(Session::DefaultButton(box) == IDNO, "Enter on the replace question answers No");
    s.Answer(box, IDNO);
    // The wait comes before the process count, giving a job started by mistake time to show
    // itself.
    Expect(s.NoBoxFor(1500), "No starts nothing: no job notice follows");
    Expect(CountProcesses("quanrec.exe") == 0 && CountProcesses("lambrec.exe") == 0, "No starts no converter");
    Expect(ReadFile(quantity) == earlierQuantity && ReadFile(wavelength) == earlierWavelength,
           "No leaves both files byte for byte");
    s.ExpectFields(before, "No leaves every field");

    // With one file gone, the question must list the quantity file alone.
    DeleteFileA(wavelength.c_str());
    Click(GetDlgItem(s.Dialog(), IDOK));
    box = s.WaitForBox(kShort, "the replace question for one file");
    s.CheckBox(box, kReplaceQuestion + quantity, "question", "Tessaro", "the question naming the one existing file");
    s.Answer(box, IDYES);
    box = s.WaitForBox(kShort, "the job notice after Yes");
    s.CheckBox(box, kNoticeStart + source + " " + quantity + " 0 0" + kNoSensorTable, "exclamation", "Tessaro",
               "the job notice");
    s.Answer(box, IDOK);
    box = QuantityQuestion(s, quantity);
    // Both files are compared while the quantity question is still open, so both conversions must
    // be complete by the first question.
    Expect(ReadFile(quantity) == want.quantity, "Yes replaces the quantity file with the conversion");
    Expect(ReadFile(wavelength) == want.wavelength, "the wavelength file is converted");
    s.Answer(box, IDNO);
    box = s.WaitForBox(kShort, "the wavelength question");
    s.Answer(box, IDNO);
    ExpectJobOverThenEscapeEnds(s, before);
}

}  // namespace scenario
