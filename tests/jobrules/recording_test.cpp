// The front end's reader of the recording's header against the converter:
// the whole records it counts are the records lambrec converts.
#include "jobrules/recording.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converter_under_test.hpp"
#include "sample/recording.hpp"

namespace tessaro {
namespace {

// The record count in the converter's summary "Line: N, Byte: M".
long long ConvertedLines(const std::string& out) {
    // Reads the number after the first "Line: ", whose six characters are skipped; std::stoll
    // stops at the comma, so "Line: 5, Byte: 40" gives 5. Without that text the answer is -1, not
    // 0, because 0 is a real count for a recording without records.
    const std::size_t at = out.find("Line: ");
    return at == std::string::npos ? -1 : std::stoll(out.substr(at + 6));
}

class RecordingHeaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs that run at the same time out of each other's folder;
        // what an earlier run left under the same id is removed first.
        m_dir = std::filesystem::temp_directory_path() / ("recording_test-" + std::to_string(getpid()));
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    std::filesystem::path m_dir;
};

TEST_F(RecordingHeaderTest, CountsTheRecordsTheConverterConverts) {
    struct Shape {
        int channels;
        std::int64_t records;
        std::size_t trailing;  // bytes of a record cut short at the end
    };
    // The longest cut is one byte short of a record: 15 of 16 bytes with one channel, 1023 of 8 +
    // 8 * 127 = 1024 with 127.
    const std::vector<Shape> shapes = {
        {0, 5, 0}, {0, 5, 7}, {1, 3, 0}, {1, 3, 15}, {16, 4, 1}, {16, 0, 0}, {127, 2, 0}, {127, 2, 1023}, {127, 0, 0},
    };
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(std::to_string(shape.channels) + " channels, " + std::to_string(shape.records) + " records, " +
                     std::to_string(shape.trailing) + " trailing bytes");
        sample::SampleOptions options;
        options.channels = shape.channels;
        options.records = shape.records;
        const std::string bytes = sample::SampleBytes(options) + std::string(shape.trailing, '\x5a');
        const std::filesystem::path data = m_dir / "run.dat";
        convtest::WriteFile(data, bytes);

        const RecordingHeader header(bytes);
        ASSERT_TRUE(header.IsRecording());
        EXPECT_EQ(header.Channels(), shape.channels);
        EXPECT_EQ(header.RecordSize(), 8u + 8u * static_cast<unsigned>(shape.channels));

        convtest::Launch launch;
        launch.program = LAMBREC;
        launch.native = true;
        launch.cwd = m_dir;
        // The bare names are meant relative to launch.cwd. With 0 for both numbers the converter
        // is expected to take every whole record, or the counts below could not agree.
        const convtest::Result result = convtest::ConverterProcess({"run.dat", "runwl.txt", "0", "0"}, launch).Wait();
        ASSERT_EQ(result.status, 0) << result.out;
        EXPECT_EQ(static_cast<long long>(header.WholeRecords(bytes.size())), ConvertedLines(result.out));
    }
}

}  // namespace
}  // namespace tessaro
