// The sensor table: which physical quantity each channel's wavelength value
// stands for. A comma-separated text file beside the recordings; read here
// and matched to one recording's channel table.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "datafile.hpp"

namespace lambrec {

enum class SensorModel { kLinear, kPoly, kLog };

// A number of the table: its text as written and the nearest double.
struct TableNumber {
    std::string text;
    double value = 0;
    // The number is an integer of magnitude below 2^52, which `value` holds
    // exactly.
    bool integral = false;
};

// A channel as a row names it: by its SN or as `ID:` and its ID.
struct ChannelName {
    std::string text;  // as written
    bool byId = false;
    unsigned id = 0;
    bool Names(const ChannelEntry& channel) const { return byId ? channel.id == id : channel.sn == text; }
    bool operator==(const ChannelName& o) const { return byId == o.byId && (byId ? id == o.id : text == o.text); }
};

struct SensorRow {
    int line = 0;  // in the file, from 1
    ChannelName channel;
    std::string quantity, unit;
    SensorModel model = SensorModel::kLinear;
    bool lambda0First = false;
    TableNumber lambda0, k;
    TableNumber c[4];  // poly; missing ones are 0
    std::optional<ChannelName> compensate;
    TableNumber factor;
    int decimals = 3;
};

struct SensorTable {
    std::vector<SensorRow> rows;
    std::uint32_t crc = 0;  // CRC-32 of the file's bytes
};

// What is wrong with a table: the line (0: the file as a whole) and the fault.
struct TableFault {
    int line = 0;
    std::string text;  // "k is 0"
};

// Reads a table's bytes. False, with the fault, for a table that cannot be used.
bool ParseSensorTable(std::string_view bytes, SensorTable& table, TableFault& fault);

// How one channel column of a recording is written.
struct ColumnPlan {
    int row = -1;          // the table row that applies to it, -1: none
    int compensator = -1;  // the column whose value it subtracts, -1: none
    // Its row compensates with a row that applies to no channel of this
    // recording: its values cannot be computed.
    bool compensatorMissing = false;
};

struct TablePlan {
    std::vector<ColumnPlan> columns;  // one per channel of the recording
    std::vector<int> unapplied;       // rows that name no channel of the recording
};

// Matches the table to a recording's channel table: each row applies to the
// channels it names. False, with the fault, when two rows name one channel
// or a row compensates with a channel that no row names.
bool PlanForRecording(const SensorTable& table, const DataFileHeader& header, TablePlan& plan, TableFault& fault);

// Where a conversion of `dataPath` looks for its table: beside it, under its
// name with `.sensors.csv` for its extension, then `sensors.csv` in its folder.
std::vector<std::string> SensorTableCandidates(std::string_view dataPath);

std::uint32_t Crc32(std::string_view bytes);

}  // namespace lambrec
