// The threaded record loop against the single-threaded one: the same bytes,
// lines and outcome for generated recordings, ranges, read failures and a
// data file that grows while it is read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>

#include "recording.hpp"
#include "recordloop.hpp"
#include "recordpipeline.hpp"

using lambrec::RecordLoopEnd;
using lambrec::RecordLoopResult;
using lambrec::RecordRange;

namespace {

constexpr std::size_t kHeader = 2412;

// A recording in memory whose readable length may grow by `growth` bytes at
// every read, up to all of it, and whose reads fail from `failAt` on.
class Recording {
public:
    Recording(std::string bytes, std::size_t visible, std::size_t growth = 0, std::size_t failAt = SIZE_MAX)
        : bytes_(std::move(bytes)), visible_(std::min(visible, bytes_.size())), growth_(growth), failAt_(failAt) {}

    std::ptrdiff_t Read(unsigned char* p, std::size_t n, std::size_t at) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (at >= failAt_) return -1;
        const std::size_t end = std::min(visible_, failAt_);
        n = at < end ? std::min(n, end - at) : 0;
        std::memcpy(p, bytes_.data() + at, n);
        visible_ = std::min(bytes_.size(), visible_ + growth_);
        return static_cast<std::ptrdiff_t>(n);
    }

private:
    std::mutex mutex_;
    std::string bytes_;
    std::size_t visible_, growth_, failAt_;
};

class Sequential : public lambrec::ByteSource {
public:
    explicit Sequential(Recording& r) : r_(r) {}
    std::ptrdiff_t ReadSome(unsigned char* p, std::size_t n) override {
        const std::ptrdiff_t got = r_.Read(p, n, at_);
        if (got > 0) at_ += static_cast<std::size_t>(got);
        return got;
    }

private:
    Recording& r_;
    std::size_t at_ = kHeader;
};

class Positional : public lambrec::PositionalSource {
public:
    explicit Positional(Recording& r) : r_(r) {}
    std::ptrdiff_t ReadAt(unsigned char* p, std::size_t n, std::uint64_t offset) override {
        return r_.Read(p, n, static_cast<std::size_t>(offset));
    }

private:
    Recording& r_;
};

struct Outcome {
    RecordLoopResult result;
    std::string text;
};

// Runs one loop onto an unbuffered scratch file behind a reserving sink.
template <class Loop>
Outcome Convert(Loop loop) {
    std::FILE* f = std::tmpfile();
    std::setvbuf(f, nullptr, _IONBF, 0);
    Outcome o{{RecordLoopEnd::kDone, 0}, {}};
    {
        lambrec::TextSink sink(f);
        sink.ReserveAhead();
        o.result = loop(sink);
        sink.Close();
    }
    std::rewind(f);
    char buf[65536];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) o.text.append(buf, n);
    std::fclose(f);
    return o;
}

Outcome OneThread(Recording& r, int channels, RecordRange range) {
    Sequential s(r);
    return Convert([&](lambrec::TextSink& sink) { return lambrec::ConvertRecords(s, channels, 4, range, sink); });
}

Outcome Threaded(Recording& r, int channels, RecordRange range, int workers) {
    Positional p(r);
    return Convert([&](lambrec::TextSink& sink) {
        return lambrec::ConvertRecordsInParallel(p, kHeader, channels, 4, range, sink, workers).value();
    });
}

void ExpectSame(const Outcome& threaded, const Outcome& reference, const std::string& what) {
    EXPECT_EQ(threaded.result.end, reference.result.end) << what;
    EXPECT_EQ(threaded.result.lines, reference.result.lines) << what;
    EXPECT_TRUE(threaded.text == reference.text)
        << what << ": " << threaded.text.size() << " bytes against " << reference.text.size();
}

std::string SampleWithTail(int channels, std::int64_t records) {
    // A trailing piece shorter than a record, which neither loop converts.
    return sample::SampleBytes({.seed = 7, .channels = channels, .records = records}) + std::string(5, '\x11');
}

}  // namespace

TEST(RecordPipeline, SameTextAsOneThreadForEveryShapeAndRange) {
    struct Shape {
        int channels;
        std::int64_t records;
    };
    // Several blocks for each shape, and a block's worth plus or minus one.
    for (const Shape shape : {Shape{0, 300000}, Shape{1, 140000}, Shape{3, 100000}, Shape{16, 20000}, Shape{127, 3000},
                              Shape{16, 7710}, Shape{16, 7711}, Shape{2, 0}}) {
        const std::string bytes = SampleWithTail(shape.channels, shape.records);
        const std::int32_t n = static_cast<std::int32_t>(shape.records);
        for (const RecordRange range :
             {RecordRange{0, 0}, RecordRange{3, 4}, RecordRange{-2, -1}, RecordRange{n / 3, n / 2}, RecordRange{n, 0},
              RecordRange{n + 5, 3}, RecordRange{1, n + 9}}) {
            Recording one(bytes, bytes.size());
            const Outcome reference = OneThread(one, shape.channels, range);
            for (int workers : {1, 2, 4}) {
                Recording r(bytes, bytes.size());
                ExpectSame(Threaded(r, shape.channels, range, workers), reference,
                           std::to_string(shape.channels) + " channels, range " + std::to_string(range.skip) + "," +
                               std::to_string(range.count) + ", " + std::to_string(workers) + " workers");
            }
        }
    }
}

// Reading fails part-way: the records read whole before it are written, in
// order, and nothing after.
TEST(RecordPipeline, ReadFailureKeepsWhatWasReadBefore) {
    const std::string bytes = SampleWithTail(16, 30000);
    for (std::size_t failAt :
         {kHeader, kHeader + 1, kHeader + 136 * 7710, kHeader + 136 * 7710 + 77, kHeader + 136 * 22222 + 135}) {
        Recording one(bytes, bytes.size(), 0, failAt), r(bytes, bytes.size(), 0, failAt);
        const Outcome reference = OneThread(one, 16, {});
        EXPECT_EQ(reference.result.end, RecordLoopEnd::kReadFailed);
        ExpectSame(Threaded(r, 16, {}, 3), reference, "failing at " + std::to_string(failAt));
    }
}

// The file grows while it is read, by pieces that split records, from a
// length that ends inside record 3: both loops follow it to its whole length.
TEST(RecordPipeline, GrowingFileIsFollowedToItsEnd) {
    const std::string bytes = SampleWithTail(8, 40000);
    for (std::size_t growth : {std::size_t(1000), std::size_t(72 * 5000 + 3)}) {
        for (const RecordRange range : {RecordRange{0, 0}, RecordRange{2, 39000}}) {
            Recording one(bytes, kHeader + 3 * 72 + 10, growth), r(bytes, kHeader + 3 * 72 + 10, growth);
            const Outcome reference = OneThread(one, 8, range);
            EXPECT_EQ(reference.result.lines, range.count ? range.count : 40000) << growth;
            ExpectSame(Threaded(r, 8, range, 4), reference, "growing by " + std::to_string(growth));
        }
    }
}
