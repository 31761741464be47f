#include "handover.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace tessaro {
namespace {

TEST(ReadCommandLine, TakesOneExistingFileAndNamesWhatItIgnores) {
    // 乗 (0x81 0x5C) ends a name with a trail byte that is no backslash.
    const std::string jo = "\x81\x5c";
    const std::set<std::string> files = {"D:\\data\\run1.dat", "D:\\my data\\run 1.dat", "D:\\" + jo};
    const auto isFile = [&](const std::string& path) { return files.count(path) != 0; };
    struct Case {
        std::vector<std::string> arguments;
        std::string dataFile, ignored;
    };
    const std::vector<Case> cases = {
        {{}, "", ""},
        {{"D:\\data\\run1.dat"}, "D:\\data\\run1.dat", ""},
        {{"D:\\my data\\run 1.dat"}, "D:\\my data\\run 1.dat", ""},
        {{"D:\\" + jo}, "D:\\" + jo, ""},
        {{"D:\\data\\gone.dat"}, "", "D:\\data\\gone.dat"},
        {{"D:\\data"}, "", "D:\\data"},  // a folder is no data file
        {{"D:\\data\\run1.dat", "D:\\my data\\run 1.dat"}, "", "D:\\data\\run1.dat \"D:\\my data\\run 1.dat\""},
        {{""}, "", "\"\""},
    };
    for (const Case& c : cases) {
        const CommandLineFile file = ReadCommandLine(c.arguments, isFile, IsCp936LeadByte);
        EXPECT_EQ(file.dataFile, c.dataFile) << c.ignored;
        EXPECT_EQ(file.ignored, c.ignored);
    }
    // "命令行参数已忽略 (只接受一个已存在的数据原文件):\n"
    EXPECT_EQ(
        IgnoredCommandLineNotice("a b"),
        "\xc3\xfc\xc1\xee\xd0\xd0\xb2\xce\xca\xfd\xd2\xd1\xba\xf6\xc2\xd4 (\xd6\xbb\xbd\xd3\xca\xdc\xd2\xbb\xb8\xf6"
        "\xd2\xd1\xb4\xe6\xd4\xda\xb5\xc4\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe):\na b");
}

}  // namespace
}  // namespace tessaro
