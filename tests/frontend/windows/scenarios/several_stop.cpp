// A job of three recordings whose earlier results the user agreed to
// replace, stopped in the second: the first keeps its new results, the
// second's earlier files are back byte for byte, the third was never
// touched; the caption shows the recording under way and the job's
// percentage; one summary tells it.
#include "scenario.hpp"

using namespace driver;

namespace {

// The paths of one recording, kept so that the checks after the stop look at the same files that
// were filled before the job.
struct Recording {
    std::string source, quantity, wavelength;
};

// The number and kind make each text unique, so a file restored from the wrong recording or the
// wrong kind would show: Earlier(2, "quantity") gives "earlier quantity of run2" and a line end.
std::string Earlier(int number, const char* kind) {
    return "earlier " + std::string(kind) + " of run" + std::to_string(number) + "\r\n";
}

}  // namespace

namespace scenario {

void several_stop() {
    const Converted want = ConvertDirectly(paths.data + "\\run1.dat", "0 0");
    // Each recording's stand-ins take six seconds, writing in pieces.
    const std::string folder = StageFakeConverters("several stop", 6000, paths.stage + "\\refwl.txt");
    std::vector<Recording> recordings;
    std::string list;
    for (int number = 1; number <= 3; ++number) {
        const std::string name = "run" + std::to_string(number);
        Recording r{paths.data + "\\" + name + ".dat", paths.out + "\\" + name + "pv.txt",
                    paths.out + "\\" + name + "wl.txt"};
        // run1.dat is already in the data folder; the other two are copies of it, so the three
        // weigh the same in the job's percentage.
        if (number > 1) CopyInto(paths.data + "\\run1.dat", r.source);
        WriteFile(r.quantity, Earlier(number, "quantity"));
        WriteFile(r.wavelength, Earlier(number, "wavelength"));
        list += (list.empty() ? "\"" : " \"") + r.source + "\"";
        recordings.push_back(r);
    }

    Session s(folder + "\\Tessaro.exe");
    s.Restore();
    s.PasteOver(kSource, list);
    // Entered after the list, so that the output names point to the folder where the earlier files
    // were written; without them there the replace question would not come.
    s.Enter(kFolder, paths.out);
    Click(GetDlgItem(s.Dialog(), IDOK));
    s.Answer(s.WaitForBox(kShort, "the replace question"), IDYES);
    s.Answer(s.WaitForBox(kShort, "the job's notice"), IDOK);

    Expect(WaitUntil([&] { return WindowText(s.Dialog()).rfind("1/3 ", 0) == 0; }, kShort),
           "the caption shows the first of three: \"" + Shown(WindowText(s.Dialog())) + "\"");
    Require(WaitUntil([&] { return WindowText(s.Dialog()).rfind("2/3 ", 0) == 0; }, kConversion),
            "the second recording starts once the first has ended");
    const std::string caption = WindowText(s.Dialog());
    // The first four characters, "2/3 ", are cut off so that only the text with the percentage is
    // read.
    const int percent = CaptionPercent(caption.substr(4));
    // One of three equal recordings is done and the second is under way, so the whole job stands
    // between 1/3 (33) and 2/3 (67).
    Expect(percent >= 33 && percent < 67 && caption.size() > kRunningEnd.size() &&
               caption.compare(caption.size() - kRunningEnd.size(), kRunningEnd.size(), kRunningEnd) == 0,
           "the caption shows the job's percentage over all records: \"" + Shown(caption) + "\"");
    Require(WaitUntil([&] { return !ReadFile(recordings[1].wavelength).empty(); }, kShort),
            "the second's converters write");
    s.Answer(AskToStop(s, kEndRequests[1]), IDYES);

    HWND box = s.WaitForBox(kShort, "the summary");
    // The stopped recording counts as not converted, not as failed: 1 + 0 + 2 = 3. The sensor
    // table note counts the two that started.
    const std::string summary =
        "转换结束! 共 3 个数据原文件: 已转换 1 个, 失败 0 个, 未转换 2 个\n" + recordings[1].source +
        ": 物理量转换已停止! quanrec.exe 已被用户停止, 已删除不完整的物理量文本文件, 原有的物理量文本文件已保留; "
        "波长转换已停止! lambrec.exe 已被用户停止, 已删除不完整的波长文本文件, 原有的波长文本文件已保留\n" +
        recordings[2].source + ": 用户已停止转换, 未开始" + NoSensorTables(2) + "\n\n是否打开输出文件夹?";
    s.CheckBox(box, summary, "exclamation", "Tessaro", "the summary of the stopped job");
    Expect(ReadFile(recordings[0].quantity) == want.wavelength && ReadFile(recordings[0].wavelength) == want.wavelength,
           "the first recording keeps its new results");
    for (int number = 2; number <= 3; ++number) {
        const Recording& r = recordings[number - 1];
        Expect(ReadFile(r.quantity) == Earlier(number, "quantity") &&
                   ReadFile(r.wavelength) == Earlier(number, "wavelength"),
               "run" + std::to_string(number) + ": the earlier results byte for byte");
    }
    // A start and an end for the first, a start alone for the second; a third run would add a
    // fourth line.
    Expect(Lines(ReadFile(folder + "\\lambrec.log")).size() == 3, "the third recording never started");
    s.Answer(box, IDNO);
    Expect(s.NoBoxFor(700), "No: the job is over");
    // Escape ends the program only when no job runs, otherwise it brings the stop question, hence
    // the wait before it.
    PressKey(s.Field(kSource), VK_ESCAPE);
    s.ExpectEnds("Escape once no job runs");
}

}  // namespace scenario
