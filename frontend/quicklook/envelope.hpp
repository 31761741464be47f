// The quick look's picture of a recording: each channel's smallest and
// largest value in every pixel column, over every record of the column.
//
// A scan of the whole file keeps, per block of records, each channel's
// extent (BlockSummary); a picture then takes whole blocks from it and reads
// the records of the blocks cut by a column's edges. Without a summary it
// reads only those: a sample of the file, one block or less at each edge.
#pragma once

#include <atomic>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "recordfile.hpp"
#include "viewmap.hpp"

namespace quicklook {

// One channel's values over some records: the smallest and largest measured
// value, and how many records held 0 (no value measured).
struct Extent {
    std::int32_t min = std::numeric_limits<std::int32_t>::max();
    std::int32_t max = std::numeric_limits<std::int32_t>::min();
    std::uint64_t zeros = 0;

    bool HasValue() const { return min <= max; }
    void Add(std::int32_t value) {
        if (value == 0) {
            ++zeros;
            return;
        }
        min = value < min ? value : min;
        max = value > max ? value : max;
    }
    void Merge(const Extent& other) {
        min = other.min < min ? other.min : min;
        max = other.max > max ? other.max : max;
        zeros += other.zeros;
    }
};

// The extent of each channel in each block of records, block after block.
// Blocks hold a power of two of records, as few as keep the summary within
// kMaxExtents extents; the last block may hold fewer.
class BlockSummary {
public:
    static constexpr std::uint64_t kMaxExtents = 1u << 21;
    static std::uint64_t BlockRecordsFor(const RecordLayout& layout);

    // blockRecords 0: BlockRecordsFor(layout).
    explicit BlockSummary(const RecordLayout& layout, std::uint64_t blockRecords = 0);

    const RecordLayout& Layout() const { return m_layout; }
    std::uint64_t BlockRecords() const { return m_blockRecords; }
    std::uint64_t Blocks() const { return (m_layout.records + m_blockRecords - 1) / m_blockRecords; }
    // The channels' extents of one block.
    const Extent* Block(std::uint64_t block) const {
        return m_extents.data() + block * static_cast<std::uint64_t>(m_layout.channels);
    }
    Extent* Block(std::uint64_t block) {
        return m_extents.data() + block * static_cast<std::uint64_t>(m_layout.channels);
    }

private:
    RecordLayout m_layout;
    std::uint64_t m_blockRecords;
    std::vector<Extent> m_extents;
};

// Readers for a scan: one a processor, up to 8; the file comes from the
// page cache faster than one processor takes it in.
unsigned ScanReaders();

// Reads every record of the layout, with up to `readers` readers side by
// side on parts of the file. None when cancelled, when a reader cannot be
// opened, or when the file holds fewer records than the layout says.
std::optional<BlockSummary> Summarise(const ReaderOpener& open, const RecordLayout& layout, unsigned readers,
                                      const std::atomic<bool>& cancel, std::uint64_t blockRecords = 0);

// Each channel's extent in each column of a view, and over the whole view.
struct Picture {
    ViewMap view{0, 1, 1};
    int channels = 0;
    bool sampled = true;          // from a part of the records only
    std::vector<Extent> columns;  // channel after channel, Width() columns each
    std::vector<Extent> whole;    // per channel

    const Extent& At(int channel, int x) const {
        return columns[static_cast<std::size_t>(channel) * static_cast<std::size_t>(view.Width()) +
                       static_cast<std::size_t>(x)];
    }
};

// The picture of the view, from the summary when there is one (every
// record) and from the records at the columns' edges otherwise (a sample).
Picture Draw(const ViewMap& view, const RecordLayout& layout, const BlockSummary* summary, FileReader& file);

}  // namespace quicklook
