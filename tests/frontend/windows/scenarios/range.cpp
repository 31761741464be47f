// The range fields take what the converters read, as typed: no box while
// typing, and nothing written over the user's text.
#include "scenario.hpp"

using namespace driver;

namespace scenario {

void range() {
    Session s(paths.app + "\\Tessaro.exe");
    s.Restore();
    // Keystroke after keystroke, each an edit: 1, 10, 100, 1000 over count 0.
    s.Enter(kStart, "1000");
    Expect(s.NoBoxFor(1000) && s.TextBecomes(kStart, "1000"), "typing 1000 into the start line opens no box");
    s.ExpectText(kCount, "0", "the line count is left as it was");

    const std::pair<const char*, const char*> ranges[] = {{"5", "0"}, {"1000", "50"}, {"7", "3"}, {"1", ""}};
    for (const auto& [start, count] : ranges) {
        s.Enter(kStart, start);
        s.Enter(kCount, count[0] ? count : "\b");
        const std::string what = std::string("start ") + start + ", count '" + count + "'";
        Expect(s.NoBoxFor(500), what + ": no box");
        s.ExpectText(kStart, start, what + ": the start line as typed");
        s.ExpectText(kCount, count, what + ": the line count as typed");
    }

    PostMessageA(s.Dialog(), WM_SYSCOMMAND, SC_CLOSE, 0);
    s.ExpectEnds("the close box");
}

}  // namespace scenario
