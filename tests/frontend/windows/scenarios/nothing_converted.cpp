// A start line at the recording's end converts nothing: each converter ends
// well with its header block alone, and the notice says so with the start
// line, the records the data file holds and the data file; no viewer.
#include "scenario.hpp"

using namespace driver;

namespace scenario {

void nothing_converted() {
    const auto [source, quantity, wavelength] = Run1();  // 40 records
    Session s(paths.app + "\\Tessaro.exe");
    TypeRun1Job(s);
    s.Enter(kCount, "41");
    s.Enter(kStart, "40");
    Expect(s.TextBecomes(kStart, "40") && s.TextBecomes(kCount, "41") && s.NoBoxFor(500),
           "start line 40, line count 41");

    ConfirmJob(s);
    HWND box = s.WaitForBox(kConversion, "the quantity notice");
    Expect(DataLines(ReadFile(quantity)) == 0 && DataLines(ReadFile(wavelength)) == 0 && !ReadFile(wavelength).empty(),
           "both text files hold their header block alone");
    s.CheckBox(box, NothingConverted(true, 40, 40, source), "exclamation", "Tessaro", "quanrec converted nothing");
    s.Answer(box, IDOK);
    box = s.WaitForBox(kShort, "the wavelength notice");
    s.CheckBox(box, NothingConverted(false, 40, 40, source), "exclamation", "Tessaro", "lambrec converted nothing");
    s.Answer(box, IDOK);
    Expect(s.NoBoxFor(1000) && CountProcesses("notepad.exe") == 0, "no question follows and no viewer opens");
    ExpectNoDecoyRan();
    PressKey(s.Field(kSource), VK_ESCAPE);
    s.ExpectEnds("Escape after the notices");
}

}  // namespace scenario
