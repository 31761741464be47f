// The taskbar button's own progress bar, through a stand-in for the shell's
// taskbar list that logs its calls: Wine's shell neither draws one nor
// tells a window that its button exists, so the driver sends that message
// as the shell would. A percentage while it can be told, a busy bar where
// it cannot, the error state after a failure, nothing once a job is over;
// the caption begins with the same figure.
#include <algorithm>

#include "scenario.hpp"
#include "shellsim.hpp"

using namespace driver;

namespace scenario {

namespace {

// The figures of the "value" calls, in turn.
std::vector<int> Percentages(const std::vector<std::string>& calls) {
    std::vector<int> percents;
    for (const std::string& call : calls)
        if (call.rfind("value ", 0) == 0 && call.size() > 10 && call.compare(call.size() - 4, 4, " 100") == 0)
            percents.push_back(std::stoi(call.substr(6, call.size() - 10)));
    return percents;
}

std::string Joined(const std::vector<std::string>& calls) {
    std::string text;
    for (const std::string& call : calls) text += (text.empty() ? "" : ", ") + call;
    return text;
}

void RunToTheEnd(Session& s, const std::string& what) {
    for (int box = 0; box < 2; ++box) s.Answer(s.WaitForBox(kConversion, what + ": the box after the job"), IDNO);
    Expect(s.NoBoxFor(700), what + ": the job is over");
}

}  // namespace

void taskbar() {
    const std::string source = paths.data + "\\run1.dat", shortData = paths.data + "\\short.dat";
    const std::string reference = paths.stage + "\\refwl.txt";
    Reference("lambrec.exe", source + " " + reference + " 0 0", reference);
    const std::string folder = StageFakeConverters("taskbar", 4000, reference);
    FakeTaskbarList list(paths.kit + "\\faketaskbar.dll", paths.stage + "\\taskbar.log");

    {
        Session s(folder + "\\Tessaro.exe");
        s.Restore();
        SendMessageA(s.Dialog(), TaskbarButtonCreatedMessage(), 0, 0);
        Expect(list.Calls() == std::vector<std::string>{"init"}, "the button's message makes the dialog take the list");

        StartJob(s, source, paths.out);
        Require(WaitUntil([&] { return CaptionPercent(WindowText(s.Dialog())) >= 0; }, kShort), "the job runs");
        RunToTheEnd(s, "a job with a percentage");
        const std::vector<std::string> calls = list.Calls();
        const std::vector<int> percents = Percentages(calls);
        Expect(std::find(calls.begin(), calls.end(), "state 2") != calls.end(), "the bar shows a normal progress");
        Expect(percents.size() >= 3 && std::is_sorted(percents.begin(), percents.end()) && percents.back() >= 60 &&
                   percents.back() <= 99,
               "its figures grow below 100: " + Joined(calls));
        Expect(!calls.empty() && calls.back() == "state 0", "the bar goes once the job is over");
        Click(GetDlgItem(s.Dialog(), IDCANCEL));
        s.ExpectEnds("the Cancel button");
    }

    // A data file shorter than a header gives no percentage; quanrec fails.
    SetEnvironmentVariableA("TESSARO_FAKE_EXIT_QUANREC", "3");
    Session s(folder + "\\Tessaro.exe");
    s.Restore();
    SendMessageA(s.Dialog(), TaskbarButtonCreatedMessage(), 0, 0);
    const std::size_t before = list.Calls().size();
    StartJobOnCutData(s, shortData, paths.out);
    Expect(
        WaitUntil([&] { return WindowText(s.Dialog()).rfind("已写 ", 0) == 0 && ShowsProgress(s.Dialog()); }, kShort),
        "without a percentage the caption begins with the amount written: \"" + Shown(WindowText(s.Dialog())) + "\"");
    HWND box = s.WaitForBox(kConversion, "the quantity notice");
    std::vector<std::string> calls = list.Calls();
    calls.erase(calls.begin(), calls.begin() + static_cast<std::ptrdiff_t>(before));
    Expect(!calls.empty() && calls.front() == "state 1", "without a percentage the bar is busy: " + Joined(calls));
    Expect(!calls.empty() && calls.back() == "value 100 100" &&
               std::find(calls.begin(), calls.end(), "state 4") != calls.end(),
           "after a failure, while it is told, the bar shows the error: " + Joined(calls));
    s.CheckBox(box, kQuantityNotWritable + paths.out + "\\shortpv.txt", "exclamation", "Tessaro", "the failure");
    s.Answer(box, IDOK);
    s.Answer(s.WaitForBox(kShort, "the wavelength question"), IDNO);
    Expect(s.NoBoxFor(700) && list.Calls().back() == "state 0", "the error goes with the job's last box");
    Click(GetDlgItem(s.Dialog(), IDCANCEL));
    s.ExpectEnds("the Cancel button");
}

}  // namespace scenario
