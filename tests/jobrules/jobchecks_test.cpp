/*
 * Checks how the program tells that two job fields mean one file, and what it says then.
 * FileIdentity turns a path into a full, upper-case spelling, resolved against a current folder
 * passed in as text. NameSameFile answers whether two spellings mean one file, and
 * FindFieldClashes does so for the three files of a job, whose result ClashNotice puts into words.
 * The last test covers the question asked before existing files are replaced.
 */
#include "jobchecks.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessaro {
namespace {

// Double-byte characters whose trail byte is a backslash or a letter.
const std::string kJo = "\x81\x5c";      // 乗
// This pair differs by 0x20 in the trail byte alone, exactly as 'a' and 'A' do, so folding single
// bytes would merge two different characters into one file name.
const std::string kLowerA = "\x81\x61";  // trail 'a'
const std::string kUpperA = "\x81\x41";  // trail 'A', another character

TEST(NameSameFile, ComparesAsWindowsFindsFiles) {
    struct Case {
        std::string a, b, current;
        bool same;
        LeadBytePredicate isLead = IsCp936LeadByte;
    };
    // Each part is cleaned before comparing: "out .. " loses its trailing stops and spaces and
    // becomes "out", and "..." loses everything and drops out of the path. A part that is exactly
    // ".." still means the parent, so it has to be recognised before that trimming. The current
    // folder is cleaned as well, as "D:\x. " shows. A name on another drive without a leading
    // backslash, such as "E:a.txt" from "D:\out", is taken from that drive's root.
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
        // Asked the other way round as well, because the answer must not depend on which field
        // holds which spelling.
        EXPECT_EQ(NameSameFile(c.b, c.a, c.current, c.isLead), c.same);
    }
}

TEST(FileIdentity, IsTheFullPathInOneSpelling) {
    // The name is joined to the current folder first, giving "d:\a\x\..\b/./c.txt"; then ".."
    // removes "x", "." drops out, slashes become backslashes and ASCII letters become capitals.
    EXPECT_EQ(FileIdentity("..\\b/./c.txt", "d:\\a\\x", IsCp936LeadByte), "D:\\A\\B\\C.TXT");
    // A bare drive means the current folder of that drive, unlike the root in the next check.
    EXPECT_EQ(FileIdentity("D:", "D:\\a", IsCp936LeadByte), "D:\\A");
    EXPECT_EQ(FileIdentity("D:\\x\\..", "D:\\a", IsCp936LeadByte), "D:\\");  // not "D:", the current folder
    EXPECT_EQ(FileIdentity(kLowerA + "x", "\\\\srv\\share", IsCp936LeadByte), "\\\\SRV\\SHARE\\" + kLowerA + "X");
    EXPECT_EQ(FileIdentity("\\\\?\\UNC\\srv\\share\\d. \\a", "C:\\", IsCp936LeadByte), "\\\\SRV\\SHARE\\D\\A");
    // Both device prefixes come out as "\\.\", so two spellings of one pipe compare equal. A drive
    // or a share behind the prefix loses it instead, as the line above shows for "UNC".
    EXPECT_EQ(FileIdentity("\\\\?\\pipe\\x", "C:\\", IsCp936LeadByte), "\\\\.\\PIPE\\X");
    // A name of double-byte characters keeps its last one, whatever its trail byte.
    EXPECT_EQ(FileIdentity("D:\\" + kJo + ". \\" + kJo, "C:\\", IsCp936LeadByte), "D:\\" + kJo + "\\" + kJo);
}

// "转换未开始! 转换文件（物理量）与转换文件（波长）是同一个文件:\n"
const std::string kQuantityIsWavelength =
    "\xd7\xaa\xbb\xbb\xce\xb4\xbf\xaa\xca\xbc! \xd7\xaa\xbb\xbb\xce\xc4\xbc\xfe\xa3\xa8\xce\xef\xc0\xed\xc1\xbf"
    "\xa3\xa9\xd3\xeb\xd7\xaa\xbb\xbb\xce\xc4\xbc\xfe\xa3\xa8\xb2\xa8\xb3\xa4\xa3\xa9\xca\xc7\xcd\xac\xd2\xbb\xb8"
    "\xf6\xce\xc4\xbc\xfe:\n";
// "转换未开始! 转换文件（物理量）与数据原文件是同一个文件:\n"
const std::string kQuantityIsSource =
    "\xd7\xaa\xbb\xbb\xce\xb4\xbf\xaa\xca\xbc! \xd7\xaa\xbb\xbb\xce\xc4\xbc\xfe\xa3\xa8\xce\xef\xc0\xed\xc1\xbf"
    "\xa3\xa9\xd3\xeb\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe\xca\xc7\xcd\xac\xd2\xbb\xb8\xf6\xce\xc4\xbc\xfe:\n";
