// The recording's header as the front end reads it: the checks the
// converters make before they write a line, the channel table, and how many
// whole records a file of a given size holds. The front end's own reader:
// the two programs share no code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tessaro {

inline constexpr std::uint64_t kRecordingHeaderSize = 2412;

// What the first bytes of a file are, in the order the converters check them.
enum class RecordingCheck {
    Recording,         // a header of format version 1.2 with 0 to 127 channels
    TooShort,          // fewer bytes than a header
    WrongMagic,        // bytes 0 and 1 are not "KV"
    WrongVersion,      // not version 1.2
    NegativeChannels,  // the count byte reads below 0: no record size follows
};

struct RecordingChannel {
    unsigned id = 0;  // 0..255
    std::string sn;
};

class RecordingHeader {
public:
    // head: the file's first bytes, up to the whole header (more are ignored).
    explicit RecordingHeader(std::string_view head);

    RecordingCheck Check() const { return m_check; }
    bool IsRecording() const { return m_check == RecordingCheck::Recording; }

    // The count byte as a signed number; 0 for a file shorter than a header.
    int Channels() const { return m_channels; }
    // Bytes of one record (8 + 8 per channel); 0 unless a recording.
    std::uint64_t RecordSize() const;
    // The whole records in a file of fileSize bytes; a trailing piece of a
    // record is none. 0 unless a recording.
    std::uint64_t WholeRecords(std::uint64_t fileSize) const;

    // Channel i's entry, 0 <= i < Channels(), of a recording.
    RecordingChannel Channel(int i) const;
    // Seconds since 1970-01-01 00:00:00 UTC.
    std::int32_t StartTime() const;

private:
    std::string m_head;
    RecordingCheck m_check;
    int m_channels = 0;
};

}  // namespace tessaro
