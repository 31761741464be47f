// Text files that do not exist yet are compared as existing ones are: two
// spellings of one new file (drive D: and drive Z: onto one folder) are
// refused before any converter starts, and what the check created, the text
// file and the folders made on Yes to the folder question, is gone again.
#include "scenario.hpp"

using namespace driver;

namespace scenario {

void new_outputs() {
    const auto [source, quantity, wavelength] = Run1();
    // Drive D: is a folder of the test's, reached by way of drive Z: too.
    const std::string onZ = paths.stage + "\\..\\..\\drive-d";
    const std::string kQuantityIsWavelength = "转换未开始! 转换文件（物理量）与转换文件（波长）是同一个文件:\n";

    Session s(paths.app + "\\Tessaro.exe");
    s.Restore();
    const auto refused = [&](const std::string& what) {
        HWND box = s.WaitForBox(kShort, what + ": the refusal");
        s.CheckBox(box, kQuantityIsWavelength + s.Text(kQuantity), "exclamation", "Tessaro", what);
        s.Answer(box, IDOK);
        Expect(s.NoBoxFor(1000) && CountProcesses("quanrec.exe") == 0 && CountProcesses("lambrec.exe") == 0,
               what + ": nothing starts");
    };

    EnterJob(s, source, paths.out, "one new file by two drives");
    s.Enter(kQuantity, "D:\\one.txt");
    s.Enter(kWavelength, onZ + "\\one.txt");
    Expect(s.TextBecomes(kWavelength, onZ + "\\one.txt"), "one new file by two drives: entered");
    auto before = s.Fields();
    Click(GetDlgItem(s.Dialog(), IDOK));
    refused("one new file by two drives");
    Expect(!FileExists("D:\\one.txt"), "the file the check created is removed");
    s.ExpectFields(before, "one new file by two drives: every field stays");

    // In a folder that does not exist yet: Yes creates it by both names,
    // then the refusal removes the file and the folders again.
    s.Enter(kQuantity, "D:\\new\\deeper\\one.txt");
    s.Enter(kWavelength, onZ + "\\new\\deeper\\one.txt");
    Expect(s.TextBecomes(kWavelength, onZ + "\\new\\deeper\\one.txt"), "in new folders: entered");
    before = s.Fields();
    Click(GetDlgItem(s.Dialog(), IDOK));
    HWND box = s.WaitForBox(kShort, "the folder question");
    Expect(MessageBoxText(box).starts_with("文件夹不存在! 是否创建以下文件夹:\nD:\\new\\deeper"),
           "the folder question");
    s.Answer(box, IDYES);
    refused("one new file in new folders");
    Expect(!FileExists("D:\\new"), "the folders created on Yes are removed");
    s.ExpectFields(before, "in new folders: every field stays");

    // Two new files in one new folder are converted as ever.
    s.Enter(kQuantity, "D:\\new\\one.txt");
    s.Enter(kWavelength, onZ + "\\new\\two.txt");
    Expect(s.TextBecomes(kWavelength, onZ + "\\new\\two.txt"), "two new files: entered");
    Click(GetDlgItem(s.Dialog(), IDOK));
    s.Answer(s.WaitForBox(kShort, "the folder question for two new files"), IDYES);
    box = s.WaitForBox(kShort, "the job notice");
    Expect(MessageBoxText(box).starts_with(kNoticeStart), "two new files: the job notice");
    s.Answer(box, IDOK);
    s.Answer(QuantityQuestion(s, "D:\\new\\one.txt"), IDNO);
    s.Answer(WavelengthQuestion(s, onZ + "\\new\\two.txt"), IDNO);
    Expect(ReadFile("D:\\new\\one.txt") == ConvertDirectly(source, "0 0").quantity &&
               DataLines(ReadFile("D:\\new\\two.txt")) == 40,
           "both new files are converted");
    Expect(!FileExists(quantity) && !FileExists(wavelength), "nothing is written under the folder's own names");
    ExpectNoDecoyRan();
    PressKey(s.Field(kSource), VK_ESCAPE);
    s.ExpectEnds("Escape after the job");
}

}  // namespace scenario
