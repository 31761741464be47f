// Escape at once in a job of a dozen small recordings, whose converters end
// faster than the dialog looks at its input: the stop question comes, holds
// the job with nothing written while it is open, and Yes leaves every
// recording not yet done with its earlier results byte for byte.
#include "scenario.hpp"

using namespace driver;

namespace scenario {

void stop_at_once() {
    constexpr int kRecordings = 12;
    const std::string data = paths.data + "\\dozen", out = paths.out + "\\dozen";
    MakeFolder(data);
    MakeFolder(out);
    std::vector<std::string> texts;
    for (int number = 1; number <= kRecordings; ++number) {
        const std::string name = "run" + std::to_string(number);
        CopyInto(paths.data + "\\run1.dat", data + "\\" + name + ".dat");
        for (const char* kind : {"pv", "wl"}) {
            texts.push_back(out + "\\" + name + kind + ".txt");
            WriteFile(texts.back(), "earlier " + name + kind + "\r\n");
        }
    }
    const auto contents = [&] {
        std::vector<std::string> now;
        for (const std::string& text : texts) now.push_back(ReadFile(text));
        return now;
    };
    const std::vector<std::string> earlier = contents();

    Session s(paths.app + "\\Tessaro.exe");
    s.Restore();
    s.PasteOver(kSource, data + "\\*.dat");
    s.Enter(kFolder, out);
    Click(GetDlgItem(s.Dialog(), IDOK));
    s.Answer(s.WaitForBox(kShort, "the replace question"), IDYES);
    s.Answer(s.WaitForBox(kShort, "the job's notice"), IDOK);
    HWND box = AskToStop(s, kEndRequests[0]);
    const std::vector<std::string> asked = contents();
    Sleep(3000);
    Expect(contents() == asked && IsWindowVisible(box), "nothing is written while the question is open");
    s.Answer(box, IDYES);

    box = s.WaitForBox(kConversion, "the summary");
    // At most the recording that ended before Escape was taken is done.
    int converted = 0;
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (ReadFile(texts[i]) != earlier[i]) converted = static_cast<int>(i / 2) + 1;
    Expect(converted <= 1, "Escape is taken at once: " + std::to_string(converted) + " recordings converted");
    for (std::size_t i = 2 * static_cast<std::size_t>(converted); i < texts.size(); ++i)
        Expect(ReadFile(texts[i]) == earlier[i], "the earlier result byte for byte: " + texts[i]);
    const std::string head = "转换结束! 共 12 个数据原文件: 已转换 " + std::to_string(converted) +
                             " 个, 失败 0 个, 未转换 " + std::to_string(kRecordings - converted) + " 个\n";
    Expect(MessageBoxText(box).rfind(head, 0) == 0, "the summary: \"" + Shown(MessageBoxText(box)) + "\"");
    s.Answer(box, IDNO);
    Expect(s.NoBoxFor(700), "the job is over");
    PressKey(s.Field(kSource), VK_ESCAPE);
    s.ExpectEnds("Escape once no job runs");
}

}  // namespace scenario
