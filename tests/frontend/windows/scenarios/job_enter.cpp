// A job started by Enter, with spaces in every path: the converters get
// quoted paths and convert in full, and Yes opens Notepad on the wavelength
// file.
#include "scenario.hpp"

using namespace driver;

namespace scenario {

// The expected wavelength text comes from running lambrec.exe directly, before the dialog opens,
// and goes to a file of its own in the stage folder, so the job cannot overwrite what it is
// compared with.
void job_enter() {
    const std::string source = paths.spacedData + "\\run 1.dat";
    const std::string quantity = paths.spacedOut + "\\run 1pv.txt", wavelength = paths.spacedOut + "\\run 1wl.txt";
    const std::string refWavelength = paths.stage + "\\ref wl.txt";
    const std::string wantWavelength =
        Reference("lambrec.exe", Quoted(source) + " " + Quoted(refWavelength) + " 0 0", refWavelength);
    // Guards the reference itself: range 0 0 has to give more than the 7 lines of job_ok's limited
    // range.
    Expect(DataLines(wantWavelength) > 7, "the whole recording converts");

    Session s(paths.app + "\\Tessaro.exe");
    s.Restore();
    TypeJob(s, source, paths.spacedOut);
    s.ExpectText(kWavelength, wavelength, "wavelength file with spaces named");
    const auto before = s.Fields();

    // Enter goes to an edit field, so the job has to start without a click on OK.
    PressKey(s.Field(kWavelength), VK_RETURN);
    HWND box = s.WaitForBox(kShort, "the job notice after Enter");
    s.CheckBox(box, kNoticeStart + Quoted(source) + " " + Quoted(quantity) + " 0 0" + kNoSensorTable, "exclamation",
               "Tessaro", "the notice of paths with spaces");
    s.Answer(box, IDOK);
    box = s.WaitForBox(kConversion, "the quantity question");
    s.Answer(box, IDNO);
    box = s.WaitForBox(kShort, "the wavelength question");
    // Compared while the question is still open, before Yes brings up the viewer.
    Expect(ReadFile(wavelength) == wantWavelength, "a source path with spaces converts in full");
    s.Answer(box, IDYES);

    ExpectViewer("run 1wl.txt", wantWavelength, "the wavelength file");
    ExpectJobOverThenEscapeEnds(s, before);
}

}  // namespace scenario
