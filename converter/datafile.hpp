// Layout of the instrument's realtime data file: a 2412-byte header followed
// by fixed-size records (Record Time, Counter, two 32-bit values per channel),
// every number little-endian.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace lambrec {

inline constexpr std::size_t kHeaderSize = 2412;
inline constexpr std::string_view kMagic = "KVEL";
// The one format version the converter reads.
inline constexpr int kVersionMajor = 1;
inline constexpr int kVersionMinor = 2;

// Bytes of one record: 8 + 8 * channels, for a count of 0 or more.
inline constexpr int RecordSize(int channels) { return 8 + 8 * channels; }

// Little-endian loads, independent of the host's byte order.
inline std::uint32_t LoadU32(const unsigned char* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}
inline std::int32_t LoadI32(const unsigned char* p) { return static_cast<std::int32_t>(LoadU32(p)); }

// A fixed-width text field: its bytes up to the first NUL, or all of them.
inline std::string_view FieldText(const unsigned char* p, std::size_t width) {
    const void* nul = std::memchr(p, 0, width);
    std::size_t n = nul ? static_cast<std::size_t>(static_cast<const unsigned char*>(nul) - p) : width;
    return {reinterpret_cast<const char*>(p), n};
}

enum class HeaderCheck { Accepted, WrongMagic, WrongVersion };

// Whether n bytes from a file's start are the start of a header that the
// converter accepts: the magic's significant characters and the version.
inline bool StartsAsAcceptedHeader(const unsigned char* b, std::size_t n) {
    return n >= 37 && b[0] == kMagic[0] && b[1] == kMagic[1] && b[35] == kVersionMajor && b[36] == kVersionMinor;
}

struct ChannelEntry {
    unsigned id = 0;  // 0..255
    std::string_view sn;
};

// View of a complete header; the text fields point into the header bytes.
class DataFileHeader {
public:
    explicit DataFileHeader(const unsigned char* bytes) : b_(bytes) {}

    HeaderCheck Check() const;

    std::string_view Title() const { return FieldText(b_ + 5, 30); }
    int VersionMajor() const { return b_[35]; }
    int VersionMinor() const { return b_[36]; }
    std::string_view Company() const { return FieldText(b_ + 37, 20); }
    std::string_view Idn() const { return FieldText(b_ + 57, 20); }
    std::string_view Sn() const { return FieldText(b_ + 77, 20); }
    int ChannelCount() const { return static_cast<std::int8_t>(b_[97]); }
    ChannelEntry Channel(int i) const {
        const unsigned char* e = b_ + 98 + 12 * i;
        return {e[0], FieldText(e + 1, 11)};
    }
    std::int32_t StartTime() const { return LoadI32(b_ + 2404); }
    // The bytes from offset 0 up to the first NUL (all of the header if none).
    std::string_view LeadingText() const { return FieldText(b_, kHeaderSize); }

private:
    const unsigned char* b_;
};

// Record fields; `valueOffset` is 4 for the wavelength value of a channel
// pair and 0 for its first value.
inline std::int32_t RecordTime(const unsigned char* r) { return LoadI32(r); }
inline std::int32_t RecordCounter(const unsigned char* r) { return LoadI32(r + 4); }
inline std::int32_t RecordValue(const unsigned char* r, int channel, int valueOffset) {
    return LoadI32(r + 8 + 8 * channel + valueOffset);
}

}  // namespace lambrec
