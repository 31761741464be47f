// Pixel columns and records, both ways: the drag's columns give the records
// that the columns show.
#include "viewmap.hpp"

#include "recordfile.hpp"

#include <gtest/gtest.h>

namespace quicklook {
namespace {

// Goes from columns to records and back for views with fewer records than columns, exactly as
// many, one more, and far more. One view starts beyond what 32 bits can hold.
TEST(ViewMap, ColumnsAndRecordsRoundTrip) {
    struct Case {
        std::uint64_t first, span;
        int width;
    };
    const Case cases[] = {{0, 1, 1},        {0, 1, 900},           {0, 7, 900},   {0, 900, 900},
                          {0, 901, 900},    {0, 50'000'000, 1234}, {12, 3, 1000}, {40'000'000'000ull, 999, 17},
                          {5, 1'000'003, 2}};
    for (const Case& c : cases) {
        const ViewMap view(c.first, c.span, c.width);
        const std::string what =
            std::to_string(c.first) + "+" + std::to_string(c.span) + " over " + std::to_string(c.width);
        // The columns tile the view: the first starts it, the last ends it.
        EXPECT_EQ(view.Column(0).first, c.first) << what;
        EXPECT_EQ(view.Column(c.width - 1).end, c.first + c.span) << what;
        for (int x = 0; x + 1 < c.width; ++x) {
            const RecordRun run = view.Column(x), next = view.Column(x + 1);
            // A column is never empty. Its neighbour either carries on where it ends or, when
            // records are wider than columns, repeats the same single record; with 7 records over
            // 900 columns most neighbours do.
            EXPECT_GE(run.Count(), 1u) << what << ", column " << x;
            EXPECT_TRUE(next.first == run.end || (next.first == run.first && run.Count() == 1))
                << what << ", column " << x;
        }
        // Each record's columns show it, and only they.
        const std::uint64_t step = c.span / 97 + 1;
        // The step keeps this to at most 97 records a view: 50'000'000 records are visited in
        // steps of 515'464, and 7 records one by one.
        for (std::uint64_t record = c.first; record < c.first + c.span; record += step) {
            const int from = view.FirstColumnOf(record), to = view.LastColumnOf(record);
            ASSERT_LE(from, to) << what << ", record " << record;
            for (int x = from; x <= to; ++x)
                EXPECT_TRUE(view.Column(x).first <= record && record < view.Column(x).end) << what << ", column " << x;
            // The columns just outside the range must not show the record, which proves that the
            // range is complete. At the view's edges there is no such column to ask.
            if (from > 0) {
                EXPECT_LE(view.Column(from - 1).end, record) << what << ", record " << record;
            }
            if (to + 1 < c.width) {
                EXPECT_GT(view.Column(to + 1).first, record) << what << ", record " << record;
            }
            // Selecting a record's own columns gives back just that record, unless the view has
            // more records than columns. Then a column can hold several, and the selection need
            // only include it.
            const RecordRun selected = view.Selection(from, to);
            EXPECT_TRUE(
                (selected.first == record && selected.end == record + 1) ||
                (c.span > static_cast<std::uint64_t>(c.width) && selected.first <= record && record < selected.end))
                << what << ", record " << record;
        }
        const std::uint64_t last = c.first + c.span - 1;
        EXPECT_EQ(view.FirstColumnOf(c.first), 0) << what;
        EXPECT_EQ(view.LastColumnOf(last), c.width - 1) << what;
        // Columns outside the view, as when a drag leaves the window, are clamped to its edges.
        EXPECT_EQ(view.Selection(-50, c.width + 50), (RecordRun{c.first, c.first + c.span})) << what;
        // A drag from right to left selects the same records as one from left to right.
        EXPECT_EQ(view.Selection(c.width - 1, 0), view.Selection(0, c.width - 1)) << what;
    }
}

TEST(ViewMap, OneRecordOverManyPixels) {
    const ViewMap view(100, 8, 800);  // 100 pixels a record
    EXPECT_EQ(view.FirstColumnOf(103), 300);
    EXPECT_EQ(view.LastColumnOf(103), 399);
    // Column 310 lies in record 103 and column 420 in record 104. The end is exclusive, hence 105.
    EXPECT_EQ(view.Selection(310, 420), (RecordRun{103, 105}));
    EXPECT_EQ(view.Selection(399, 300), (RecordRun{103, 104}));
}

TEST(ViewMap, ZoomKeepsTheRecordUnderThePointer) {
    const std::uint64_t records = 1'000'000;
    ViewMap view = ViewMap::Whole(records, 1000);
    // With 1000 records a column this is record 250'000, the one that must stay under column 250
    // through the zooms.
    const std::uint64_t under = view.Column(250).first;
    for (int step = 0; step < 40; ++step) {
        view = view.Zoomed(250, 0.5, records);
        EXPECT_LE(view.Column(250).first, under);
        // The run's end is exclusive, so letting it equal the record leaves room for rounding by
        // one.
        EXPECT_GE(view.Column(250).end, under) << step;
    }
    EXPECT_EQ(view.Span(), ViewMap::kNarrowest);  // full detail, no further
    // Zooming out at another column than the one zoomed in at pushes the view against the limits,
    // and it must still end up as the whole recording.
    for (int step = 0; step < 40; ++step) view = view.Zoomed(999, 2.0, records);
    EXPECT_EQ(view.First(), 0u);
    EXPECT_EQ(view.Span(), records);
    // Near the end a zoom stays within the records, and so does a move.
    view = ViewMap::Whole(records, 1000).Zoomed(999, 0.01, records);
    // The view now spans 10'000 records at 10 a column, and column 999 still starts where it did
    // before the zoom.
    EXPECT_EQ(view.Column(999).first, 999'000u);
    EXPECT_LE(view.End(), records);
    // Fewer than 1000 records remain to the right of the view, so the move stops at the last one,
    // and the move left below stops at record 0.
    EXPECT_EQ(view.Moved(0.25, records).End(), records);
    EXPECT_EQ(view.Moved(-100, records).First(), 0u);
    // A recording of fewer records than the narrowest view shows them all.
    EXPECT_EQ(ViewMap::Whole(3, 500).Zoomed(10, 0.1, 3).Span(), 3u);
}

// A selection becomes the converters' range only from records the file holds
// when the button is pressed: a recording with no whole record gives none
// (its one-record view selects a record that is not there), and a file cut
// since the look is told before a range past its new end is written.
TEST(CheckSelection, OnlyRecordsTheFileStillHolds) {
    RecordLayout looked;
    looked.channels = 1;
    looked.recordSize = 16;
    const auto size = [&](std::uint64_t records) { return tessaro::kRecordingHeaderSize + records * 16; };
    struct Case {
        std::uint64_t recordsThen;
        RecordRun selected;
        std::uint64_t sizeNow;
        SelectionFault fault;
    };
    const Case cases[] = {
        {100, {10, 20}, size(100), SelectionFault::None},
        {100, {10, 20}, size(20), SelectionFault::None},
        {100, {10, 20}, size(20) - 1, SelectionFault::FileCut},  // a piece of record 19 is no record
        {100, {90, 100}, size(50), SelectionFault::FileCut},
        {100, {0, 1}, 100, SelectionFault::FileCut},  // now shorter than a header
        {0, ViewMap::Whole(0, 500).Selection(0, 499), size(0), SelectionFault::NoRecords},
        {0, {0, 1}, size(5), SelectionFault::NoRecords},  // grown since: F5 reads the new records first
        {100, {7, 7}, size(100), SelectionFault::NoRecords},
    };
    for (const Case& c : cases) {
        looked.records = c.recordsThen;
        EXPECT_EQ(CheckSelection(c.selected, looked, c.sizeNow), c.fault)
            << c.recordsThen << " records, " << c.selected.first << "-" << c.selected.end << ", size " << c.sizeNow;
    }
}

}  // namespace
}  // namespace quicklook
