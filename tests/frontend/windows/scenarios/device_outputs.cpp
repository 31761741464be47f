// A text file that would be no file on disk is refused before anything
// starts, with a reason that says so: a name the system keeps for a device,
// with or without an extension, and under Wine a device, a pipe or a FIFO
// of the Unix side. Nothing starts and nothing is created.
#include "scenario.hpp"

using namespace driver;

namespace scenario {

void device_outputs() {
    const auto [source, quantity, wavelength] = Run1();
    const std::string notOnDisk = "不是磁盘上的文件 (设备或管道), 转换结果无法保存:\n";
    const std::string quantityLabel = "转换未开始! 转换文件（物理量）",
                      wavelengthLabel = "转换未开始! 转换文件（波长）";
    struct Case {
        int field;
        std::string path, what;
    };
    const Case cases[] = {
        {kQuantity, paths.out + "\\nul.txt", "NUL with an extension"},
        {kWavelength, paths.out + "\\con.txt", "CON with an extension"},
        {kQuantity, paths.out + "\\AUX", "AUX"},
        {kWavelength, paths.out + "\\prn.run1wl.txt", "PRN with two extensions"},
        {kQuantity, paths.out + "\\com1.txt", "COM1 with an extension"},
        {kWavelength, "lpt9", "LPT9 alone"},
        {kQuantity, "\\\\.\\pipe\\tessaro", "a named pipe"},
        {kWavelength, "Z:\\dev\\null", "a Unix device"},
        {kQuantity, paths.kit + "\\endless.dat", "a Unix FIFO"},
    };
    Session s(paths.app + "\\Tessaro.exe");
    s.Restore();
    for (const Case& c : cases) {
        EnterJob(s, source, paths.out, c.what);
        s.ExpectText(kWavelength, wavelength, c.what + ": the wavelength file named");
        s.Enter(c.field, c.path);
        Expect(s.TextBecomes(c.field, c.path), c.what + ": entered");
        const auto before = s.Fields();
        Click(GetDlgItem(s.Dialog(), IDOK));
        HWND box = s.WaitForBox(kShort, c.what + ": the refusal");
        s.CheckBox(box, (c.field == kQuantity ? quantityLabel : wavelengthLabel) + notOnDisk + c.path, "exclamation",
                   "Tessaro", c.what);
        s.Answer(box, IDOK);
        Expect(s.NoBoxFor(1000) && CountProcesses("quanrec.exe") == 0 && CountProcesses("lambrec.exe") == 0,
               c.what + ": nothing starts");
        Expect(!FileExists(quantity) && !FileExists(wavelength), c.what + ": no text file is created");
        s.ExpectFields(before, c.what + ": every field stays");
    }
    ExpectNoDecoyRan();
    PressKey(s.Field(kSource), VK_ESCAPE);
    s.ExpectEnds("Escape after the refusals");
}

}  // namespace scenario
