#include "convert.hpp"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>

#ifndef _WIN32
#include <csignal>
#endif

#include "datafile.hpp"
#include "pages.hpp"
#include "recordline.hpp"
#include "recordpipeline.hpp"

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

constexpr std::size_t kReadChunk = std::size_t(1) << 20;

// The read buffer of the records. Every byte's address agrees with its
// offset in the file modulo kPage: the copy out of the page cache is
// several times slower when they disagree (the header is 2412 bytes).
class RecordBuffer {
public:
    explicit RecordBuffer(std::uint64_t offset)
        : storage_(NewPages<unsigned char>(kPage + kReadChunk)),
          base_(storage_.get()),
          limit_(base_ + kPage + kReadChunk),
          begin_(base_ + offset % kPage),
          end_(begin_),
          offset_(offset) {}

    const unsigned char* Begin() const { return begin_; }
    std::size_t Size() const { return static_cast<std::size_t>(end_ - begin_); }
    void Consume(std::size_t n) { begin_ += n; }

    // Where the next read goes and how much it may bring. Near the end, what
    // is left (less than a record) moves down to the front.
    unsigned char* Room(std::size_t& n) {
        if (static_cast<std::size_t>(limit_ - end_) < kPage) {
            const std::size_t left = Size();
            unsigned char* to = base_ + (offset_ - left) % kPage;
            std::memmove(to, begin_, left);
            begin_ = to;
            end_ = to + left;
        }
        n = static_cast<std::size_t>(limit_ - end_);
        return end_;
    }
    void Filled(std::size_t n) {
        end_ += n;
        offset_ += n;
    }

private:
    PageBuffer<unsigned char> storage_;
    unsigned char* const base_;
    unsigned char* const limit_;
    unsigned char* begin_;  // the first byte not yet converted
    unsigned char* end_;
    std::uint64_t offset_;  // file offset of end_
};

}  // namespace

RecordLoopResult ConvertRecords(ByteSource& data, int channels, int valueOffset, RecordRange range, TextSink& sink) {
    const std::size_t size = static_cast<std::size_t>(RecordSize(channels));
    const auto perReserve = static_cast<std::int64_t>(RecordLinesPerReserve(channels));
    RecordBuffer buffer(kHeaderSize);
    std::int64_t skip = std::max<std::int32_t>(range.skip, 0);
    std::int64_t allowed = range.count > 0 ? range.count : INT64_MAX;
    std::int64_t lines = 0;
    while (allowed > 0) {
        std::size_t room = 0;
        unsigned char* to = buffer.Room(room);
        const std::ptrdiff_t got = data.ReadSome(to, room);
        if (got < 0) {
            sink.Flush();
            return {sink.Failed() ? RecordLoopEnd::kWriteFailed : RecordLoopEnd::kReadFailed, lines};
        }
        if (got == 0) break;
        buffer.Filled(static_cast<std::size_t>(got));

        const std::int64_t whole = static_cast<std::int64_t>(buffer.Size() / size);  // a piece waits for its rest
        const std::int64_t skipped = std::min(whole, skip);
        const std::int64_t n = std::min(whole - skipped, allowed);
        skip -= skipped;
        allowed -= n;
        const unsigned char* r = buffer.Begin() + static_cast<std::size_t>(skipped) * size;
        for (std::int64_t left = n; left > 0;) {
            const std::size_t batch = static_cast<std::size_t>(std::min<std::int64_t>(left, perReserve));
            const std::size_t lineRoom = RecordLinesRoom(batch, channels);
            sink.Commit(WriteRecordLines(sink.Reserve(lineRoom), lineRoom, r, batch, channels, valueOffset));
            r += batch * size;
            left -= static_cast<std::int64_t>(batch);
        }
        buffer.Consume(static_cast<std::size_t>(skipped + n) * size);
        lines += n;
        if (sink.Failed()) return {RecordLoopEnd::kWriteFailed, lines};
        // A short read is a pipe or the end: let a reader see what has come.
        if (static_cast<std::size_t>(got) < room && !sink.Flush()) return {RecordLoopEnd::kWriteFailed, lines};
    }
    return {RecordLoopEnd::kDone, lines};
}

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

int OpenFiles(const char* dataPath, const char* textPath, const Messages& messages, std::FILE* standardOutput,
              DataFileReader& data, File& text, bool& textRegular) {
    if (!data.Open(dataPath)) return messages.CannotRead();
    TextFile opened;
    if (const TextFileOpen result = OpenTextFile(textPath, data, standardOutput, opened);
        result != TextFileOpen::Opened)
        return messages.CannotWrite(result);
    text.reset(opened.stream);
    textRegular = opened.regular;
    std::setvbuf(text.get(), nullptr, _IONBF, 0);  // writes come whole from the sink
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

}  // namespace

int RunConverter(int argc, const char* const* argv, const ConverterProgram& program, std::FILE* standardOutput) {
    if (argc < 3 || argc > 5) return ShowUsage(standardOutput);
    const Messages messages(standardOutput, argv[1], argv[2]);
    const RecordRange range{argc >= 4 ? ReadLineNumber(argv[3]) : 0, argc == 5 ? ReadLineNumber(argv[4]) : 0};

#ifndef _WIN32
    // A text file that is a pipe whose reader has gone is a write failure to
    // report, not a silent end by signal.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    DataFileReader data;
    File text;
    bool textRegular = false;
    if (const int status = OpenFiles(argv[1], argv[2], messages, standardOutput, data, text, textRegular);
        status != kSuccess)
        return status;

    TextSink sink(text.get());
    if (textRegular) sink.ReserveAhead();
    // Someone may be reading a pipe as it comes: show the header block at once.
    const bool streaming = !textRegular || !data.IsRegular();
    const HeaderFound header = ConvertHeader(data, program, streaming, messages, sink);
    if (header.status != kSuccess) return header.status;
    const bool hasRecords = header.channels && *header.channels >= 0;

    RecordLoopResult records{RecordLoopEnd::kDone, 0};
    if (hasRecords) {
        // A file on disk is there to be read ahead; a pipe or device is
        // converted as its records arrive.
        std::optional<RecordLoopResult> threaded;
        if (data.IsRegular()) {
            threaded = ConvertRecordsInParallel(data, kHeaderSize, *header.channels, program.text.valueOffset, range,
                                                sink, RecordWorkers());
        }
        records = threaded ? *threaded : ConvertRecords(data, *header.channels, program.text.valueOffset, range, sink);
        if (records.end == RecordLoopEnd::kWriteFailed) return messages.WriteFailed();
        if (records.end == RecordLoopEnd::kReadFailed) return messages.ReadFailed();
    }
    if (!Finish(sink, text)) return messages.WriteFailed();
    if (header.channels && !hasRecords) return messages.NegativeChannelCount(*header.channels);
    messages.Summary(program.summaryTitle, records.lines,
                     hasRecords ? records.lines * RecordSize(*header.channels) : 0);
    return kSuccess;
}

}  // namespace lambrec
