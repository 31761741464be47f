// A converter missing beside Tessaro is found before anything changes: the
// job is refused naming it and the program's folder, before the replace
// question, and the earlier text files stay byte for byte.
#include "scenario.hpp"

using namespace driver;

namespace scenario {

void missing() {
    const auto [source, quantity, wavelength] = Run1();
    const std::string earlierQuantity = "earlier quantity results\r\n", earlierWavelength = "earlier wavelength\r\n";
    WriteFile(quantity, earlierQuantity);
    WriteFile(wavelength, earlierWavelength);

    for (const std::string missing : {"quanrec.exe", "lambrec.exe"}) {
        const std::string present = missing == "quanrec.exe" ? "lambrec.exe" : "quanrec.exe";
        const std::string folder = paths.stage + "\\no " + missing;
        MakeFolder(folder);
        CopyInto(paths.kit + "\\Tessaro.exe", folder + "\\Tessaro.exe");
        CopyInto(paths.kit + "\\" + present, folder + "\\" + present);

        Session s(folder + "\\Tessaro.exe");
        TypeRun1Job(s);
        const auto before = s.Fields();
        Click(GetDlgItem(s.Dialog(), IDOK));
        HWND box = s.WaitForBox(kShort, "the refusal without " + missing);
        s.CheckBox(box, "转换未开始! 程序文件夹中没有 " + missing + ":\n" + folder, "exclamation", "Tessaro",
                   "no " + missing);
        s.Answer(box, IDOK);
        Expect(s.NoBoxFor(1000) && CountProcesses(present) == 0, "no " + missing + ": no question, nothing starts");
        Expect(ReadFile(quantity) == earlierQuantity && ReadFile(wavelength) == earlierWavelength,
               "no " + missing + ": the earlier text files stay byte for byte");
        s.ExpectFields(before, "no " + missing + ": every field stays");
        ExpectNoDecoyRan();
        PostMessageA(s.Dialog(), WM_SYSCOMMAND, SC_CLOSE, 0);
        s.ExpectEnds("the close box after the refusal");
    }
}

}  // namespace scenario
