// A start line at the recording's end would convert nothing: the job is
// refused before anything starts, with the start line, the records the data
// file holds and the data file; no converter runs and no text file appears.
#include "scenario.hpp"

using namespace driver;

namespace scenario {

void nothing_converted() {
    const auto [source, quantity, wavelength] = Run1();  // 40 records
    Session s(paths.app + "\\Tessaro.exe");
    TypeRun1Job(s);
    s.Enter(kCount, "41");
    s.Enter(kStart, "40");
    Expect(s.TextBecomes(kStart, "40") && s.TextBecomes(kCount, "41") && s.NoBoxFor(500),
           "start line 40, line count 41");
    const auto before = s.Fields();

    Click(GetDlgItem(s.Dialog(), IDOK));
    HWND box = s.WaitForBox(kShort, "the refusal");
    s.CheckBox(box, "转换未开始! 转换起始行为 40, 而数据原文件只有 40 条记录:\n" + source, "exclamation", "Tessaro",
               "a start line at the last record");
    s.Answer(box, IDOK);
    Expect(s.NoBoxFor(1000) && CountProcesses("quanrec.exe") == 0 && CountProcesses("lambrec.exe") == 0,
           "no notice follows and no converter starts");
    Expect(!FileExists(quantity) && !FileExists(wavelength), "no text file appears");
    s.ExpectFields(before, "every field stays");

    // One record less, and the job runs.
    s.Enter(kStart, "39");
    Expect(s.TextBecomes(kStart, "39"), "start line 39");
    ConfirmJob(s);
    s.Answer(QuantityQuestion(s, quantity), IDNO);
    s.Answer(WavelengthQuestion(s, wavelength), IDNO);
    Expect(DataLines(ReadFile(wavelength)) == 1, "start line 39 converts the last record");
    ExpectNoDecoyRan();
    PressKey(s.Field(kSource), VK_ESCAPE);
    s.ExpectEnds("Escape after the job");
}

}  // namespace scenario
