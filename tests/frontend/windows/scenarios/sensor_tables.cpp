// The sensor tables as the real quanrec tells them before the start: the
// notice names the table beside the recording, which the conversion then
// uses; a table quanrec refuses refuses the start with quanrec's message,
// and the folder the checks created for the job is gone again.
#include "scenario.hpp"

using namespace driver;

namespace scenario {

void sensor_tables() {
    const auto [source, quantity, wavelength] = Run1();
    const std::string table = paths.data + "\\sensors.csv";
    WriteFile(table, "channel,quantity,unit,model,lambda0,k\r\nID:1,Strain,ue,linear,first,1.2\r\n");
    const Converted want = ConvertDirectly(source, "0 0");

    Session s(paths.app + "\\Tessaro.exe");
    s.Restore();
    TypeJob(s, source, paths.out);
    Click(GetDlgItem(s.Dialog(), IDOK));
    HWND box = s.WaitForBox(kShort, "the job notice");
    s.CheckBox(box, kNoticeStart + source + " " + quantity + " 0 0\n物理量按传感器表转换: " + table, "exclamation",
               "Tessaro", "the notice names the table beside the recording");
    s.Answer(box, IDOK);
    s.Answer(QuantityQuestion(s, quantity), IDNO);
    s.Answer(WavelengthQuestion(s, wavelength), IDNO);
    Expect(ReadFile(quantity) == want.quantity, "quanrec converted with that table, as when run directly");

    // The recording's own table comes before the folder's, and quanrec refuses it.
    const std::string own = paths.data + "\\run1.sensors.csv";
    WriteFile(own, "channel,quantity,unit,model,lambda0,k\r\nID:1,Strain,ue,linear,first,0\r\n");
    const std::string fresh = paths.stage + "\\fresh";
    EnterJob(s, source, fresh, "a job into a folder that is not there");
    Click(GetDlgItem(s.Dialog(), IDOK));
    s.Answer(s.WaitForBox(kShort, "the question whether to create the folder"), IDYES);
    box = s.WaitForBox(kShort, "the refusal");
    s.CheckBox(box, "转换未开始! quanrec.exe 不能使用传感器表:\nSensor table error in '" + own + "' line 2: k is 0.",
               "exclamation", "Tessaro", "the table, its line and the fault");
    s.Answer(box, IDOK);
    Expect(s.NoBoxFor(1000) && !FileExists(fresh), "nothing starts, and the folder the checks created is gone");
    ExpectNoDecoyRan();
    PressKey(s.Field(kSource), VK_ESCAPE);
    s.ExpectEnds("Escape after the refusal");
}

}  // namespace scenario
