#include "envelope.hpp"

#include <algorithm>
#include <thread>

namespace quicklook {

namespace {

// A scan reads this much at a time into each reader's buffer.
constexpr std::size_t kScanBytes = 1 << 20;
// A sample reads at least this much at a column's edge.
constexpr std::uint64_t kSampleBytes = 16 << 10;

// One channel's values of consecutive records into its extent, without a
// branch: a 0 counts and leaves the smallest and largest as they were.
void SummariseChannel(const unsigned char* records, std::size_t count, std::size_t recordSize, int channel,
                      Extent& extent) {
    std::int32_t min = extent.min, max = extent.max;
    std::uint64_t zeros = 0;
    for (std::size_t k = 0; k < count; ++k, records += recordSize) {
        const std::int32_t value = ValueOf(records, channel);
        zeros += value == 0;
        min = std::min(min, value == 0 ? std::numeric_limits<std::int32_t>::max() : value);
        max = std::max(max, value == 0 ? std::numeric_limits<std::int32_t>::min() : value);
    }
    extent.min = min;
    extent.max = max;
    extent.zeros += zeros;
}

// Reads records [first, end) into the summary's blocks; false when the file
// ends sooner or the scan is cancelled.
bool ScanPart(FileReader& file, BlockSummary& summary, std::uint64_t first, std::uint64_t end,
              const std::atomic<bool>& cancel) {
    const RecordLayout& layout = summary.Layout();
    const auto recordSize = static_cast<std::size_t>(layout.recordSize);
    const std::uint64_t chunk = std::max<std::uint64_t>(1, kScanBytes / recordSize);
    const std::uint64_t blockRecords = summary.BlockRecords();
    const int channels = layout.channels;
    std::vector<unsigned char> bytes(static_cast<std::size_t>(std::min(chunk, end - first) * recordSize));
    for (std::uint64_t at = first; at < end;) {
        if (cancel.load(std::memory_order_relaxed)) return false;
        const std::uint64_t count = std::min(chunk, end - at);
        const std::size_t want = static_cast<std::size_t>(count) * recordSize;
        if (file.ReadAt(layout.Offset(at), bytes.data(), want) != want) return false;
        // Block piece by block piece, and within one channel by channel:
        // the piece stays in the cache, and the extent in registers.
        const unsigned char* piece = bytes.data();
        for (std::uint64_t i = at; i < at + count;) {
            const std::uint64_t pieceEnd = std::min(at + count, (i / blockRecords + 1) * blockRecords);
            const auto records = static_cast<std::size_t>(pieceEnd - i);
            Extent* block = summary.Block(i / blockRecords);
            for (int c = 0; c < channels; ++c) SummariseChannel(piece, records, recordSize, c, block[c]);
            piece += records * recordSize;
            i = pieceEnd;
        }
        at += count;
    }
    return true;
}

}  // namespace

std::uint64_t BlockSummary::BlockRecordsFor(const RecordLayout& layout) {
    const auto channels = static_cast<std::uint64_t>(std::max(layout.channels, 1));
    std::uint64_t blockRecords = 1;
    while ((layout.records + blockRecords - 1) / blockRecords * channels > kMaxExtents) blockRecords *= 2;
    return blockRecords;
}

BlockSummary::BlockSummary(const RecordLayout& layout, std::uint64_t blockRecords)
    : m_layout(layout),
      m_blockRecords(blockRecords ? blockRecords : BlockRecordsFor(layout)),
      m_extents(static_cast<std::size_t>(Blocks() * static_cast<std::uint64_t>(layout.channels))) {}

unsigned ScanReaders() { return std::clamp(std::thread::hardware_concurrency(), 1u, 8u); }

std::optional<BlockSummary> Summarise(const ReaderOpener& open, const RecordLayout& layout, unsigned readers,
                                      const std::atomic<bool>& cancel, std::uint64_t blockRecords) {
    BlockSummary summary(layout, blockRecords);
    // Each reader takes whole blocks, so no two write one extent.
    const std::uint64_t blocks = summary.Blocks();
    const auto parts =
        static_cast<std::size_t>(std::clamp<std::uint64_t>(readers, 1, std::max<std::uint64_t>(blocks, 1)));
    std::vector<std::unique_ptr<FileReader>> files;
    for (std::size_t p = 0; p < parts; ++p) {
        files.push_back(open());
        if (!files.back()) return std::nullopt;
    }
    std::atomic<bool> failed{false};
    auto scan = [&](std::size_t p) {
        const std::uint64_t first = blocks * p / parts * summary.BlockRecords();
        const std::uint64_t end = std::min(layout.records, blocks * (p + 1) / parts * summary.BlockRecords());
        if (first < end && !ScanPart(*files[p], summary, first, end, cancel)) failed = true;
    };
    std::vector<std::thread> threads;
    for (std::size_t p = 1; p < parts; ++p) threads.emplace_back(scan, p);
    scan(0);
    for (std::thread& thread : threads) thread.join();
    if (failed || cancel) return std::nullopt;
    return summary;
}

Picture Draw(const ViewMap& view, const RecordLayout& layout, const BlockSummary* summary, FileReader& file) {
    Picture picture;
    picture.view = view;
    picture.channels = layout.channels;
    picture.sampled = summary == nullptr;
    const int width = view.Width(), channels = layout.channels;
    picture.columns.resize(static_cast<std::size_t>(channels) * static_cast<std::size_t>(width));
    picture.whole.resize(static_cast<std::size_t>(channels));
    if (channels == 0 || layout.records == 0) return picture;

    const std::uint64_t blockRecords =
        summary ? summary->BlockRecords()
                : std::max(BlockSummary::BlockRecordsFor(layout), kSampleBytes / layout.recordSize);
    const std::uint64_t viewEnd = std::min(view.End(), layout.records);
    RecordBuffer records(file, layout);
    std::vector<Extent> column(static_cast<std::size_t>(channels));
    for (int x = 0; x < width; ++x) {
        const RecordRun run = view.Column(x);
        const std::uint64_t first = std::min(run.first, viewEnd), end = std::min(run.end, viewEnd);
        std::fill(column.begin(), column.end(), Extent{});
        auto read = [&](std::uint64_t from, std::uint64_t to, std::uint64_t ahead) {
            records.ForEach(from, to, ahead, [&](const unsigned char* record) {
                for (int c = 0; c < channels; ++c) column[static_cast<std::size_t>(c)].Add(ValueOf(record, c));
            });
        };
        // The whole blocks inside the column, and the records beside them.
        const std::uint64_t blocksFirst = (first + blockRecords - 1) / blockRecords;
        const std::uint64_t blocksEnd = end / blockRecords;
        if (blocksFirst >= blocksEnd) {
            // Narrower than a block: read, and read on, since the columns
            // that follow want the next records.
            read(first, end, viewEnd);
        } else {
            read(first, blocksFirst * blockRecords, first);
            if (summary) {
                for (std::uint64_t b = blocksFirst; b < blocksEnd; ++b) {
                    const Extent* block = summary->Block(b);
                    for (int c = 0; c < channels; ++c) column[static_cast<std::size_t>(c)].Merge(block[c]);
                }
            } else if (first == blocksFirst * blockRecords && end == blocksEnd * blockRecords) {
                // No edge record to sample: the first block stands in.
                read(first, first + blockRecords, first);
            }
            // The block this edge cuts is read whole: the next column
            // starts with the rest of it.
            read(blocksEnd * blockRecords, end, std::min(viewEnd, (blocksEnd + 1) * blockRecords));
        }
        for (int c = 0; c < channels; ++c) {
            const std::size_t at = static_cast<std::size_t>(c) * static_cast<std::size_t>(width);
            picture.columns[at + static_cast<std::size_t>(x)] = column[static_cast<std::size_t>(c)];
        }
    }
    // Columns of wide records show the same records: count them once.
    for (int c = 0; c < channels; ++c) {
        Extent& whole = picture.whole[static_cast<std::size_t>(c)];
        std::uint64_t counted = 0;
        for (int x = 0; x < width; ++x) {
            const Extent& e = picture.At(c, x);
            whole.min = std::min(whole.min, e.min);
            whole.max = std::max(whole.max, e.max);
            if (view.Column(x).first >= counted) whole.zeros += e.zeros;
            counted = view.Column(x).end;
        }
    }
    return picture;
}

}  // namespace quicklook
