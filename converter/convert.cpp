#include "convert.hpp"

#include <algorithm>
#include <cinttypes>
#include <memory>

#ifndef _WIN32
#include <csignal>
#endif

#include "datafile.hpp"
#include "fileident.hpp"

namespace lambrec {

namespace {

constexpr std::size_t kReadChunk = std::size_t(1) << 20;

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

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

int RunConverter(int argc, const char* const* argv, const ConverterProgram& program, std::FILE* messages) {
    if (argc < 3 || argc > 5) {
        std::fputs("Need two file name to convert from data file to txt file, or start line and end line.\n"
                   "e.g.\n"
                   "DataFile\tTxtFile\tStartLineNumber<default 0>\tReadLineNumber<default 0>\n",
                   messages);
        return kUsage;
    }
    const char* dataPath = argv[1];
    const char* textPath = argv[2];
    const std::int32_t lineCount = argc == 5 ? ReadLineNumber(argv[4]) : 0;
    std::int32_t skip = argc >= 4 ? ReadLineNumber(argv[3]) : 0;

#ifndef _WIN32
    // A text file that is a pipe whose reader has gone is a write failure to
    // report, not a silent end by signal.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    File data(std::fopen(dataPath, "rb"));
    if (!data || IsDirectory(data.get())) {
        std::fprintf(messages, "Can not open '%s' to read data.\n", dataPath);
        return kCannotRead;
    }
    // Opening the text file empties it: never let that be the data file.
    if (IsSameFile(data.get(), textPath)) {
        std::fprintf(messages, "Can not open '%s' to write data: it is the data file '%s'.\n", textPath, dataPath);
        return kCannotWrite;
    }
    File text(std::fopen(textPath, "wb"));
    if (!text) {
        std::fprintf(messages, "Can not open '%s' to write data.\n", textPath);
        return kCannotWrite;
    }
    std::setvbuf(data.get(), nullptr, _IONBF, 0);  // reads are large already
    std::setvbuf(text.get(), nullptr, _IONBF, 0);  // writes come whole from the sink

    auto writeFailed = [&] {
        std::fprintf(messages, "Can not write data to '%s'.\n", textPath);
        return kWriteFailed;
    };
    auto readFailed = [&] {
        std::fprintf(messages, "Can not read data from '%s'.\n", dataPath);
        return kReadFailed;
    };

    std::unique_ptr<unsigned char[]> headerBytes(new unsigned char[kHeaderSize]);
    TextSink sink(text.get());
    std::int64_t lines = 0;
    std::int64_t recordSize = 0;

    if (std::fread(headerBytes.get(), 1, kHeaderSize, data.get()) == kHeaderSize) {
        const DataFileHeader header(headerBytes.get());
        switch (header.Check()) {
        case HeaderCheck::WrongMagic:
            std::fprintf(messages, "Input file format error. [%s]:[", kMagic.data());
            std::fwrite(header.LeadingText().data(), 1, header.LeadingText().size(), messages);
            std::fputs("]\n", messages);
            return kFormatError;
        case HeaderCheck::WrongVersion:
            std::fprintf(messages, "Input file Version  format error, need version: %d.%d\n", 1, 2);
            return kVersionError;
        case HeaderCheck::Accepted:
            break;
        }
        sink.AppendText(HeaderBlock(header, program.text.typeName));

        const int channels = header.ChannelCount();
        if (channels < 0) {
            // No record size follows from a negative count: nothing more can be read.
            if (!sink.Flush() || std::fclose(text.release()) != 0) return writeFailed();
            std::fprintf(messages, "Input file format error. channel count: %d\n", channels);
            return kFormatError;
        }

        recordSize = header.RecordSize();
        const std::size_t size = static_cast<std::size_t>(recordSize);
        const std::size_t chunk = std::max<std::size_t>(1, kReadChunk / size) * size;
        std::unique_ptr<unsigned char[]> records(new unsigned char[chunk]);
        const bool limited = lineCount > 0;
        std::int64_t allowed = lineCount;
        const int valueOffset = program.text.valueOffset;

        for (bool more = true; more;) {
            const std::size_t got = std::fread(records.get(), 1, chunk, data.get());
            const unsigned char* r = records.get();
            std::size_t n = got / size;  // a trailing piece of a record is ignored
            if (skip > 0) {
                const std::size_t skipped = std::min<std::size_t>(n, static_cast<std::size_t>(skip));
                skip -= static_cast<std::int32_t>(skipped);
                r += skipped * size;
                n -= skipped;
            }
            if (limited) {
                n = std::min<std::size_t>(n, static_cast<std::size_t>(allowed));
                allowed -= static_cast<std::int64_t>(n);
                if (allowed == 0) more = false;
            }
            for (std::size_t i = 0; i < n; ++i, r += size) {
                char* p = sink.Reserve(kMaxRecordLine);
                sink.Commit(WriteRecordLine(p, r, channels, valueOffset));
            }
            lines += static_cast<std::int64_t>(n);
            if (sink.Failed()) return writeFailed();
            if (got < chunk) {
                if (std::ferror(data.get())) {
                    sink.Flush();
                    return sink.Failed() ? writeFailed() : readFailed();
                }
                more = false;
            }
        }
    } else if (std::ferror(data.get())) {
        return readFailed();
    }

    if (!sink.Flush()) return writeFailed();
    data.reset();
    if (std::fclose(text.release()) != 0) return writeFailed();
    std::fprintf(messages, "%.*s\nLine: %" PRId64 ", Byte: %" PRId64 "\n", static_cast<int>(program.summaryTitle.size()),
                 program.summaryTitle.data(), lines, lines * recordSize);
    return kSuccess;
}

}  // namespace lambrec
