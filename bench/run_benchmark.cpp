// Benchmark: for recordings of 16, 1 and 127 channels of about 272 MB each,
// times lambrec against cp and dd of its own text file, onto an existing and
// a fresh file, and lambrec pinned to two cores against cp pinned to the
// same two, the straightforward
// converter against lambrec, and the Windows build under Wine against the
// native one; then, for 16 channels, quanrec with a sensor table of a linear
// row for every channel and one of log rows against lambrec. Every repetition runs each command once, in an order that
// turns by one place from repetition to repetition, so that the two sides of every ratio ran close together; the
// figures are medians over the repetitions of the times and of the per-repetition ratios. It prints figures and targets
// and fails only when an output differs, never on timing.
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Timing {
    double seconds = 0, user = 0, system = 0;
    long peakKiB = 0;
    int status = -1;
};

// Runs a command in `dir` with its standard output discarded: its time, CPU
// time and peak resident memory.
Timing Run(const std::vector<std::string>& command, const fs::path& dir) {
    std::vector<char*> argv;
    for (const std::string& s : command) argv.push_back(const_cast<char*>(s.c_str()));
    argv.push_back(nullptr);
    std::fflush(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(dir.c_str()) != 0 || !std::freopen("/dev/null", "w", stdout)) _exit(126);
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

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

bool SameFiles(const fs::path& a, const fs::path& b, std::size_t skipA = 0) {
    std::vector<std::string> cmp{"/usr/bin/cmp", "-s"};
    if (skipA) cmp.push_back("--ignore-initial=" + std::to_string(skipA) + ":0");
    cmp.push_back(a.string());
    cmp.push_back(b.string());
    return Run(cmp, ".").status == 0;
}

std::size_t HeaderBlockSize(const fs::path& text) {
    std::ifstream in(text, std::ios::binary);
    std::string head(64 * 1024, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    return head.find("*End*\r\n") + 7;
}

struct Programs {
    std::string lambrec, quanrec, gensample, naive;
    std::string windowsLambrec, wineRun, winePrefixScript;  // empty without a windows build
    fs::path winePrefix;
    bool Wine() const { return !windowsLambrec.empty(); }
};

// One timed command of a repetition; `prepare` (not timed) runs before it.
struct Step {
    std::string name;
    std::vector<std::string> command;
    std::function<void()> prepare;
    std::vector<Timing> runs;

    std::vector<double> Seconds() const {
        std::vector<double> v;
        for (const Timing& t : runs) v.push_back(t.seconds);
        return v;
    }
    double Median(double Timing::*field) const {
        std::vector<double> v;
        for (const Timing& t : runs) v.push_back(t.*field);
        return ::Median(v);
    }
    long PeakKiB() const {
        long peak = 0;
        for (const Timing& t : runs) peak = std::max(peak, t.peakKiB);
        return peak;
    }
};

// Median over the repetitions of a / b.
double RatioMedian(const Step& a, const Step& b) {
    std::vector<double> r;
    for (std::size_t i = 0; i < a.runs.size() && i < b.runs.size(); ++i)
        r.push_back(a.runs[i].seconds / b.runs[i].seconds);
    return Median(r);
}

const char* Verdict(bool met) { return met ? "met" : "NOT met"; }

// The first two processors this process may run on, as taskset takes them;
// empty when there are fewer.
std::string TwoCores() {
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) != 0) return {};
    std::string cores;
    for (int cpu = 0, found = 0; cpu < CPU_SETSIZE && found < 2; ++cpu)
        if (CPU_ISSET(cpu, &set)) cores += (found++ ? "," : "") + std::to_string(cpu);
    return cores.find(',') == std::string::npos ? std::string() : cores;
}

// The load averages, to tell how busy the machine was.
std::string LoadAverage() {
    std::ifstream in("/proc/loadavg");
    double one = 0, five = 0, fifteen = 0;
    in >> one >> five >> fifteen;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f %.2f %.2f", one, five, fifteen);
    return buf;
}

// Runs each step once per repetition in turning order, after one untimed
// round that brings the recording into the page cache and makes every output
// file exist; false when a step fails.
bool RunSteps(std::vector<Step>& steps, const fs::path& work, int repetitions) {
    for (Step& s : steps) {
        if (s.prepare) s.prepare();
        if (Run(s.command, work).status != 0) {
            std::fprintf(stderr, "benchmark: %s failed\n", s.name.c_str());
            return false;
        }
    }
    for (int rep = 0; rep < repetitions; ++rep) {
        for (std::size_t k = 0; k < steps.size(); ++k) {
            Step& s = steps[(k + static_cast<std::size_t>(rep)) % steps.size()];
            if (s.prepare) s.prepare();
            s.runs.push_back(Run(s.command, work));
            if (s.runs.back().status != 0) {
                std::fprintf(stderr, "benchmark: %s failed\n", s.name.c_str());
                return false;
            }
        }
    }
    return true;
}

