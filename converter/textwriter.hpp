// The tab-separated text file's sink, a buffer in front of its stream into
// which the lines are assembled, and its header block; every line ends in
// CR LF. The record lines are written by recordline.hpp.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "datafile.hpp"
#include "pages.hpp"

namespace lambrec {

// A page-aligned buffer in front of a binary stream. The stream should be
// unbuffered: the bytes reach it in writes of exactly `chunk` bytes that end
// at multiples of `chunk` in the file; only Flush and WriteThrough hand over
// other pieces. After those the next bytes sit at the same offset within a
// page as in the file, so that the kernel copies between equally aligned
// addresses.
class TextSink {
public:
    static constexpr std::size_t kDefaultChunk = std::size_t(1) << 20;
    static constexpr std::size_t kMaxReserve = std::size_t(1) << 16;

    explicit TextSink(std::FILE* file, std::size_t chunk = kDefaultChunk);
    TextSink(const TextSink&) = delete;
    TextSink& operator=(const TextSink&) = delete;
    // Gives a file on disk its true length (see ReserveAhead and Close).
    ~TextSink();

    // For a file on disk: sets aside its blocks ahead of the writes, which
    // spares the file system allocating them write by write and at close: up
    // to 32 MiB ahead, and never more than a small part of the free space, so
    // that other writers of the disk keep their room. Where a reservation
    // fails, what it set aside is given back at once and the writes go on
    // without. Either way the file is given its true length at the end.
    void ReserveAhead() { reserving_ = mustCut_ = true; }

    // Room for at least n <= kMaxReserve more bytes, which the buffer holds
    // past any chunk's end; may write whole chunks first.
    char* Reserve([[maybe_unused]] std::size_t n) {
        assert(n <= kMaxReserve);
        if (pos_ >= chunkEnd_) WriteChunks();
        return pos_;
    }
    void Commit(char* newPos) { pos_ = newPos; }

    // Appends text, storing each LF as CR LF.
    void AppendText(std::string_view text);

    // Hands the buffered bytes to the stream and then flushes it. False once
    // any write has failed.
    bool Flush();
    bool Failed() const { return failed_; }

    // Hands over the buffered bytes, then these n straight from p.
    void WriteThrough(const char* p, std::size_t n);

    // Flushes and gives the file the length of what was written, freeing
    // what was reserved past it. The stream stays open.
    bool Close();

private:
    void WriteChunks();
    void Write(const char* from, std::size_t n);
    void ReserveFor(std::size_t n);
    void StartAt(std::uint64_t fileOffset);
    bool Cut();

    std::FILE* file_;
    const std::size_t chunk_;
    PageBuffer<char> buffer_;
    char* start_;  // first byte not yet handed over, at file offset written_
    char* pos_;
    char* chunkEnd_;  // where the bytes reach the next multiple of chunk_
    std::uint64_t written_ = 0;
    std::uint64_t reservedEnd_ = 0;
    bool reserving_ = false;
    bool mustCut_ = false;
    bool failed_ = false;
};

// What a converter writes: its type line and which value of each channel pair.
struct TextFlavor {
    std::string_view typeName;  // "Wavelength"
    int valueOffset;            // 4: second value of the pair; 0: first value
};

// "Www Mmm dd hh:mm:ss yyyy\n" for the local time of a start-time field. The
// day always has two digits, and times before 1970 are shown as they are.
std::string TimeText(std::int32_t startTime);

// What a converter adds to the header block: lines after the `## Time` line
// (each ending in LF) and a note at the end of each channel's column line.
struct HeaderNotes {
    std::string afterTime;
    std::vector<std::string> columns;
};

// The header block, its lines ending in LF (the sink turns them into CR LF).
std::string HeaderBlock(const DataFileHeader& header, std::string_view typeName, const HeaderNotes* notes = nullptr);

}  // namespace lambrec
