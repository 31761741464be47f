// One job at a time: an OK posted to the dialog (as another program or a
// stray click would) and Enter in a field start nothing while a job asks,
// tells or runs, from its replace question to its last question.
#include "scenario.hpp"

using namespace driver;

namespace scenario {

namespace {

int OpenBoxes(Session& s) {
    int boxes = 0;
    for (HWND window : TopLevelWindows(s.Process().Id()))
        if (window != s.Dialog() && ClassOf(window) == "#32770" && IsWindowVisible(window)) ++boxes;
    return boxes;
}

// Posts an OK and presses Enter in a field; the box stays the only one.
void TryASecondJob(Session& s, const std::string& during) {
    PostMessageA(s.Dialog(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(s.Dialog(), IDOK)));
    PressKey(s.Field(kSource), VK_RETURN);
    Sleep(1000);
    Expect(OpenBoxes(s) <= 1, "an OK and Enter during " + during + " open no second box");
}

}  // namespace

void one_job() {
    const std::string folder = StageFakeConverters("one job", 3000, "");
    const auto [source, quantity, wavelength] = Run1();
    WriteFile(quantity, "an earlier result\r\n");
    WriteFile(wavelength, "an earlier result\r\n");

    Session s(folder + "\\Tessaro.exe");
    TypeRun1Job(s);
    Click(GetDlgItem(s.Dialog(), IDOK));
    HWND box = s.WaitForBox(kShort, "the replace question");
    TryASecondJob(s, "the replace question");
    s.Answer(box, IDYES);
    box = s.WaitForBox(kShort, "the job notice");
    TryASecondJob(s, "the job notice");
    s.Answer(box, IDOK);
    Require(WaitUntil([&] { return ShowsProgress(s.Dialog()); }, kShort), "the converters run");
    TryASecondJob(s, "the wait for the converters");
    box = s.WaitForBox(kConversion, "the quantity question");
    TryASecondJob(s, "the quantity question");
    s.CheckBox(box, kQuantityQuestion + quantity, "question", "Tessaro", "the quantity question");
    s.Answer(box, IDNO);
    box = s.WaitForBox(kShort, "the wavelength question");
    TryASecondJob(s, "the wavelength question");
    s.Answer(box, IDNO);
    Expect(s.NoBoxFor(1500), "the job is over and no second one began");
    for (const char* log : {"\\quanrec.log", "\\lambrec.log"}) {
        const std::vector<std::string> runs = Lines(ReadFile(folder + log));
        Expect(runs.size() == 2 && runs.back() == "end", std::string(log + 1) + ": the converter ran once");
    }
    // Once the job is over, OK starts the next one.
    PostMessageA(s.Dialog(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(s.Dialog(), IDOK)));
    s.Answer(s.WaitForBox(kShort, "the next job's replace question"), IDNO);
    PressKey(s.Field(kSource), VK_ESCAPE);
    s.ExpectEnds("Escape after the jobs");
}

}  // namespace scenario