void PrintSteps(const std::vector<Step>& steps) {
    for (const Step& s : steps) {
        std::printf("  %-28s %7.3f s   user %6.3f s  system %6.3f s  peak RSS %6.2f MiB\n", s.name.c_str(),
                    ::Median(s.Seconds()), s.Median(&Timing::user), s.Median(&Timing::system),
                    static_cast<double>(s.PeakKiB()) / 1024);
    }
}

bool BenchCase(const Programs& programs, const fs::path& work, int channels, long long records, int repetitions) {
    fs::remove_all(work);
    fs::create_directories(work);
    const fs::path data = work / "recording.dat", text = work / "recording.txt", copy = work / "copy.txt";
    const fs::path naiveText = work / "naive.txt", wineText = work / "wine.txt";
    if (Run({programs.gensample, "--seed", "7", "--channels", std::to_string(channels), "--records",
             std::to_string(records), data.string()},
            work)
            .status != 0) {
        std::fprintf(stderr, "benchmark: cannot generate the recording\n");
        return false;
    }
    // Relative names: the Windows build sees the working folder as a drive path.
    const std::vector<std::string> convert{programs.lambrec, "recording.dat", "recording.txt"};
    auto removeText = [&] { fs::remove(text); };
    auto removeCopy = [&] { fs::remove(copy); };

    const std::string cores = TwoCores();
    auto pinned = [&](std::vector<std::string> command) {
        command.insert(command.begin(), {"/usr/bin/taskset", "-c", cores});
        return command;
    };
    const std::vector<std::string> cpCommand{"/bin/cp", "recording.txt", "copy.txt"};

    std::vector<Step> steps;
    steps.push_back({"lambrec onto its text file", convert, {}, {}});
    steps.push_back({"lambrec, fresh text file", convert, removeText, {}});
    steps.push_back({"cp onto the copy", cpCommand, {}, {}});
    steps.push_back({"cp, fresh copy", cpCommand, removeCopy, {}});
    steps.push_back(
        {"dd bs=1M onto the copy", {"/bin/dd", "if=recording.txt", "of=copy.txt", "bs=1M", "status=none"}, {}, {}});
    steps.push_back({"straightforward converter", {programs.naive, "recording.dat", "naive.txt"}, {}, {}});
    if (programs.Wine())
        steps.push_back(
            {"lambrec.exe under Wine",
             {programs.wineRun, programs.winePrefix.string(), programs.windowsLambrec, "recording.dat", "wine.txt"},
             {},
             {}});
    const std::size_t pinnedAt = steps.size();
    if (!cores.empty()) {
        steps.push_back({"lambrec on cores " + cores, pinned(convert), {}, {}});
        steps.push_back({"cp on cores " + cores, pinned(cpCommand), {}, {}});
    }

    if (!RunSteps(steps, work, repetitions)) return false;

    const Step &convertOnto = steps[0], &convertFresh = steps[1], &cpOnto = steps[2], &cpFresh = steps[3],
               &dd = steps[4], &naive = steps[5];
    const bool naiveSame = SameFiles(text, naiveText, HeaderBlockSize(text));
    const bool wineSame = !programs.Wine() || SameFiles(text, wineText);

    const double inMB = static_cast<double>(fs::file_size(data)) / 1e6;
    const double outMB = static_cast<double>(fs::file_size(text)) / 1e6;
    std::printf("\n%d channels x %lld records: %.1f MB in, %.1f MB out; medians of %d repetitions; load average %s\n",
                channels, records, inMB, outMB, repetitions, LoadAverage().c_str());
    PrintSteps(steps);
    const double overCp = RatioMedian(convertOnto, cpOnto), overCpFresh = RatioMedian(convertFresh, cpFresh);
    const double overDd = RatioMedian(convertOnto, dd), naiveOver = RatioMedian(naive, convertOnto);
    long peakKiB = std::max(convertOnto.PeakKiB(), convertFresh.PeakKiB());
    if (!cores.empty()) peakKiB = std::max(peakKiB, steps[pinnedAt].PeakKiB());
    const double peakMiB = static_cast<double>(peakKiB) / 1024;
    // One channel has the most text per byte read: it is held to cp alone.
    const double ontoTarget = channels == 1 ? 1.0 : 0.8;
    std::printf("  lambrec / cp, existing file:    %5.2f  (target <= %.1f: %s)\n", overCp, ontoTarget,
                Verdict(overCp <= ontoTarget));
    std::printf("  lambrec / cp, fresh file:       %5.2f  (target <= 1.0: %s)\n", overCpFresh,
                Verdict(overCpFresh <= 1.0));
    if (!cores.empty()) {
        const double overCpPinned = RatioMedian(steps[pinnedAt], steps[pinnedAt + 1]);
        std::printf(
            "  lambrec / cp, both on 2 cores:  %5.2f  (target <= 1.0: %s); pinned lambrec / cp unpinned %5.2f\n",
            overCpPinned, Verdict(overCpPinned <= 1.0), RatioMedian(steps[pinnedAt], cpOnto));
    } else {
        std::printf("  fewer than two cores: the pinned pair is not measured\n");
    }
    std::printf("  lambrec / dd bs=1M:             %5.2f\n", overDd);
    std::printf("  straightforward / lambrec:      %5.1f  (target >= 8: %s), output %s\n", naiveOver,
                Verdict(naiveOver >= 8), naiveSame ? "identical" : "DIFFERENT");
    std::printf("  lambrec peak resident memory:   %5.2f MiB (target <= 16: %s)\n", peakMiB, Verdict(peakMiB <= 16));
    if (programs.Wine()) {
        const Step& wine = steps[6];
        const double wineOver = RatioMedian(wine, convertOnto);
        std::printf("  Wine / native, wall time:       %5.2f  (target <= 1.3: %s), user %5.2f, output %s\n", wineOver,
                    Verdict(wineOver <= 1.3), wine.Median(&Timing::user) / convertOnto.Median(&Timing::user),
                    wineSame ? "identical" : "DIFFERENT");
    } else {
        std::printf("  no windows build: Wine / native not measured\n");
    }
    std::fflush(stdout);
    fs::remove_all(work);
    return naiveSame && wineSame;
}
// quanrec on 16 channels x 2,000,000 records with a sensor table of a linear
// row for every channel, and of a log row for every channel, against lambrec
// on the same recording; under Wine too when the windows build is there.
bool QuantityCase(const Programs& programs, const fs::path& work, int repetitions) {
    constexpr int kChannels = 16;
    constexpr long long kRecords = 2000000;
    fs::remove_all(work);
    fs::create_directories(work);
    if (Run({programs.gensample, "--seed", "7", "--channels", std::to_string(kChannels), "--records",
             std::to_string(kRecords), (work / "recording.dat").string()},
            work)
            .status != 0) {
        std::fprintf(stderr, "benchmark: cannot generate the recording\n");
        return false;
    }
    std::ofstream linear(work / "linear.csv"), log(work / "log.csv");
    linear << "channel,quantity,unit,model,lambda0,k,decimals\n";
    log << "channel,quantity,unit,model,lambda0,k,decimals\n";
    for (int i = 1; i <= kChannels; ++i) {
        linear << "ID:" << i << ",Strain,ue,linear,first,1.2,3\n";
        log << "ID:" << i << ",Pressure,kPa,log,first,0.00012,4\n";
    }
    linear.close();
    log.close();
    std::vector<Step> steps;
    steps.push_back({"lambrec", {programs.lambrec, "recording.dat", "recording.txt"}, {}, {}});
    steps.push_back(
        {"quanrec, linear rows", {programs.quanrec, "--sensors", "linear.csv", "recording.dat", "linear.txt"}, {}, {}});
    steps.push_back(
        {"quanrec, log rows", {programs.quanrec, "--sensors", "log.csv", "recording.dat", "log.txt"}, {}, {}});
    const std::string windowsQuanrec =
        programs.Wine() ? (fs::path(programs.windowsLambrec).parent_path() / "quanrec.exe").string() : "";
    if (programs.Wine()) {
        for (const char* table : {"linear", "log"})
            steps.push_back({std::string("quanrec.exe, ") + table + " rows",
                             {programs.wineRun, programs.winePrefix.string(), windowsQuanrec, "--sensors",
                              std::string(table) + ".csv", "recording.dat", std::string("wine-") + table + ".txt"},
                             {},
                             {}});
    }
    if (!RunSteps(steps, work, repetitions)) return false;
    std::printf("\n%d channels x %lld records, quanrec against lambrec; medians of %d repetitions; load average %s\n",
                kChannels, kRecords, repetitions, LoadAverage().c_str());
    PrintSteps(steps);
    const double linearOver = RatioMedian(steps[1], steps[0]), logOver = RatioMedian(steps[2], steps[0]);
    const double peakMiB = static_cast<double>(std::max(steps[1].PeakKiB(), steps[2].PeakKiB())) / 1024;
    std::printf("  quanrec linear / lambrec:       %5.2f  (target <= 1.3: %s)\n", linearOver,
                Verdict(linearOver <= 1.3));
    std::printf("  quanrec log / lambrec:          %5.2f  (target <= 2.0: %s)\n", logOver, Verdict(logOver <= 2.0));
    std::printf("  quanrec peak resident memory:   %5.2f MiB (target <= 16: %s)\n", peakMiB, Verdict(peakMiB <= 16));
    bool same = true;
    if (programs.Wine()) {
        for (const char* table : {"linear", "log"}) {
            const bool identical =
                SameFiles(work / (std::string(table) + ".txt"), work / (std::string("wine-") + table + ".txt"));
            std::printf("  quanrec.exe under Wine, %s rows: output %s\n", table, identical ? "identical" : "DIFFERENT");
            same = same && identical;
        }
    }
    std::fflush(stdout);
    fs::remove_all(work);
    return same;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6 && argc != 8) {
        std::fprintf(
            stderr,
            "usage: run_benchmark LAMBREC QUANREC GENSAMPLE NAIVE WORKDIR [WINDOWS_BUILD_DIR WINE_SCRIPTS_DIR]\n"
            "  the Windows build's programs are run under Wine when they exist;\n"
            "  BENCH_REPETITIONS (default 5) sets the repetitions, BENCH_CHANNELS (default 16,1,127) the cases,\n"
            "  BENCH_QUANTITY=0 leaves out quanrec's case\n");
        return 2;
    }
    auto absolute = [](const char* p) { return fs::absolute(p).string(); };
    Programs programs{absolute(argv[1]), absolute(argv[2]), absolute(argv[3]), absolute(argv[4]), "", "", "", {}};
    const fs::path work = fs::absolute(argv[5]);
    if (argc == 8 && *argv[6] && fs::exists(fs::path(argv[6]) / "converter" / "lambrec.exe")) {
        programs.windowsLambrec = (fs::absolute(argv[6]) / "converter" / "lambrec.exe").string();
        programs.wineRun = (fs::absolute(argv[7]) / "run.sh").string();
        programs.winePrefixScript = (fs::absolute(argv[7]) / "prefix.sh").string();
        programs.winePrefix = work / "wineprefix";
    }
    const char* repetitionsText = std::getenv("BENCH_REPETITIONS");
    const int repetitions = std::max(1, repetitionsText ? std::atoi(repetitionsText) : 5);
    std::vector<int> cases;
    const char* channelsText = std::getenv("BENCH_CHANNELS");
    for (std::string list = channelsText ? channelsText : "16,1,127"; !list.empty();) {
        const std::size_t comma = list.find(',');
        cases.push_back(std::atoi(list.substr(0, comma).c_str()));
        list = comma == std::string::npos ? "" : list.substr(comma + 1);
    }
    setenv("TZ", "CST-8", 1);  // both builds show the start time the same way

    if (programs.Wine()) {
        // A prefix of its own, with its server kept running between the runs.
        fs::create_directories(work);
        if (Run({programs.winePrefixScript, "setup", programs.winePrefix.string()}, ".").status != 0) {
            std::fprintf(stderr, "benchmark: cannot set up the Wine prefix\n");
            return 1;
        }
        setenv("WINEPREFIX", programs.winePrefix.c_str(), 1);
        Run({"/bin/sh", "-c", "wineserver -p 60"}, ".");
    }
    std::printf(
        "Paired runs, each command once per repetition in turning order (TZ=CST-8), every file in the page cache.\n");
    bool ok = true;
    for (int channels : cases) {
        // About 272 MB of records whatever the channel count.
        const long long records = 272000000LL / (8 + 8LL * channels);
        ok = BenchCase(programs, work / ("c" + std::to_string(channels)), channels, records, repetitions) && ok;
    }
    const char* quantityText = std::getenv("BENCH_QUANTITY");
    if (!quantityText || std::string(quantityText) != "0")
        ok = QuantityCase(programs, work / "quantity", repetitions) && ok;
    if (programs.Wine()) Run({programs.winePrefixScript, "cleanup", programs.winePrefix.string()}, ".");
    fs::remove_all(work);
    return ok ? 0 : 1;
}
