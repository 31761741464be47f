// Looks at the files of a running conversion job to tell how far it has come.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "jobrules.hpp"
#include "progress.hpp"
#include "recording.hpp"

namespace tessaro {

// How often a running job is looked at: four times a second, so that the
// caption is never more than half a second behind.
inline constexpr DWORD kLookPeriodMs = 250;

// The data file and the text files of one job, as the job's fields name
// them (relative names are found from the current folder, as the converters
// find them). Each look reads the data file's size, its header once, and the size and the last 64 KiB of each text
// file; nothing is kept open between looks and nothing a converter writes is waited for.
class JobWatch {
public:
    // The job's data file and range, and the text files of the converters
    // that write these outputs.
    JobWatch(const ConversionJob& job, const std::vector<OutputKind>& outputs);

    // How far the job has come: the percentage of the running converter
    // furthest behind, where one can be told, and the bytes both text files
    // hold. running[i] tells whether the converter of outputs[i] still runs.
    JobProgress Look(const std::vector<bool>& running);

private:
    std::string m_dataFile;
    std::int32_t m_startLine;
    std::int32_t m_lineCount;
    std::vector<std::string> m_textFiles;
    std::optional<RecordingHeader> m_header;
};

// After a converter ended well: the records the data file holds when the
// text file holds its header block and no record line (the start line was at
// or past the last record); none otherwise.
std::optional<std::uint64_t> RecordsIfNothingConverted(const std::string& dataFile, const std::string& textFile);

}  // namespace tessaro
