// A data file that the converters would refuse is refused before anything
// starts, in the converters' words: no converter runs, no text file is
// created and an earlier one stays byte for byte.
#include "scenario.hpp"

using namespace driver;

namespace scenario {

// Each broken file goes through the same open dialog, so a refusal must also leave it able to take
// the next job. An earlier quantity file is put in place and the wavelength file is left absent,
// which checks both that nothing is overwritten and that nothing is created.
void not_recording() {
    const std::string recording = ReadFile(paths.data + "\\run1.dat");  // 40 records of 4 channels
    // Gives a copy of the good recording with one byte replaced, so a refusal can only come from
    // that byte. The index is not checked and must lie within the file.
    const auto changed = [&](std::size_t at, char byte) {
        std::string bytes = recording;
        bytes[at] = byte;
        return bytes;
    };
    // The notice holds the text up to the path; the data file's full path is appended when the box
    // is checked.
    struct Case {
        std::string name, bytes, notice, what;
    };
    const Case cases[] = {
        {"notes.dat", std::string(3000, 'n'), "转换未开始! 数据原文件不是实时数据文件:\n", "not a recording"},
        {"short.dat", recording.substr(0, 100), "转换未开始! 数据原文件短于文件头, 不是实时数据文件:\n",
         "shorter than a header"},
        {"v13.dat", changed(36, 3), "转换未开始! 数据原文件的格式版本不是 1.2:\n", "format version 1.3"},
        {"negative.dat", changed(97, '\xff'), "转换未开始! 数据原文件的通道数为负:\n", "a negative channel count"},
    };
    Session s(paths.app + "\\Tessaro.exe");
    s.Restore();
    for (const Case& c : cases) {
        const std::string source = paths.data + "\\" + c.name;
        const std::string base = c.name.substr(0, c.name.find('.'));
        const std::string quantity = paths.out + "\\" + base + "pv.txt",
                          wavelength = paths.out + "\\" + base + "wl.txt";
        WriteFile(source, c.bytes);
        WriteFile(quantity, "earlier results\r\n");
        EnterJob(s, source, paths.out, c.what);
        Expect(s.TextBecomes(kWavelength, wavelength), c.what + ": the output files named");
        // Taken only once the dialog has filled in the output names, or their late arrival would
        // count as a changed field.
        const auto before = s.Fields();
        Click(GetDlgItem(s.Dialog(), IDOK));
        HWND box = s.WaitForBox(kShort, c.what + ": the refusal");
        s.CheckBox(box, c.notice + source, "exclamation", "Tessaro", c.what);
        s.Answer(box, IDOK);
        // The wait for a box comes first and gives a converter a second to show up before the
        // processes are counted.
        Expect(s.NoBoxFor(1000) && CountProcesses("quanrec.exe") == 0 && CountProcesses("lambrec.exe") == 0,
               c.what + ": no question follows and nothing starts");
        Expect(ReadFile(quantity) == "earlier results\r\n" && !FileExists(wavelength) && ReadFile(source) == c.bytes,
               c.what + ": nothing is created or changed");
        s.ExpectFields(before, c.what + ": every field stays");
    }
    ExpectNoDecoyRan();
    PressKey(s.Field(kSource), VK_ESCAPE);
    s.ExpectEnds("Escape after the refusals");
}

}  // namespace scenario
