#include "jobwatch.hpp"

#include <algorithm>

#include "files.hpp"

namespace tessaro {

namespace {

// A file opened to be looked at while a converter may write it.
platform::OpenFile LookAt(const std::string& path) { return platform::OpenFile::ToLook(platform::FilePath(path)); }

struct TextLook {
    std::uint64_t size = 0;
    std::string tail;  // when asked for
};

TextLook LookAtText(const std::string& path, bool withTail) {
    TextLook look;
    const platform::OpenFile file = LookAt(path);
    const std::optional<std::uint64_t> size = file.Size();
    if (!size) return look;
    look.size = *size;
    if (withTail) {
        const std::size_t sample = static_cast<std::size_t>(std::min<std::uint64_t>(look.size, kTextSampleSize));
        look.tail = file.ReadAt(look.size - sample, sample);
    }
    return look;
}

// The header of a data file on disk; a pipe or a device is never read here,
// so that no byte is taken from the converters.
std::optional<RecordingHeader> ReadHeader(const std::string& path) {
    const platform::OpenFile file = LookAt(path);
    if (!file.OnDisk()) return std::nullopt;
    const std::string head = file.ReadAt(0, kRecordingHeaderSize);
    if (head.size() < kRecordingHeaderSize) return std::nullopt;
    return RecordingHeader(head);
}

std::vector<std::string> TextFilesOf(const ConversionJob& job, const std::vector<OutputKind>& outputs) {
    std::vector<std::string> files;
    for (OutputKind output : outputs) files.emplace_back(TextFileOf(job, output));
    return files;
}

}  // namespace

JobWatch::JobWatch(const ConversionJob& job, const std::vector<OutputKind>& outputs)
    : m_dataFile(job.sourceFile),
      m_startLine(ReadLineNumber(job.startLine)),
      m_lineCount(ReadLineNumber(job.lineCount)),
      m_textFiles(TextFilesOf(job, outputs)) {}

JobProgress JobWatch::Look(const std::vector<bool>& running) {
    // The data file may still grow while it is converted: its size is asked
    // every time, its header read once.
    const std::optional<std::uint64_t> dataSize = platform::FileSizeByName(m_dataFile);
    if (!m_header && dataSize && *dataSize >= kRecordingHeaderSize) m_header = ReadHeader(m_dataFile);
    const std::optional<std::uint64_t> records = RecordsToConvert(dataSize, m_header, m_startLine, m_lineCount);

    JobProgress progress;
    for (std::size_t i = 0; i < m_textFiles.size(); ++i) {
        const bool counts = records && i < running.size() && running[i];
        const TextLook look = LookAtText(m_textFiles[i], counts);
        progress.bytesWritten += look.size;
        if (!counts) continue;
        const int percent =
            PercentDone(RecordLines(EstimateLines(look.size, look.tail), m_header->Channels()), *records);
        progress.percent = std::min(progress.percent.value_or(percent), percent);
    }
    return progress;
}

std::optional<std::uint64_t> RecordsIfNothingConverted(const std::string& dataFile, const std::string& textFile) {
    const std::optional<std::uint64_t> dataSize = platform::FileSizeByName(dataFile);
    const std::optional<RecordingHeader> header = ReadHeader(dataFile);
    // A header block is far shorter than a sample: a longer file holds records.
    const TextLook look = LookAtText(textFile, true);
    if (!header || look.size > kTextSampleSize || look.tail.size() != look.size ||
        !HoldsOnlyHeaderBlock(look.tail, header->Channels()))
        return std::nullopt;
    return RecordsToConvert(dataSize, header, 0, 0);
}

}  // namespace tessaro
