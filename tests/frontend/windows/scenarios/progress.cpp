// The caption tells how far the job has come, changing several times a
// second while the converters write, and gets its own text back before the
// first question.
#include "scenario.hpp"

using namespace driver;

namespace scenario {

void progress() {
    // The real converters' file for start line 4 and 30 lines, which the
    // stand-ins write in pieces over six seconds.
    const std::string source = paths.data + "\\run1.dat";
    const std::string reference = paths.stage + "\\refwl.txt";
    const std::string want = Reference("lambrec.exe", source + " " + reference + " 4 30", reference);
    Require(DataLines(want) == 30, "the reference holds 30 record lines");
    const std::string folder = StageFakeConverters("progress", 6000, reference);
    const std::string wavelength = paths.out + "\\run1wl.txt";

    Session s(folder + "\\Tessaro.exe");
    s.Restore();
    s.Enter(kCount, "30");
    s.Enter(kStart, "4");
    Expect(s.TextBecomes(kStart, "4") && s.TextBecomes(kCount, "30") && s.NoBoxFor(500), "range 4, 30 accepted");
    StartJob(s, source, paths.out);

    std::vector<std::string> captions;
    HWND box = nullptr;
    const ULONGLONG start = GetTickCount64();
    while (!(box = FindMessageBox(s.Process().Id(), s.Dialog())) && GetTickCount64() - start < kConversion) {
        const std::string caption = WindowText(s.Dialog());
        if (captions.empty() || captions.back() != caption) captions.push_back(caption);
        Sleep(40);
    }
    Require(box != nullptr, "the first question appears");
    // Each caption shown while the job ran, in turn: a percentage below 100
    // that grows.
    std::vector<int> percents;
    std::string odd;
    for (const std::string& caption : captions) {
        if (caption == kCaption) continue;
        const int percent = CaptionPercent(caption);
        if (odd.empty() && (percent < 0 || percent > 99 || (!percents.empty() && percent <= percents.back())))
            odd = caption;
        percents.push_back(percent);
    }
    Expect(!percents.empty() && odd.empty(),
           "while the job runs the caption reads \"" + Shown(kRunning) + "N%\", N growing below 100: \"" + Shown(odd) + "\"");
    // Twenty pieces in six seconds: a caption that changed once a second
    // would show six figures.
    Expect(percents.size() >= 10, std::to_string(percents.size()) + " figures shown, at least ten");
    Expect(!percents.empty() && percents.back() >= 80, "the last figure is near the end");
    Expect(WindowText(s.Dialog()) == kCaption, "the caption has its own text at the first question");
    s.CheckBox(box, kQuantityQuestion + paths.out + "\\run1pv.txt", "question", "Tessaro", "the quantity question");
    s.Answer(box, IDNO);
    s.Answer(s.WaitForBox(kShort, "the wavelength question"), IDNO);
    Expect(ReadFile(wavelength) == want, "the stand-in wrote the whole file");
    Expect(WindowText(s.Dialog()) == kCaption, "the caption keeps its own text after the job");
    Click(GetDlgItem(s.Dialog(), IDCANCEL));
    s.ExpectEnds("the Cancel button after the job");
}

}  // namespace scenario
