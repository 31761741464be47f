/*
 * Turns a path into a parsed table, a fault or nothing, trying the candidate files in order until
 * one exists. FindSensorTable reads afresh on every call, while the cache keeps what it read,
 * faults included, under the path where it was found.
 */
#include "sensorlookup.hpp"

#include "systemfile.hpp"

namespace lambrec {

namespace {

// Reads the table at `path`; false when nothing is there.
bool ReadTableAt(const std::string& path, FoundTable& found) {
    std::string bytes;
    const WholeFile read = ReadWholeFile(path.c_str(), bytes);
    if (read == WholeFile::Missing) return false;
    found.path = path;
    found.state = FoundTable::kFault;
    if (read == WholeFile::CannotRead)
        found.fault = {0, "it cannot be read"};
    else if (read == WholeFile::TooLarge)
        found.fault = {0, "it is larger than 16 MiB"};
    else if (ParseSensorTable(bytes, found.table, found.fault))
        found.state = FoundTable::kTable;
    return true;
}

}  // namespace

FoundTable FindSensorTable(const char* dataPath, const char* named) {
    FoundTable found;
    if (named) {
        if (!ReadTableAt(named, found)) found = {FoundTable::kFault, named, {}, {0, "it does not exist"}};
        return found;
    }
    // The first file that exists decides, even a faulty one: a broken table of the recording's own
    // is not passed over for the folder's.
    for (const std::string& candidate : SensorTableCandidates(dataPath))
        if (ReadTableAt(candidate, found)) return found;
    return {};
}

const FoundTable& SensorTableCache::Find(const char* dataPath) {
    for (const std::string& candidate : SensorTableCandidates(dataPath)) {
        if (const auto it = read_.find(candidate); it != read_.end()) return *it->second;
        auto found = std::make_unique<FoundTable>();
        // Only a file that exists is stored, so a missing candidate is tried again on the next
        // call.
        if (ReadTableAt(candidate, *found)) return *(read_[candidate] = std::move(found));
    }
    return none_;
}

}  // namespace lambrec
