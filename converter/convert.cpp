#include "convert.hpp"

#include <algorithm>
#include <memory>
#include <new>
#include <optional>

#ifndef _WIN32
#include <csignal>
#endif

#include "datafile.hpp"
#include "messages.hpp"
#include "recordloop.hpp"
#include "recordpipeline.hpp"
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

int Open(const char* dataPath, const char* textPath, const Messages& messages, std::FILE* standardOutput,
         OpenFiles& files) {
    if (!files.data.Open(dataPath)) return messages.CannotRead();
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

// What the header told.
struct HeaderFound {
    int status;  // kSuccess, or the status to end with at once
    // The channel count of the records that follow, none when the file is
    // shorter than its header. A negative count leaves no record size to read
    // by: the header block is written, the records are not.
    std::optional<int> channels;
};

// Reads and checks the header and writes the header block.
HeaderFound ConvertHeader(ByteSource& data, const ConverterProgram& program, bool showAtOnce, const Messages& messages,
                          TextSink& sink) {
    unsigned char bytes[kHeaderSize];
    const std::ptrdiff_t got = ReadFully(data, bytes, kHeaderSize);
    if (got < 0) return {messages.ReadFailed(), std::nullopt};
    if (static_cast<std::size_t>(got) < kHeaderSize) return {kSuccess, std::nullopt};

    const DataFileHeader header(bytes);
    switch (header.Check()) {
    case HeaderCheck::WrongMagic:
        return {messages.WrongMagic(header.LeadingText()), std::nullopt};
    case HeaderCheck::WrongVersion:
        return {messages.WrongVersion(), std::nullopt};
    case HeaderCheck::Accepted:
        break;
    }
    sink.AppendText(HeaderBlock(header, program.text.typeName));
    if (showAtOnce && !sink.Flush()) return {messages.WriteFailed(), std::nullopt};
    return {kSuccess, header.ChannelCount()};
}

// The steps once the command line is read. Memory that cannot be had throws.
int Convert(const char* const* argv, const ConverterProgram& program, RecordRange range, const Messages& messages,
            std::FILE* standardOutput, OpenFiles& files) {
    if (const int status = Open(argv[1], argv[2], messages, standardOutput, files); status != kSuccess) return status;
    DataFileReader& data = files.data;
    TextSink sink(files.text.get());
    if (files.textRegular) sink.ReserveAhead();
    // Someone may be reading a pipe as it comes: show the header block at once.
    const bool streaming = !files.textRegular || !data.IsRegular();
    const HeaderFound header = ConvertHeader(data, program, streaming, messages, sink);
    if (header.status != kSuccess) return header.status;
    const bool hasRecords = header.channels && *header.channels >= 0;

    RecordLoopResult records{RecordLoopEnd::kDone, 0};
    if (hasRecords) {
        // A file on disk is there to be read ahead; a pipe or device is
        // converted as its records arrive, as is a file on disk where memory
        // is too short for even one worker.
        std::optional<RecordLoopResult> threaded;
        if (data.IsRegular()) {
            threaded = ConvertRecordsInParallel(data, kHeaderSize, *header.channels, program.text.valueOffset, range,
                                                sink, RecordWorkers());
        }
        records = threaded ? *threaded : ConvertRecords(data, *header.channels, program.text.valueOffset, range, sink);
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
        return Convert(argv, program, range, messages, standardOutput, files);
    } catch (const std::bad_alloc&) {
        // The text so far stays, at its true length, with nothing reserved
        // past it (the sink, where there was one, has cut it already).
        if (files.text && files.textRegular) CutToWritten(files.text.get());
        return messages.OutOfMemory();
    }
}

}  // namespace lambrec
