// Which records each pixel column of the quick look shows, and back.
#pragma once

#include <cstdint>

namespace quicklook {

// Records [first, end).
struct RecordRun {
    std::uint64_t first = 0, end = 0;
    std::uint64_t Count() const { return end - first; }
    bool operator==(const RecordRun&) const = default;
};

// A run of records spread over a row of pixel columns. Column x starts at
// record first + floor(x * span / width); it ends where the next one starts,
// or one record later when records are wider than a column, so no column is
// empty and every record is in one.
class ViewMap {
public:
    // span and width are at least 1.
    ViewMap(std::uint64_t first, std::uint64_t span, int width);
    // All of records over width columns (one record when there are none).
    static ViewMap Whole(std::uint64_t records, int width) { return ViewMap(0, records, width); }

    std::uint64_t First() const { return m_first; }
    std::uint64_t Span() const { return m_span; }
    std::uint64_t End() const { return m_first + m_span; }
    int Width() const { return m_width; }

    RecordRun Column(int x) const;
    // The first and the last column that show a record of the view.
    int FirstColumnOf(std::uint64_t record) const;
    int LastColumnOf(std::uint64_t record) const;
    // The records of the columns from one x to the other, either order, both
    // included; x outside the row is taken at its edge.
    RecordRun Selection(int fromX, int toX) const;

    // The view factor times as wide (below 1 zooms in), with the record
    // under column x kept there, within [0, records) and no narrower than
    // kNarrowest records.
    ViewMap Zoomed(int x, double factor, std::uint64_t records) const;
    // The view moved by a share of its span, within [0, records).
    ViewMap Moved(double share, std::uint64_t records) const;

    static constexpr std::uint64_t kNarrowest = 8;

private:
    std::uint64_t Start(std::uint64_t x) const { return m_first + x * m_span / static_cast<std::uint64_t>(m_width); }
    int Clamped(std::int64_t x) const;

    std::uint64_t m_first, m_span;
    int m_width;
};

}  // namespace quicklook
