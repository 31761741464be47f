// The quick look's picture: every record of a column in its envelope, from
// the summary of the whole file and from the records themselves alike.
#include "envelope.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace quicklook {
namespace {

// Appends the value low byte first, whatever the host's byte order. The cast to unsigned makes a
// negative value shift as its bit pattern, so -1 becomes four 0xFF bytes.
void PutInt32(std::string& bytes, std::int32_t value) {
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(static_cast<std::uint32_t>(value) >> shift);
}

// A reader over bytes in memory. It shares ownership of them, so several readers can stand on one
// recording at once and stay valid after the Recording that made them is gone.
class MemoryFile : public FileReader {
public:
    explicit MemoryFile(std::shared_ptr<const std::string> bytes) : m_bytes(std::move(bytes)) {}
    std::uint64_t Size() override { return m_bytes->size(); }
    std::size_t ReadAt(std::uint64_t offset, void* into, std::size_t bytes) override {
        // This check must come before the subtraction below, which would wrap around for an offset
        // beyond the end. A read that crosses the end is cut short, and its count says so.
        if (offset >= m_bytes->size()) return 0;
        const std::size_t n = std::min<std::size_t>(bytes, m_bytes->size() - offset);
        std::memcpy(into, m_bytes->data() + offset, n);
        return n;
    }

private:
    std::shared_ptr<const std::string> m_bytes;
};

// A recording whose channel c holds value(record, c).
struct Recording {
    std::shared_ptr<const std::string> bytes;
    RecordLayout layout;

