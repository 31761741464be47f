// Benchmark of Tessaro's jobs under Wine, printing figures (no pass or fail
// on time): a job of many recordings against a batch file that runs
// quanrec.exe and then lambrec.exe for each, and one large recording
// converted alone by this Tessaro.exe and, when given, another one (the
// program as it was before).
//
// usage: tessaro_jobbench KIT DATA OUT ROUNDS [EARLIER_TESSARO]
//   KIT    folder with Tessaro.exe, quanrec.exe and lambrec.exe
//   DATA   recordings many*.dat (the job) and alone.dat (the one alone)
//   OUT    empty folder for the text files
// Each round times the batch file and the job in turn; the figures are the
// medians. The job's time runs from the OK to its command notice until its
// summary shows; the one recording's until its first question shows.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "scenario.hpp"

using namespace driver;

namespace {

double Now() {
    LARGE_INTEGER ticks{}, frequency{};
    QueryPerformanceCounter(&ticks);
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(ticks.QuadPart) / static_cast<double>(frequency.QuadPart);
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

std::vector<std::string> Recordings(const std::string& data) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA found{};
    const HANDLE search = FindFirstFileA((data + "\\many*.dat").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do names.push_back(data + "\\" + found.cFileName);
    while (FindNextFileA(search, &found));
    FindClose(search);
    std::sort(names.begin(), names.end());
    return names;
}

std::string BaseName(const std::string& path) {
    const std::string name = path.substr(path.rfind('\\') + 1);
    return name.substr(0, name.find('.'));
}

void RemoveOutputs(const std::string& out) {
    WIN32_FIND_DATAA found{};
    const HANDLE search = FindFirstFileA((out + "\\*.txt").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do DeleteFileA((out + "\\" + found.cFileName).c_str());
    while (FindNextFileA(search, &found));
    FindClose(search);
}

double RunBatchFile(const std::string& kit, const std::vector<std::string>& recordings, const std::string& out) {
    const std::string batch = out + "\\..\\convert-all.bat";
    std::string lines = "@echo off\r\n";
    for (const std::string& recording : recordings)
        for (const char* converter : {"quanrec", "lambrec"})
            lines += "\"" + kit + "\\" + converter + ".exe\" \"" + recording + "\" \"" + out + "\\" +
                     BaseName(recording) + (converter[0] == 'q' ? "pv" : "wl") + ".txt\" 0 0 >nul\r\n";
    WriteFile(batch, lines);
    RemoveOutputs(out);
    const double start = Now();
    RunAndWait("C:\\windows\\system32\\cmd.exe", "/c \"" + batch + "\"", 600000);
    return Now() - start;
}

// The dialog filled in with the recordings and the output folder; OK, the
// job's boxes answered until the one that ends it: the seconds from the
// answer to the command notice until that box shows.
double RunTessaroJob(const std::string& exe, const std::vector<std::string>& recordings, const std::string& out,
                     bool several) {
    RemoveOutputs(out);
    Session s(exe);
    s.Restore();
    std::string list;
    for (const std::string& recording : recordings) list += (list.empty() ? "\"" : " \"") + recording + "\"";
    SetWindowTextA(s.Field(kSource), several ? list.c_str() : recordings[0].c_str());
    s.Enter(kFolder, out);
    Click(GetDlgItem(s.Dialog(), IDOK));
    HWND notice = s.WaitForBox(kShort, "the job notice");
    const double start = Now();
    AnswerMessageBox(notice, IDOK);
    HWND end = nullptr;
    Require(WaitUntil(
                [&] {
                    end = FindMessageBox(s.Process().Id(), s.Dialog());
                    return end != nullptr && end != notice;
                },
                600000),
            "the job ends");
    const double seconds = Now() - start;
    const std::string text = MessageBoxText(end);
    Expect(text.rfind(several ? "转换结束!" : "物理量转换完成!", 0) == 0, "the job ended well: " + Shown(text));
    s.Answer(end, IDNO);
    if (!several) s.Answer(s.WaitForBox(kShort, "the wavelength question"), IDNO);
    PressKey(s.Field(kSource), VK_ESCAPE);
    s.ExpectEnds("Escape after the job");
    return seconds;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5 && argc != 6) {
        std::fputs("usage: tessaro_jobbench KIT DATA OUT ROUNDS [EARLIER_TESSARO]\n", stderr);
        return 2;
    }
    const std::string kit = argv[1], data = argv[2], out = argv[3];
    const int rounds = std::max(1, std::atoi(argv[4]));
    const std::string earlier = argc == 6 ? argv[5] : "";
    paths.work = out;
    // Without recordings many*.dat only the one alone is converted.
    const std::vector<std::string> many = Recordings(data);
    try {
        std::vector<double> batch, job, ratio, alone, aloneEarlier;
        for (int round = 0; round < rounds; ++round) {
            if (!many.empty()) {
                batch.push_back(RunBatchFile(kit, many, out));
                job.push_back(RunTessaroJob(kit + "\\Tessaro.exe", many, out, true));
                ratio.push_back(job.back() / batch.back());
                std::printf("round %d: %zu recordings, batch file %.2f s, Tessaro %.2f s (%.2f)\n", round + 1,
                            many.size(), batch.back(), job.back(), ratio.back());
            }
            alone.push_back(RunTessaroJob(kit + "\\Tessaro.exe", {data + "\\alone.dat"}, out, false));
            if (!earlier.empty()) aloneEarlier.push_back(RunTessaroJob(earlier, {data + "\\alone.dat"}, out, false));
            std::printf("round %d: one recording alone %.2f s", round + 1, alone.back());
            if (!earlier.empty()) std::printf(", the earlier Tessaro %.2f s", aloneEarlier.back());
            std::printf("\n");
            std::fflush(stdout);
        }
        if (!many.empty())
            std::printf("median of %d: batch file %.2f s, Tessaro %.2f s, Tessaro / batch file %.2f (target <= 0.8)\n",
                        rounds, Median(batch), Median(job), Median(ratio));
        std::printf("median of %d: one recording alone %.2f s", rounds, Median(alone));
        if (!earlier.empty()) std::printf(", the earlier Tessaro %.2f s", Median(aloneEarlier));
        std::printf("\n");
    } catch (const Fatal& fatal) {
        std::printf("stopped: %s\n", fatal.what());
        return 1;
    }
    return Failures() == 0 ? 0 : 1;
}
