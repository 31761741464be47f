// Looks at the files of a running conversion job to tell how far it has come.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "jobrules.hpp"

namespace tessaro {

// How often a running job is looked at: four times a second, so that the
// caption is never more than half a second behind.
inline constexpr DWORD kLookPeriodMs = 250;

// The data file and the text files of one job, as the job's fields name
// them (relative names are found from the current folder, as the converters
// find them). Each look reads the data file's size, the first header bytes
// once, and the size and the last 64 KiB of each text file; nothing is kept
// open between looks and nothing a converter writes is waited for.
// A file's size asked by name, without opening it; none for a folder or a
// name that finds nothing. A pipe or a device shows size 0 or none.
std::optional<std::uint64_t> FileSizeByName(const std::string& path);

class JobWatch {
public:
    JobWatch(std::string dataFile, std::int32_t startLine, std::int32_t lineCount,
             std::vector<std::string> textFiles);
    // The job's data file and range, and the text files of the converters
    // that write these outputs.
    JobWatch(const ConversionJob& job, const std::vector<OutputKind>& outputs);

    // The caption while the job runs: ownCaption followed by the percentage
    // of the running converter furthest behind, or the amount written and
    // the time since the job started. running[i] tells whether the converter
    // of textFiles[i] still runs.
    std::string Caption(const std::string& ownCaption, const std::vector<bool>& running);

private:
    std::string m_dataFile;
    std::int32_t m_startLine;
    std::int32_t m_lineCount;
    std::vector<std::string> m_textFiles;
    std::optional<int> m_channelCount;
    ULONGLONG m_started;
};

}  // namespace tessaro
