#include "viewmap.hpp"

#include <algorithm>
#include <cmath>

namespace quicklook {

ViewMap::ViewMap(std::uint64_t first, std::uint64_t span, int width)
    : m_first(first), m_span(std::max<std::uint64_t>(span, 1)), m_width(std::max(width, 1)) {}

int ViewMap::Clamped(std::int64_t x) const { return static_cast<int>(std::clamp<std::int64_t>(x, 0, m_width - 1)); }

RecordRun ViewMap::Column(int x) const {
    const auto at = static_cast<std::uint64_t>(Clamped(x));
    const std::uint64_t first = Start(at);
    return {first, std::max(first + 1, Start(at + 1))};
}

// With k the record's place in the view and w the width: column x starts at
// or before k while x * span < (k + 1) * w, so the last such column is
// ((k + 1) * w - 1) / span. With records at least a column wide that is
// the one column of k; with wider records, k's first column is the first x
// with x * span >= k * w.
int ViewMap::FirstColumnOf(std::uint64_t record) const {
    if (record <= m_first) return 0;
    const std::uint64_t k = record - m_first, w = static_cast<std::uint64_t>(m_width);
    if (m_span >= w) return LastColumnOf(record);
    return Clamped(static_cast<std::int64_t>((k * w + m_span - 1) / m_span));
}

int ViewMap::LastColumnOf(std::uint64_t record) const {
    if (record < m_first) return 0;
    const std::uint64_t k = record - m_first, w = static_cast<std::uint64_t>(m_width);
    if (k >= m_span) return m_width - 1;
    return Clamped(static_cast<std::int64_t>(((k + 1) * w - 1) / m_span));
}

RecordRun ViewMap::Selection(int fromX, int toX) const {
    const int left = Clamped(std::min(fromX, toX)), right = Clamped(std::max(fromX, toX));
    return {Column(left).first, std::min(Column(right).end, End())};
}

ViewMap ViewMap::Zoomed(int x, double factor, std::uint64_t records) const {
    records = std::max<std::uint64_t>(records, 1);
    const double wanted = std::round(static_cast<double>(m_span) * factor);
    const std::uint64_t narrowest = std::min(kNarrowest, records);
    const std::uint64_t span = wanted >= static_cast<double>(records)
                                   ? records
                                   : std::max(narrowest, static_cast<std::uint64_t>(std::max(wanted, 1.0)));
    // The record under x stays at the same share of the row.
    const std::uint64_t kept = Column(x).first;
    const auto left = static_cast<std::uint64_t>(static_cast<double>(Clamped(x)) * static_cast<double>(span) /
                                                 static_cast<double>(m_width));
    const std::uint64_t first = std::min(kept - std::min(kept, left), records - span);
    return ViewMap(first, span, m_width);
}

ViewMap ViewMap::Moved(double share, std::uint64_t records) const {
    const double moved = static_cast<double>(m_first) + share * static_cast<double>(m_span);
    const std::uint64_t last = records > m_span ? records - m_span : 0;
    const std::uint64_t first = moved <= 0 ? 0 : std::min(last, static_cast<std::uint64_t>(moved));
    return ViewMap(first, m_span, m_width);
}

}  // namespace quicklook
