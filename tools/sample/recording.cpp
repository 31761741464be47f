/*
 * Encodes headers and records as little-endian bytes at fixed offsets and generates whole
 * recordings from a seed. WriteSample and SampleBytes both run GenerateSample, which passes the
 * encoded header and then chunks of records to their callback, so file and memory get the same
 * bytes. GenerateSample lays out its records in the chunk itself instead of calling EncodeRecord,
 * so a change to the record layout has to be made in both places.
 */
#include "recording.hpp"

#include <algorithm>
#include <cstring>
#include <memory>

namespace sample {

namespace {

// Longer text is cut and shorter text leaves the zero bytes already in b; text that fills the
// width gets no terminator.
void PutText(std::string& b, std::size_t offset, std::size_t width, const std::string& text) {
    std::memcpy(&b[offset], text.data(), std::min(width, text.size()));
}

// Shifting makes the byte order independent of the host: 0x01020304 is stored as 04 03 02 01.
void PutU32(char* p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<char>(v >> (8 * i));
}

// splitmix64: small, fast and the same on every platform.
struct Random {
    std::uint64_t state;
    std::uint64_t Next() {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [-range, range].
    std::int32_t Jitter(std::int32_t range) {
        // For range 3 the remainder is 0 to 6, and subtracting 3 gives -3 to 3.
        return static_cast<std::int32_t>(Next() % (2 * static_cast<std::uint64_t>(range) + 1)) - range;
    }
};

}  // namespace

std::string EncodeHeader(const HeaderFields& header) {
    // The 192 table entries of 12 bytes start at 98 and end before 2402; the bytes around the
    // start time at 2404 stay zero.
    std::string b(2412, '\0');
    PutText(b, 0, 5, header.magic);
    PutText(b, 5, 30, header.title);
    b[35] = static_cast<char>(header.versionMajor);
    b[36] = static_cast<char>(header.versionMinor);
    PutText(b, 37, 20, header.company);
    PutText(b, 57, 20, header.idn);
    PutText(b, 77, 20, header.sn);
    // Stored as given, not taken from channels.size(), so a header can carry a count that differs
    // from its table.
    b[97] = static_cast<char>(header.channelCountByte);
    // A 193rd entry would start at 2402 and run over the start time and past the end of b.
    for (std::size_t i = 0; i < header.channels.size() && i < 192; ++i) {
        b[98 + 12 * i] = static_cast<char>(header.channels[i].id);
        PutText(b, 98 + 12 * i + 1, 11, header.channels[i].sn);
    }
    PutU32(&b[2404], static_cast<std::uint32_t>(header.startTime));
    return b;
}

std::string EncodeRecord(std::int32_t recordTime, std::int32_t counter, const std::vector<ChannelPair>& pairs) {
    std::string r(8 + 8 * pairs.size(), '\0');
    PutU32(&r[0], static_cast<std::uint32_t>(recordTime));
    PutU32(&r[4], static_cast<std::uint32_t>(counter));
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        PutU32(&r[8 + 8 * i], static_cast<std::uint32_t>(pairs[i].first));
        PutU32(&r[12 + 8 * i], static_cast<std::uint32_t>(pairs[i].wavelength));
    }
    return r;
}

HeaderFields SampleHeader(const SampleOptions& options) {
    HeaderFields h;
    h.title = "Realtime recording " + std::to_string(options.seed);
    h.company = "Lab One";
    h.idn = "MODEL-8";
    h.sn = "SN" + std::to_string(10000 + options.seed % 90000);
    h.channelCountByte = static_cast<std::uint8_t>(options.channels);
    for (int i = 0; i < options.channels; ++i) {
        // The two remainders keep the text at 10 characters, within the 11 stored: seed 1 gives
        // CH001-7919 for the first channel.
        const unsigned serial = static_cast<unsigned>((options.seed * 7919 + static_cast<unsigned>(i)) % 10000);
        char sn[32];
        std::snprintf(sn, sizeof sn, "CH%03d-%04u", (i + 1) % 1000, serial);
        h.channels.push_back({static_cast<std::uint8_t>(i + 1), sn});
    }
    h.startTime = options.startTime;
    return h;
}

namespace {

// Hands a generated recording to `write(bytes, size)` piece by piece, header
// first; stops when it returns false.
template <class Write>
bool GenerateSample(const SampleOptions& options, Write write) {
    const std::string header = EncodeHeader(SampleHeader(options));
    if (!write(header.data(), header.size())) return false;

    // Each channel is a sensor near its own centre wavelength (in picometres,
    // around 1530 to 1565 nm) that drifts slowly and jitters a little; the
    // first value of the pair is a physical quantity following the drift.
    Random random{options.seed};
    const int n = std::max(0, options.channels);
    std::vector<std::int32_t> centre(n), drift(n, 0);
    // All centres are drawn before any record, and each channel then takes two draws per record;
    // adding or reordering draws changes the output for every seed.
    for (int i = 0; i < n; ++i) centre[i] = 1530000 + static_cast<std::int32_t>(random.Next() % 35000);

    const std::size_t recordSize = 8 + 8 * static_cast<std::size_t>(n);
    // About 1 MiB per chunk: 8 channels make 72-byte records, 14563 to a chunk. The minimum of 1
    // keeps the loop advancing.
    const std::size_t perChunk = std::max<std::size_t>(1, (std::size_t(1) << 20) / recordSize);
    std::unique_ptr<char[]> chunk(new char[perChunk * recordSize]);
    std::int64_t written = 0;
    while (written < options.records) {
        const std::size_t count = static_cast<std::size_t>(std::min<std::int64_t>(perChunk, options.records - written));
        char* p = chunk.get();
        // written runs on across chunks, so time and counter do not restart with a new one.
        for (std::size_t k = 0; k < count; ++k, ++written) {
            PutU32(p, static_cast<std::uint32_t>(written * 10));  // 100 records a second, in ms
            PutU32(p + 4, static_cast<std::uint32_t>(written));
            p += 8;
            for (int i = 0; i < n; ++i, p += 8) {
                drift[i] = std::clamp(drift[i] + random.Jitter(3), -2000, 2000);
                const std::int32_t wavelength = centre[i] + drift[i] + random.Jitter(20);
                // Integer division drops the fraction towards zero: a drift of 50 gives 41, and -1
                // gives 0.
                PutU32(p, static_cast<std::uint32_t>(drift[i] * 83 / 100));
                PutU32(p + 4, static_cast<std::uint32_t>(wavelength));
            }
        }
        if (!write(chunk.get(), count * recordSize)) return false;
    }
    return true;
}

}  // namespace

bool WriteSample(const SampleOptions& options, std::FILE* out) {
    return GenerateSample(
        options, [out](const char* bytes, std::size_t size) { return std::fwrite(bytes, 1, size, out) == size; });
}

std::string SampleBytes(const SampleOptions& options) {
    std::string recording;
    // Appending never reports failure through the callback, so the result of GenerateSample needs
    // no check.
    GenerateSample(options, [&recording](const char* bytes, std::size_t size) {
        recording.append(bytes, size);
        return true;
    });
    return recording;
}

}  // namespace sample