    // Builds the file in memory: the header, then for each record two int32 and, for each channel,
    // an int32 of -1 followed by the value. With two channels a record is 8 + 2 * 8 = 24 bytes.
    // The tail goes after the last record as it is.
    template <class Value>
    Recording(int channels, std::uint64_t records, Value value, const std::string& tail = "") {
        std::string file(tessaro::kRecordingHeaderSize, '\0');
        file.replace(0, 4, "KVEL");
        file[35] = 1;
        file[36] = 2;
        // One byte holds the count, and 127 is the largest that a signed char can carry.
        file[97] = static_cast<char>(channels);
        for (std::uint64_t r = 0; r < records; ++r) {
            PutInt32(file, static_cast<std::int32_t>(r * 10));
            PutInt32(file, static_cast<std::int32_t>(r));
            for (int c = 0; c < channels; ++c) {
                PutInt32(file, -1);
                PutInt32(file, value(r, c));
            }
        }
        file += tail;
        // The layout is worked out from the finished bytes, tail included, and must be taken
        // before the next line moves them away.
        layout = RecordLayout::Of(tessaro::RecordingHeader(file), file.size());
        bytes = std::make_shared<const std::string>(std::move(file));
    }
    MemoryFile File() const { return MemoryFile(bytes); }
    ReaderOpener Opener() const {
        // The lambda holds its own share of the bytes, and each call makes a separate reader, so
        // the readers of one summary share no reader object.
        return [b = bytes] { return std::make_unique<MemoryFile>(b); };
    }
    BlockSummary Summary(std::uint64_t blockRecords, unsigned readers = 3) const {
        std::atomic<bool> cancel{false};
        auto summary = Summarise(Opener(), layout, readers, cancel, blockRecords);
        EXPECT_TRUE(summary);
        return std::move(*summary);
    }
};

// Ordinary values run from kBase to kBase + 6, so one record of kSpike or kDip decides the maximum
// or minimum of whatever range includes it.
constexpr std::int32_t kBase = 1550000, kSpike = 1569999, kDip = 1500001;

// Column x's extent of every record in its range, read the slow way.
Extent Expected(const Recording& recording, const ViewMap& view, int x, int channel) {
    // Goes through the column's run record by record and uses no block summary, so the result is
    // an independent measure for what Draw makes out of blocks.
    Extent extent;
    MemoryFile file = recording.File();
    RecordBuffer records(file, recording.layout);
    const RecordRun run = view.Column(x);
    records.ForEach(run.first, std::min(run.end, recording.layout.records), run.end,
                    [&](const unsigned char* record) { extent.Add(ValueOf(record, channel)); });
    return extent;
}

void ExpectSame(const Extent& got, const Extent& want, const std::string& what) {
    EXPECT_EQ(got.HasValue(), want.HasValue()) << what;
    // Without a value there is no minimum or maximum to compare. The zeros are compared in either
    // case, because a column that is all gap still counts them.
    if (want.HasValue()) {
        EXPECT_TRUE(got.min == want.min && got.max == want.max) << what;
    }
    EXPECT_EQ(got.zeros, want.zeros) << what;
}

TEST(Envelope, KeepsAOneRecordSpikeAndDropoutAtEveryColumnWidth) {
    // Record 3071 is the last of its block of 64, which runs from 3008 to 3071, so an end taken
    // one record short would lose the spike.
    constexpr std::uint64_t kRecords = 5000, kAt = 3071;
    const Recording recording(2, kRecords, [](std::uint64_t r, int c) {
        const auto base = kBase + static_cast<std::int32_t>(r % 7);
        return r != kAt ? base : c == 0 ? kSpike : kDip;
    });
    MemoryFile file = recording.File();
    const BlockSummary blocks = recording.Summary(64);
    struct Case {
        std::uint64_t first, span;
        int width;
    };
    // The views cover many records a column, one each, and many columns a record. Some start or
    // end right at record 3071, and some, such as 3060+77 with 7 records a column, cut through the
    // blocks. All of them contain record 3071, which the check of the whole below relies on.
    const Case cases[] = {{0, kRecords, 1},    {0, kRecords, 3},     {0, kRecords, 640}, {0, kRecords, 4999},
                          {0, kRecords, 5000}, {0, kRecords, 12000}, {3000, 100, 777},   {3071, 8, 1000},
                          {1, 4999, 64},       {3060, 77, 11},       {2048, 1024, 16},   {3072 - 128, 128, 1}};
    for (const Case& c : cases) {
        const ViewMap view(c.first, c.span, c.width);
        const std::string what =
            std::to_string(c.first) + "+" + std::to_string(c.span) + " over " + std::to_string(c.width) + " columns";
        const Picture picture = Draw(view, recording.layout, &blocks, file);
        EXPECT_FALSE(picture.sampled);
        for (int x = 0; x < c.width; ++x) {
            // Where there are more columns than records, several columns show record 3071, and
            // each of them must carry the spike.
            const bool shows = view.Column(x).first <= kAt && kAt < view.Column(x).end;
            EXPECT_EQ(picture.At(0, x).max == kSpike, shows) << what << ", column " << x;
            EXPECT_EQ(picture.At(1, x).min == kDip, shows) << what << ", column " << x;
            ExpectSame(picture.At(0, x), Expected(recording, view, x, 0), what + ", column " + std::to_string(x));
        }
        EXPECT_TRUE(picture.whole[0].max == kSpike && picture.whole[1].min == kDip) << what;
        // A sample shows only records that are there, and at full detail all.
        const Picture sample = Draw(view, recording.layout, nullptr, file);
        EXPECT_TRUE(sample.sampled);
        for (int x = 0; x < c.width; ++x) {
            const Extent got = sample.At(0, x), all = picture.At(0, x);
            // No value here is zero, so even a sampled column must have an extent, and it may not
            // reach outside the full one. At 24 bytes a record, 16 * 1024 / 24 gives 682: columns
            // of up to 682 records must match exactly, while the 5000 records in one column are
            // held to the bounds alone.
            EXPECT_TRUE(got.HasValue() && got.min >= all.min && got.max <= all.max) << what << ", column " << x;
            if (view.Column(x).Count() <= 16 * 1024 / recording.layout.recordSize)
                ExpectSame(got, all, what + ", sampled column " + std::to_string(x));
        }
    }
}

TEST(Envelope, EveryChannelCountFromNoneToTheTablesLimit) {
    for (int channels : {0, 1, 16, 127}) {
        // The 300 records run through r % 50 six times, so channel 2 spans 2001 to 2050. The added
        // 1 keeps channel 0 from ever being zero, which would count as a gap.
        const Recording recording(channels, 300, [](std::uint64_t r, int c) {
            return static_cast<std::int32_t>(c * 1000 + 1 + static_cast<std::int32_t>(r % 50));
        });
        EXPECT_EQ(recording.layout.recordSize, 8u + 8u * static_cast<unsigned>(channels));
        EXPECT_EQ(recording.layout.records, 300u);
        MemoryFile file = recording.File();
        const BlockSummary blocks = recording.Summary(16, 4);
        const Picture picture = Draw(ViewMap::Whole(300, 40), recording.layout, &blocks, file);
        // Stops the test before the loop could index past the channels there are. With none, the
        // records are 8 bytes long and the list is empty.
        ASSERT_EQ(picture.whole.size(), static_cast<std::size_t>(channels));
        for (int c = 0; c < channels; ++c) {
            EXPECT_EQ(picture.whole[c].min, c * 1000 + 1) << channels << " channels, channel " << c;
            EXPECT_EQ(picture.whole[c].max, c * 1000 + 50) << channels << " channels, channel " << c;
        }
    }
}

TEST(Envelope, ATrailingPieceOfARecordIsNone) {
    // The tail of 20 bytes is shorter than a record of 8 + 3 * 8 = 32, so it adds no record, and
    // the largest value stays the 100 of record 99.
    const Recording recording(
        3, 100, [](std::uint64_t r, int) { return static_cast<std::int32_t>(r + 1); }, std::string(20, '\x7f'));
    EXPECT_EQ(recording.layout.records, 100u);
    MemoryFile file = recording.File();
    const BlockSummary blocks = recording.Summary(8);
    // Runs once with the summary and once with null, where Draw samples the file instead.
    for (const BlockSummary* summary : {&blocks, static_cast<const BlockSummary*>(nullptr)}) {
        const Picture picture = Draw(ViewMap::Whole(100, 7), recording.layout, summary, file);
        EXPECT_EQ(picture.At(2, 6).max, 100);
        EXPECT_EQ(picture.whole[2].max, 100);
    }
    // A layout of more records than the file holds ends the scan unfinished.
    RecordLayout longer = recording.layout;
    longer.records = 101;
    std::atomic<bool> cancel{false};
    EXPECT_FALSE(Summarise(recording.Opener(), longer, 2, cancel, 8));
    // The layout is right again in this call, so the missing result can come from the cancel flag
    // alone.
    cancel = true;
    EXPECT_FALSE(Summarise(recording.Opener(), recording.layout, 2, cancel, 8));
}

TEST(Envelope, ZerosAreGapsAndCounted) {
    // Channel 0 measures nothing in records 100 to 199, channel 1 in every
    // tenth record.
    const Recording recording(2, 400, [](std::uint64_t r, int c) {
        if (c == 0) return r >= 100 && r < 200 ? 0 : kBase;
        return r % 10 == 0 ? 0 : kBase + static_cast<std::int32_t>(r);
    });
    MemoryFile file = recording.File();
    // Blocks of 32 do not line up with the columns of 50 records. Block 96 to 127 starts with four
    // measured records of channel 0, which must not leak into the gap of column 2.
    const BlockSummary blocks = recording.Summary(32);
    const Picture picture = Draw(ViewMap::Whole(400, 8), recording.layout, &blocks, file);
    for (int x = 0; x < 8; ++x) {
        const bool gap = x == 2 || x == 3;
        EXPECT_EQ(picture.At(0, x).HasValue(), !gap) << x;
        EXPECT_EQ(picture.At(0, x).zeros, gap ? 50u : 0u) << x;
        EXPECT_EQ(picture.At(1, x).zeros, 5u) << x;
        // Column x starts at record x * 50, which is a zero of channel 1, so its smallest value is
        // that of the next record: kBase + 101 for column 2.
        EXPECT_EQ(picture.At(1, x).min, kBase + x * 50 + 1) << x;
    }
    EXPECT_EQ(picture.whole[0].zeros, 100u);
    EXPECT_EQ(picture.whole[1].zeros, 40u);
    // Records wider than columns are counted once in the whole.
    const Picture wide = Draw(ViewMap(95, 10, 100), recording.layout, &blocks, file);
    // The view holds records 95 to 104 at ten columns each. Channel 0 is zero in 100 to 104 and
    // channel 1 in record 100, which makes 5 and 1; adding up the columns would give 50 and 10.
    EXPECT_EQ(wide.whole[0].zeros, 5u);
    EXPECT_EQ(wide.whole[1].zeros, 1u);
}

TEST(Envelope, SummaryStaysBoundedAtAnySize) {
    for (std::uint64_t records :
         {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{50'000'000}, std::uint64_t{1} << 40}) {
        for (int channels : {1, 8, 127}) {
            // The layout is filled in by hand and no file is built, so even 2^40 records cost
            // nothing to test.
            const RecordLayout layout{channels, 8 + 8 * static_cast<std::uint64_t>(channels), records};
            const std::uint64_t block = BlockSummary::BlockRecordsFor(layout);
            // Rounds up, since a last block that is partly filled needs its extents too.
            const std::uint64_t extents = (records + block - 1) / block * static_cast<std::uint64_t>(channels);
            EXPECT_LE(extents, BlockSummary::kMaxExtents) << records << " records, " << channels << " channels";
            // Unless blocks are single records already, more than a quarter of the limit must be
            // in use, so that the summary is not coarser than it has to be. No records at all
            // means blocks of one.
            EXPECT_TRUE(block == 1 || extents * 2 > BlockSummary::kMaxExtents / 2) << "no larger than needed";
        }
    }
}

}  // namespace
}  // namespace quicklook
