// In a job of several recordings the stop question holds the job: left open
// past the end of the recording under way, it starts nothing more. Yes then
// gives that recording up (its earlier results back byte for byte, a
// dangling link at a kept-aside name left as it was); No goes on with the
// next.
#include "scenario.hpp"

using namespace driver;

namespace {

// The number in the text makes each recording's results distinct, so one restored from another
// recording's copy would fail the comparison.
std::string Earlier(int number) { return "earlier result of run" + std::to_string(number) + "\r\n"; }

// Matches by prefix, so a log line counts whatever follows the word: "start" finds each logged
// line that begins with it.
int Count(const std::string& log, const std::string& line) {
    int count = 0;
    for (const std::string& logged : Lines(ReadFile(log)))
        if (logged.rfind(line, 0) == 0) ++count;
    return count;
}

// Runs one job of three recordings up to the held question, then gives the answer and checks what
// follows from it. The name, taken from the answer, keeps the two runs' folders apart.
void HeldQuestion(int answer) {
    const bool yes = answer == IDYES;
    const std::string name = yes ? "held yes" : "held no";
    const std::string folder = StageFakeConverters(name, 2500, "");
    const std::string out = paths.out + "\\" + name;
    MakeFolder(out);
    std::vector<std::string> texts;
    std::string list;
    for (int number = 1; number <= 3; ++number) {
        const std::string source = folder + "\\run" + std::to_string(number) + ".dat";
        CopyInto(paths.data + "\\run1.dat", source);
        // The folder name holds a space, so each path is quoted: "...\run1.dat" "...\run2.dat"
        // "...\run3.dat".
        list += (list.empty() ? "\"" : " \"") + source + "\"";
        for (const char* kind : {"pv", "wl"}) {
            texts.push_back(out + "\\run" + std::to_string(number) + kind + ".txt");
            WriteFile(texts.back(), Earlier(number));
        }
    }
    const std::string link = out + "\\run1pv.earlier.txt";
    if (yes) RunUnix("ln -s gone-target '" + UnixPath(link) + "'");

    Session s(folder + "\\Tessaro.exe");
    s.Restore();
    s.PasteOver(kSource, list);
    s.Enter(kFolder, out);
    Click(GetDlgItem(s.Dialog(), IDOK));
    s.Answer(s.WaitForBox(kShort, name + ": the replace question"), IDYES);
    s.Answer(s.WaitForBox(kShort, name + ": the job's notice"), IDOK);
    // Escape must come while a recording is under way, so the start in the log is awaited first.
    Require(WaitUntil([&] { return Count(folder + "\\lambrec.log", "start") == 1; }, kShort),
            name + ": the first recording runs");
    HWND box = AskToStop(s, kEndRequests[0]);
    Require(WaitUntil([&] { return Count(folder + "\\lambrec.log", "end") == 1; }, kConversion) &&
                Count(folder + "\\quanrec.log", "end") == 1,
            name + ": the first recording ends while the question is open");
    // Time for a second recording to start if the question did not hold the job; without it the
    // count below would prove little.
    Sleep(1500);
    // The two digits tell a failure's kind: "0 1" means that this box is gone and another is open.
    Expect(IsWindowVisible(box), name + ": the question stays open " + std::to_string(IsWindow(box)) + " " +
                                     std::to_string(FindMessageBox(s.Process().Id(), s.Dialog()) != nullptr));
    Expect(Count(folder + "\\lambrec.log", "start") == 1, name + ": nothing more starts meanwhile");
    s.Answer(box, answer);

    box = s.WaitForBox(kConversion, name + ": the summary");
    if (yes) {
        Expect(Count(folder + "\\lambrec.log", "start") == 1 && Count(folder + "\\quanrec.log", "start") == 1,
               name + ": nothing more started");
        // Two texts a recording: indexes 0 and 1 belong to run1, 4 and 5 to run3. Run1's
        // converters had already ended, yet its earlier texts must be back.
        for (std::size_t i = 0; i < texts.size(); ++i)
            Expect(ReadFile(texts[i]) == Earlier(static_cast<int>(i / 2) + 1),
                   name + ": the earlier result byte for byte: " + texts[i]);
        RunUnix("test -L '" + UnixPath(link) + "' && test \"$(readlink '" + UnixPath(link) + "')\" = gone-target");
    } else {
        Expect(Count(folder + "\\lambrec.log", "start") == 3 && Count(folder + "\\quanrec.log", "start") == 3,
               name + ": the job went on with the others");
        // Earlier results begin with "earlier", so the prefix "fake" shows that the text was
        // replaced.
        for (const std::string& text : texts)
            Expect(ReadFile(text).rfind("fake", 0) == 0, name + ": a new result: " + text);
    }
    s.Answer(box, IDNO);
    Expect(s.NoBoxFor(700), name + ": the job is over");
    PressKey(s.Field(kSource), VK_ESCAPE);
    s.ExpectEnds(name + ": Escape once no job runs");
}

}  // namespace

namespace scenario {

void stop_holds() {
    HeldQuestion(IDYES);
    HeldQuestion(IDNO);
}

}  // namespace scenario
