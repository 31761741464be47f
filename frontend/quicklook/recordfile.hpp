// A recording's records as the quick look reads them: positional reads of
// the file, where each record lies, and its fields.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "recording.hpp"
#include "viewmap.hpp"

namespace quicklook {

// Positional reads of one file. A reader serves one thread at a time; each
// thread that reads opens its own.
class FileReader {
public:
    virtual ~FileReader() = default;
    // The file's size now; 0 when it cannot be asked.
    virtual std::uint64_t Size() = 0;
    // Up to bytes bytes from offset: how many were read, fewer at the end of
    // the file or after a read error.
    virtual std::size_t ReadAt(std::uint64_t offset, void* into, std::size_t bytes) = 0;
};

// Opens one more reader of the same file; null when it cannot.
using ReaderOpener = std::function<std::unique_ptr<FileReader>()>;

// Where the records lie and what one holds.
struct RecordLayout {
    int channels = 0;
    std::uint64_t recordSize = 8;
    std::uint64_t records = 0;  // whole records when the file was looked at

    // The layout of a recording's header for a file of fileSize bytes; no
    // records unless the header is a recording's.
    static RecordLayout Of(const tessaro::RecordingHeader& header, std::uint64_t fileSize);
    std::uint64_t Offset(std::uint64_t record) const { return tessaro::kRecordingHeaderSize + record * recordSize; }
    // The whole records a file of fileSize bytes holds with this layout.
    std::uint64_t RecordsIn(std::uint64_t fileSize) const {
        return fileSize < tessaro::kRecordingHeaderSize ? 0 : (fileSize - tessaro::kRecordingHeaderSize) / recordSize;
    }
};

// Why records selected in a look at a file cannot become the converters'
// range: none were there to select (a recording with no whole record), or
// the file, cut since the look, now ends before the last of them.
enum class SelectionFault { None, NoRecords, FileCut };
SelectionFault CheckSelection(RecordRun selected, const RecordLayout& looked, std::uint64_t fileSizeNow);

std::int32_t RecordTimeOf(const unsigned char* record);
// The channel's wavelength value, the second of its pair; 0 means no value
// was measured.
std::int32_t ValueOf(const unsigned char* record, int channel);

// Records read through one buffer, for walks that go forward and may ask
// for the same records again.
class RecordBuffer {
public:
    RecordBuffer(FileReader& file, const RecordLayout& layout);

    // Calls visit(record bytes) for each record of [first, end) that the
    // file still holds, in order. Reads ahead up to aheadEnd when it must
    // read at all.
    template <class Visit>
    void ForEach(std::uint64_t first, std::uint64_t end, std::uint64_t aheadEnd, Visit visit) {
        while (first < end) {
            if (!Holds(first) && !Fill(first, end > aheadEnd ? end : aheadEnd)) return;
            const std::uint64_t until = end < m_end ? end : m_end;
            for (; first < until; ++first)
                visit(m_bytes.data() + (first - m_first) * static_cast<std::size_t>(m_layout.recordSize));
        }
    }
    // The Record Time of one record; none past the file's end.
    bool RecordTime(std::uint64_t record, std::int32_t& time);

private:
    bool Holds(std::uint64_t record) const { return record >= m_first && record < m_end; }
    // Reads records from first on, up to end and at most a buffer's worth.
    bool Fill(std::uint64_t first, std::uint64_t end);

    FileReader& m_file;
    RecordLayout m_layout;
    std::vector<unsigned char> m_bytes;
    std::uint64_t m_first = 0, m_end = 0;  // the records the buffer holds
};

}  // namespace quicklook
