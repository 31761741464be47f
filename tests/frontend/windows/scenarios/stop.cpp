// Each way of ending the program stops a running job after a question;
// once no job runs, it ends the program again.
#include "scenario.hpp"

using namespace driver;

namespace scenario {

void stop() {
    const std::string folder = StageFakeConverters("stop", 120000, "");
    const auto [source, quantity, wavelength] = Run1();
    {
        Session s(folder + "\\Tessaro.exe");
        s.Restore();
        for (const EndRequest& request : kEndRequests) {
            StartJob(s, source, paths.out);
            StopRunningJob(s, request, quantity, wavelength, s.Fields());
            const std::vector<std::string> runs = Lines(ReadFile(folder + "\\lambrec.log"));
            Expect(!runs.empty() && runs.back().rfind("start", 0) == 0,
                   request.what + ": lambrec never got to its end");
        }
        Click(GetDlgItem(s.Dialog(), IDCANCEL));
        s.ExpectEnds("the Cancel button once no job runs");
    }

    // A converter that ends on its own while the question is open is told as
    // it ended.
    SetEnvironmentVariableA("TESSARO_FAKE_DELAY_MS_QUANREC", "2000");
    Session s(folder + "\\Tessaro.exe");
    s.Restore();
    StartJob(s, source, paths.out);
    HWND box = AskToStop(s, kEndRequests[0]);
    Expect(WaitUntil([&] { return CountProcesses("quanrec.exe") == 0; }, kShort),
           "quanrec ends while the question is open");
    s.Answer(box, IDYES);
    box = s.WaitForBox(kShort, "the quantity question");
    s.CheckBox(box, kQuantityQuestion + quantity, "question", "Tessaro", "a converter that finished is told so");
    Expect(ReadFile(quantity).rfind("fake quanrec\r\n", 0) == 0, "the one that finished keeps its text file");
    s.Answer(box, IDNO);
    box = s.WaitForBox(kShort, "the wavelength notice");
    s.CheckBox(box, kWavelengthStopped + wavelength, "exclamation", "Tessaro", "the stopped one as stopped");
    Expect(!FileExists(wavelength), "the stopped one's text file is gone");
    s.Answer(box, IDOK);
    Expect(s.NoBoxFor(700), "the job is over");
    PressKey(s.Field(kSource), VK_ESCAPE);
    s.ExpectEnds("Escape once no job runs");
}

}  // namespace scenario
