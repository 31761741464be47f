// A whole job on Chinese folder and file names. 誠 is 0xD5 0x5C in code page
// 936, and its second byte is no backslash: not where it ends the output
// folder, nor where it ends the data file's name, which has no extension and
// a space in its folder, so that its quoted argument ends in 誠 and a quote.
#include "scenario.hpp"

using namespace driver;

namespace scenario {

void chinese() {
    const std::string data = paths.stage + "\\测量 数据", out = paths.stage + "\\结果誠";
    const std::string source = data + "\\记录誠";
    const std::string quantity = out + "\\记录誠pv.txt", wavelength = out + "\\记录誠wl.txt";
    MakeFolder(data);
    MakeFolder(out);
    CopyInto(paths.kit + "\\run1.dat", source);
    // The native converters' files for the same recording.
    const std::string wantQuantity = ReadFile(paths.kit + "\\native-pv.txt");
    const std::string wantWavelength = ReadFile(paths.kit + "\\native-wl.txt");
    Require(DataLines(wantWavelength) > 0 && DataLines(wantQuantity) > 0, "the native reference files");

    Session s(paths.app + "\\Tessaro.exe");
    s.Restore();
    Paste(s.Field(kSource), source);
    Expect(s.TextBecomes(kSource, source), "Chinese source pasted");
    s.PasteOver(kFolder, out);  // it holds the data file's folder
    s.ExpectText(kQuantity, quantity, "Chinese quantity file named");
    s.ExpectText(kWavelength, wavelength, "Chinese wavelength file named");
    const auto before = s.Fields();

    Click(GetDlgItem(s.Dialog(), IDOK));
    HWND box = s.WaitForBox(kShort, "the job notice");
    s.CheckBox(box, kNoticeStart + Quoted(source) + " " + Quoted(quantity) + " 0 0" + kNoSensorTable, "exclamation",
               "Tessaro", "the notice of Chinese paths");
    s.Answer(box, IDOK);
    box = QuantityQuestion(s, quantity);
    Expect(ReadFile(quantity) == wantQuantity, "quanrec.exe's file equals the native build's byte for byte");
    Expect(ReadFile(wavelength) == wantWavelength, "lambrec.exe's file equals the native build's byte for byte");
    s.Answer(box, IDYES);

    ExpectViewer("记录誠pv.txt", wantQuantity, "the Chinese quantity file");
    box = WavelengthQuestion(s, wavelength);
    s.Answer(box, IDNO);
    ExpectJobOverThenEscapeEnds(s, before);
}

}  // namespace scenario
