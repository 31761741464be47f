/*
 * Checks the rules applied to the typed names before a conversion starts, and the texts that tell
 * the user why it did not. The path tests need no disk, since they work on the spelling alone. The
 * notice tests compare bytes of code page 936, first by their common parts and then in full for
 * the short ones. A change of wording in the program therefore has to be made in the constants
 * here too.
 */
#include "startchecks.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessaro {
namespace {

const std::string kJo = "\x81\x5c";  // 乗: its trail byte is a backslash

// The folder is what stands before the last separator, and a root keeps its separator, as in "D:\"
// and "\". The answer is empty when no separator is there or when the text ends in one and so
// names no file.
TEST(SourceFolder, IsTheFolderThatHoldsTheNamedFile) {
    struct Case {
        std::string source, folder;
    };
    const std::vector<Case> cases = {
        {"D:\\data\\run1.dat", "D:\\data"},
        {"D:\\data.old\\sub\\run1", "D:\\data.old\\sub"},
        {"D:\\run1.dat", "D:\\"},
        {"\\run1.dat", "\\"},
        {"\\\\srv\\share\\run1.dat", "\\\\srv\\share"},
        {"..\\run1.dat", ".."},
        {"D:\\" + kJo + "\\" + kJo + ".dat", "D:\\" + kJo},
        {"D:\\" + kJo, "D:\\"},  // the trail byte ends no folder
        {"run1.dat", ""},
        {"D:run1.dat", ""},
        {"D:\\data\\", ""},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(SourceFolder(c.source, IsCp936LeadByte), c.folder) << c.source;
}

// Only the last part of the path counts, in any case, up to its first dot and without the spaces
// before it, so "AUX .dat" is a device and a folder called con is not. A port number is one digit
// from 1 to 9. Behind "\\.\" a drive path is judged by its last name again, while behind "\\?\"
// the name is literal.
TEST(NamesDevice, KnowsTheNamesKeptForDevices) {
    struct Case {
        std::string path;
        bool device;
    };
    const std::vector<Case> cases = {
        {"CON", true},
        {"con", true},
        {"D:\\out\\nul.txt", true},
        {"D:/x/Com1.dat", true},
        {"lpt9", true},
        {"AUX .dat", true},
        {"D:CON", true},
        {"\\\\.\\pipe\\x", true},
        {"\\\\.\\CON", true},
        {"CONOUT$", true},
        {"com0", false},
        {"COM10", false},
        {"CONSOLE", false},
        {"D:\\con\\run1.dat", false},
        {"\\\\.\\D:\\con.dat", true},
        {"\\\\.\\D:\\run1.dat", false},
        {"\\\\.\\UNC\\srv\\share\\a", false},
        {"\\\\?\\D:\\con", false},
        {"D:\\data\\run1.dat", false},
        {"", false},
        {"D:\\" + kJo + "CON", false},  // the name is 乗CON
    };
    for (const Case& c : cases) EXPECT_EQ(NamesDevice(c.path, IsCp936LeadByte), c.device) << c.path;
}

// "转换未开始! "
const std::string kNotStarted = "\xd7\xaa\xbb\xbb\xce\xb4\xbf\xaa\xca\xbc! ";
// A hex escape takes in every hex digit that follows it, so text put after one must not begin with
// a digit or a letter from a to f.
const std::string kQuantityLabel = "\xd7\xaa\xbb\xbb\xce\xc4\xbc\xfe\xa3\xa8\xce\xef\xc0\xed\xc1\xbf\xa3\xa9";
const std::string kWavelengthLabel = "\xd7\xaa\xbb\xbb\xce\xc4\xbc\xfe\xa3\xa8\xb2\xa8\xb3\xa4\xa3\xa9";
const std::string kSourceLabel = "\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe";  // "数据原文件"

// The file is plain text to these functions and need not exist or fit the field. An empty field
// has no file to show, so its notice ends with the label, and a problem of None gives an empty
// text instead of a notice.
TEST(StartRefusals, BeginAlikeAndNameTheFieldThenTheFile) {
    const std::string file = "D:\\o\\run1wl.txt";
    const std::vector<std::string> withFile = {
        SourceRefusal(SourceProblem::Missing, file),
        SourceRefusal(SourceProblem::Unreadable, file),
        SourceRefusal(SourceProblem::Folder, file),
        SourceRefusal(SourceProblem::NotOnDisk, file),
    };
    for (const std::string& notice : withFile) {
        EXPECT_TRUE(notice.starts_with(kNotStarted)) << notice;
        EXPECT_NE(notice.find(kSourceLabel), std::string::npos) << notice;
        EXPECT_TRUE(notice.ends_with(":\n" + file)) << notice;
    }
    for (OutputProblem problem : {OutputProblem::Folder, OutputProblem::ReadOnly, OutputProblem::InUse}) {
        for (OutputKind output : {OutputKind::Quantity, OutputKind::Wavelength}) {
            const std::string notice = OutputRefusal(output, problem, file);
            const std::string& label = output == OutputKind::Quantity ? kQuantityLabel : kWavelengthLabel;
            EXPECT_TRUE(notice.starts_with(kNotStarted)) << notice;
            EXPECT_NE(notice.find(label), std::string::npos) << notice;
            EXPECT_TRUE(notice.ends_with(":\n" + file)) << notice;
        }
    }
    // Each problem its own words.
    EXPECT_NE(OutputRefusal(OutputKind::Quantity, OutputProblem::ReadOnly, file),
              OutputRefusal(OutputKind::Quantity, OutputProblem::InUse, file));
    // "转换未开始! 未选择数据原文件", "转换未开始! 未填写转换文件（波长）"
    EXPECT_EQ(SourceRefusal(SourceProblem::Empty, ""), kNotStarted + "\xce\xb4\xd1\xa1\xd4\xf1" + kSourceLabel);
    EXPECT_EQ(OutputRefusal(OutputKind::Wavelength, OutputProblem::Empty, ""),
              kNotStarted + "\xce\xb4\xcc\xee\xd0\xb4" + kWavelengthLabel);
    EXPECT_EQ(SourceRefusal(SourceProblem::None, file), "");
    EXPECT_EQ(OutputRefusal(OutputKind::Quantity, OutputProblem::None, file), "");
}

// The folders are joined with line breaks between them and none after the last.
TEST(CreateFoldersQuestion, NamesEachFolderOnItsOwnLine) {
    // "文件夹不存在! 是否创建以下文件夹:\n"
    const std::string question =
        "\xce\xc4\xbc\xfe\xbc\xd0\xb2\xbb\xb4\xe6\xd4\xda! \xca\xc7\xb7\xf1\xb4\xb4\xbd\xa8\xd2\xd4\xcf\xc2"
        "\xce\xc4\xbc\xfe\xbc\xd0:\n";
    EXPECT_EQ(CreateFoldersQuestion({"D:\\new"}), question + "D:\\new");
    EXPECT_EQ(CreateFoldersQuestion({"D:\\a", "D:\\b\\c"}), question + "D:\\a\nD:\\b\\c");
}

}  // namespace
}  // namespace tessaro
