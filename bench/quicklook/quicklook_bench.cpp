// Benchmark of the quick look on one recording: the first picture, every
// record in against one plain read of the same file side by side, views at
// full detail and wider, and the peak memory. Prints figures beside their
// targets; it fails only when the file cannot be read, never on timing.
//
// usage: quicklook_bench RECORDING [REPETITIONS]
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "envelope.hpp"

#ifdef _WIN32
#include <windows.h>
// After windows.h.
#include <psapi.h>

#include "winfile.hpp"
#else
#include <sys/resource.h>

#include "posixfile.hpp"
#endif

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kWidth = 1000;  // pixel columns of the picture

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

std::unique_ptr<quicklook::FileReader> Open(const std::string& path) {
#ifdef _WIN32
    return quicklook::OpenWinFile(platform::FilePath(path));
#else
    return quicklook::OpenPosixFile(path);
#endif
}

double PeakMiB() {
#ifdef _WIN32
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    ::GetProcessMemoryInfo(::GetCurrentProcess(), &counters, sizeof counters);
    return static_cast<double>(counters.PeakWorkingSetSize) / (1 << 20);
#else
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
#endif
}

// One plain read of the whole file, front to back, a megabyte at a time.
double PlainRead(const std::string& path) {
    const auto start = Clock::now();
    auto file = Open(path);
    std::vector<char> buffer(1 << 20);
    std::uint64_t at = 0;
    for (std::size_t got; (got = file->ReadAt(at, buffer.data(), buffer.size())) > 0;) at += got;
    return Since(start);
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: quicklook_bench RECORDING [REPETITIONS]\n", stderr);
        return 2;
    }
    const std::string path = argv[1];
    const int repetitions = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    auto file = Open(path);
    if (!file) {
        std::fprintf(stderr, "cannot open %s\n", path.c_str());
        return 1;
    }
    PlainRead(path);  // the page cache warm for both sides

    // The first picture: the header, the size and a sample at the columns' edges.
    auto start = Clock::now();
    std::string head(static_cast<std::size_t>(tessaro::kRecordingHeaderSize), '\0');
    head.resize(file->ReadAt(0, head.data(), head.size()));
    const quicklook::RecordLayout layout = quicklook::RecordLayout::Of(tessaro::RecordingHeader(head), file->Size());
    const quicklook::ViewMap whole = quicklook::ViewMap::Whole(layout.records, kWidth);
    quicklook::Draw(whole, layout, nullptr, *file);
    const double firstPicture = Since(start);
    if (layout.records == 0) {
        std::fprintf(stderr, "%s holds no records\n", path.c_str());
        return 1;
    }

    // Every record in, each repetition beside a plain read.
    const quicklook::ReaderOpener open = [&path] { return Open(path); };
    std::atomic<bool> cancel{false};
    std::vector<double> plain, scan, ratio;
    std::optional<quicklook::BlockSummary> summary;
    for (int r = 0; r < repetitions; ++r) {
        plain.push_back(PlainRead(path));
        summary.reset();  // one summary at a time, as in the window
        start = Clock::now();
        summary = quicklook::Summarise(open, layout, quicklook::ScanReaders(), cancel);
        scan.push_back(Since(start));
        if (!summary) {
            std::fprintf(stderr, "the scan of %s did not finish\n", path.c_str());
            return 1;
        }
        ratio.push_back(scan.back() / plain.back());
    }

    // Views drawn from the summary: all of it, one a thousandth as wide, and
    // at full detail (fewer records than columns) in the middle.
    auto drawTime = [&](const quicklook::ViewMap& view) {
        std::vector<double> times;
        for (int r = 0; r < std::max(repetitions, 5); ++r) {
            start = Clock::now();
            quicklook::Draw(view, layout, &*summary, *file);
            times.push_back(Since(start));
        }
        return Median(times);
    };
    const std::uint64_t middle = layout.records / 2;
    const std::uint64_t narrow = std::max<std::uint64_t>(layout.records / 1000, 1);
    const double wholeView = drawTime(whole);
    const double narrowView = drawTime(quicklook::ViewMap(middle, std::min(narrow, layout.records - middle), kWidth));
    const double detailView =
        drawTime(quicklook::ViewMap(middle, std::min<std::uint64_t>(500, layout.records - middle), kWidth));

    const double bytes = static_cast<double>(layout.Offset(layout.records));
    std::printf("recording: %s, %.2f GB, %d channels, %llu records; %d columns, %u readers, %d repetitions\n",
                path.c_str(), bytes / 1e9, layout.channels, static_cast<unsigned long long>(layout.records), kWidth,
                quicklook::ScanReaders(), repetitions);
    std::printf("first picture (sampled)        %8.3f s    target <= 0.5 s\n", firstPicture);
    std::printf("plain read, median             %8.3f s    (%.2f GB/s)\n", Median(plain), bytes / 1e9 / Median(plain));
    std::printf("every record in, median        %8.3f s\n", Median(scan));
    std::printf("  against the plain read       %8.2f x    target <= 1.3 x (median of the side-by-side ratios)\n",
                Median(ratio));
    std::printf("view of every record           %8.1f ms\n", wholeView * 1e3);
    std::printf("view of %llu records        %8.1f ms\n", static_cast<unsigned long long>(narrow), narrowView * 1e3);
    std::printf("view at full detail (500)      %8.1f ms   target <= 50 ms\n", detailView * 1e3);
    std::printf("peak memory                    %8.1f MiB  target <= 64 MiB\n", PeakMiB());
    return 0;
}
