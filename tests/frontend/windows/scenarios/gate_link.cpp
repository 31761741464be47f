// A text file the checks created, replaced while the job's notice is open by
// a link to another recording of the job: the link is found right before
// its recording starts, which is then not converted; the linked recording
// stays byte for byte and converts. Windows programs cannot even remove or
// rename a created text file while the notice is open: the checks hold it.
#include "scenario.hpp"

using namespace driver;

namespace scenario {

void gate_link() {
    const std::string data = paths.data + "\\linked", out = paths.out + "\\linked";
    MakeFolder(data);
    MakeFolder(out);
    const std::string a = data + "\\a.dat", b = data + "\\b.dat";
    CopyInto(paths.data + "\\run1.dat", a);
    CopyInto(paths.data + "\\run1.dat", b);
    WriteFile(b, ReadFile(b) + std::string(8 + 8 * 1, '\0'));  // one record more than a, if it has one channel
    const std::string recording = ReadFile(b);
    const std::string linked = out + "\\awl.txt";

    Session s(paths.app + "\\Tessaro.exe");
    s.Restore();
    s.PasteOver(kSource, "\"" + a + "\" \"" + b + "\"");
    s.Enter(kFolder, out);
    Click(GetDlgItem(s.Dialog(), IDOK));
    HWND notice = s.WaitForBox(kShort, "the job's notice");
    Require(FileExists(linked) && ReadFile(linked).empty(), "the checks created the text file empty");
    // Another Windows program can neither remove nor rename what the checks created.
    const std::string created = out + "\\apv.txt";
    Expect(!::DeleteFileA(created.c_str()) && FileExists(created), "a created text file cannot be removed meanwhile");
    Expect(!::MoveFileA(created.c_str(), (out + "\\moved.txt").c_str()) && FileExists(created),
           "a created text file cannot be renamed meanwhile");
    RunUnix("ln -f '" + UnixPath(b) + "' '" + UnixPath(linked) + "'");
    s.Answer(notice, IDOK);

    HWND box = s.WaitForBox(kConversion, "the summary");
    const std::string summary = MessageBoxText(box);
    Expect(summary.rfind("转换结束! 共 2 个数据原文件: 已转换 1 个, 失败 0 个, 未转换 1 个\n" + a + ": ", 0) == 0 &&
               summary.find(linked) != std::string::npos,
           "the summary names the recording and its text file: \"" + Shown(summary) + "\"");
    Expect(ReadFile(b) == recording, "the linked recording byte for byte");
    Expect(!FileExists(out + "\\apv.txt"), "the other text file the checks created is gone again");
    Expect(!ReadFile(out + "\\bpv.txt").empty() && !ReadFile(out + "\\bwl.txt").empty(), "b.dat converts");
    s.Answer(box, IDNO);
    PressKey(s.Field(kSource), VK_ESCAPE);
    s.ExpectEnds("Escape once no job runs");
}

}  // namespace scenario
