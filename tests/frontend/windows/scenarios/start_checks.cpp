// Before anything starts, a job whose data file or output files cannot be
// used is refused with a notice that names the field or file, and nothing is
// started, created or changed; missing output folders are created only on
// Yes to the one question that names them.
#include "scenario.hpp"

using namespace driver;

namespace scenario {

namespace {

// OK, then the refusal and nothing after it.
void ExpectRefused(Session& s, const std::string& notice, const std::string& what) {
    // Read before the click, so the comparison at the end catches a refusal that clears or
    // rewrites a field.
    const auto before = s.Fields();
    Click(GetDlgItem(s.Dialog(), IDOK));
    HWND box = s.WaitForBox(kShort, what + ": the refusal");
    s.CheckBox(box, notice, "exclamation", "Tessaro", what);
    s.Answer(box, IDOK);
    Expect(s.NoBoxFor(1000), what + ": no job notice follows");
    // Counted after the quiet second above, which gives a wrongly started converter time to
    // appear.
    Expect(CountProcesses("quanrec.exe") == 0 && CountProcesses("lambrec.exe") == 0, what + ": no converter starts");
    s.ExpectFields(before, what + ": every field stays");
}

}  // namespace

void start_checks() {
    const auto [source, quantity, wavelength] = Run1();
    const std::string recording = ReadFile(source);
    const std::string readOnly = paths.out + "\\kept.txt", busy = paths.out + "\\busy.txt";
    WriteFile(readOnly, "earlier results\r\n");
    WriteFile(busy, "being written\r\n");
    // Set after the text is written, because a read-only file cannot be opened for writing.
    Require(SetFileAttributesA(readOnly.c_str(), FILE_ATTRIBUTE_READONLY) != 0, "a read-only file");
    // Another program writing it, letting others read, as a converter does.
    const HANDLE writer = CreateFileA(busy.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    // This handle shares reading only, so nobody else can open the file for writing until it is
    // closed after the loop.
    Require(writer != INVALID_HANDLE_VALUE, "a file held open for writing");

    Session s(paths.app + "\\Tessaro.exe");
    s.Restore();
    struct Refusal {
        int field;
        std::string text, notice, what;
    };
    // Each row spoils one field of an otherwise good job. The notice ends with the text entered,
    // except for the two empty fields, which have nothing to name.
    const Refusal refusals[] = {
        {kSource, "\b", kSourceNotChosen, "an empty data field"},
        {kSource, paths.data + "\\nothing.dat", kSourceMissing + paths.data + "\\nothing.dat", "a missing data file"},
        {kSource, paths.data, kSourceIsFolder + paths.data, "a folder as the data file"},
        {kSource, paths.kit + "\\endless.dat", kSourceNotOnDisk + paths.kit + "\\endless.dat",
         "a pipe as the data file"},
        {kSource, "CON", kSourceNotOnDisk + "CON", "a device as the data file"},
        {kQuantity, "\b", kQuantityNotFilled, "an empty quantity field"},
        {kWavelength, paths.out, kWavelengthIsFolder + paths.out, "a folder as the wavelength file"},
        {kQuantity, readOnly, kQuantityReadOnly + readOnly, "a read-only quantity file"},
        {kWavelength, busy, kWavelengthInUse + busy, "a wavelength file another program writes"},
    };
    for (const Refusal& refusal : refusals) {
        // Enters the job afresh, so the spoiled value of the row before is gone.
        EnterJob(s, source, paths.out, refusal.what);
        // The output names follow a new data file and would replace a name typed too soon, so the
        // row waits until they have settled.
        s.ExpectText(kWavelength, wavelength, refusal.what + ": the wavelength file named");
        s.Enter(refusal.field, refusal.text);
        // "\b" is the key that empties the field, so the text to expect is empty.
        Expect(s.TextBecomes(refusal.field, refusal.text == "\b" ? "" : refusal.text), refusal.what + ": entered");
        ExpectRefused(s, refusal.notice, refusal.what);
        Expect(!FileExists(quantity) && !FileExists(wavelength) && ReadFile(source) == recording,
               refusal.what + ": nothing is written");
    }
    Expect(ReadFile(readOnly) == "earlier results\r\n" && ReadFile(busy) == "being written\r\n",
           "the refused output files are unchanged");
    CloseHandle(writer);

    // Missing folders: one question names them all; No creates nothing.
    const std::string deep = paths.out + "\\new one\\deeper", other = paths.out + "\\new two";
    EnterJob(s, source, paths.out, "missing folders");
    s.Enter(kQuantity, deep + "\\a.txt");
    s.Enter(kWavelength, other + "\\b.txt");
    Expect(s.TextBecomes(kQuantity, deep + "\\a.txt") && s.TextBecomes(kWavelength, other + "\\b.txt"),
           "missing folders: entered");
    const auto before = s.Fields();
    Click(GetDlgItem(s.Dialog(), IDOK));
    HWND box = s.WaitForBox(kShort, "the folder question");
    // The quantity folder comes first and each folder takes a line. Only the deepest missing one
    // is named: "new one\deeper", without a line for its parent "new one".
    s.CheckBox(box, kCreateFolders + deep + "\n" + other, "question", "Tessaro", "the folder question");
    Shot("folders", Union(s.Dialog(), box));
    s.Answer(box, IDNO);
    Expect(s.NoBoxFor(1000) && CountProcesses("quanrec.exe") == 0, "No starts nothing");
    // With the parent missing, the folder below it cannot exist either, so testing "new one"
    // covers both levels.
    Expect(!FileExists(paths.out + "\\new one") && !FileExists(other), "No creates no folder");
    s.ExpectFields(before, "No changes no field");

    // Yes creates them, parents too, and the job goes on.
    Click(GetDlgItem(s.Dialog(), IDOK));
    // No created nothing, so the same click brings the same question.
    s.Answer(s.WaitForBox(kShort, "the folder question again"), IDYES);
    box = s.WaitForBox(kShort, "the job notice after Yes");
    // Searching backwards from position 0 can match only at the start, which makes this a
    // begins-with test.
    Expect(MessageBoxText(box).rfind(kNoticeStart, 0) == 0, "Yes goes on to the job notice");
    Expect(FileExists(deep) && FileExists(other), "Yes creates both folders, the missing parent too");
    s.Answer(box, IDOK);
    s.Answer(QuantityQuestion(s, deep + "\\a.txt"), IDNO);
    s.Answer(WavelengthQuestion(s, other + "\\b.txt"), IDNO);
    // Data lines in the file show that a converter really wrote there, beyond the folder being
    // created.
    Expect(DataLines(ReadFile(other + "\\b.txt")) > 0, "the job converts into the new folders");
    ExpectNoDecoyRan();
    PressKey(s.Field(kSource), VK_ESCAPE);
    s.ExpectEnds("Escape after the checks");
}

}  // namespace scenario
