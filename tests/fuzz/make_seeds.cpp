// fuzz_seeds converter|jobrules DIR: writes a fuzz target's seed inputs into
// DIR/seeds and leaves an empty DIR/corpus for what a run finds.
//
// Converter seeds: a mode byte, the start-line and line-count texts each
// ended by a NUL, then a data file (generated recordings and the shapes the
// end-to-end fixtures use). Job-rule seeds: four texts ended by NULs.
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "recording.hpp"

namespace fs = std::filesystem;

namespace {

std::string Sample(int channels, std::int64_t records, std::uint64_t seed) {
    return sample::SampleBytes({.seed = seed, .channels = channels, .records = records});
}

// A small valid recording header that other seeds copy and change in one or two fields. The count
// byte must agree with the channel list, and the sensor-table seeds refer to its names and IDs.
// The start time is midnight UTC, shown as 08:00:00 in the converter target's zone.
sample::HeaderFields Example() {
    sample::HeaderFields header;
    header.channelCountByte = 2;
    header.channels = {{1, "CH-A1"}, {2, "CH-B2"}};
    header.startTime = 1421280000;
    return header;
}

// The order must match the one in which the converter target takes its input apart. The NULs are
// added as characters, since a "\0" literal would add nothing.
std::string Seed(int mode, const std::string& start, const std::string& count, const std::string& data) {
    return std::string(1, static_cast<char>(mode)) + start + '\0' + count + '\0' + data;
}

std::vector<std::string> ConverterSeeds() {
    using sample::EncodeHeader;
    using sample::EncodeRecord;
    std::vector<std::string> seeds;
    const std::string example = EncodeHeader(Example()) + EncodeRecord(250, 1, {{5, 812}, {6, -47}});
    seeds.push_back(Seed(2, "0", "100", example));
    seeds.push_back(Seed(0x82, "0", "100", example));
    // A range inside the recording: 3 records skipped, 4 converted, 3 left over.
    seeds.push_back(Seed(2, "3", "4", Sample(8, 10, 1)));
    // Mode 1 passes only the start text, read as 12, so 3 of the 15 records remain. The empty
    // count just keeps its place in the layout.
    seeds.push_back(Seed(1, "12abc", "", Sample(3, 15, 2)));
    seeds.push_back(Seed(0, "", "", Sample(16, 6, 3)));
    // The start reads as 4, and the count saturates to INT32_MIN, which means no limit: 5 of the 9
    // records, each only 8 bytes long without channels.
    seeds.push_back(Seed(2, " 4x", "-99999999999", Sample(0, 9, 4)));
    // The start saturates to INT32_MAX, far past the 3 records, so none is converted.
    seeds.push_back(Seed(2, "99999999999", "1", Sample(1, 3, 5)));
    seeds.push_back(Seed(0, "", "", Sample(5, 4, 6).substr(0, 2412 + 48 * 2 + 20)));  // trailing piece
    seeds.push_back(Seed(0, "", "", example.substr(0, 100)));                         // incomplete header

    // Only "KV\nL" gets through, as just the first two bytes are compared; the others are refused
    // for the second byte or for a version other than 1.2.
    for (auto [magic, major, minor] :
         {std::tuple<const char*, int, int>{"KXEL", 1, 2}, {"KV\nL", 1, 2}, {"KVEL", 1, 3}, {"KVEL", 2, 2}}) {
        sample::HeaderFields header = Example();
        header.magic = magic;
        header.versionMajor = static_cast<std::uint8_t>(major);
        header.versionMinor = static_cast<std::uint8_t>(minor);
        seeds.push_back(Seed(0, "", "", EncodeHeader(header)));
    }

    sample::HeaderFields negative = Example();
    // Read as a signed byte this is -2. The 40 bytes after the header must not turn into records.
    negative.channelCountByte = 0xFE;
    seeds.push_back(Seed(2, "0", "0", EncodeHeader(negative) + std::string(40, '\1')));

    // The extremes of a 32-bit value as start time and as record values. ~t reaches the opposite
    // end without the overflow that -t has for INT32_MIN.
    for (std::int32_t t : {-1, INT32_MIN, INT32_MAX, 0}) {
        sample::HeaderFields header = Example();
        header.startTime = t;
        seeds.push_back(Seed(0, "", "", EncodeHeader(header) + EncodeRecord(t, t, {{t, t}, {~t, t}})));
    }

    sample::HeaderFields wide;
    // Each text fills its field to the last byte, leaving no NUL to end it; the serial number also
    // holds a line break, which must come out as CR LF.
    wide.title = std::string(30, 'T');
    wide.company = std::string(20, 'C');
    wide.idn = std::string(20, 'I');
    wide.sn = "S\nN" + std::string(17, 's');
    wide.channelCountByte = 127;
    std::vector<sample::ChannelPair> pairs;
    // 192 entries end at byte 98 + 12 * 192 = 2402, just before the time at 2404, while the signed
    // count byte reaches only 127. The IDs run from 64 to 255, the top of a byte.
    for (int i = 0; i < 192; ++i)
        wide.channels.push_back({static_cast<std::uint8_t>(i + 64), std::string(11, static_cast<char>('a' + i % 26))});
    for (int i = 0; i < 127; ++i) pairs.push_back({INT32_MAX - i, i % 2 ? INT32_MAX : INT32_MIN});
    // 0x80 is 128, which leaves 2 modulo 3, so both empty texts are passed as range arguments and
    // read as 0.
    seeds.push_back(Seed(0x80, "", "", EncodeHeader(wide) + EncodeRecord(INT32_MIN, INT32_MAX, pairs)));
    // With a sensor table beside the recording.
    const std::string table =
        "channel,quantity,unit,model,lambda0,k,c0,c1,compensate,factor,decimals\n"
        "CH-A1,Strain,ue,linear,first,1.2,,,ID:2,0.5,3\n"
        "ID:2,T,degC,poly,1550000,,0.5,-1e-3,,,9\n";
    // 0xC2 sets bits 7 and 6 and still passes both range texts. The table needs its own NUL, or it
    // would swallow the recording.
    seeds.push_back(Seed(0xC2, "0", "100", table + std::string(1, '\0') + example));
    seeds.push_back(
        Seed(0xC0, "", "",
             "channel,quantity,unit,model,lambda0,k\nCH-A1,p,kPa,log,812,1e-9\n" + std::string(1, '\0') + example));
    return seeds;
}

// The last text gets its NUL too, so each seed splits into exactly the texts listed.
std::string Texts(std::initializer_list<std::string> texts) {
    std::string s;
    for (const std::string& t : texts) s += t + '\0';
    return s;
}

std::vector<std::string> JobRuleSeeds() {
    // The first backslash separates folder and file; the 0x5C after 0xD5 belongs to its character
    // and must not split the name.
    const std::string gbk = "\xB2\xE2\xCA\xD4\\\xD5\x5C.dat";  // double-byte characters, one with a 0x5C trail byte
    return {
        Texts({"D:\\data\\run1.dat", "D:\\out", "0", "100"}),
        Texts({"D:\\data\\run.1.dat", "D:\\", "5", "6"}),
        Texts({"D:\\data.old\\run1", "", "5", "3"}),
        Texts({".run1.dat", "D:\\out\\", "-3", "-3"}),
        Texts({"D:\\data\\", "D:\\out", " 7x", ""}),
        Texts({"D:/data/run1.dat", "D:\\out", "2147483647", "0"}),
        Texts({"C:\\My Data\\a \"b\" c.dat", "C:\\Out Dir\\", "\t1", "99999999999"}),
        Texts({"trail\\\\\"\\", "", "-2147483648", "+12"}),
        Texts({gbk, "\xC4\xBF\xC2\xBC\\", "1", "0"}),
        Texts({gbk, "D:\\\xB1\x5C", "0", "0"}),  // a folder ending in a double-byte character with trail byte 0x5C
    };
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || (std::strcmp(argv[1], "converter") != 0 && std::strcmp(argv[1], "jobrules") != 0)) {
        std::fputs("usage: fuzz_seeds converter|jobrules DIR\n", stderr);
        return 2;
    }
    const fs::path dir = argv[2];
    // Both folders are emptied, so whatever an earlier run added to the corpus is lost when seeds
    // are made again.
    fs::remove_all(dir / "seeds");
    fs::remove_all(dir / "corpus");
    fs::create_directories(dir / "seeds");
    fs::create_directories(dir / "corpus");
    const std::vector<std::string> seeds = std::strcmp(argv[1], "converter") == 0 ? ConverterSeeds() : JobRuleSeeds();
    int n = 0;
    for (const std::string& s : seeds) {
        // Names follow the order of the list, so a seed put in the middle renumbers those after
        // it. Binary mode keeps the bytes unchanged.
        std::ofstream out(dir / "seeds" / ("seed-" + std::to_string(++n)), std::ios::binary);
        out << s;
        if (!out) {
            std::fprintf(stderr, "fuzz_seeds: cannot write into %s\n", dir.c_str());
            return 1;
        }
    }
    std::printf("%d seeds in %s\n", n, (dir / "seeds").c_str());
    return 0;
}
