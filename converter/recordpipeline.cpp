#include "recordpipeline.hpp"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <new>
#include <optional>
#include <thread>
#include <vector>

#include "pages.hpp"
#include "recordline.hpp"
#include "recordloop.hpp"
#include "systemfile.hpp"
#include "textwriter.hpp"

namespace lambrec {

namespace {

constexpr std::size_t kBlock = std::size_t(1) << 20;
// Text room of a block: a block of few channels holds fewer records, so that
// the blocks under way stay within the memory target.
constexpr std::size_t kBlockText = std::size_t(3) << 19;
// Past four the writer is the bottleneck, and every worker costs memory.
constexpr int kMaxWorkers = 4;

// One block of records on its way from a worker to the writer.
struct Slot {
    enum State { kFree, kTaken, kReady };
    State state = kFree;
    std::int64_t seq = 0;
    std::int64_t first = 0;                    // record number of the block's first record
    std::int64_t asked = 0;                    // records asked for
    std::int64_t records = 0;                  // records read whole and formatted
    std::size_t bytes = 0;                     // bytes read
    bool failed = false;                       // reading failed after those
    std::uint64_t readStart = 0, readEnd = 0;  // when the reads began and ended, on the reads' clock
    PageBuffer<char> text;
    std::size_t textLength = 0;
};

class Pipeline {
public:
    Pipeline(PositionalSource& data, std::uint64_t recordsOffset, RecordFormat& format, RecordRange range, int workers)
        : data_(data),
          recordsOffset_(recordsOffset),
          format_(format),
          size_(static_cast<std::size_t>(RecordSize(format.Channels()))),
          perBlock_(static_cast<std::int64_t>(
              std::max<std::size_t>(1, std::min(kBlock / size_, kBlockText / format.LineLength())))),
          textRoom_(format.LinesRoom(static_cast<std::size_t>(perBlock_))) {
        startRecord_ = nextRecord_ = std::max<std::int32_t>(range.skip, 0);
        endRecord_ = range.count > 0 ? nextRecord_ + range.count : INT64_MAX;
        GetBuffers(std::max(1, workers));
    }

    // None when not one worker could have its memory or be started.
    std::optional<RecordLoopResult> Run(TextSink& sink) {
        std::vector<std::thread> threads;
        try {
            threads.reserve(reads_.size());
            for (PageBuffer<unsigned char>& read : reads_)
                threads.emplace_back([this, buffer = read.get()] { Work(buffer); });
        } catch (const std::exception&) {
            // As many workers as the system and memory allow: a thread that
            // cannot be had throws std::system_error or std::bad_alloc.
        }
        if (threads.empty()) return std::nullopt;
        const RecordLoopResult result = Write(sink);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        toWorkers_.notify_all();
        for (std::thread& t : threads) t.join();
        return result;
    }

private:
    std::uint64_t OffsetOf(std::int64_t record) const {
        return recordsOffset_ + static_cast<std::uint64_t>(record) * size_;
    }

    // Every buffer is had before any thread starts, so that a worker never
    // allocates: for each worker its read buffer and one block's text, and
    // the text of two blocks more, for as many workers as memory allows.
    void GetBuffers(int workers) {
        try {
            reads_.reserve(static_cast<std::size_t>(workers));
            slots_.reserve(static_cast<std::size_t>(workers) + 2);
            for (int i = 0; i < 2; ++i) AddSlot();
            while (reads_.size() < static_cast<std::size_t>(workers)) {
                PageBuffer<unsigned char> read = NewPages<unsigned char>(2 * kPage + kBlock);
                AddSlot();
                reads_.push_back(std::move(read));
            }
        } catch (const std::bad_alloc&) {
            // Fewer workers, or none.
        }
    }

    void AddSlot() {
        PageBuffer<char> text = NewPages<char>(textRoom_);
        slots_.emplace_back().text = std::move(text);
    }

    void Work(unsigned char* read) {
        for (;;) {
            Slot* s = Take();
            if (!s) return;
            s->records = 0;
            s->bytes = 0;
            s->failed = false;
            s->textLength = 0;
            if (s->seq > stale_.load(std::memory_order_relaxed)) Fill(*s, read);
            {
                std::lock_guard<std::mutex> lock(mutex_);
                s->state = Slot::kReady;
            }
            toWriter_.notify_one();
        }
    }

    // The next block and its slot, once that slot is free; null to stop.
    Slot* Take() {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            if (stop_) return nullptr;
            Slot& s = slots_[static_cast<std::size_t>(nextSeq_) % slots_.size()];
            if (nextRecord_ < endRecord_ && s.state == Slot::kFree) {
                s.state = Slot::kTaken;
                s.seq = nextSeq_++;
                s.first = nextRecord_;
                s.asked = std::min(perBlock_, endRecord_ - nextRecord_);
                nextRecord_ += s.asked;
                return &s;
            }
            toWorkers_.wait(lock);
        }
    }