// "转换未开始! 转换文件（波长）与数据原文件是同一个文件:\n"
const std::string kWavelengthIsSource =
    "\xd7\xaa\xbb\xbb\xce\xb4\xbf\xaa\xca\xbc! \xd7\xaa\xbb\xbb\xce\xc4\xbc\xfe\xa3\xa8\xb2\xa8\xb3\xa4\xa3\xa9"
    "\xd3\xeb\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe\xca\xc7\xcd\xac\xd2\xbb\xb8\xf6\xce\xc4\xbc\xfe:\n";
// "转换未开始! 转换文件（物理量）、转换文件（波长）与数据原文件是同一个文件:\n"
const std::string kAllThree =
    "\xd7\xaa\xbb\xbb\xce\xb4\xbf\xaa\xca\xbc! \xd7\xaa\xbb\xbb\xce\xc4\xbc\xfe\xa3\xa8\xce\xef\xc0\xed\xc1\xbf"
    "\xa3\xa9\xa1\xa2\xd7\xaa\xbb\xbb\xce\xc4\xbc\xfe\xa3\xa8\xb2\xa8\xb3\xa4\xa3\xa9\xd3\xeb\xca\xfd\xbe\xdd\xd4"
    "\xad\xce\xc4\xbc\xfe\xca\xc7\xcd\xac\xd2\xbb\xb8\xf6\xce\xc4\xbc\xfe:\n";

TEST(FindFieldClashes, NamesTheFieldsThatNameOneFile) {
    struct Case {
        std::string source, quantity, wavelength;
        FieldClashes clashes;
        std::string notice;
    };
    // Relative names are resolved against "D:\d": there "run1.dat" and "..\d\RUN1.dat" are one
    // file. Two empty outputs do not clash with each other, because an empty text names no file.
    // When all three fields agree, all three flags are set and a single notice covers them.
    const std::vector<Case> cases = {
        {"D:\\d\\run1.dat", "D:\\o\\run1pv.txt", "D:\\o\\run1wl.txt", {false, false, false}, ""},
        {"D:\\d\\run1.dat", "", "", {false, false, false}, ""},
        {"D:\\d\\run1.dat", "D:\\o\\x.txt", "d:/O/X.TXT", {true, false, false}, kQuantityIsWavelength + "D:\\o\\x.txt"},
        {"run1.dat", "..\\d\\RUN1.dat", "D:\\o\\wl.txt", {false, true, false}, kQuantityIsSource + "..\\d\\RUN1.dat"},
        {"D:\\d\\run1.dat", "D:\\o\\pv.txt", "run1.dat", {false, false, true}, kWavelengthIsSource + "run1.dat"},
        {"run1.dat", "D:\\d\\run1.dat", "D:/d/run1.dat", {true, true, true}, kAllThree + "D:\\d\\run1.dat"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("quantity '" + c.quantity + "', wavelength '" + c.wavelength + "'");
        const ConversionJob job{c.source, c.quantity, c.wavelength, "0", "0"};
        const FieldClashes clashes = FindFieldClashes(job, "D:\\d", IsCp936LeadByte);
        EXPECT_EQ(clashes.quantityIsWavelength, c.clashes.quantityIsWavelength);
        EXPECT_EQ(clashes.quantityIsSource, c.clashes.quantityIsSource);
        EXPECT_EQ(clashes.wavelengthIsSource, c.clashes.wavelengthIsSource);
        EXPECT_EQ(clashes.Any(), !c.notice.empty());
        // The notice ends with the path as typed, not its full spelling, taken from the first
        // field it names: the quantity file if that is involved, otherwise the wavelength file.
        EXPECT_EQ(ClashNotice(clashes, job), c.notice);
    }
}

TEST(ReplaceQuestion, NamesEachExistingFile) {
    // "文本文件已存在! 是否替换以下文本文件:\n"
    const std::string question =
        "\xce\xc4\xb1\xbe\xce\xc4\xbc\xfe\xd2\xd1\xb4\xe6\xd4\xda! \xca\xc7\xb7\xf1\xcc\xe6\xbb\xbb\xd2\xd4\xcf\xc2"
        "\xce\xc4\xb1\xbe\xce\xc4\xbc\xfe:\n";
    // Paths are parted by line breaks with none after the last, so the text for one file is the
    // question followed directly by its path.
    EXPECT_EQ(ReplaceQuestion({"D:\\o\\run1wl.txt"}), question + "D:\\o\\run1wl.txt");
    EXPECT_EQ(ReplaceQuestion({"D:\\o\\run1pv.txt", "D:\\o\\run1wl.txt"}),
              question + "D:\\o\\run1pv.txt\nD:\\o\\run1wl.txt");
}

}  // namespace
}  // namespace tessaro
