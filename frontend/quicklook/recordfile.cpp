/*
 * Turns a recording's header and file size into record positions, checks a selection against the
 * file's present size, and reads whole records through one buffer. ForEach calls Fill when its
 * next record is outside the buffer; RecordTime goes through ForEach, so a record already held
 * costs no new read. A Fill that gets nothing ends the walk without an error.
 */
#include "recordfile.hpp"

#include <algorithm>

namespace quicklook {

namespace {

// Large enough that a walk costs few reads, small enough to stay in the cache.
constexpr std::size_t kBufferBytes = 1 << 20;

std::int32_t Int32At(const unsigned char* p) {
    return static_cast<std::int32_t>(std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
                                     std::uint32_t(p[3]) << 24);
}

}  // namespace

RecordLayout RecordLayout::Of(const tessaro::RecordingHeader& header, std::uint64_t fileSize) {
    RecordLayout layout;
    if (!header.IsRecording()) return layout;
    layout.channels = header.Channels();
    layout.recordSize = header.RecordSize();
    layout.records = header.WholeRecords(fileSize);
    return layout;
}

SelectionFault CheckSelection(RecordRun selected, const RecordLayout& looked, std::uint64_t fileSizeNow) {
    if (looked.records == 0 || selected.Count() == 0) return SelectionFault::NoRecords;
    if (selected.end > looked.RecordsIn(fileSizeNow)) return SelectionFault::FileCut;
    return SelectionFault::None;
}

std::int32_t RecordTimeOf(const unsigned char* record) { return Int32At(record); }

std::int32_t ValueOf(const unsigned char* record, int channel) {
    // Past time and counter (8 bytes) and the pair's first value (4): channel 2 is read at 12 + 16
    // = 28.
    return Int32At(record + 12 + 8 * static_cast<std::size_t>(channel));
}

RecordBuffer::RecordBuffer(FileReader& file, const RecordLayout& layout) : m_file(file), m_layout(layout) {}

bool RecordBuffer::Fill(std::uint64_t first, std::uint64_t end) {
    const std::uint64_t room = std::max<std::uint64_t>(1, kBufferBytes / m_layout.recordSize);
    // The inner min keeps the subtraction from wrapping when first lies past the last record;
    // count is then 0.
    const std::uint64_t count = std::min({end - first, room, m_layout.records - std::min(first, m_layout.records)});
    // Emptied before the read overwrites m_bytes, so a failed read leaves no record that Holds
    // would accept.
    m_first = m_end = first;
    if (count == 0) return false;
    m_bytes.resize(static_cast<std::size_t>(count * m_layout.recordSize));
    const std::size_t got = m_file.ReadAt(m_layout.Offset(first), m_bytes.data(), m_bytes.size());
    // A short read keeps its whole records: 40 bytes of 16-byte records give 2.
    m_end = first + got / m_layout.recordSize;
    return m_end > m_first;
}

bool RecordBuffer::RecordTime(std::uint64_t record, std::int32_t& time) {
    bool found = false;
    ForEach(record, record + 1, record + 1, [&](const unsigned char* bytes) {
        time = RecordTimeOf(bytes);
        found = true;
    });
    return found;
}

}  // namespace quicklook
