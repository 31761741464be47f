// The straightforward converter the benchmark compares against: one fread per
// record, one sprintf per value, one fwrite per line. It writes the record
// lines only, the same bytes as lambrec's after its header block, which it
// leaves out; usage: naive_converter DATA TEXT.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) return 1;
    std::FILE* in = std::fopen(argv[1], "rb");
    std::FILE* out = std::fopen(argv[2], "wb");
    if (!in || !out) return 2;
    unsigned char header[2412];
    if (std::fread(header, 1, sizeof header, in) != sizeof header) return 3;
    const int channels = static_cast<signed char>(header[97]);
    if (channels < 0) return 4;
    const std::size_t size = 8 + 8 * static_cast<std::size_t>(channels);
    unsigned char record[1544];
    long lines = 0;
    while (std::fread(record, 1, size, in) == size) {
        std::string line;
        char value[16];
        std::int32_t v;
        std::memcpy(&v, record, 4);
        std::sprintf(value, "%ld", static_cast<long>(v));
        line += value;
        std::memcpy(&v, record + 4, 4);
        std::sprintf(value, "\t%d", v);
        line += value;
        for (int i = 0; i < channels; ++i) {
            std::memcpy(&v, record + 12 + 8 * i, 4);
            std::sprintf(value, "\t%ld", static_cast<long>(v));
            line += value;
        }
        line += "\r\n";
        std::fwrite(line.data(), 1, line.size(), out);
        ++lines;
    }
    std::fclose(in);
    std::fclose(out);
    std::printf("Line: %ld\n", lines);
    return 0;
}