    // Reads the block whole, or up to the end or a failure, and formats the
    // whole records. Each byte's address agrees with its file offset modulo
    // the page size: the copy out of the page cache is faster so.
    void Fill(Slot& s, unsigned char* buffer) {
        const std::uint64_t offset = OffsetOf(s.first);
        unsigned char* const to = buffer + offset % kPage;
        const std::size_t want = static_cast<std::size_t>(s.asked) * size_;
        s.readStart = clock_.fetch_add(1);
        while (s.bytes < want) {
            const std::ptrdiff_t got = data_.ReadAt(to + s.bytes, want - s.bytes, offset + s.bytes);
            if (got < 0) s.failed = true;
            if (got <= 0) break;
            s.bytes += static_cast<std::size_t>(got);
        }
        s.readEnd = clock_.fetch_add(1);
        s.records = static_cast<std::int64_t>(s.bytes / size_);
        char* const text = s.text.get();
        s.textLength = static_cast<std::size_t>(
            format_.WriteLines(text, textRoom_, to, static_cast<std::size_t>(s.records)) - text);
    }

    RecordLoopResult Write(TextSink& sink) {
        std::int64_t lines = 0;
        // The furthest byte of the file seen so far: a read that ends there,
        // begun after every read of the blocks before it had ended, found
        // nothing new, which ends the records as a read of 0 bytes does.
        std::uint64_t seen = OffsetOf(startRecord_);
        std::uint64_t readsEnded = 0;  // the latest end of those reads
        for (std::int64_t seq = 0;; ++seq) {
            Slot& s = slots_[static_cast<std::size_t>(seq) % slots_.size()];
            {
                std::unique_lock<std::mutex> lock(mutex_);
                for (;;) {
                    if (s.state == Slot::kReady && s.seq == seq) break;
                    if (seq == nextSeq_ && nextRecord_ >= endRecord_) return {RecordLoopEnd::kDone, lines};
                    toWriter_.wait(lock);
                }
            }
            const bool stale = seq <= stale_.load(std::memory_order_relaxed);
            if (!stale && s.textLength > 0) sink.WriteThrough(s.text.get(), s.textLength);
            const std::int64_t first = s.first, asked = s.asked, records = stale ? 0 : s.records;
            const std::uint64_t end = OffsetOf(first) + s.bytes;
            const bool failed = s.failed;
            const bool afterTheOthers = s.readStart > readsEnded;
            if (!stale) readsEnded = std::max(readsEnded, s.readEnd);
            {
                std::lock_guard<std::mutex> lock(mutex_);
                s.state = Slot::kFree;
            }
            toWorkers_.notify_all();
            if (stale) continue;
            lines += records;
            if (sink.Failed()) return {RecordLoopEnd::kWriteFailed, lines};
            if (failed) {
                sink.Flush();
                return {sink.Failed() ? RecordLoopEnd::kWriteFailed : RecordLoopEnd::kReadFailed, lines};
            }
            if (records == asked) {
                seen = std::max(seen, end);
                continue;
            }
            // The end of the file, as it stood: let a reader see what has
            // come, then look again from the first record not read whole,
            // dropping the blocks already under way beyond it.
            if (!sink.Flush()) return {RecordLoopEnd::kWriteFailed, lines};
            if (afterTheOthers && end <= seen) return {RecordLoopEnd::kDone, lines};
            seen = std::max(seen, end);
            {
                std::lock_guard<std::mutex> lock(mutex_);
                stale_.store(nextSeq_ - 1, std::memory_order_relaxed);
                nextRecord_ = first + records;
            }
            toWorkers_.notify_all();
        }
    }

    PositionalSource& data_;
    const std::uint64_t recordsOffset_;
    RecordFormat& format_;
    const std::size_t size_;
    const std::int64_t perBlock_;
    const std::size_t textRoom_;
    std::vector<Slot> slots_;
    std::vector<PageBuffer<unsigned char>> reads_;  // one per worker
    std::int64_t startRecord_ = 0;

    std::mutex mutex_;
    std::condition_variable toWorkers_, toWriter_;
    std::int64_t nextSeq_ = 0;
    std::int64_t nextRecord_ = 0, endRecord_ = 0;
    std::atomic<std::int64_t> stale_{-1};  // blocks up to this one are dropped
    std::atomic<std::uint64_t> clock_{1};
    bool stop_ = false;
};

}  // namespace

int RecordWorkers() { return std::clamp(UsableProcessors(), 1, kMaxWorkers); }

std::optional<RecordLoopResult> ConvertRecordsInParallel(PositionalSource& data, std::uint64_t recordsOffset,
                                                         RecordFormat& format, RecordRange range, TextSink& sink,
                                                         int workers) {
    Pipeline pipeline(data, recordsOffset, format, range, workers);
    return pipeline.Run(sink);
}

}  // namespace lambrec
