/*
 * Drafts a sensor table from a recording's header, and tests the tables that a list of recordings
 * would use. Both commands get headers through ReadHeader, which leaves it to the caller to see
 * whether a whole one came. The check sends each data path through a SensorTableCache and, where a
 * table and an accepted header are there, through PlanForRecording. Its outcomes gather in memory,
 * and the report file is opened only when the list is done, so a list that cannot be read leaves
 * an earlier report as it was.
 */
#include "sensorcommands.hpp"

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "datafile.hpp"
#include "messages.hpp"
#include "sensorlookup.hpp"
#include "systemfile.hpp"

namespace lambrec {

namespace {

// Up to a whole header's bytes from the start of a data file; false when it
// cannot be opened or read.
bool ReadHeader(const char* dataPath, unsigned char (&bytes)[kHeaderSize], std::size_t& got) {
    DataFileReader data;
    if (!data.Open(dataPath)) return false;
    got = 0;
    // ReadSome may bring less than was asked for, so the loop goes on until the header is full or
    // the file ends. A shorter file still returns true, with `got` below kHeaderSize: callers must
    // test `got` before they use the bytes as a header.
    while (got < kHeaderSize) {
        const std::ptrdiff_t n = data.ReadSome(bytes + got, kHeaderSize - got);
        if (n < 0) return false;
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    return true;
}

// An SN that a table can hold as it is: else the row names the channel by ID.
bool PlainName(std::string_view sn) {
    // ParseSensorTable skips a line that starts with '#', and SplitFields takes blanks off both
    // ends, so such an SN would not come back from the table as written.
    if (sn.empty() || sn.front() == '#' || sn.front() == ' ' || sn.back() == ' ' || sn.front() == '\t' ||
        sn.back() == '\t')
        return false;
    // ReadChannelName takes what follows these three characters as an ID: a row for the SN "id:7"
    // would name channel 7.
    if (sn.size() > 3 && (sn[0] == 'I' || sn[0] == 'i') && (sn[1] == 'D' || sn[1] == 'd') && sn[2] == ':') return false;
    return sn.find_first_of(",\"\r\n") == std::string_view::npos;
}

}  // namespace

int PrintSensorTemplate(const char* dataPath, std::FILE* out) {
    const Messages messages(out, dataPath, "");
    unsigned char bytes[kHeaderSize];
    std::size_t got = 0;
    if (!ReadHeader(dataPath, bytes, got)) return messages.CannotRead();
    std::string table = "channel,quantity,unit,model,lambda0,k\n";
    if (got == kHeaderSize) {
        const DataFileHeader header(bytes);
        switch (header.Check()) {
        case HeaderCheck::WrongMagic:
            return messages.WrongMagic(header.LeadingText());
        case HeaderCheck::WrongVersion:
            return messages.WrongVersion();
        case HeaderCheck::Accepted:
            break;
        }
        if (header.ChannelCount() < 0) return messages.NegativeChannelCount(header.ChannelCount());
        std::set<std::string_view> seen;
        for (int i = 0; i < header.ChannelCount(); ++i) {
            const ChannelEntry channel = header.Channel(i);
            const bool bySn = PlainName(channel.sn) && seen.insert(channel.sn).second;
            table += bySn ? std::string(channel.sn) : "ID:" + std::to_string(channel.id);
            table += ",QUANTITY,UNIT,linear,first,1\n";
        }
    }
    std::fwrite(table.data(), 1, table.size(), out);
    return kSuccess;
}

int CheckSensorTables(const char* listPath, const char* reportPath, std::FILE* out) {
    const Messages messages(out, listPath, reportPath);
    std::string list;
    if (ReadWholeFile(listPath, list) != WholeFile::Read) return messages.CannotRead();
    SensorTableCache tables;
    std::string report;
    for (std::size_t pos = 0; pos < list.size();) {
        const std::size_t lf = std::min(list.find('\n', pos), list.size());
        std::string dataPath = list.substr(pos, lf - pos);
        pos = lf + 1;
        if (!dataPath.empty() && dataPath.back() == '\r') dataPath.pop_back();
        if (dataPath.empty()) continue;
        const FoundTable& found = tables.Find(dataPath.c_str());
        if (found.state == FoundTable::kNone) {
            report += "none\n";
            continue;
        }
        // A copy, because PlanForRecording writes to the fault while `found` belongs to the cache
        // and serves later data files too.
        TableFault fault = found.fault;
        bool fits = found.state == FoundTable::kTable;
        unsigned char bytes[kHeaderSize];
        std::size_t got = 0;
        // As a conversion: a recording that cannot be read, or is none, ends
        // it before the table is matched.
        if (fits && ReadHeader(dataPath.c_str(), bytes, got) && got == kHeaderSize &&
            DataFileHeader(bytes).Check() == HeaderCheck::Accepted) {
            TablePlan plan;
            fits = PlanForRecording(found.table, DataFileHeader(bytes), plan, fault);
        }
        report += fits ? "table\t" + found.path + "\n"
                       : "error\t" + found.path + "\t" + SensorTableMessage(found.path, fault) + "\n";
    }
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(reportPath, "wb"), std::fclose);
    if (!file) return messages.CannotWrite(TextFileOpen::CannotOpen);
    const bool written = std::fwrite(report.data(), 1, report.size(), file.get()) == report.size();
    // Buffered bytes may reach the disk only in fclose, so its result counts as part of the write.
    // release() keeps the unique_ptr from closing the file a second time; after a short write the
    // unique_ptr still closes it.
    if (!written || std::fclose(file.release()) != 0) return messages.CannotWrite(TextFileOpen::CannotOpen);
    return kSuccess;
}

}  // namespace lambrec
