// Recordings that the first full stop would give one pair of text files:
// run.1.dat and run.2.dat beside other.dat are all converted, the dotted
// ones under their whole names, told in the notice and in the summary and
// byte for byte the converters' own. Where even whole names clash (run.1.bin
// beside run.1.dat), those two are asked about with the recordings that
// cannot be converted, and the others are converted.
#include "scenario.hpp"

using namespace driver;

namespace scenario {

namespace {

const std::string kWholeNamed = "以下数据原文件的文本文件按扩展名前的完整名称命名:\n";

// Closes the boxes of the running job until its summary, which is returned.
HWND Summary(Session& s, const std::string& what) {
    HWND box = s.WaitForBox(kConversion, what + ": the summary");
    Require(MessageBoxText(box).starts_with("转换结束!"), what + ": the first box after the notice is the summary");
    return box;
}

}  // namespace

void whole_names() {
    const std::string recording = ReadFile(paths.data + "\\run1.dat");
    const std::string folder = paths.stage + "\\whole_names", out = paths.stage + "\\whole_names_out";
    MakeFolder(folder);
    MakeFolder(out);
    const std::string other = folder + "\\other.dat", one = folder + "\\run.1.dat", two = folder + "\\run.2.dat";
    for (const std::string* file : {&other, &one, &two}) WriteFile(*file, recording);
    const Converted want = ConvertDirectly(other, "0 0");

    Session s(paths.app + "\\Tessaro.exe");
    s.Restore();
    EnterJob(s, folder + "\\*.dat", out, "three recordings");
    Click(GetDlgItem(s.Dialog(), IDOK));
    HWND box = s.WaitForBox(kShort, "three recordings: the notice");
    s.CheckBox(box,
               "执行命令转换 3 个数据原文件, 第一个:\nquanrec.exe & lambrec.exe " + Quoted(other) + " " +
                   Quoted(out + "\\otherpv.txt") + " 0 0\n" + kWholeNamed + one + "\n" + two + NoSensorTables(3),
               "information", "Tessaro", "three recordings: the notice names the whole-named ones");
    s.Answer(box, IDOK);
    box = Summary(s, "three recordings");
    s.CheckBox(box,
               "转换结束! 共 3 个数据原文件: 已转换 3 个, 失败 0 个, 未转换 0 个\n" + kWholeNamed + one +
                   ": run.1pv.txt, run.1wl.txt\n" + two + ": run.2pv.txt, run.2wl.txt" + NoSensorTables(3) +
                   "\n\n是否打开输出文件夹?",
               "information", "Tessaro", "three recordings: the summary names the whole-named ones");
    s.Answer(box, IDNO);
    for (const char* name : {"other", "run.1", "run.2"}) {
        const std::string base = out + "\\" + name;
        Expect(ReadFile(base + "pv.txt") == want.quantity && ReadFile(base + "wl.txt") == want.wavelength,
               std::string(name) + ": converted byte for byte as the converters convert it");
    }
    Expect(!FileExists(out + "\\runpv.txt") && !FileExists(out + "\\runwl.txt"),
           "no recording is named by its first full stop alone");

    // run.1.bin's whole name is run.1.dat's: both are left out, the others
    // replace their earlier results.
    const std::string bin = folder + "\\run.1.bin";
    WriteFile(bin, recording);
    WriteFile(out + "\\run.1pv.txt", "earlier\r\n");
    EnterJob(s, folder + "\\*", out, "a clash of whole names");
    Click(GetDlgItem(s.Dialog(), IDOK));
    box = s.WaitForBox(kShort, "a clash of whole names: the question");
    const std::string clash = "转换文件与另一个数据原文件或其转换文件是同一个文件: ";
    s.CheckBox(box, "以下数据原文件无法转换:\n" + clash + bin + "\n" + clash + one + "\n是否转换其他 2 个数据原文件?",
               "question", "Tessaro", "a clash of whole names: both asked about, not the whole job refused");
    s.Answer(box, IDYES);
    s.Answer(s.WaitForBox(kShort, "a clash of whole names: the replace question"), IDYES);
    s.Answer(s.WaitForBox(kShort, "a clash of whole names: the notice"), IDOK);
    box = Summary(s, "a clash of whole names");
    const std::string reason = "转换文件与另一个数据原文件或其转换文件是同一个文件";
    s.CheckBox(box,
               "转换结束! 共 4 个数据原文件: 已转换 2 个, 失败 0 个, 未转换 2 个\n" + bin + ": " + reason + "\n" + one +
                   ": " + reason + "\n" + kWholeNamed + two + ": run.2pv.txt, run.2wl.txt" + NoSensorTables(2) +
                   "\n\n是否打开输出文件夹?",
               "exclamation", "Tessaro", "a clash of whole names: the summary");
    s.Answer(box, IDNO);
    Expect(ReadFile(out + "\\run.1pv.txt") == "earlier\r\n", "a clash of whole names: run.1.dat's file untouched");
    Expect(ReadFile(out + "\\run.2pv.txt") == want.quantity && ReadFile(out + "\\otherwl.txt") == want.wavelength,
           "a clash of whole names: the others converted");
    ExpectNoDecoyRan();
    PressKey(s.Field(kSource), VK_ESCAPE);
    s.ExpectEnds("Escape after the jobs");
}

}  // namespace scenario
