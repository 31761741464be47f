// Which sensor table a conversion of a data file uses, read and checked; for
// many data files, each table read once.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "sensortable.hpp"

namespace lambrec {

struct FoundTable {
    enum State { kNone, kTable, kFault } state = kNone;
    std::string path;
    SensorTable table;
    TableFault fault;
};

// The table named on the command line (`named`, or null) or else the first
// of SensorTableCandidates that exists; a table that exists and cannot be
// read or used is a fault.
FoundTable FindSensorTable(const char* dataPath, const char* named);

// FindSensorTable for many data files: a table found at a path already
// looked at is taken as it was read then.
class SensorTableCache {
public:
    const FoundTable& Find(const char* dataPath);

private:
    std::map<std::string, std::unique_ptr<FoundTable>> read_;
    FoundTable none_;
};

}  // namespace lambrec
