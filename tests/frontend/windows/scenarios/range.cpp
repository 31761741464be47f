// A start line past the line count is refused, and the count replaced once
// the box is closed.
#include "scenario.hpp"

using namespace driver;

namespace scenario {

void range() {
    Session s(paths.app + "\\Tessaro.exe");
    s.Restore();
    s.Enter(kStart, "1");
    HWND box = s.WaitForBox(kShort, "the range rejection");
    s.CheckBox(box, kRangeRejected, "exclamation", "Tessaro", "the range rejection");
    Expect(s.Text(kCount) == "0", "the line count is replaced only after the box");
    Shot("range", Union(s.Dialog(), box));
    s.Answer(box, IDOK);
    s.ExpectText(kCount, "2", "start 1 over count 0 sets the count to 2");
    Expect(s.NoBoxFor(700), "the replaced count is accepted");

    s.Enter(kCount, "3");
    Expect(s.NoBoxFor(700) && s.TextBecomes(kCount, "3"), "count 3 over start 1 is accepted");

    s.Enter(kStart, "5");
    box = s.WaitForBox(kShort, "the rejection of start 5 over count 3");
    s.Answer(box, IDOK);
    s.ExpectText(kCount, "6", "start 5 sets the count to 6");

    s.Enter(kCount, "\b");  // a cleared field
    box = s.WaitForBox(kShort, "the rejection of an empty count");
    s.Answer(box, IDOK);
    s.ExpectText(kCount, "6", "an empty count becomes 6");
    s.ExpectText(kStart, "5", "the start line is never written");

    PostMessageA(s.Dialog(), WM_SYSCOMMAND, SC_CLOSE, 0);
    s.ExpectEnds("the close box");
}

}  // namespace scenario
