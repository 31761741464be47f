// A pattern of 2,000 small recordings, one of them no recording: the dialog
// answers within a second throughout the checks, before the question about
// that one and after it, its caption telling how far they have come. Escape
// during the checks ends them with nothing created; checked to the end, the
// job starts on the others and stops at the next Escape, leaving no text
// file. The figures (time
// to each box, the slowest answer) are printed.
#include <algorithm>
#include <cstdio>
#include <functional>

#include "scenario.hpp"

using namespace driver;

namespace scenario {

namespace {

constexpr int kRecordings = 2000;
constexpr DWORD kAnswerMs = 1000;
constexpr DWORD kChecks = 240000;  // a bound far above the checks' time, never a target

// Pings the dialog until one of its boxes opens, or until `until` says so:
// each ping is answered within a second. The time taken and the slowest
// answer are printed.
HWND PingUntilBox(Session& s, const std::string& what, bool& sawChecking,
                  const std::function<bool()>& until = nullptr) {
    const ULONGLONG start = GetTickCount64();
    ULONGLONG slowest = 0;
    bool answered = true;
    HWND box = nullptr;
    while (GetTickCount64() - start < kChecks) {
        const ULONGLONG sent = GetTickCount64();
        DWORD_PTR result = 0;
        answered &= SendMessageTimeoutA(s.Dialog(), WM_NULL, 0, 0, SMTO_NORMAL, kAnswerMs, &result) != 0;
        slowest = std::max(slowest, GetTickCount64() - sent);
        sawChecking |= WindowText(s.Dialog()).find(" 已检查 - " + kCaption) != std::string::npos;
        if ((box = FindMessageBox(s.Process().Id(), s.Dialog())) != nullptr) break;
        if (until && until()) break;
        Sleep(100);
    }
    std::printf("figure: %s: %.1f s, slowest answer %llu ms\n", what.c_str(),
                static_cast<double>(GetTickCount64() - start) / 1000.0, slowest);
    std::fflush(stdout);
    Expect(answered && slowest < kAnswerMs, what + ": the dialog answers within a second throughout");
    return box;
}

int TextFilesIn(const std::string& folder) {
    int count = 0;
    WIN32_FIND_DATAA found;
    const HANDLE find = FindFirstFileA((folder + "\\*.txt").c_str(), &found);
    if (find == INVALID_HANDLE_VALUE) return 0;
    do ++count;
    while (FindNextFileA(find, &found));
    FindClose(find);
    return count;
}

}  // namespace

void many_recordings() {
    const std::string recording = ReadFile(paths.data + "\\run1.dat");
    const std::string folder = paths.stage + "\\many", out = paths.stage + "\\many out";
    MakeFolder(folder);
    MakeFolder(out);
    char name[32];
    for (int i = 0; i + 1 < kRecordings; ++i) {
        std::snprintf(name, sizeof name, "\\r%04d.dat", i);
        WriteFile(folder + name, recording);
    }
    const std::string notes = folder + "\\notes.dat";
    WriteFile(notes, std::string(3000, 'n'));
    const std::string question = "以下数据原文件无法转换:\n数据原文件不是实时数据文件: " + notes + "\n是否转换其他 " +
                                 std::to_string(kRecordings - 1) + " 个数据原文件?";

    // Stand-in converters that take their time: the stop question finds
    // the first recording under way.
    Session s(StageFakeConverters("many converters", 10000, "") + "\\Tessaro.exe");
    s.Restore();
    EnterJob(s, folder + "\\*.dat", out, "2,000 recordings");
    const auto toTheQuestion = [&](const std::string& what) {
        Click(GetDlgItem(s.Dialog(), IDOK));
        bool checking = false;
        HWND box = PingUntilBox(s, what + ": OK to the question", checking);
        Require(box != nullptr, what + ": the question comes");
        s.CheckBox(box, question, "question", "Tessaro", what + ": the question");
        Expect(checking, what + ": the caption told how far the checks had come");
        Expect(WindowText(s.Dialog()) == kCaption, what + ": the caption is the dialog's own during the question");
        s.Answer(box, IDYES);
    };

    // Escape once the checks after the question are under way.
    toTheQuestion("Escape");
    bool checking = false;
    Require(WaitUntil([&] { return WindowText(s.Dialog()).find(" 已检查 - ") != std::string::npos; }, kShort),
            "Escape: the checks after the question are under way");
    PressKey(s.Field(kSource), VK_ESCAPE);
    const HWND none = PingUntilBox(s, "Escape: to the end of the checks", checking,
                                   [&] { return WindowText(s.Dialog()) == kCaption; });
    Expect(none == nullptr && s.NoBoxFor(1000), "Escape: the checks end with no box");
    Expect(WindowText(s.Dialog()) == kCaption, "Escape: the caption is the dialog's own again");
    Expect(TextFilesIn(out) == 0 && CountProcesses("quanrec.exe") == 0, "Escape: nothing created, nothing started");

    // To the end: the notice, then the job, stopped in its first recording.
    toTheQuestion("to the end");
    HWND box = PingUntilBox(s, "to the end: the question to the notice", checking);
    Require(box != nullptr, "to the end: the notice comes");
    Expect(
        MessageBoxText(box).starts_with("执行命令转换 " + std::to_string(kRecordings - 1) +
                                        " 个数据原文件, 第一个:\nquanrec.exe & lambrec.exe " + folder + "\\r0000.dat"),
        "to the end: the notice counts the others");
    Expect(TextFilesIn(out) == 2 * (kRecordings - 1), "to the end: every text file created for the checks");
    s.Answer(box, IDOK);
    PressKey(s.Field(kSource), VK_ESCAPE);
    box = s.WaitForBox(kShort, "to the end: the stop question");
    s.CheckBox(box, kStopQuestion, "question", "Tessaro", "to the end: the stop question");
    s.Answer(box, IDYES);
    box = s.WaitForBox(kConversion, "to the end: the summary");
    Expect(
        MessageBoxText(box).starts_with("转换结束! 共 " + std::to_string(kRecordings) +
                                        " 个数据原文件: 已转换 0 个, 失败 0 个, 未转换 " + std::to_string(kRecordings)),
        "to the end: the summary counts every recording as not converted");
    s.Answer(box, IDNO);
    Expect(TextFilesIn(out) == 0, "to the end: no text file is left, of the stopped one nor of those never started");
    PressKey(s.Field(kSource), VK_ESCAPE);
    s.ExpectEnds("Escape after the job");
}

}  // namespace scenario
