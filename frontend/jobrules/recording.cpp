/*
 * Decodes the fixed-size header at the start of a recording and derives record counts from it. The
 * constructor copies at most the header's bytes and classifies them once; the size methods answer
 * 0 unless that verdict is a recording, while Channel and StartTime read the copy without checking
 * it.
 */
#include "recording.hpp"

#include <cstring>

namespace tessaro {

namespace {

constexpr std::size_t kVersionOffset = 35;
constexpr std::size_t kChannelCountOffset = 97;
constexpr std::size_t kChannelTableOffset = 98;
constexpr std::size_t kChannelEntrySize = 12;
constexpr std::size_t kChannelSnSize = 11;
constexpr std::size_t kStartTimeOffset = 2404;

RecordingCheck CheckOf(std::string_view head) {
    // The length test comes first because the tests below index as far as the channel count byte.
    if (head.size() < kRecordingHeaderSize) return RecordingCheck::TooShort;
    if (head[0] != 'K' || head[1] != 'V') return RecordingCheck::WrongMagic;
    if (head[kVersionOffset] != 1 || head[kVersionOffset + 1] != 2) return RecordingCheck::WrongVersion;
    if (static_cast<signed char>(head[kChannelCountOffset]) < 0) return RecordingCheck::NegativeChannels;
    return RecordingCheck::Recording;
}

}  // namespace

// m_head is declared before m_check, so the copy exists by the time CheckOf reads it.
RecordingHeader::RecordingHeader(std::string_view head)
    : m_head(head.substr(0, kRecordingHeaderSize)), m_check(CheckOf(m_head)) {
    if (m_check != RecordingCheck::TooShort) m_channels = static_cast<signed char>(m_head[kChannelCountOffset]);
}

std::uint64_t RecordingHeader::RecordSize() const {
    return IsRecording() ? 8 + 8 * static_cast<std::uint64_t>(m_channels) : 0;
}

std::uint64_t RecordingHeader::WholeRecords(std::uint64_t fileSize) const {
    if (!IsRecording() || fileSize < kRecordingHeaderSize) return 0;
    // A recording's record has at least 8 bytes, so the divisor is not 0. With 3 channels a record
    // has 32 bytes, and 100 bytes after the header hold 3 whole records.
    return (fileSize - kRecordingHeaderSize) / RecordSize();
}

RecordingChannel RecordingHeader::Channel(int i) const {
    const char* entry = m_head.data() + kChannelTableOffset + kChannelEntrySize * static_cast<std::size_t>(i);
    const char* sn = entry + 1;
    const void* nul = std::memchr(sn, 0, kChannelSnSize);
    // A text that fills all its bytes has no terminating zero, so the field size bounds it.
    const std::size_t length = nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - sn) : kChannelSnSize;
    return {static_cast<unsigned char>(entry[0]), std::string(sn, length)};
}

std::int32_t RecordingHeader::StartTime() const {
    const auto* p = reinterpret_cast<const unsigned char*>(m_head.data() + kStartTimeOffset);
    // Little-endian, put together from unsigned bytes so that neither alignment nor a set top bit
    // matters.
    return static_cast<std::int32_t>(std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
                                     std::uint32_t(p[3]) << 24);
}

}  // namespace tessaro
