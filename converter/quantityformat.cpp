/*
 * Turns records into text lines, one tab-separated field per channel after time and counter. The
 * constructor merges each channel's plan and table row into a column and picks the cheapest way to
 * compute it that still keeps the error bound. A column whose lambda0 comes from the recording
 * takes it from its first nonzero wavelength value, so records must pass through in file order,
 * written or not, until learning ends. Writing a line then only reads the columns, and the header
 * notes report what they hold at the time of the call.
 */
#include "quantityformat.hpp"

#include <cstdio>

#include "digits.hpp"

namespace lambrec {

namespace {

using quantity::kRoundoff;

// A product of four roundings (k, its reciprocal, the scale, d) stays
// within 0.49 of a unit below this size.
constexpr double kFastLimit = 0.49 / (4.1 * 1.01 * kRoundoff);
// A log from 1 + r with r rounded twice (the reciprocal of lambda0, the
// product) is off by at most 2.01 kRoundoff |r| / (1 + r), which is below
// 2.9 kRoundoff |ln(1 + r)| for r in [sqrt(1/2) - 1, sqrt(2) - 1); with the
// log's own error and four roundings of the scale, within 0.49 of a unit
// below this size.
constexpr double kFastLogLimit = 0.49 / ((2.9 + quantity::kLogErrorUlps + 4.1) * 1.01 * kRoundoff);
// Where Log1p takes r itself, as the bound above assumes.
constexpr double kSmallLow = quantity::internal::kSqrtHalf - 1, kSmallHigh = 2 * quantity::internal::kSqrtHalf - 1;

constexpr double kPowersOfTen[10] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

const char* ModelName(SensorModel model) {
    switch (model) {
    case SensorModel::kLinear:
        return "linear";
    case SensorModel::kPoly:
        return "poly";
    case SensorModel::kLog:
        return "log";
    }
    return "";
}

}  // namespace

QuantityFormat::QuantityFormat(const SensorTable& table, const TablePlan& plan) : columns_(plan.columns.size()) {
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        const ColumnPlan& p = plan.columns[i];
        Column& c = columns_[i];
        // A channel without a table row keeps the column's initial state and gets no formula.
        if (p.row < 0) continue;
        const SensorRow& row = table.rows[static_cast<std::size_t>(p.row)];
        c.decimals = row.decimals;
        c.formula = quantity::Formula::Of(row);
        c.learns = row.lambda0First;
        learning_ = learning_ || c.learns;
        c.compensator = p.compensator;
        c.compensatorMissing = p.compensatorMissing;
        c.factor = row.factor.value;
        // Must come last: the choice reads the formula, the decimals and both compensator fields
        // set above.
        Choose(c);
    }
}

// Picks how WriteLine computes the column, and runs again once Learn has found lambda0. The fast
// kinds fold 1/k and the power of ten into one factor: k = 0.5 with 3 decimals gives 2000, so a
// difference of 3 becomes 6000, written "6.000".
void QuantityFormat::Choose(Column& c) {
    c.kind = Column::kGeneral;
    // The fast limits count no error for the difference itself, so lambda0 must be exact, and they
    // leave no room for a second channel's error. Polynomials stay general too.
    if (!c.formula.lambda0Known || !c.formula.lambda0Exact || c.compensator >= 0 || c.compensatorMissing) return;
    c.fastScale = c.formula.reciprocalK * kPowersOfTen[c.decimals];
    if (c.formula.model == SensorModel::kLinear) c.kind = Column::kFast;
    if (c.formula.model == SensorModel::kLog) c.kind = Column::kFastLog;
}

// A column that has found no value by now keeps an unknown lambda0: its fields stay empty and its
// note says "(none found)".
void QuantityFormat::StopLearning() {
    for (Column& c : columns_) c.learns = false;
    learning_ = false;
}

void QuantityFormat::Learn(const unsigned char* records, std::size_t count) {
    const std::size_t size = static_cast<std::size_t>(RecordSize(Channels()));
    for (; count > 0 && learning_; --count, records += size) {
        // Cleared and rebuilt from the columns for each record, so the loop ends right after the
        // record that satisfies the last of them.
        learning_ = false;
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            Column& c = columns_[i];
            if (!c.learns) continue;
            const std::int32_t value = RecordValue(records, static_cast<int>(i), 4);
            // Zero counts as no reading and keeps the column waiting: after 0, 0, 1550123 the
            // third record sets lambda0.
            if (value != 0) {
                c.learns = false;
                c.formula.SetLambda0(value);
                Choose(c);
            }
            learning_ = learning_ || c.learns;
        }
    }
}

// Records that are not written still count for learning, so lambda0 does not depend on the start
// line asked for.
void QuantityFormat::PassOver(const unsigned char* records, std::size_t count) {
    if (learning_) Learn(records, count);
}

