// In a folder that tells names apart by case (a Linux folder under Wine), a
// name that reaches two files differing only in case is refused before
// anything starts, naming both; neither is removed or changed.
#include "scenario.hpp"

using namespace driver;

namespace scenario {

void case_names() {
    // Made on the Unix side by the set-up: run1pv.txt and RUN1PV.TXT, and
    // run1.dat and RUN1.DAT.
    const std::string cased = paths.kit + "\\cased";
    const std::string lower = cased + "\\run1pv.txt", upper = cased + "\\RUN1PV.TXT";
    const std::string lowerBytes = ReadFile(lower), upperBytes = ReadFile(upper);
    Require(lowerBytes == "lower\r\n" && upperBytes == "UPPER\r\n", "two text files that differ only in case");
    const auto [source, quantity, wavelength] = Run1();

    Session s(paths.app + "\\Tessaro.exe");
    s.Restore();
    struct Case {
        std::string source, folder, notice, what;
    };
    const Case cases[] = {
        {source, cased,
         "转换未开始! 转换文件（物理量）在区分大小写的文件夹中对应多个只有大小写不同的文件:\n" + upper + "\n" + lower,
         "an output reaching two files"},
        {cased + "\\Run1.dat", paths.out,
         "转换未开始! 数据原文件在区分大小写的文件夹中对应多个只有大小写不同的文件:\n" + cased + "\\RUN1.DAT\n" +
             cased + "\\run1.dat",
         "a data file reaching two files"},
    };
    for (const Case& c : cases) {
        EnterJob(s, c.source, c.folder, c.what);
        const auto before = s.Fields();
        Click(GetDlgItem(s.Dialog(), IDOK));
        HWND box = s.WaitForBox(kShort, c.what + ": the refusal");
        s.CheckBox(box, c.notice, "exclamation", "Tessaro", c.what);
        s.Answer(box, IDOK);
        Expect(s.NoBoxFor(1000) && CountProcesses("quanrec.exe") == 0 && CountProcesses("lambrec.exe") == 0,
               c.what + ": no question follows and nothing starts");
        s.ExpectFields(before, c.what + ": every field stays");
    }
    Expect(ReadFile(lower) == lowerBytes && ReadFile(upper) == upperBytes, "both text files stay byte for byte");
    Expect(!FileExists(cased + "\\run1wl.txt") && !FileExists(quantity), "no text file is created");
    ExpectNoDecoyRan();
    PressKey(s.Field(kSource), VK_ESCAPE);
    s.ExpectEnds("Escape after the refusals");
}

}  // namespace scenario
