// What checking a finished result costs: counts the line ends of a text file
// as Tessaro does once its converter has ended, and prints the time of each
// round (the first may read from disk, the others from the page cache).
//
// usage: tessaro_linecount TEXT_FILE ROUNDS
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <optional>

#include "files.hpp"
#include "jobwatch.hpp"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: tessaro_linecount TEXT_FILE ROUNDS\n", stderr);
        return 2;
    }
    LARGE_INTEGER frequency{};
    QueryPerformanceFrequency(&frequency);
    const std::optional<std::uint64_t> size = platform::FileSizeByName(argv[1]);
    for (int round = 0; round < std::atoi(argv[2]); ++round) {
        LARGE_INTEGER start{}, end{};
        QueryPerformanceCounter(&start);
        const std::optional<std::uint64_t> ends = tessaro::LineEndCounter(argv[1]).Total();
        QueryPerformanceCounter(&end);
        if (!ends) {
            std::fputs("the file cannot be read\n", stderr);
            return 1;
        }
        const double seconds =
            static_cast<double>(end.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart);
        std::printf("round %d: %llu line ends in %.3f s (%.2f GB/s)\n", round + 1,
                    static_cast<unsigned long long>(*ends), seconds,
                    static_cast<double>(size.value_or(0)) / seconds / 1e9);
    }
    return 0;
}
