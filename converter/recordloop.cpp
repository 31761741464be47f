#include "recordloop.hpp"

#include <algorithm>
#include <cstring>

#include "datafile.hpp"
#include "pages.hpp"
#include "recordline.hpp"

namespace lambrec {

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

RecordLoopResult ConvertRecords(ByteSource& data, RecordFormat& format, RecordRange range, TextSink& sink) {
    const std::size_t size = static_cast<std::size_t>(RecordSize(format.Channels()));
    const auto perReserve = static_cast<std::int64_t>(format.LinesPerReserve());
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
        if (skipped > 0) format.PassOver(buffer.Begin(), static_cast<std::size_t>(skipped));
        const unsigned char* r = buffer.Begin() + static_cast<std::size_t>(skipped) * size;
        for (std::int64_t left = n; left > 0;) {
            const std::size_t batch = static_cast<std::size_t>(std::min<std::int64_t>(left, perReserve));
            const std::size_t lineRoom = format.LinesRoom(batch);
            sink.Commit(format.WriteLines(sink.Reserve(lineRoom), lineRoom, r, batch));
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

}  // namespace lambrec
