// gensample: writes a deterministic sample realtime data file.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "recording.hpp"

namespace {

// Returns 2 so that main can leave with a single return; --help takes the same way out and so also
// ends with status 2.
int Usage() {
    std::fputs(
        "usage: gensample [--seed N] [--channels 0..127] [--records N] [--start-time SECONDS] OUTPUT\n"
        "Writes a realtime data file with the given number of channels and records;\n"
        "the same options always give the same bytes.\n",
        stderr);
    return 2;
}

// strtoll stops at the first character it cannot use, so "12x" leaves end on the x and is refused.
// An empty text leaves end on its own terminator, which is why the first character is checked too.
bool ReadNumber(const char* text, long long& value) {
    char* end = nullptr;
    value = std::strtoll(text, &end, 10);
    return *text != '\0' && *end == '\0';
}

}  // namespace

int main(int argc, char** argv) {
    sample::SampleOptions options;
    const char* output = nullptr;
    for (int i = 1; i < argc; ++i) {
        long long v = 0;
        const std::string option = argv[i];
        if (option == "--help" || option == "-h") return Usage();
        if (option.rfind("--", 0) == 0) {
            // The value is taken whatever it starts with, so --start-time -5 works; i moves only
            // once the bounds check has passed.
            if (i + 1 >= argc || !ReadNumber(argv[++i], v)) return Usage();
            // A value out of range fails its branch and falls through to the last else, so
            // --channels 128 prints the usage.
            if (option == "--seed")
                options.seed = static_cast<unsigned long long>(v);
            else if (option == "--channels" && v >= 0 && v <= 127)
                options.channels = static_cast<int>(v);
            else if (option == "--records" && v >= 0)
                options.records = v;
            else if (option == "--start-time" && v >= INT32_MIN && v <= INT32_MAX)
                options.startTime = static_cast<std::int32_t>(v);
            else
                return Usage();
        } else if (!output) {
            output = argv[i];
        } else {
            return Usage();
        }
    }
    if (!output) return Usage();
    std::FILE* out = std::strcmp(output, "-") == 0 ? stdout : std::fopen(output, "wb");
    if (!out) {
        std::fprintf(stderr, "gensample: cannot create '%s'\n", output);
        return 1;
    }
    // fwrite may only fill the stream's buffer, so flushing here brings a late write error into
    // ok.
    const bool ok = sample::WriteSample(options, out) && std::fflush(out) == 0;
    if (out != stdout && std::fclose(out) != 0) return 1;
    if (!ok) std::fprintf(stderr, "gensample: cannot write '%s'\n", output);
    return ok ? 0 : 1;
}
