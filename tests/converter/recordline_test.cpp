// Each record-line writer this processor runs, called directly, against
// std::to_chars: boundary values in every position and random lines of every
// channel count, with the record against an inaccessible page so that a read
// past its end fails, and a guard band after the line's room.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstring>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "recording.hpp"
#include "recordline.hpp"
#include "recordline_room.hpp"
#include "textwriter.hpp"

namespace lambrec {
void PrintTo(const RecordLineWriter& writer, std::ostream* out) { *out << writer.name; }
}  // namespace lambrec

namespace {

struct Values {
    std::int32_t time = 0, counter = 0;
    std::vector<sample::ChannelPair> pairs;
};

std::string Expected(const Values& v, int valueOffset) {
    std::string s;
    char buf[12];
    auto add = [&](std::int32_t x) { s.append(buf, std::to_chars(buf, buf + sizeof buf, x).ptr); };
    add(v.time);
    s += '\t';
    add(v.counter);
    for (const sample::ChannelPair& pair : v.pairs) {
        s += '\t';
        add(valueOffset ? pair.wavelength : pair.first);
    }
    return s + "\r\n";
}

// Room for records of up to 64 KiB, followed by an inaccessible page.
class GuardedRecord {
public:
    GuardedRecord() {
        page_ = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        room_ = (std::size_t(1) << 16) / page_ * page_ + page_;
        void* p = mmap(nullptr, room_ + page_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED) throw std::runtime_error("mmap");
        base_ = static_cast<unsigned char*>(p);
        mprotect(base_ + room_, page_, PROT_NONE);
    }
    ~GuardedRecord() { munmap(base_, room_ + page_); }

    // The records' bytes, ending where the inaccessible page begins.
    const unsigned char* Place(const std::string& records) {
        unsigned char* at = base_ + room_ - records.size();
        std::memcpy(at, records.data(), records.size());
        return at;
    }

private:
    std::size_t page_ = 0, room_ = 0;
    unsigned char* base_ = nullptr;
};

constexpr std::size_t kGuard = 64;

class RecordLine : public ::testing::TestWithParam<lambrec::RecordLineWriter> {
protected:
    // The writer's line for these values; checks the guard band after the room.
    std::string Line(const Values& v, int valueOffset) {
        const unsigned char* record = guarded_.Place(sample::EncodeRecord(v.time, v.counter, v.pairs));
        std::vector<char> buf(convtest::kMaxRecordLine + kGuard, '\x5a');
        char* end = GetParam().write(buf.data(), record, 1, static_cast<int>(v.pairs.size()), valueOffset);
        for (std::size_t i = convtest::kMaxRecordLine; i < buf.size(); ++i) EXPECT_EQ(buf[i], '\x5a') << "byte " << i;
        return std::string(buf.data(), end);
    }

    void ExpectBothValues(const Values& v) {
        for (int valueOffset : {4, 0}) {
            ASSERT_EQ(Line(v, valueOffset), Expected(v, valueOffset))
                << v.pairs.size() << " channels, value offset " << valueOffset;
        }
    }

