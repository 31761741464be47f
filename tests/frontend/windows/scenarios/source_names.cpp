// The output names follow a new data file, however it is entered, and an
// empty output folder gets the data file's folder: the results go beside
// the recording unless the user names another folder.
#include "scenario.hpp"

using namespace driver;

namespace scenario {

void source_names() {
    Session s(paths.app + "\\Tessaro.exe");
    s.Restore();
    struct Step {
        std::string source, folder, quantity, wavelength, what;
    };
    // Typed key by key: the folder follows the path through its parents.
    Type(s.Field(kSource), "D:\\data\\run1.dat");
    const Step typed{"D:\\data\\run1.dat", "D:\\data", "D:\\data\\run1pv.txt", "D:\\data\\run1wl.txt",
                     "a typed data file fills the empty folder"};
    const Step steps[] = {
        typed,
        {"E:\\测量\\第二次.dat", "E:\\测量", "E:\\测量\\第二次pv.txt", "E:\\测量\\第二次wl.txt",
         "the folder the data file gave follows the next one"},
        {"D:\\run3.dat", "D:\\", "D:\\run3pv.txt", "D:\\run3wl.txt", "a file at a drive's root gives the root"},
        {"run4.dat", "D:\\", "D:\\run4pv.txt", "D:\\run4wl.txt", "a file without a folder leaves the folder"},
    };
    for (const Step& step : steps) {
        if (&step != &steps[0]) s.PasteOver(kSource, step.source);
        Expect(s.TextBecomes(kSource, step.source), step.what + ": entered");
        s.ExpectText(kFolder, step.folder, step.what);
        s.ExpectText(kQuantity, step.quantity, step.what + ": the quantity file");
        s.ExpectText(kWavelength, step.wavelength, step.what + ": the wavelength file");
    }

    // A folder the user chose stays; the names still follow the data file.
    s.Enter(kFolder, "F:\\out");
    s.ExpectText(kQuantity, "F:\\out\\run4pv.txt", "a folder the user typed names the files");
    s.Enter(kQuantity, "hand.txt");
    Expect(s.TextBecomes(kQuantity, "hand.txt"), "an output name edited by hand");
    s.PasteOver(kSource, "D:\\data\\run5.dat");
    s.ExpectText(kFolder, "F:\\out", "a folder the user typed stays");
    s.ExpectText(kQuantity, "F:\\out\\run5pv.txt", "a new data file renames a hand-edited name too");
    s.ExpectText(kWavelength, "F:\\out\\run5wl.txt", "and the wavelength file");

    // Emptied, the folder follows the data file again.
    s.Enter(kFolder, "\b");
    Expect(s.TextBecomes(kFolder, ""), "the folder emptied");
    s.PasteOver(kSource, "G:\\x\\run6.dat");
    s.ExpectText(kFolder, "G:\\x", "an emptied folder gets the next data file's folder");
    s.ExpectText(kQuantity, "G:\\x\\run6pv.txt", "and the names follow");
    PressKey(s.Field(kSource), VK_ESCAPE);
    s.ExpectEnds("Escape");
}

}  // namespace scenario
