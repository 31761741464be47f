// Benchmark: converts a generated recording (16 channels, 2,000,000 records by
// default) and prints records per second, output MB/s, peak memory, and the
// ratio of the conversion's time to the time cp takes to copy the produced
// text file. Each figure is the best of several runs in this one process.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Timing {
    double seconds = 1e30;
    double user = 0, system = 0;  // CPU seconds of the fastest run
    long peakKiB = 0;
    int status = -1;
};

// Runs a command with its output discarded; time and peak resident memory of the child.
Timing Run(const std::vector<std::string>& command) {
    std::vector<char*> argv;
    for (const std::string& s : command) argv.push_back(const_cast<char*>(s.c_str()));
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        if (!std::freopen("/dev/null", "w", stdout)) _exit(126);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    Timing t;
    t.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    t.peakKiB = usage.ru_maxrss;
    t.user = static_cast<double>(usage.ru_utime.tv_sec) + static_cast<double>(usage.ru_utime.tv_usec) / 1e6;
    t.system = static_cast<double>(usage.ru_stime.tv_sec) + static_cast<double>(usage.ru_stime.tv_usec) / 1e6;
    t.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return t;
}

Timing Best(int runs, const std::vector<std::string>& command, const fs::path& output) {
    Timing best;
    for (int i = 0; i < runs; ++i) {
        fs::remove(output);
        Timing t = Run(command);
        if (t.status != 0) {
            std::fprintf(stderr, "benchmark: %s failed with status %d\n", command[0].c_str(), t.status);
            std::exit(1);
        }
        const long peak = std::max(best.peakKiB, t.peakKiB);
        if (t.seconds < best.seconds) best = t;
        best.peakKiB = peak;
        best.status = 0;
    }
    return best;
}

std::size_t HeaderBlockSize(const fs::path& text) {
    std::ifstream in(text, std::ios::binary);
    std::string head(64 * 1024, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    return head.find("*End*\r\n") + 7;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: run_benchmark LAMBREC GENSAMPLE NAIVE WORKDIR [RECORDS [CHANNELS]]\n");
        return 2;
    }
    const std::string lambrec = argv[1], gensample = argv[2], naive = argv[3];
    const fs::path work = argv[4];
    const std::string records = argc > 5 ? argv[5] : "2000000";
    const std::string channels = argc > 6 ? argv[6] : "16";
    fs::create_directories(work);
    const fs::path data = work / "recording.dat", text = work / "recording.txt";
    const fs::path copy = work / "copy.txt", naiveText = work / "naive.txt";

    if (Run({gensample, "--seed", "7", "--channels", channels, "--records", records, data.string()}).status != 0) {
        std::fprintf(stderr, "benchmark: cannot generate the recording\n");
        return 1;
    }
    // Warm the page cache so that every run reads the recording from memory.
    Best(1, {lambrec, data.string(), text.string()}, text);

    const int runs = 5;
    const Timing convert = Best(runs, {lambrec, data.string(), text.string()}, text);
    const Timing cp = Best(runs, {"/bin/cp", text.string(), copy.string()}, copy);
    // cp may copy inside the kernel (copy_file_range); dd copies through user space, as lambrec writes.
    const Timing dd = Best(runs, {"/bin/dd", "if=" + text.string(), "of=" + copy.string(), "bs=1M", "status=none"}, copy);
    const Timing straightforward = Best(1, {naive, data.string(), naiveText.string()}, naiveText);

    const double inMB = static_cast<double>(fs::file_size(data)) / 1e6;
    const double outMB = static_cast<double>(fs::file_size(text)) / 1e6;
    // The straightforward converter writes the record lines only.
    const bool identical = Run({"/usr/bin/cmp", "-s", "-i", std::to_string(HeaderBlockSize(text)) + ":0",
                                text.string(), naiveText.string()}).status == 0;
    const double n = std::stod(records);

    std::printf("recording:          %s records x %s channels, %.1f MB in, %.1f MB out\n", records.c_str(),
                channels.c_str(), inMB, outMB);
    std::printf("lambrec:            %.3f s (best of %d), %.2f M records/s, %.0f MB/s output\n", convert.seconds,
                runs, n / convert.seconds / 1e6, outMB / convert.seconds);
    std::printf("lambrec CPU:        %.3f s user, %.3f s system; peak RSS %.2f MiB\n", convert.user, convert.system,
                static_cast<double>(convert.peakKiB) / 1024);
    std::printf("cp of the text:     %.3f s (best of %d), %.3f s user, %.3f s system\n", cp.seconds, runs, cp.user,
                cp.system);
    std::printf("convert / cp:       %.2f (target: at most 2)\n", convert.seconds / cp.seconds);
    std::printf("dd bs=1M of it:     %.3f s (best of %d), convert / dd: %.2f\n", dd.seconds, runs,
                convert.seconds / dd.seconds);
    std::printf("straightforward:    %.3f s, %.1f times lambrec's time, output %s\n", straightforward.seconds,
                straightforward.seconds / convert.seconds, identical ? "identical" : "DIFFERENT");
    fs::remove_all(work);
    return identical ? 0 : 1;
}
