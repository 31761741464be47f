// A job whose quanrec.exe is not beside Tessaro: its failure to start is
// told, and lambrec still converts.
#include "scenario.hpp"

using namespace driver;

namespace scenario {

void missing() {
    const std::string folder = paths.stage + "\\no quanrec";
    MakeFolder(folder);
    CopyInto(paths.kit + "\\Tessaro.exe", folder + "\\Tessaro.exe");
    CopyInto(paths.kit + "\\lambrec.exe", folder + "\\lambrec.exe");
    const auto [source, quantity, wavelength] = Run1();

    Session s(folder + "\\Tessaro.exe");
    TypeRun1Job(s);
    Click(GetDlgItem(s.Dialog(), IDOK));
    HWND box = s.WaitForBox(kShort, "the job notice");
    s.Answer(box, IDOK);
    box = s.WaitForBox(kConversion, "the quantity outcome");
    s.CheckBox(box, kQuantityNotStarted + quantity, "exclamation", "Tessaro", "a missing quanrec.exe");
    s.Answer(box, IDOK);
    box = WavelengthQuestion(s, wavelength);
    Expect(DataLines(ReadFile(wavelength)) > 0, "lambrec still converts");
    s.Answer(box, IDNO);
    Expect(!FileExists(quantity), "no quantity file appears");
    ExpectNoDecoyRan();
    PostMessageA(s.Dialog(), WM_SYSCOMMAND, SC_CLOSE, 0);
    s.ExpectEnds("the close box right after a job");
}

}  // namespace scenario
