// Fields that name one file are refused before anything starts, with the
// fields named, whatever the spelling; nothing is written.
#include "scenario.hpp"

using namespace driver;

namespace scenario {

void same_file() {
    const auto [source, quantity, wavelength] = Run1();
    const std::string recording = ReadFile(source);

    Session s(paths.app + "\\Tessaro.exe");
    s.Restore();
    EnterJob(s, source, paths.out, "the job");
    s.ExpectText(kWavelength, wavelength, "wavelength file named");

    // One row of the table: the field to overwrite, the text typed into it, the whole notice
    // expected and the label for the checks.
    struct Clash {
        int field;
        std::string text, notice, what;
    };
    // The first path differs from the quantity file's in slash, a "." step and letter case; the
    // second goes up and back into the data folder. The rows depend on their order: the first
    // row's wavelength text is not undone, but once the second row changes the quantity field,
    // those two no longer name one file.
    const Clash clashes[] = {
        {kWavelength, paths.out + "/./RUN1pv.TXT", kQuantityIsWavelength + quantity,
         "both output fields naming one file"},
        {kQuantity, paths.data + "\\..\\data\\RUN1.DAT", kQuantityIsSource + paths.data + "\\..\\data\\RUN1.DAT",
         "the quantity field naming the data file"},
    };
    for (const Clash& clash : clashes) {
        s.Enter(clash.field, clash.text);
        Expect(s.TextBecomes(clash.field, clash.text), clash.what + ": typed");
        // Taken after typing, so the comparison below also requires the odd spelling to stay as
        // the user typed it.
        const auto before = s.Fields();
        Click(GetDlgItem(s.Dialog(), IDOK));
        HWND box = s.WaitForBox(kShort, clash.what + ": the refusal");
        s.CheckBox(box, clash.notice, "exclamation", "Tessaro", clash.what);
        s.Answer(box, IDOK);
        Expect(s.NoBoxFor(1500), clash.what + ": no job notice follows");
        Expect(CountProcesses("quanrec.exe") == 0 && CountProcesses("lambrec.exe") == 0,
               clash.what + ": no converter starts");
        // Neither output file was created beforehand, so mere existence would show a write. The
        // recording is compared by content, since in the second row it is itself the named output.
        Expect(!FileExists(quantity) && !FileExists(wavelength) && ReadFile(source) == recording,
               clash.what + ": nothing is written");
        s.ExpectFields(before, clash.what + ": every field stays");
    }
    ExpectNoDecoyRan();
    PressKey(s.Field(kSource), VK_ESCAPE);
    s.ExpectEnds("Escape after a refused job");
}

}  // namespace scenario
