#include "pathnames.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessaro {
namespace {

// Double-byte characters whose trail byte is a backslash or a letter.
const std::string kJo = "\x81\x5c";      // 乗
const std::string kLowerA = "\x81\x61";  // trail 'a'
const std::string kUpperA = "\x81\x41";  // trail 'A', another character

TEST(NameSameFile, ComparesAsWindowsFindsFiles) {
    struct Case {
        std::string a, b, current;
        bool same;
        LeadBytePredicate isLead = IsCp936LeadByte;
    };
    const std::vector<Case> cases = {
        {"D:\\out\\a.txt", "d:/OUT/A.txt", "C:\\", true},
        {"D:\\out\\\\a.txt", "D://out/a.txt", "C:\\", true},
        {"D:\\out\\.\\x\\..\\a.txt", "D:\\out\\a.txt", "C:\\", true},
        {"D:\\..\\..\\a.txt", "D:\\a.txt", "C:\\", true},
        // Trailing full stops and spaces go from every name, folders included.
        {"D:\\out\\a.txt. .", "D:\\out\\a.txt", "C:\\", true},
        {"D:\\out.\\a.txt", "D:\\out\\a.txt", "C:\\", true},
        {"D:\\out .. \\sub \\a.txt", "D:\\out\\sub\\a.txt", "C:\\", true},
        {"D:\\out\\...\\a.txt", "D:\\out\\a.txt", "C:\\", true},
        {"out.\\a.txt", "D:\\x\\out\\a.txt", "D:\\x. ", true},
        {"D:\\.out\\a.txt", "D:\\out\\a.txt", "C:\\", false},
        {"D:\\o ut\\a.txt", "D:\\out\\a.txt", "C:\\", false},
        {"D:\\out\\a.txt", "D:\\out\\a", "C:\\", false},
        // The long-path and device prefixes name what the path after them names.
        {"\\\\?\\D:\\out\\a.txt", "D:\\out\\a.txt", "C:\\", true},
        {"\\\\.\\d:\\OUT\\a.txt", "D:\\out\\a.txt", "C:\\", true},
        {"\\\\?\\D:\\out.\\a.txt", "\\\\.\\D:\\out\\a.txt", "C:\\", true},
        {"//?/D:/out/a.txt", "D:\\out\\a.txt", "C:\\", true},
        {"\\\\?\\D:", "D:\\", "C:\\", true},
        {"\\\\?\\D:a.txt", "D:\\out\\a.txt", "D:\\out", false},
        {"\\\\?\\UNC\\srv\\share\\a.txt", "\\\\SRV\\share\\a.txt", "C:\\", true},
        {"\\\\.\\unc\\srv\\share\\..\\a.txt", "\\\\srv\\share\\a.txt", "C:\\", true},
        {"\\\\?\\UNC\\srv\\one\\a.txt", "\\\\srv\\two\\a.txt", "C:\\", false},
        {"\\\\.\\CON", "\\\\?\\con", "C:\\", true},
        {"\\\\.\\pipe\\x", "\\\\.\\PIPE\\X", "C:\\", true},
        {"\\\\.\\pipe\\x", "\\\\.\\pipe\\y", "C:\\", false},
        {"\\\\.\\CON", "C:\\CON", "C:\\", false},
        {"\\\\.\\D:\\a.txt", "\\\\.\\E:\\a.txt", "C:\\", false},
        {"D:\\out\\a.txt", "D:\\out\\b.txt", "C:\\", false},
        {"D:\\out\\a.txt", "E:\\out\\a.txt", "C:\\", false},
        {"D:\\out\\a.txt", "D:\\out\\a.txt\\x", "C:\\", false},
        // Relative to the current folder, its root, or another drive's root.
        {"a.txt", "D:\\out\\a.txt", "D:\\out", true},
        {"..\\a.txt", "D:\\out\\a.txt", "d:\\out\\sub\\", true},
        {"\\out\\a.txt", "D:\\out\\a.txt", "D:\\x", true},
        {"D:a.txt", "D:\\out\\a.txt", "D:\\out", true},
        {"E:a.txt", "E:\\a.txt", "D:\\out", true},
        {"a.txt", "D:\\a.txt", "D:\\out", false},
        // Shares: ".." stops at the share.
        {"\\\\srv\\share\\..\\a.txt", "//SRV/SHARE/a.txt", "C:\\", true},
        {"\\a.txt", "\\\\srv\\share\\a.txt", "\\\\srv\\share\\x", true},
        {"\\\\srv\\one\\a.txt", "\\\\srv\\two\\a.txt", "C:\\", false},
        // A trail byte 0x5C is no separator: the name is "乗..", not ".." after a lone lead byte.
        {"D:\\out\\" + kJo + "..\\a.txt", "D:\\out\\a.txt", "C:\\", false},
        {"D:\\" + kJo + "\\a.txt", "d:/" + kJo + "/A.TXT", "C:\\", true},
        {"a.txt", "D:\\" + kJo + "\\a.txt", "D:\\" + kJo, true},
        // A trail byte that is a letter is part of its character, never case-folded.
        {"D:\\" + kLowerA + ".txt", "D:\\" + kUpperA + ".txt", "C:\\", false},
        {"D:\\" + kLowerA + "b.txt", "d:\\" + kLowerA + "B.TXT", "C:\\", true},
        // Where no byte leads (code page 1252) 0x5C is always a separator.
        {"D:\\out\\\x81\\..\\a.txt", "D:\\out\\a.txt", "C:\\", true, IsNoLeadByte},
        {"D:\\\xe9\\a.txt", "D:\\\xc9\\a.txt", "C:\\", false, IsNoLeadByte},
        // An empty text names no file.
        {"", "", "D:\\out", false},
        {"", "D:\\out", "D:\\out", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("'" + c.a + "' and '" + c.b + "' in '" + c.current + "'");
        EXPECT_EQ(NameSameFile(c.a, c.b, c.current, c.isLead), c.same);
        EXPECT_EQ(NameSameFile(c.b, c.a, c.current, c.isLead), c.same);
    }
}

TEST(FileIdentity, IsTheFullPathInOneSpelling) {
    EXPECT_EQ(PathIdentity("..\\b/./c.txt", "d:\\a\\x", IsCp936LeadByte), "D:\\A\\B\\C.TXT");
    EXPECT_EQ(PathIdentity("D:", "D:\\a", IsCp936LeadByte), "D:\\A");
    EXPECT_EQ(PathIdentity("D:\\x\\..", "D:\\a", IsCp936LeadByte), "D:\\");  // not "D:", the current folder
    EXPECT_EQ(PathIdentity(kLowerA + "x", "\\\\srv\\share", IsCp936LeadByte), "\\\\SRV\\SHARE\\" + kLowerA + "X");
    EXPECT_EQ(PathIdentity("\\\\?\\UNC\\srv\\share\\d. \\a", "C:\\", IsCp936LeadByte), "\\\\SRV\\SHARE\\D\\A");
    EXPECT_EQ(PathIdentity("\\\\?\\pipe\\x", "C:\\", IsCp936LeadByte), "\\\\.\\PIPE\\X");
    // A name of double-byte characters keeps its last one, whatever its trail byte.
    EXPECT_EQ(PathIdentity("D:\\" + kJo + ". \\" + kJo, "C:\\", IsCp936LeadByte), "D:\\" + kJo + "\\" + kJo);
}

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

}  // namespace
}  // namespace tessaro
