// Builds realtime data files: exact headers and records for test fixtures,
// and deterministic sample recordings for the demo, the tests and the benchmark.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace sample {

struct Channel {
    std::uint8_t id = 0;
    std::string sn;  // up to 11 bytes are stored
};

// Every field as stored; texts longer than their field are cut to its width.
struct HeaderFields {
    std::string magic = "KVEL";  // 5 bytes are stored: the magic and the byte after it
    std::string title = "Demo run 7";
    std::uint8_t versionMajor = 1;
    std::uint8_t versionMinor = 2;
    std::string company = "Lab One";
    std::string idn = "MODEL-8";
    std::string sn = "SN0001";
    std::uint8_t channelCountByte = 0;  // signed on reading: 0x80..0xFF are negative
    std::vector<Channel> channels;      // entries of the channel table, at most 192
    std::int32_t startTime = 0;
};

struct ChannelPair {
    std::int32_t first = 0;
    std::int32_t wavelength = 0;
};

std::string EncodeHeader(const HeaderFields& header);
std::string EncodeRecord(std::int32_t recordTime, std::int32_t counter, const std::vector<ChannelPair>& pairs);

struct SampleOptions {
    std::uint64_t seed = 1;
    int channels = 8;
    std::int64_t records = 1000;
    std::int32_t startTime = 1421280000;  // 2015-01-15 00:00:00 UTC
};

// The header of a generated recording (channels 1..n with serial numbers).
HeaderFields SampleHeader(const SampleOptions& options);

// Writes a whole generated recording. False on a write error.
bool WriteSample(const SampleOptions& options, std::FILE* out);

// A whole generated recording in memory.
std::string SampleBytes(const SampleOptions& options);

}  // namespace sample
