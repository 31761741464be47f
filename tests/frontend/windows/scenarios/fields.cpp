// The output fields follow the folder field at every keystroke, and the
// source field too once a folder is there; double-byte names are kept whole.
#include "scenario.hpp"

using namespace driver;

namespace scenario {

void fields() {
    Session s(paths.app + "\\Tessaro.exe");
    s.Restore();
    Type(s.Field(kFolder), "D:");
    s.ExpectText(kQuantity, "D:\\pv.txt", "the first folder keystroke names the quantity file");
    s.ExpectText(kWavelength, "D:\\wl.txt", "and the wavelength file");
    Type(s.Field(kFolder), "\\out");
    s.ExpectText(kQuantity, "D:\\out\\pv.txt", "every folder keystroke renames");

    Type(s.Field(kSource), "D:\\data.old\\run1.dat");
    Expect(s.TextBecomes(kSource, "D:\\data.old\\run1.dat"), "source typed");
    s.ExpectText(kFolder, "D:\\out", "a folder the user typed stays");
    s.ExpectText(kQuantity, "D:\\out\\run1pv.txt", "a new source renames the quantity file");
    s.ExpectText(kWavelength, "D:\\out\\run1wl.txt", "and the wavelength file");

    Type(s.Field(kFolder), "\\");
    s.ExpectText(kQuantity, "D:\\out\\run1pv.txt", "a folder ending in a backslash gets no second one");
    s.ExpectText(kWavelength, "D:\\out\\run1wl.txt", "the wavelength file follows the folder too");

    // 乗 is 0x81 0x5C in code page 936: its second byte is no backslash.
    s.PasteOver(kSource, "D:\\data\\乗.dat");
    Expect(s.TextBecomes(kSource, "D:\\data\\乗.dat"), "double-byte source typed");
    s.PasteOver(kFolder, "E:\\数据");
    s.ExpectText(kQuantity, "E:\\数据\\乗pv.txt", "double-byte names are kept whole");
    s.ExpectText(kWavelength, "E:\\数据\\乗wl.txt", "double-byte names in the wavelength file");

    PressKey(s.Field(kSource), VK_ESCAPE);
    s.ExpectEnds("Escape");
}

}  // namespace scenario
