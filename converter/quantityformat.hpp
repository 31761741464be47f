// quanrec's record lines with a sensor table: each channel with a row as its
// quantity, the others as their first value; and what the header block says
// of the table.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "quantity.hpp"
#include "recordline.hpp"
#include "sensortable.hpp"
#include "textwriter.hpp"

namespace lambrec {

class QuantityFormat final : public RecordFormat {
public:
    QuantityFormat(const SensorTable& table, const TablePlan& plan);

    int Channels() const override { return static_cast<int>(columns_.size()); }
    std::size_t LineLength() const override { return 11 + 12 + (quantity::kLongestFixed + 1) * columns_.size() + 2; }
    // Learns the values of `first` rows from the records it writes, when it
    // still is learning; else safe from several threads.
    char* WriteLines(char* p, std::size_t room, const unsigned char* records, std::size_t count) override;
    void PassOver(const unsigned char* records, std::size_t count) override;

    // Some `first` row's value is still to be found.
    bool Learning() const { return learning_; }
    // Those not found stay unknown: their values are empty fields.
    void StopLearning();

    // The header block's lines of the table and notes of the columns.
    HeaderNotes Notes(const std::string& tablePath, const SensorTable& table, const TablePlan& plan) const;

private:
    struct Column {
        // kFast, kFastLog: linear or log without compensation, lambda0 an
        // integer; kGeneral: any row.
        enum Kind { kPairValue, kFast, kFastLog, kGeneral } kind = kPairValue;
        int decimals = 3;
        quantity::Formula formula;
        bool learns = false;  // a `first` row whose value is not found yet
        int compensator = -1;
        bool compensatorMissing = false;
        double factor = 0;
        double fastScale = 0;  // kFast, kFastLog: 10^decimals / k
    };
    void Choose(Column& column);
    void Learn(const unsigned char* records, std::size_t count);
    char* WriteLine(char* p, const unsigned char* record) const;

    std::vector<Column> columns_;
    bool learning_ = false;
};

// The header block's line when no table is used.
HeaderNotes NoSensorTableNotes();

}  // namespace lambrec
