// A job whose records cannot be counted, on a data file cut shorter than its
// header once the checks passed, with converters that take their time: the
// caption begins with the amount written, and the job is stopped as any. (A
// pipe as the data file is refused before anything starts.)
#include "scenario.hpp"

using namespace driver;

namespace scenario {

void stop_endless() {
    const std::string source = paths.data + "\\short.dat";
    const std::string quantity = paths.out + "\\shortpv.txt", wavelength = paths.out + "\\shortwl.txt";
    const std::string programs = StageFakeConverters("endless", 120000, "");
    Session s(programs + "\\Tessaro.exe");
    s.Restore();
    StartJobOnCutData(s, source, paths.out);
    const std::string amount = "已写 0 KB" + kRunningEnd;
    Expect(WaitUntil([&] { return WindowText(s.Dialog()) == amount; }, kShort),
           "the caption begins with the amount written: \"" + Shown(WindowText(s.Dialog())) + "\"");
    StopRunningJob(s, kEndRequests[3], quantity, wavelength, s.Fields());
    PressKey(s.Field(kSource), VK_ESCAPE);
    s.ExpectEnds("Escape once no job runs");
}

}  // namespace scenario
