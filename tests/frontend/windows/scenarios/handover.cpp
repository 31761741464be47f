// A file handed to Tessaro as Windows hands it: on the command line ("Open
// with", "Send to"), which opens the dialog restored and ready to start,
// and dropped onto the dialog (a real drop from the X side), a file into the
// data file field and a folder into the output folder field. Whatever else
// is handed over is named and left alone.
#include "scenario.hpp"

using namespace driver;

namespace scenario {

namespace {

void CommandLineFile() {
    const std::string source = paths.spacedData + "\\run 1.dat";
    Session s(paths.app + "\\Tessaro.exe", Quoted(source));
    const HWND dialog = s.Dialog();
    Expect(WaitUntil([&] { return !IsIconic(dialog); }, kShort), "a handed file opens the dialog restored");
    Sleep(2500);
    Expect(!IsIconic(dialog) && IsWindowVisible(dialog), "and it stays restored");
    s.ExpectText(kSource, source, "the handed file is the data file");
    const LRESULT defaultId = SendMessageA(dialog, DM_GETDEFID, 0, 0);
    Expect(HIWORD(defaultId) == DC_HASDEFID && LOWORD(defaultId) == IDOK, "OK is the default button");
    Expect(FocusOf(dialog) == GetDlgItem(dialog, IDOK), "OK has the keyboard");

    s.Enter(kFolder, paths.out);
    s.ExpectText(kWavelength, paths.out + "\\run 1wl.txt", "the output files are named");
    PressKey(FocusOf(dialog), VK_RETURN);
    HWND box = s.WaitForBox(kShort, "the job notice after Enter");
    s.CheckBox(box, kNoticeStart + Quoted(source) + " " + Quoted(paths.out + "\\run 1pv.txt") + " 0 0" + kNoSensorTable,
               "exclamation", "Tessaro", "Enter starts the job on the handed file");
    s.Answer(box, IDOK);
    s.Answer(QuantityQuestion(s, paths.out + "\\run 1pv.txt"), IDNO);
    s.Answer(WavelengthQuestion(s, paths.out + "\\run 1wl.txt"), IDNO);
    Click(GetDlgItem(dialog, IDCANCEL));
    s.ExpectEnds("the Cancel button");
}

void IgnoredCommandLines() {
    const std::string source = paths.data + "\\run1.dat", missing = paths.data + "\\gone.dat";
    struct Case {
        std::string arguments, ignored;
    };
    const Case cases[] = {
        {source + " " + Quoted(missing), source + " " + missing},
        {Quoted(missing), missing},
        {Quoted(paths.data), paths.data},
    };
    for (const Case& c : cases) {
        Session s(paths.app + "\\Tessaro.exe", c.arguments);
        HWND box = s.WaitForBox(kShort, c.arguments + ": the notice");
        s.CheckBox(box, kArgumentsIgnored + c.ignored, "exclamation", "Tessaro", c.arguments + ": the notice");
        Expect(IsIconic(s.Dialog()) != FALSE, c.arguments + ": the dialog opens minimised, as without arguments");
        s.Answer(box, IDOK);
        s.ExpectText(kSource, "", c.arguments + ": no data file");
        PressKey(s.Field(kSource), VK_ESCAPE);
        s.ExpectEnds(c.arguments + ": Escape");
    }
}

void Drops() {
    // 数 and 据 in the name reach the dialog as their CP936 bytes.
    const std::string source = paths.data + "\\数据 1.dat";
    CopyInto(paths.data + "\\run1.dat", source);
    Session s(paths.app + "\\Tessaro.exe");
    s.Restore();

    Drop(s, "drop-file", {source});
    s.ExpectText(kSource, source, "a dropped file becomes the data file");
    Drop(s, "drop-folder", {paths.out});
    s.ExpectText(kFolder, paths.out, "a dropped folder becomes the output folder");
    s.ExpectText(kQuantity, paths.out + "\\数据 1pv.txt", "the output files follow the dropped folder");
    s.ExpectText(kWavelength, paths.out + "\\数据 1wl.txt", "both of them");

    const auto before = s.Fields();
    Drop(s, "drop-two", {paths.data + "\\run1.dat", paths.spacedData});
    HWND box = s.WaitForBox(kShort, "the refusal of a file and a folder");
    s.CheckBox(box, kDropWithFolder, "exclamation", "Tessaro", "the refusal of a file and a folder");
    s.Answer(box, IDOK);
    s.ExpectFields(before, "a file and a folder dropped change nothing");
    PressKey(s.Field(kSource), VK_ESCAPE);
    s.ExpectEnds("Escape");
}

}  // namespace

void handover() {
    CommandLineFile();
    IgnoredCommandLines();
    Drops();
}

}  // namespace scenario
