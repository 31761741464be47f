// Stopping a job leaves no cut-off text file: Escape and then Enter keep the
// job going, Yes removes both incomplete files and names them, and a stop
// question that the converters' end has answered closes by itself.
#include "scenario.hpp"

using namespace driver;

namespace scenario {

void stop_clean() {
    const auto [source, quantity, wavelength] = Run1();
    const Converted want = ConvertDirectly(source, "0 0");
    // The stand-ins write the recording's text in twenty pieces: one every
    // three seconds.
    const std::string folder = StageFakeConverters("stop clean", 60000, paths.stage + "\\refwl.txt");

    Session s(folder + "\\Tessaro.exe");
    s.Restore();
    StartJob(s, source, paths.out);
    Require(WaitUntil([&] { return !ReadFile(quantity).empty() && !ReadFile(wavelength).empty(); }, kShort),
            "both converters have written part of their text files");

    // Escape, then Enter in the question: the job goes on.
    HWND box = AskToStop(s, kEndRequests[0]);
    PressKey(FocusOf(box), VK_RETURN);
    Expect(WaitUntil([&] { return !IsWindow(box); }, kShort), "Enter answers the stop question");
    Expect(s.NoBoxFor(700) && CountProcesses("quanrec.exe") == 1 && CountProcesses("lambrec.exe") == 1,
           "Escape and Enter leave the converters running");

    s.Answer(AskToStop(s, kEndRequests[0]), IDYES);
    box = s.WaitForBox(kShort, "the quantity notice");
    Expect(CountProcesses("quanrec.exe") == 0 && CountProcesses("lambrec.exe") == 0, "Yes ends both converters");
    Expect(!FileExists(quantity) && !FileExists(wavelength), "Yes removes both incomplete text files");
    s.CheckBox(box, kQuantityStopped + quantity, "exclamation", "Tessaro",
               "the quantity notice names the removed file");
    s.Answer(box, IDOK);
    box = s.WaitForBox(kShort, "the wavelength notice");
    s.CheckBox(box, kWavelengthStopped + wavelength, "exclamation", "Tessaro",
               "the wavelength notice names the removed file");
    s.Answer(box, IDOK);
    Expect(s.NoBoxFor(700), "the stopped job is over");

    // Converters that end while the question is open: it closes unanswered
    // and the job is told as it ended.
    SetEnvironmentVariableA("TESSARO_FAKE_DELAY_MS", "4000");
    ConfirmJob(s);
    box = AskToStop(s, kEndRequests[1]);
    Expect(WaitUntil([&] { return !IsWindow(box); }, kConversion), "the stop question closes by itself");
    Expect(CountProcesses("quanrec.exe") == 0 && CountProcesses("lambrec.exe") == 0, "once both converters have ended");
    box = s.WaitForBox(kShort, "the quantity question");
    s.CheckBox(box, kQuantityQuestion + quantity, "question", "Tessaro", "the finished job is told as finished");
    s.Answer(box, IDNO);
    box = s.WaitForBox(kShort, "the wavelength question");
    s.CheckBox(box, kWavelengthQuestion + wavelength, "question", "Tessaro", "the wavelength question");
    Expect(ReadFile(wavelength) == want.wavelength, "the finished text file is kept whole");
    s.Answer(box, IDNO);
    Expect(s.NoBoxFor(700), "the job is over");
    PressKey(s.Field(kSource), VK_ESCAPE);
    s.ExpectEnds("Escape once no job runs");
}

}  // namespace scenario
