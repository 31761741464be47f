// A job whose records cannot be counted, on a data file shorter than its
// header, with converters that take their time: the caption begins with the
// amount written, and the job is stopped as any. (A pipe as the data file is
// refused before anything starts.)
#include "scenario.hpp"

using namespace driver;

namespace scenario {

void stop_endless() {
    const std::string source = paths.data + "\\short.dat";
    WriteFile(source, ReadFile(paths.data + "\\run1.dat").substr(0, 100));
    const std::string quantity = paths.out + "\\shortpv.txt", wavelength = paths.out + "\\shortwl.txt";
    const std::string programs = StageFakeConverters("endless", 120000, "");
    Session s(programs + "\\Tessaro.exe");
    s.Restore();
    StartJob(s, source, paths.out);
    const std::string amount = "已写 0 KB" + kRunningEnd;
    Expect(WaitUntil([&] { return WindowText(s.Dialog()) == amount; }, kShort),
           "the caption begins with the amount written: \"" + Shown(WindowText(s.Dialog())) + "\"");
    StopRunningJob(s, kEndRequests[3], quantity, wavelength, s.Fields());
    PressKey(s.Field(kSource), VK_ESCAPE);
    s.ExpectEnds("Escape once no job runs");
}

}  // namespace scenario