    GuardedRecord guarded_;
};

std::vector<std::int32_t> Boundaries() {
    std::vector<std::int32_t> values{INT32_MIN, INT32_MAX, INT32_MIN + 1, INT32_MAX - 1};
    for (std::int64_t power = 1; power <= INT32_MAX; power *= 10) {
        for (std::int64_t x : {power - 1, power}) {
            values.push_back(static_cast<std::int32_t>(x));
            values.push_back(static_cast<std::int32_t>(-x));
        }
    }
    return values;
}

TEST_P(RecordLine, BoundaryValuesInEveryPosition) {
    for (std::int32_t b : Boundaries()) {
        for (int channels : {0, 1, 7, 8, 9, 16, 127}) {
            Values same{b, b, std::vector<sample::ChannelPair>(channels, {b, b})};
            ExpectBothValues(same);
            // Groups of eight that mix the boundary with its neighbours' digit counts.
            for (std::int32_t step : {-1, 1}) {
                if ((step < 0 && b == INT32_MIN) || (step > 0 && b == INT32_MAX)) continue;
                Values mixed{b, b + step, {}};
                for (int i = 0; i < channels; ++i) {
                    const std::int32_t x = i % 8 == 7 ? b + step : b;
                    mixed.pairs.push_back({x, i % 3 == 0 ? b + step : b});
                }
                ExpectBothValues(mixed);
            }
        }
    }
}

// Values of one sign and digit count for a whole line, of one per group of
// eight, per value, or any 32-bit value, so that both the grouped and the
// value-by-value ways of writing are taken.
TEST_P(RecordLine, RandomLinesOfEveryChannelCount) {
    std::mt19937 random(20261222);
    constexpr std::int64_t kPowers[11] = {1,       10,       100,       1000,       10000,      100000,
                                          1000000, 10000000, 100000000, 1000000000, 10000000000};
    auto magnitude = [&](int digits) {
        const std::int64_t low = digits == 1 ? 0 : kPowers[digits - 1];
        const std::int64_t high = std::min<std::int64_t>(kPowers[digits] - 1, INT32_MAX);
        return static_cast<std::int32_t>(std::uniform_int_distribution<std::int64_t>(low, high)(random));
    };
    auto anyDigits = [&] { return 1 + static_cast<int>(random() % 10); };
    auto any = [&] { return static_cast<std::int32_t>(random()); };
    for (int channels = 0; channels <= 127; ++channels) {
        for (int style = 0; style < 4; ++style) {
            for (int line = 0; line < 8; ++line) {
                const int lineDigits = anyDigits();
                const bool lineNegative = random() % 2 != 0;
                int groupDigits = lineDigits;
                bool groupNegative = lineNegative;
                auto value = [&](int i) {
                    if (i % 8 == 0) {
                        groupDigits = anyDigits();
                        groupNegative = random() % 2 != 0;
                    }
                    switch (style) {
                    case 0:
                        return lineNegative ? -magnitude(lineDigits) : magnitude(lineDigits);
                    case 1:
                        return groupNegative ? -magnitude(groupDigits) : magnitude(groupDigits);
                    case 2:
                        return random() % 2 ? -magnitude(anyDigits()) : magnitude(anyDigits());
                    default:
                        return any();
                    }
                };
                Values v{any(), any(), {}};
                for (int i = 0; i < channels; ++i) {
                    const std::int32_t wavelength = value(i);
                    v.pairs.push_back({any(), wavelength});
                }
                ExpectBothValues(v);
                for (sample::ChannelPair& pair : v.pairs) std::swap(pair.first, pair.wavelength);
                ExpectBothValues(v);  // the same values as the pairs' first
            }
        }
    }
}

// Runs of consecutive records in one call, as the record loop hands them
// over: each line as the lone line, nothing past the room of the run. The
// values are boundaries and any values, so that each reaches every position
// of a writer that takes several records at once; every third line is of the
// widest values.
TEST_P(RecordLine, ConsecutiveRecordsInOneCall) {
    std::mt19937 random(7);
    const std::vector<std::int32_t> boundaries = Boundaries();
    auto any = [&] {
        return random() % 2 ? boundaries[random() % boundaries.size()] : static_cast<std::int32_t>(random());
    };
    for (int channels : {0, 1, 2, 7, 8, 9, 16, 127}) {
        for (std::size_t count : {std::size_t(1), std::size_t(2), std::size_t(9), std::size_t(17),
                                  lambrec::RecordLinesPerReserve(channels)}) {
            std::string records, expected;
            for (std::size_t k = 0; k < count; ++k) {
                const bool widest = k % 3 == 1;
                Values v{widest ? INT32_MIN : any(), widest ? INT32_MIN : any(), {}};
                for (int i = 0; i < channels; ++i) v.pairs.push_back({any(), widest ? INT32_MIN : any()});
                records += sample::EncodeRecord(v.time, v.counter, v.pairs);
                expected += Expected(v, 4);
            }
            const std::size_t room = count * lambrec::RecordLineLength(channels) + lambrec::kRecordLineScratch;
            ASSERT_LE(room, lambrec::TextSink::kMaxReserve);
            std::vector<char> buf(room + kGuard, '\x5a');
            const unsigned char* at = guarded_.Place(records);
            char* end = GetParam().write(buf.data(), at, count, channels, 4);
            for (std::size_t i = room; i < buf.size(); ++i) ASSERT_EQ(buf[i], '\x5a') << "byte " << i;
            EXPECT_EQ(std::string(buf.data(), end), expected) << count << " records of " << channels << " channels";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EachWriter, RecordLine,
                         ::testing::ValuesIn(lambrec::RecordLineWriters().begin(), lambrec::RecordLineWriters().end()),
                         [](const ::testing::TestParamInfo<lambrec::RecordLineWriter>& writer) {
                             return std::string(writer.param.name);
                         });

}  // namespace