// The tab goes out before each field is computed, so a value that cannot be given leaves an empty
// field and later columns keep their place. Changes no column, so learning from this record must
// already be done.
char* QuantityFormat::WriteLine(char* p, const unsigned char* record) const {
    p = WriteSigned(p, RecordTime(record));
    *p++ = '\t';
    p = WriteSigned(p, RecordCounter(record));
    const int channels = Channels();
    for (int i = 0; i < channels; ++i) {
        *p++ = '\t';
        const Column& c = columns_[static_cast<std::size_t>(i)];
        const std::int32_t wavelength = RecordValue(record, i, 4);
        std::int64_t digits = 0;
        switch (c.kind) {
        case Column::kPairValue:
            p = WriteSigned(p, RecordValue(record, i, 0));
            break;
        case Column::kFast: {
            if (wavelength == 0) break;
            const double x = (static_cast<double>(wavelength) - c.formula.lambda0) * c.fastScale;
            // Phrased as a negated range so that a NaN, which fails every comparison, leaves the
            // field empty as well.
            if (!(x <= kFastLimit && x >= -kFastLimit)) break;
            p = quantity::WriteFixed(p, quantity::Rounded(x), c.decimals);
            break;
        }
        case Column::kFastLog: {
            // Near lambda0 from d alone; the rest as any other row.
            if (wavelength == 0) break;
            const double r = (static_cast<double>(wavelength) - c.formula.lambda0) * c.formula.reciprocalLambda0;
            // Only in this range does Log1p use r unchanged, which kFastLogLimit relies on. Beyond
            // it the full formula computes its own bound and ToDigits decides.
            if (r >= kSmallLow && r < kSmallHigh) {
                const double x = quantity::Log1p(r) * c.fastScale;
                if (!(x <= kFastLogLimit && x >= -kFastLogLimit)) break;
                p = quantity::WriteFixed(p, quantity::Rounded(x), c.decimals);
                break;
            }
            if (quantity::ToDigits(c.formula.At(wavelength), c.decimals, digits))
                p = quantity::WriteFixed(p, digits, c.decimals);
            break;
        }
        case Column::kGeneral: {
            quantity::Value v = c.formula.At(wavelength);
            if (c.compensatorMissing) v = {};
            if (c.compensator >= 0) {
                const Column& other = columns_[static_cast<std::size_t>(c.compensator)];
                // Takes the other channel's wavelength from this same record and applies that
                // channel's formula alone, not its own compensation. If either value is unknown,
                // so is the result.
                v = quantity::Compensated(v, c.factor, other.formula.At(RecordValue(record, c.compensator, 4)));
            }
            if (quantity::ToDigits(v, c.decimals, digits)) p = quantity::WriteFixed(p, digits, c.decimals);
            break;
        }
        }
    }
    *p++ = '\r';
    *p++ = '\n';
    return p;
}

char* QuantityFormat::WriteLines(char* p, std::size_t, const unsigned char* records, std::size_t count) {
    const std::size_t size = static_cast<std::size_t>(RecordSize(Channels()));
    for (; count > 0; --count, records += size) {
        // Learns for all columns before the line is written, so the record that supplies lambda0
        // already uses it: a linear column shows zero there, and a compensator later in the record
        // is ready too.
        if (learning_) Learn(records, 1);
        p = WriteLine(p, records);
    }
    return p;
}

HeaderNotes QuantityFormat::Notes(const std::string& tablePath, const SensorTable& table, const TablePlan& plan) const {
    HeaderNotes notes;
    char crc[9];
    // Eight hexadecimal digits and the NUL fill the buffer exactly.
    std::snprintf(crc, sizeof crc, "%08x", static_cast<unsigned>(table.crc));
    notes.afterTime = "## Sensors:   " + tablePath + "\n## CRC-32 :   " + crc + "\n";
    for (int r : plan.unapplied) {
        const SensorRow& row = table.rows[static_cast<std::size_t>(r)];
        notes.afterTime += "## Not applied: line " + std::to_string(row.line) + ", channel " + row.channel.text +
                           ": not in this recording\n";
    }
    notes.columns.resize(columns_.size());
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        const ColumnPlan& p = plan.columns[i];
        std::string& note = notes.columns[i];
        if (p.row < 0) {
            note = ", no sensor row: first value";
            continue;
        }
        const SensorRow& row = table.rows[static_cast<std::size_t>(p.row)];
        const Column& c = columns_[i];
        note = ", Line: " + std::to_string(row.line) + ", Quantity: " + row.quantity + ", Unit: " + row.unit +
               ", Model: " + ModelName(row.model) + ", lambda0: " + row.lambda0.text;
        if (row.lambda0First) {
            // Three cases for a learned lambda0: found, given up after StopLearning, or still
            // awaited, which adds nothing. The text is therefore final only once learning has
            // ended.
            if (c.formula.lambda0Known)
                note += " (" + std::to_string(static_cast<std::int32_t>(c.formula.lambda0)) + ")";
            else if (!c.learns)
                note += " (none found)";
        }
        if (row.model == SensorModel::kPoly) {
            for (int k = 0; k < 4; ++k) note += ", c" + std::to_string(k) + ": " + row.c[k].text;
        } else {
            note += ", k: " + row.k.text;
        }
        if (row.compensate) {
            note += ", compensate: " + row.compensate->text + ", factor: " + row.factor.text;
            if (p.compensatorMissing) note += " (not in this recording)";
        }
        note += ", decimals: " + std::to_string(row.decimals);
    }
    return notes;
}

HeaderNotes NoSensorTableNotes() {
    // The column list stays empty, as there are no rows to describe.
    return {"## Sensors:   none (no sensor table used: the first value of each pair)\n", {}};
}

}  // namespace lambrec
