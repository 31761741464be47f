#include "convert.hpp"

#include <algorithm>
#include <memory>
#include <new>
#include <optional>
#include <string_view>
#include <vector>

#ifndef _WIN32
#include <csignal>
#endif

#include "datafile.hpp"
#include "messages.hpp"
#include "quantityformat.hpp"
#include "recordloop.hpp"
#include "recordpipeline.hpp"
#include "sensorcommands.hpp"
#include "sensorlookup.hpp"
#include "systemfile.hpp"

namespace lambrec {

namespace {

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

std::int32_t ReadLineNumber(const char* text) {
    while (IsSpace(*text)) ++text;
    bool negative = false;
    if (*text == '+' || *text == '-') negative = *text++ == '-';
    std::int64_t value = 0;
    const std::int64_t limit = negative ? std::int64_t(INT32_MAX) + 1 : INT32_MAX;
    for (; *text >= '0' && *text <= '9'; ++text) value = std::min(limit, value * 10 + (*text - '0'));
    return static_cast<std::int32_t>(negative ? -value : value);
}

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

struct OpenFiles {
    DataFileReader data;
    File text;
    bool textRegular = false;
};

int OpenText(const char* textPath, const Messages& messages, std::FILE* standardOutput, OpenFiles& files) {
    TextFile opened;
    if (const TextFileOpen result = OpenTextFile(textPath, files.data, standardOutput, opened);
        result != TextFileOpen::Opened)
        return messages.CannotWrite(result);
    files.text.reset(opened.stream);
    files.textRegular = opened.regular;
    std::setvbuf(files.text.get(), nullptr, _IONBF, 0);  // writes come whole from the sink
    return kSuccess;
}

// Until n bytes or the end: the count, or -1 when reading failed.
std::ptrdiff_t ReadFully(ByteSource& data, unsigned char* p, std::size_t n) {
    std::size_t done = 0;
    while (done < n) {
        const std::ptrdiff_t got = data.ReadSome(p + done, n - done);
        if (got < 0) return -1;
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    return static_cast<std::ptrdiff_t>(done);
}

bool Finish(TextSink& sink, File& text) { return sink.Close() && std::fclose(text.release()) == 0; }

// The header's bytes as read: failed, shorter than a header, or whole.
struct HeaderBytes {
    bool failed = false;
    bool whole = false;
    unsigned char bytes[kHeaderSize];

    explicit HeaderBytes(ByteSource& data) {
        const std::ptrdiff_t got = ReadFully(data, bytes, kHeaderSize);
        failed = got < 0;
        whole = static_cast<std::size_t>(got) == kHeaderSize;
    }
    bool Accepted() const { return whole && DataFileHeader(bytes).Check() == HeaderCheck::Accepted; }
};

// What the header told.
struct HeaderFound {
    int status;  // kSuccess, or the status to end with at once
    // The channel count of the records that follow, none when the file is
    // shorter than its header. A negative count leaves no record size to read
    // by: the header block is written, the records are not.
    std::optional<int> channels;
};

// Checks the header and writes the header block.
HeaderFound ConvertHeader(const HeaderBytes& read, const ConverterProgram& program, const HeaderNotes* notes,
                          bool showAtOnce, const Messages& messages, TextSink& sink) {
    if (read.failed) return {messages.ReadFailed(), std::nullopt};
    if (!read.whole) return {kSuccess, std::nullopt};
    const DataFileHeader header(read.bytes);
    switch (header.Check()) {
    case HeaderCheck::WrongMagic:
        return {messages.WrongMagic(header.LeadingText()), std::nullopt};
    case HeaderCheck::WrongVersion:
        return {messages.WrongVersion(), std::nullopt};
    case HeaderCheck::Accepted:
        break;
    }
    sink.AppendText(HeaderBlock(header, program.text.typeName, notes));
    if (showAtOnce && !sink.Flush()) return {messages.WriteFailed(), std::nullopt};
    return {kSuccess, header.ChannelCount()};
}

// Finds the values of `first` rows from record 0 on, in blocks read at their
// positions, until all are found or the file ends.
void LearnFirstValues(PositionalSource& data, QuantityFormat& format) {
    const std::size_t size = static_cast<std::size_t>(RecordSize(format.Channels()));
    std::vector<unsigned char> block(std::max<std::size_t>(1, (std::size_t(1) << 20) / size) * size);
    for (std::uint64_t offset = kHeaderSize; format.Learning();) {
        std::size_t filled = 0;
        while (filled < block.size()) {
            const std::ptrdiff_t got = data.ReadAt(block.data() + filled, block.size() - filled, offset + filled);
            if (got <= 0) break;
            filled += static_cast<std::size_t>(got);
        }
        format.PassOver(block.data(), filled / size);
        if (filled < block.size()) break;
        offset += filled;
    }
    format.StopLearning();
}

// A sensor table in use and how it applies to the recording.
struct TableInUse {
    TablePlan plan;
    std::optional<QuantityFormat> format;
    HeaderNotes notes;
};

// Matches a found table to the recording whose header was read; status 9
// where it cannot be used with it.
int UseTable(const FoundTable& found, const HeaderBytes& header, DataFileReader& data, const Messages& messages,
             TableInUse& use) {
    if (!header.Accepted()) return kSuccess;  // the header's own outcome follows
    TableFault fault;
    if (!PlanForRecording(found.table, DataFileHeader(header.bytes), use.plan, fault))
        return messages.SensorTableError(found.path, fault);
    use.format.emplace(found.table, use.plan);
    if (data.IsRegular()) LearnFirstValues(data, *use.format);
    use.notes = use.format->Notes(found.path, found.table, use.plan);
    return kSuccess;
}

// The steps once the command line is read. Memory that cannot be had throws.
int Convert(const char* dataPath, const char* textPath, const char* namedTable, const ConverterProgram& program,
            RecordRange range, const Messages& messages, std::FILE* standardOutput, OpenFiles& files) {
    FoundTable found;
    if (program.readsSensorTables) {
        found = FindSensorTable(dataPath, namedTable);
        if (found.state == FoundTable::kFault) return messages.SensorTableError(found.path, found.fault);
    }
    DataFileReader& data = files.data;
    if (!data.Open(dataPath)) return messages.CannotRead();
    // With a table the header is read first: a table that does not fit the
    // recording is refused before the text file is opened.
    std::optional<HeaderBytes> early;
    TableInUse table;
    if (found.state == FoundTable::kTable) {
        early.emplace(data);
        if (const int status = UseTable(found, *early, data, messages, table); status != kSuccess) return status;
    }
    if (const int status = OpenText(textPath, messages, standardOutput, files); status != kSuccess) return status;
    TextSink sink(files.text.get());
    if (files.textRegular) sink.ReserveAhead();
    // Someone may be reading a pipe as it comes: show the header block at once.
    const bool streaming = !files.textRegular || !data.IsRegular();
    const HeaderNotes noTable = NoSensorTableNotes();
    const HeaderNotes* notes = table.format ? &table.notes : program.readsSensorTables ? &noTable : nullptr;
    const HeaderFound header =
        ConvertHeader(early ? *early : HeaderBytes(data), program, notes, streaming, messages, sink);
    if (header.status != kSuccess) return header.status;
    const bool hasRecords = header.channels && *header.channels >= 0;

    RecordLoopResult records{RecordLoopEnd::kDone, 0};
    if (hasRecords) {
        PairValueFormat pairValues(*header.channels, program.text.valueOffset);
        RecordFormat& format = table.format ? static_cast<RecordFormat&>(*table.format) : pairValues;
        // A file on disk is there to be read ahead; a pipe or device is
        // converted as its records arrive, as is a file on disk where memory
        // is too short for even one worker.
        std::optional<RecordLoopResult> threaded;
        if (data.IsRegular())
            threaded = ConvertRecordsInParallel(data, kHeaderSize, format, range, sink, RecordWorkers());
        records = threaded ? *threaded : ConvertRecords(data, format, range, sink);
        if (records.end == RecordLoopEnd::kWriteFailed) return messages.WriteFailed();
        if (records.end == RecordLoopEnd::kReadFailed) return messages.ReadFailed();
    }
    if (!Finish(sink, files.text)) return messages.WriteFailed();
    if (header.channels && !hasRecords) return messages.NegativeChannelCount(*header.channels);
    messages.Summary(program.summaryTitle, records.lines,
                     hasRecords ? records.lines * RecordSize(*header.channels) : 0);
    return kSuccess;
}

}  // namespace

int RunConverter(int argc, const char* const* argv, const ConverterProgram& program, std::FILE* standardOutput) {
    // Before any file is opened, so that none takes a standard stream's number.
    OpenMissingStandardStreams();
    const char* namedTable = nullptr;
    if (program.readsSensorTables && argc >= 2) {
        const std::string_view option = argv[1];
        if (option == "--sensor-template")
            return argc == 3 ? PrintSensorTemplate(argv[2], standardOutput) : ShowUsage(standardOutput);
        if (option == "--check-sensors")
            return argc == 4 ? CheckSensorTables(argv[2], argv[3], standardOutput) : ShowUsage(standardOutput);
        if (option == "--sensors" && argc >= 3) {
            namedTable = argv[2];
            argc -= 2;
            argv += 2;
        }
    }
    if (argc < 3 || argc > 5) return ShowUsage(standardOutput);
    const Messages messages(standardOutput, argv[1], argv[2]);
    const RecordRange range{argc >= 4 ? ReadLineNumber(argv[3]) : 0, argc == 5 ? ReadLineNumber(argv[4]) : 0};

#ifndef _WIN32
    // A text file that is a pipe whose reader has gone, or that reaches the
    // file-size limit, is a write failure to report, not a silent end by
    // signal.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    OpenFiles files;
    try {
        return Convert(argv[1], argv[2], namedTable, program, range, messages, standardOutput, files);
    } catch (const std::bad_alloc&) {
        // The text so far stays, at its true length, with nothing reserved
        // past it (the sink, where there was one, has cut it already).
        if (files.text && files.textRegular) CutToWritten(files.text.get());
        return messages.OutOfMemory();
    }
}

}  // namespace lambrec
