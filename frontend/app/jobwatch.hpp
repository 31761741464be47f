// Looks at the files of a running conversion job to tell how far it has come.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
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

// The line ends of a text file, counted from its bytes while its converter
// writes it, a piece at a time, so that its end leaves little to count.
// Converters only append; a file that got shorter is counted again.
class LineEndCounter {
public:
    explicit LineEndCounter(std::string path) : m_path(std::move(path)) {}

    // Counts at most most bytes more of what the file holds; true when
    // nothing written so far is left to count.
    bool CountOn(std::uint64_t most);
    // Once the converter has ended: the line ends of the whole file; none
    // when it cannot be read to its end.
    std::optional<std::uint64_t> Total();

private:
    // Counts at most most bytes past those counted of a file of size bytes;
    // false when it cannot be read.
    bool Count(std::uint64_t size, std::uint64_t most);

    std::string m_path;
    std::uint64_t m_counted = 0;  // bytes from the file's start
    std::uint64_t m_lineEnds = 0;
};

}  // namespace tessaro
