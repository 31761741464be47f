// The caption tells how far the job has come, its figure first, changing
// several times a second while the converters write, and gets its own text
// back before the first question. After a Yes to replace the earlier
// results no look counts the old files.
#include "scenario.hpp"

using namespace driver;

namespace scenario {

namespace {

// The captions the dialog shows until the first question, and that question.
struct Watched {
    std::vector<std::string> captions;
    HWND question = nullptr;
};

Watched WatchUntilQuestion(Session& s) {
    Watched watched;
    const ULONGLONG start = GetTickCount64();
    while (!(watched.question = FindMessageBox(s.Process().Id(), s.Dialog())) &&
           GetTickCount64() - start < kConversion) {
        const std::string caption = WindowText(s.Dialog());
        if (watched.captions.empty() || watched.captions.back() != caption) watched.captions.push_back(caption);
        Sleep(40);
    }
    Require(watched.question != nullptr, "the first question appears");
    return watched;
}

// Each caption shown while the job ran, in turn: a percentage below 100
// that grows, before the dialog's own caption.
void ExpectGrowingPercentages(const Watched& watched, const std::string& what) {
    std::vector<int> percents;
    std::string odd;
    for (const std::string& caption : watched.captions) {
        if (caption == kCaption) continue;
        const int percent = CaptionPercent(caption);
        if (odd.empty() && (percent < 0 || percent > 99 || (!percents.empty() && percent <= percents.back())))
            odd = caption;
        percents.push_back(percent);
    }
    Expect(!percents.empty() && odd.empty(),
           what + ": the caption reads \"N%" + Shown(kRunningEnd) + "\", N growing below 100: \"" + Shown(odd) + "\"");
    // Twenty pieces in six seconds: a caption that changed once a second
    // would show six figures.
    Expect(percents.size() >= 10, what + ": " + std::to_string(percents.size()) + " figures shown, at least ten");
    Expect(!percents.empty() && percents.front() < 50, what + ": the first figure is from the start of the job");
    Expect(!percents.empty() && percents.back() >= 80, what + ": the last figure is near the end");
}

}  // namespace

void progress() {
    // The real converters' file for start line 4 and 30 lines, which the
    // stand-ins write in pieces over six seconds.
    const auto [source, quantity, wavelength] = Run1();
    const std::string reference = paths.stage + "\\refwl.txt";
    const std::string want = Reference("lambrec.exe", source + " " + reference + " 4 30", reference);
    Require(DataLines(want) == 30, "the reference holds 30 record lines");
    const std::string folder = StageFakeConverters("progress", 6000, reference);

    Session s(folder + "\\Tessaro.exe");
    s.Restore();
    s.Enter(kCount, "30");
    s.Enter(kStart, "4");
    Expect(s.TextBecomes(kStart, "4") && s.TextBecomes(kCount, "30") && s.NoBoxFor(500), "range 4, 30 accepted");
    StartJob(s, source, paths.out);

    Watched watched = WatchUntilQuestion(s);
    ExpectGrowingPercentages(watched, "the first job");
    Expect(WindowText(s.Dialog()) == kCaption, "the caption has its own text at the first question");
    s.CheckBox(watched.question, kQuantityQuestion + quantity, "question", "Tessaro", "the quantity question");
    s.Answer(watched.question, IDNO);
    s.Answer(s.WaitForBox(kShort, "the wavelength question"), IDNO);
    Expect(ReadFile(wavelength) == want, "the stand-in wrote the whole file");
    Expect(WindowText(s.Dialog()) == kCaption, "the caption keeps its own text after the job");

    // The same job again over its complete results, which a look would take
    // for 99 %. The stand-ins add to what they find: the files hold one
    // job's text only when the old ones were moved aside before they started.
    Click(GetDlgItem(s.Dialog(), IDOK));
    HWND box = s.WaitForBox(kShort, "the replace question");
    s.CheckBox(box, kReplaceQuestion + quantity + "\n" + wavelength, "question", "Tessaro", "the replace question");
    s.Answer(box, IDYES);
    s.Answer(s.WaitForBox(kShort, "the job notice"), IDOK);
    watched = WatchUntilQuestion(s);
    ExpectGrowingPercentages(watched, "after a replace");
    s.Answer(watched.question, IDNO);
    s.Answer(s.WaitForBox(kShort, "the wavelength question"), IDNO);
    Expect(ReadFile(wavelength) == want, "after a replace the file holds the new job's text alone");
    Click(GetDlgItem(s.Dialog(), IDCANCEL));
    s.ExpectEnds("the Cancel button after the job");
}

}  // namespace scenario
