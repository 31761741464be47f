// Every 32-bit value through each record-line writer this processor runs (or
// those named on the command line), compared with std::to_chars, in two
// layouts. Lines of eight channels hold eight consecutive values from a
// multiple of 8 in their channels, the group that a vector writer writes at
// once when the eight share sign and digit count; Record Time and Counter hold
// the values around them. Runs of eight records of two channels hold 32
// consecutive values, record by record, so that every value also passes
// through each lane of a writer that takes short lines eight records at a
// time. Exit status 1 on the first difference.
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "recordline.hpp"
#include "recordline_room.hpp"

namespace {

void Put(unsigned char* p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}

// One call of the writer against std::to_chars for `records` records of
// `channels` channels, values given by value(record, column) with column 0
// Record Time, 1 Counter, 2 on the channels.
template <class Value>
bool SameAsReference(const lambrec::RecordLineWriter& writer, int records, int channels, Value value) {
    const std::size_t size = static_cast<std::size_t>(lambrec::RecordSize(channels));
    static std::vector<unsigned char> bytes(8 * (8 + 8 * 127));
    static std::vector<char> line(8 * convtest::kMaxRecordLine), expected(8 * convtest::kMaxRecordLine);
    char* e = expected.data();
    for (int k = 0; k < records; ++k) {
        unsigned char* r = bytes.data() + static_cast<std::size_t>(k) * size;
        for (int j = 0; j < 2 + channels; ++j) {
            const std::uint32_t v = value(k, j);
            if (j < 2) {
                Put(r + 4 * j, v);
            } else {
                Put(r + 8 * (j - 1), ~v);  // the pair's other value, never shown
                Put(r + 8 * (j - 1) + 4, v);
            }
            if (j > 0) *e++ = '\t';
            e = std::to_chars(e, e + 12, static_cast<std::int32_t>(v)).ptr;
        }
        *e++ = '\r';
        *e++ = '\n';
    }
    const char* end = writer.write(line.data(), bytes.data(), static_cast<std::size_t>(records), channels, 4);
    const std::size_t n = static_cast<std::size_t>(end - line.data());
    if (n == static_cast<std::size_t>(e - expected.data()) && std::memcmp(line.data(), expected.data(), n) == 0)
        return true;
    std::printf("%.*s: differs from std::to_chars:\n%.*s\nwritten:\n%.*s\n", static_cast<int>(writer.name.size()),
                writer.name.data(), static_cast<int>(e - expected.data()), expected.data(), static_cast<int>(n),
                line.data());
    return false;
}

bool CheckEveryValue(const lambrec::RecordLineWriter& writer) {
    const auto began = std::chrono::steady_clock::now();
    for (std::uint64_t start = 0; start < (std::uint64_t(1) << 32); start += 8) {
        const std::uint32_t s = static_cast<std::uint32_t>(start);
        auto eightChannels = [s](int, int j) {
            return j == 0 ? s - 1 : j == 1 ? s + 8 : s + static_cast<std::uint32_t>(j - 2);
        };
        if (!SameAsReference(writer, 1, 8, eightChannels)) return false;
    }
    for (std::uint64_t start = 0; start < (std::uint64_t(1) << 32); start += 32) {
        const std::uint32_t s = static_cast<std::uint32_t>(start);
        auto eightRecords = [s](int k, int j) { return s + static_cast<std::uint32_t>(4 * k + j); };
        if (!SameAsReference(writer, 8, 2, eightRecords)) return false;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::printf("%.*s: all 4294967296 values in both layouts as std::to_chars writes them (%.0f s)\n",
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
