// The checks before a job of several recordings, all at once: a file that
// is no recording is asked about once; the text files that exist are asked about once, with
// No (the default) skipping their recordings, Cancel converting nothing and
// Yes replacing them all; one notice tells the count and the first command.
// The files are checked byte for byte after each answer.
#include "scenario.hpp"

using namespace driver;

namespace scenario {

namespace {

// Answers whatever the job shows after its notice (No where there is a No)
// until no box follows and no converter runs.
void RunToTheEnd(Session& s, const std::string& what) {
    for (;;) {
        if (s.NoBoxFor(3000) && CountProcesses("quanrec.exe") == 0 && CountProcesses("lambrec.exe") == 0) return;
        HWND box = FindMessageBox(s.Process().Id(), s.Dialog());
        if (!box) continue;
        s.Answer(box, GetDlgItem(box, IDNO) ? IDNO : IDOK);
        Require(IsWindow(s.Dialog()), what + ": the dialog stays");
    }
}

}  // namespace

void several_gate() {
    const std::string recording = ReadFile(paths.data + "\\run1.dat");
    Session s(paths.app + "\\Tessaro.exe");
    s.Restore();

    // a.dat and b.dat are recordings, c.dat is not; a's text files exist.
    const std::string three = paths.stage + "\\three", out = paths.stage + "\\three out";
    MakeFolder(three);
    MakeFolder(out);
    const std::string a = three + "\\a.dat", b = three + "\\b.dat", c = three + "\\c.dat";
    WriteFile(a, recording);
    WriteFile(b, recording);
    WriteFile(c, std::string(3000, 'c'));
    const Converted wantA = ConvertDirectly(a, "0 0");
    const std::string aQuantity = out + "\\apv.txt", aWavelength = out + "\\awl.txt";
    const std::string bQuantity = out + "\\bpv.txt", bWavelength = out + "\\bwl.txt";
    WriteFile(aQuantity, "earlier quantity\r\n");
    WriteFile(aWavelength, "earlier wavelength\r\n");
    EnterJob(s, three + "\\*.dat", out, "three recordings");
    s.ExpectText(kQuantity, out + "\\*pv.txt", "three recordings: the quantity files' rule");

    const std::string cannot =
        "以下数据原文件无法转换:\n数据原文件不是实时数据文件: " + c + "\n是否转换其他 2 个数据原文件?";
    const auto replaceQuestion = [&](const std::vector<std::string>& files) {
        std::string text = kReplaceQuestion;
        for (const std::string& file : files) text += file + "\n";
        return text + "是: 全部替换; 否: 跳过已有文本文件的数据原文件; 取消: 全部不转换";
    };
    const auto askedTwice = [&](const std::vector<std::string>& existing, const std::string& what) {
        Click(GetDlgItem(s.Dialog(), IDOK));
        HWND asked = s.WaitForBox(kShort, what + ": the question about c.dat");
        s.CheckBox(asked, cannot, "question", "Tessaro", what + ": the question about c.dat");
        s.Answer(asked, IDYES);
        asked = s.WaitForBox(kShort, what + ": the replace question");
        s.CheckBox(asked, replaceQuestion(existing), "question", "Tessaro", what + ": the replace question");
        Expect(Session::DefaultButton(asked) == IDNO, what + ": Enter on the replace question answers No");
        return asked;
    };

    // Cancel converts nothing.
    s.Answer(askedTwice({aQuantity, aWavelength}, "Cancel"), IDCANCEL);
    Expect(s.NoBoxFor(1000) && CountProcesses("quanrec.exe") == 0, "Cancel: nothing starts");
    Expect(ReadFile(aQuantity) == "earlier quantity\r\n" && ReadFile(aWavelength) == "earlier wavelength\r\n" &&
               !FileExists(bQuantity) && !FileExists(bWavelength),
           "Cancel: every file as it was");

    // No skips a, converts b.
    s.Answer(askedTwice({aQuantity, aWavelength}, "No"), IDNO);
    HWND box = s.WaitForBox(kShort, "No: the job notice");
    s.CheckBox(box,
               "执行命令转换 1 个数据原文件, 第一个:\nquanrec.exe & lambrec.exe " + Quoted(b) + " " +
                   Quoted(bQuantity) + " 0 0" + NoSensorTables(1),
               "information", "Tessaro", "No: the notice");
    s.Answer(box, IDOK);
    RunToTheEnd(s, "No");
    const Converted wantB = ConvertDirectly(b, "0 0");
    Expect(ReadFile(aQuantity) == "earlier quantity\r\n" && ReadFile(aWavelength) == "earlier wavelength\r\n",
           "No: a's earlier text files stay byte for byte");
    Expect(ReadFile(bQuantity) == wantB.quantity && ReadFile(bWavelength) == wantB.wavelength, "No: b is converted");
    Expect(!FileExists(out + "\\cpv.txt") && !FileExists(out + "\\cwl.txt"), "No: nothing for c");

    // Yes replaces them all.
    s.Answer(askedTwice({aQuantity, aWavelength, bQuantity, bWavelength}, "Yes"), IDYES);
    box = s.WaitForBox(kShort, "Yes: the job notice");
    Expect(MessageBoxText(box).starts_with("执行命令转换 2 个数据原文件, 第一个:\nquanrec.exe & lambrec.exe " +
                                           Quoted(a) + " "),
           "Yes: the notice names two recordings and a's command");
    s.Answer(box, IDOK);
    RunToTheEnd(s, "Yes");
    Expect(ReadFile(aQuantity) == wantA.quantity && ReadFile(aWavelength) == wantA.wavelength,
           "Yes: a's text files are replaced by its conversion");
    Expect(ReadFile(bQuantity) == wantB.quantity && ReadFile(bWavelength) == wantB.wavelength,
           "Yes: b's text files are converted again");
    Expect(!FileExists(out + "\\cpv.txt") && !FileExists(out + "\\cwl.txt"), "Yes: nothing for c");
    ExpectNoDecoyRan();
    PressKey(s.Field(kSource), VK_ESCAPE);
    s.ExpectEnds("Escape after the jobs");
}

}  // namespace scenario
