// A data file that never ends, a pipe whose writer stays silent: the caption
// tells the amount written and the time, and the job is stopped as any.
#include "scenario.hpp"

using namespace driver;

namespace scenario {

void stop_endless() {
    const std::string source = paths.kit + "\\endless.dat";
    const std::string quantity = paths.out + "\\endlesspv.txt", wavelength = paths.out + "\\endlesswl.txt";
    Session s(paths.app + "\\Tessaro.exe");
    s.Restore();
    StartJob(s, source, paths.out);
    const std::string amount = kRunning + "已写 0 KB, 用时 0:0";
    Expect(WaitUntil([&] { return WindowText(s.Dialog()).rfind(amount, 0) == 0; }, kShort),
           "the caption tells the amount written and the time: \"" + Shown(WindowText(s.Dialog())) + "\"");
    Expect(WaitUntil([&] { return WindowText(s.Dialog()) == amount + "3"; }, kShort), "the time goes on");
    StopRunningJob(s, kEndRequests[3], quantity, wavelength, s.Fields());
    PressKey(s.Field(kSource), VK_ESCAPE);
    s.ExpectEnds("Escape once no job runs");
}

}  // namespace scenario
