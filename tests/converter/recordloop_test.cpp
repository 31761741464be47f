// The record loop on records held in memory: pieces of any size, the range,
// read failures, the buffer's alignment and what a reader sees meanwhile.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "recording.hpp"
#include "recordloop.hpp"

using lambrec::ByteSource;
using lambrec::RecordLoopEnd;
using lambrec::RecordLoopResult;

namespace {

constexpr int kChannels = 3;
constexpr std::size_t kRecordSize = 8 + 8 * kChannels;

// The records after the header, handed out `piece` bytes at a time; reading
// fails once `failAt` bytes have been handed out.
class MemorySource : public ByteSource {
public:
    MemorySource(std::string bytes, std::size_t piece, std::size_t failAt = SIZE_MAX)
        : bytes_(std::move(bytes)), piece_(piece), failAt_(failAt) {}

    std::ptrdiff_t ReadSome(unsigned char* p, std::size_t n) override {
        if (at_ >= failAt_) return -1;
        // Each byte's address agrees with its file offset (after the 2412-byte header).
        if ((reinterpret_cast<std::uintptr_t>(p) - (2412 + at_)) % 4096 != 0) misaligned_ = true;
        if (beforeRead) beforeRead(at_);
        n = std::min({n, piece_, bytes_.size() - at_, failAt_ - at_});
        std::memcpy(p, bytes_.data() + at_, n);
        at_ += n;
        return static_cast<std::ptrdiff_t>(n);
    }

    std::function<void(std::size_t handedOut)> beforeRead;
    bool misaligned_ = false;

private:
    std::string bytes_;
    std::size_t piece_, at_ = 0, failAt_;
};

// `count` records; record i holds i, -i and channel values i * 1000 + c.
std::string Records(int count) {
    std::string s;
    for (int i = 0; i < count; ++i) {
        std::vector<sample::ChannelPair> pairs;
        for (int c = 0; c < kChannels; ++c) pairs.push_back({-c, i * 1000 + c});
        s += sample::EncodeRecord(i, -i, pairs);
    }
    return s;
}

std::string Line(int i) {
    std::string s = std::to_string(i) + "\t" + std::to_string(-i);
    for (int c = 0; c < kChannels; ++c) s += "\t" + std::to_string(i * 1000 + c);
    return s + "\r\n";
}

// An unbuffered scratch file behind a sink, read back whole.
class Text {
public:
    Text() : file_(std::tmpfile()) { std::setvbuf(file_, nullptr, _IONBF, 0); }
    ~Text() { std::fclose(file_); }
    std::FILE* File() const { return file_; }
    long Size() const {
        struct stat st;
        return fstat(fileno(file_), &st) == 0 ? static_cast<long>(st.st_size) : -1;
    }
    std::string Contents() const {
        std::string s(static_cast<std::size_t>(Size()), '\0');
        std::rewind(file_);
        s.resize(std::fread(s.data(), 1, s.size(), file_));
        return s;
    }

private:
    std::FILE* file_;
};

RecordLoopResult Convert(MemorySource& source, Text& text, lambrec::RecordRange range = {}) {
    lambrec::TextSink sink(text.File());
    const RecordLoopResult r = lambrec::ConvertRecords(source, kChannels, 4, range, sink);
    sink.Flush();
    return r;
}

}  // namespace

TEST(RecordLoop, PiecesOfAnySizeGiveTheSameLinesAndOnlyWholeRecords) {
    constexpr int kCount = 50000;  // more than one read buffer
    const std::string records = Records(kCount) + std::string(kRecordSize - 1, '\x7f');
    std::string expected;
    for (int i = 0; i < kCount; ++i) expected += Line(i);
    for (std::size_t piece : {std::size_t(1) << 30, std::size_t(1), std::size_t(7), kRecordSize, std::size_t(65536),
                              std::size_t(1 << 20) + 13}) {
        MemorySource source(records, piece);
        Text text;
        const RecordLoopResult r = Convert(source, text);
        EXPECT_EQ(r.end, RecordLoopEnd::kDone) << piece;
        EXPECT_EQ(r.lines, kCount) << piece;
        EXPECT_TRUE(text.Contents() == expected) << piece;
        EXPECT_FALSE(source.misaligned_) << piece << ": a read buffer address disagrees with the file offset";
    }
}

TEST(RecordLoop, RangeAcrossPieces) {
    struct Case {
        lambrec::RecordRange range;
        int first, count;
    };
    for (const Case& c : {Case{{3, 4}, 3, 4}, Case{{0, 0}, 0, 10}, Case{{-5, -5}, 0, 10}, Case{{9, 0}, 9, 1},
                          Case{{10, 1}, 0, 0}, Case{{2, 100}, 2, 8}}) {
        MemorySource source(Records(10), 5);
        Text text;
        const RecordLoopResult r = Convert(source, text, c.range);
        std::string expected;
        for (int i = c.first; i < c.first + c.count; ++i) expected += Line(i);
        EXPECT_EQ(r.lines, c.count) << c.range.skip << "," << c.range.count;
        EXPECT_EQ(text.Contents(), expected) << c.range.skip << "," << c.range.count;
    }
}

TEST(RecordLoop, ReadFailureKeepsTheWholeRecordsReadBefore) {
    MemorySource source(Records(10), 4096, 3 * kRecordSize + 5);
    Text text;
    const RecordLoopResult r = Convert(source, text);
    EXPECT_EQ(r.end, RecordLoopEnd::kReadFailed);
    EXPECT_EQ(r.lines, 3);
    EXPECT_EQ(text.Contents(), Line(0) + Line(1) + Line(2));
}

// Records that arrive one by one, as from a pipe, reach the text before the
// next one is asked for.
TEST(RecordLoop, ShortReadHandsTheLinesToTheText) {
    MemorySource source(Records(4), kRecordSize);
    Text text;
    std::vector<long> sizes;
    source.beforeRead = [&](std::size_t) { sizes.push_back(text.Size()); };
    Convert(source, text);
    ASSERT_GE(sizes.size(), 4u);
    for (std::size_t i = 1; i < 4; ++i) {
        long expected = 0;
        for (std::size_t k = 0; k < i; ++k) expected += static_cast<long>(Line(static_cast<int>(k)).size());
        EXPECT_EQ(sizes[i], expected) << "before read " << i;
    }
}
