// Alt+Down and F4 in a browse field open its picker, as they open the list
// of a drop-down field; a cancelled picker changes nothing and gives the
// keyboard back to the field.
#include "scenario.hpp"

using namespace driver;

namespace scenario {

void browse_keys() {
    const std::string top = "C:\\tessaro keys";
    Session s(paths.app + "\\Tessaro.exe");
    EnterOutputFolder(s, top);
    const auto before = s.Fields();

    struct Keys {
        int field;
        bool alt;
        WORD key;
        std::string what;
    };
    const Keys opening[] = {
        {kFolder, true, VK_DOWN, "Alt+Down in the folder field"},
        {kFolder, false, VK_F4, "F4 in the folder field"},
        {kSource, true, VK_DOWN, "Alt+Down in the source field"},
        {kSource, false, VK_F4, "F4 in the source field"},
    };
    for (const Keys& keys : opening) {
        if (keys.alt)
            PressWithAlt(s.Field(keys.field), keys.key);
        else
            PressKey(s.Field(keys.field), keys.key);
        HWND picker = s.WaitForBox(kShort, keys.what + ": the picker");
        const bool folderPicker = ChildOfClass(picker, "SysTreeView32") != nullptr;
        Expect(folderPicker == (keys.field == kFolder), keys.what + " opens that field's picker");
        WaitForSettledTree(picker);
        s.Answer(picker, IDCANCEL);
        Sleep(300);
        s.ExpectFields(before, keys.what + ", cancelled, changes nothing");
        Expect(WaitUntil([&] { return FocusOf(s.Dialog()) == s.Field(keys.field); }, kShort),
               keys.what + ": the field has the keyboard again");
    }

    // Down alone, F4 in a plain field and a held key's repeats are no
    // request for a picker.
    PressKey(s.Field(kSource), VK_DOWN);
    PressKey(s.Field(kQuantity), VK_F4);
    PostMessageA(s.Field(kFolder), WM_KEYDOWN, VK_F4, 1 | (LPARAM(1) << 30));
    Expect(s.NoBoxFor(1000), "Down, F4 in 1006 and a repeated F4 open nothing");
    s.ExpectFields(before, "nor change anything");

    PressWithAlt(s.Field(kFolder), VK_DOWN);
    PickParentFolder(s, s.WaitForBox(kShort, "the folder picker by Alt+Down"));
    s.ExpectText(kFolder, top, "a folder picked by keyboard goes into the field");
    s.ExpectText(kQuantity, top + "\\pv.txt", "and names the output files at once");

    PressWithAlt(s.Field(kSource), VK_F4);
    s.ExpectEnds("Alt+F4 in a browse field");
}

}  // namespace scenario
