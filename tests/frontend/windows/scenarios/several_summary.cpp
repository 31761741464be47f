// The one summary of a job of several recordings: its counts, a line for
// each recording not converted with the reason in the words of the notices,
// the warning icon unless all were converted, and Yes opens the output
// folder in the file manager.
#include "scenario.hpp"

using namespace driver;

namespace scenario {

void several_summary() {
    const std::string folder = StageFakeConverters("several summary", 500, "");
    const std::string good = paths.data + "\\run1.dat", failing = paths.data + "\\run3.dat",
                      notRecording = paths.data + "\\notes.dat";
    CopyInto(good, failing);
    WriteFile(notRecording, "not a recording\r\n");
    // run3's converters stop at its header: quanrec with status 0 and lambrec
    // with 4, each leaving its text file empty.
    SetEnvironmentVariableA("TESSARO_FAKE_FAIL_ON", "run3");
    SetEnvironmentVariableA("TESSARO_FAKE_EXIT_LAMBREC", "4");

    Session s(folder + "\\Tessaro.exe");
    s.Restore();
    s.PasteOver(kSource, "\"" + good + "\" \"" + notRecording + "\" \"" + failing + "\"");
    s.Enter(kFolder, paths.out);
    Click(GetDlgItem(s.Dialog(), IDOK));
    s.Answer(s.WaitForBox(kShort, "the question about the recording that cannot be converted"), IDYES);
    s.Answer(s.WaitForBox(kShort, "the job's notice"), IDOK);

    HWND box = s.WaitForBox(kConversion, "the summary");
    const std::string text = MessageBoxText(box);
    const std::string head = "转换结束! 共 3 个数据原文件: 已转换 1 个, 失败 1 个, 未转换 1 个\n" + failing +
                             ": 物理量未转换任何数据! quanrec.exe 写出的物理量文本文件为空, 数据原文件短于文件头, "
                             "未留下物理量文本文件; 波长转换失败! lambrec.exe 数据原文件不是实时数据文件, "
                             "或通道数为负, 退出状态 4, 未留下波长文本文件\n" +
                             notRecording + ": ";
    // The good and the failing recording started, neither with a sensor table.
    const std::string tail = NoSensorTables(2) + "\n\n是否打开输出文件夹?";
    Expect(text.rfind(head, 0) == 0 && text.size() > head.size() + tail.size() &&
               text.compare(text.size() - tail.size(), tail.size(), tail) == 0 &&
               text.find('\n', head.size()) == text.size() - tail.size(),
           "the summary counts and gives each reason: \"" + Shown(text) + "\"");
    Expect(MessageBoxIcon(box) == "exclamation", "the warning icon: not all were converted");
    Expect(!FileExists(paths.out + "\\run3pv.txt") && !FileExists(paths.out + "\\run3wl.txt") &&
               !FileExists(paths.out + "\\notespv.txt"),
           "no text file is left for the failed and the refused recording");
    Expect(FileExists(paths.out + "\\run1pv.txt") && FileExists(paths.out + "\\run1wl.txt"),
           "the good recording is converted");

    // Yes: the output folder in the file manager.
    const std::vector<HWND> before = AllTopLevelWindows();
    s.Answer(box, IDYES);
    HWND manager = nullptr;
    Expect(WaitUntil(
               [&] {
                   for (HWND window : AllTopLevelWindows())
                       if (IsWindowVisible(window) && std::find(before.begin(), before.end(), window) == before.end() &&
                           WindowText(window).find("out") != std::string::npos)
                           manager = window;
                   return manager != nullptr;
               },
               kShort),
           "Yes opens the output folder in the file manager");
    if (manager) PostMessageA(manager, WM_CLOSE, 0, 0);

    Expect(s.NoBoxFor(700), "the job is over");
    PressKey(s.Field(kSource), VK_ESCAPE);
    s.ExpectEnds("Escape once no job runs");

    // All converted: the information icon. The stand-ins take their settings
    // from the environment the program starts with.
    SetEnvironmentVariableA("TESSARO_FAKE_FAIL_ON", nullptr);
    SetEnvironmentVariableA("TESSARO_FAKE_EXIT_LAMBREC", "0");
    Session again(folder + "\\Tessaro.exe");
    again.Restore();
    again.PasteOver(kSource, "\"" + good + "\" \"" + failing + "\"");
    again.Enter(kFolder, paths.out);
    Click(GetDlgItem(again.Dialog(), IDOK));
    again.Answer(again.WaitForBox(kShort, "the replace question"), IDYES);
    again.Answer(again.WaitForBox(kShort, "the job's notice"), IDOK);
    box = again.WaitForBox(kConversion, "the summary");
    again.CheckBox(box,
                   "转换结束! 共 2 个数据原文件: 已转换 2 个, 失败 0 个, 未转换 0 个" + NoSensorTables(2) +
                       "\n\n是否打开输出文件夹?",
                   "information", "Tessaro", "the summary of a job that converted all");
    again.Answer(box, IDNO);
    Expect(again.NoBoxFor(700), "No: the job is over");
    PressKey(again.Field(kSource), VK_ESCAPE);
    again.ExpectEnds("Escape once no job runs");
}

}  // namespace scenario
