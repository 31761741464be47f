// Every 32-bit value through each record-line writer this processor runs (or
// those named on the command line), compared with std::to_chars. Each line
// holds eight consecutive values from a multiple of 8 in its channels, the
// group that a vector writer writes at once when the eight share sign and
// digit count; Record Time and Counter hold the values around them. Exit
// status 1 on the first difference.
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "recordline.hpp"
#include "textwriter.hpp"

namespace {

constexpr int kChannels = 8;

void Put(unsigned char* p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}

char* Reference(char* p, std::uint32_t start) {
    auto add = [&](std::uint32_t v) { p = std::to_chars(p, p + 12, static_cast<std::int32_t>(v)).ptr; };
    add(start - 1);
    *p++ = '\t';
    add(start + kChannels);
    for (int i = 0; i < kChannels; ++i) {
        *p++ = '\t';
        add(start + static_cast<std::uint32_t>(i));
    }
    *p++ = '\r';
    *p++ = '\n';
    return p;
}

bool CheckEveryValue(const lambrec::RecordLineWriter& writer) {
    const auto began = std::chrono::steady_clock::now();
    unsigned char record[8 + 8 * kChannels];
    std::vector<char> line(lambrec::kMaxRecordLine), expected(lambrec::kMaxRecordLine);
    for (std::uint64_t start = 0; start < (std::uint64_t(1) << 32); start += kChannels) {
        const std::uint32_t s = static_cast<std::uint32_t>(start);
        Put(record, s - 1);
        Put(record + 4, s + kChannels);
        for (int i = 0; i < kChannels; ++i) {
            const std::uint32_t v = s + static_cast<std::uint32_t>(i);
            Put(record + 8 + 8 * i, ~v);  // the pair's other value, never shown
            Put(record + 12 + 8 * i, v);
        }
        const char* end = writer.write(line.data(), record, 1, kChannels, 4);
        const char* expectedEnd = Reference(expected.data(), s);
        const std::size_t n = static_cast<std::size_t>(end - line.data());
        if (n != static_cast<std::size_t>(expectedEnd - expected.data()) || std::memcmp(line.data(), expected.data(), n) != 0) {
            std::printf("%.*s: the line of values %lu to %lu differs from std::to_chars:\n%.*s\nwritten:\n%.*s\n",
                        static_cast<int>(writer.name.size()), writer.name.data(), static_cast<unsigned long>(s),
                        static_cast<unsigned long>(s + kChannels - 1), static_cast<int>(expectedEnd - expected.data()),
                        expected.data(), static_cast<int>(n), line.data());
            return false;
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::printf("%.*s: all 4294967296 values as std::to_chars writes them (%.0f s)\n",
                static_cast<int>(writer.name.size()), writer.name.data(), seconds);
    std::fflush(stdout);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    bool ok = true;
    for (const lambrec::RecordLineWriter& writer : lambrec::RecordLineWriters()) {
        bool wanted = argc == 1;
        for (int i = 1; i < argc; ++i) wanted = wanted || writer.name == std::string_view(argv[i]);
        if (wanted) ok = CheckEveryValue(writer) && ok;
    }
    return ok ? 0 : 1;
}
