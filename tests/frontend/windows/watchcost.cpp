// What watching a job costs: runs quanrec.exe and lambrec.exe on one data
// file as Tessaro does, in turns unwatched (a plain wait) and watched (the
// dialog's look at the files, as often as it looks), and prints the wall
// times, the time spent looking while the converters ran (which includes
// waiting for a core) and the time of one look on its own. Wine counts
// thread CPU time in 10 ms steps: the CPU column is coarse.
//
// usage: tessaro_watchcost PROGRAM_FOLDER DATA_FILE OUTPUT_FOLDER ROUNDS
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "jobwatch.hpp"

namespace {

using tessaro::kLookPeriodMs;

struct Run {
    double seconds = 0;
    double lookingSeconds = 0;  // wall time, waits for a core included
    double lookingCpuSeconds = 0;
    double idleLookSeconds = 0;
    int looks = 0;
};

double ThreadCpuSeconds() {
    FILETIME created{}, exited{}, kernel{}, user{};
    GetThreadTimes(GetCurrentThread(), &created, &exited, &kernel, &user);
    auto seconds = [](FILETIME t) {
        return static_cast<double>((static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime) / 1e7;
    };
    return seconds(kernel) + seconds(user);
}

double Now() {
    LARGE_INTEGER ticks{}, frequency{};
    QueryPerformanceCounter(&ticks);
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(ticks.QuadPart) / static_cast<double>(frequency.QuadPart);
}

HANDLE Start(const std::string& program, const std::string& arguments) {
    std::string commandLine = "\"" + program + "\" " + arguments;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    if (!CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                        nullptr, &startup, &info))
        return nullptr;
    CloseHandle(info.hThread);
    return info.hProcess;
}

Run Convert(const std::string& folder, const std::string& data, const std::string& out, bool watched) {
    const std::vector<std::string> texts = {out + "\\runpv.txt", out + "\\runwl.txt"};
    for (const std::string& text : texts) DeleteFileA(text.c_str());
    Run run;
    const double start = Now();
    std::vector<HANDLE> processes = {Start(folder + "\\quanrec.exe", data + " " + texts[0] + " 0 0"),
                                     Start(folder + "\\lambrec.exe", data + " " + texts[1] + " 0 0")};
    if (!processes[0] || !processes[1]) {
        std::fputs("a converter did not start\n", stderr);
        std::exit(1);
    }
    // The dialog's wait: for whichever converter ends first, looking at the
    // files between times when watched.
    const tessaro::ConversionJob job{data, texts[0], texts[1], "0", "0"};
    tessaro::JobWatch watch(job, {tessaro::OutputKind::Quantity, tessaro::OutputKind::Wavelength});
    std::string caption;
    std::vector<HANDLE> waiting = processes;
    while (!waiting.empty()) {
        if (watched) {
            std::vector<bool> running;
            for (HANDLE process : processes) running.push_back(WaitForSingleObject(process, 0) == WAIT_TIMEOUT);
            const double lookStart = Now(), cpuStart = ThreadCpuSeconds();
            caption = tessaro::RunningCaption("job", watch.Look(running));
            run.lookingSeconds += Now() - lookStart;
            run.lookingCpuSeconds += ThreadCpuSeconds() - cpuStart;
            ++run.looks;
        }
        const auto count = static_cast<DWORD>(waiting.size());
        const DWORD woken = WaitForMultipleObjects(count, waiting.data(), FALSE, watched ? kLookPeriodMs : INFINITE);
        if (woken < WAIT_OBJECT_0 + count) waiting.erase(waiting.begin() + (woken - WAIT_OBJECT_0));
    }
    run.seconds = Now() - start;
    for (HANDLE process : processes) CloseHandle(process);
    if (watched) {
        // One look on its own, with no converter competing for a core.
        constexpr int kLooks = 100;
        const std::vector<bool> running(texts.size(), true);
        const double idleStart = Now();
        for (int i = 0; i < kLooks; ++i) tessaro::RunningCaption("job", watch.Look(running));
        run.idleLookSeconds = (Now() - idleStart) / kLooks;
        std::printf("  last caption: %s\n", caption.c_str());
    }
    return run;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fputs("usage: tessaro_watchcost PROGRAM_FOLDER DATA_FILE OUTPUT_FOLDER ROUNDS\n", stderr);
        return 2;
    }
    const int rounds = std::max(1, std::atoi(argv[4]));
    std::vector<double> plain, watched, looking, lookingCpu, idleLook;
    for (int round = 0; round < rounds; ++round) {
        // In turns first, so that neither way always follows the other.
        const bool watchedFirst = round % 2 == 1;
        const Run first = Convert(argv[1], argv[2], argv[3], watchedFirst);
        const Run second = Convert(argv[1], argv[2], argv[3], !watchedFirst);
        const Run& a = watchedFirst ? second : first;
        const Run& b = watchedFirst ? first : second;
        std::printf("round %d: unwatched %.2f s, watched %.2f s; %d looks took %.1f ms (%.1f ms CPU), %.2f ms a look\n",
                    round + 1, a.seconds, b.seconds, b.looks, b.lookingSeconds * 1000, b.lookingCpuSeconds * 1000,
                    b.looks ? b.lookingSeconds * 1000 / b.looks : 0.0);
        std::fflush(stdout);
        plain.push_back(a.seconds);
        watched.push_back(b.seconds);
        looking.push_back(b.lookingSeconds / b.seconds * 100);
        lookingCpu.push_back(b.lookingCpuSeconds / b.seconds * 100);
        idleLook.push_back(b.idleLookSeconds * 1000);
    }
    std::printf(
        "median: unwatched %.2f s, watched %.2f s (%+.1f %%); looking took %.2f %% of the watched time "
        "(%.2f %% as CPU time); a look alone takes %.3f ms, %.2f %% of a core at %lu looks a second\n",
        Median(plain), Median(watched), (Median(watched) / Median(plain) - 1) * 100, Median(looking),
        Median(lookingCpu), Median(idleLook), Median(idleLook) * (1000.0 / kLookPeriodMs) / 10,
        static_cast<unsigned long>(1000 / kLookPeriodMs));
    return 0;
}
