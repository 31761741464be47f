#include "jobchecks.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessaro {
namespace {

// Double-byte characters whose trail byte is a backslash or a letter.
const std::string kJo = "\x81\x5c";     // 乗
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
        {"D:\\out\\a.txt. .", "D:\\out\\a.txt", "C:\\", true},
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
    EXPECT_EQ(FileIdentity("..\\b/./c.txt", "d:\\a\\x", IsCp936LeadByte), "D:\\A\\B\\C.TXT");
    EXPECT_EQ(FileIdentity("D:", "D:\\a", IsCp936LeadByte), "D:\\A");
    EXPECT_EQ(FileIdentity(kLowerA + "x", "\\\\srv\\share", IsCp936LeadByte), "\\\\SRV\\SHARE\\" + kLowerA + "X");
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
        EXPECT_EQ(ClashNotice(clashes, job), c.notice);
    }
}

TEST(ReplaceQuestion, NamesEachExistingFile) {
    // "文本文件已存在! 是否替换以下文本文件:\n"
    const std::string question =
        "\xce\xc4\xb1\xbe\xce\xc4\xbc\xfe\xd2\xd1\xb4\xe6\xd4\xda! \xca\xc7\xb7\xf1\xcc\xe6\xbb\xbb\xd2\xd4\xcf\xc2"
        "\xce\xc4\xb1\xbe\xce\xc4\xbc\xfe:\n";
    EXPECT_EQ(ReplaceQuestion({"D:\\o\\run1wl.txt"}), question + "D:\\o\\run1wl.txt");
    EXPECT_EQ(ReplaceQuestion({"D:\\o\\run1pv.txt", "D:\\o\\run1wl.txt"}),
              question + "D:\\o\\run1pv.txt\nD:\\o\\run1wl.txt");
}

TEST(OutcomeNotice, TellsWhatTheEndMeansAndNamesTheFileAtFault) {
    const std::string data = "D:\\" + kJo + "\\run1.dat";
    const std::string text = "D:\\out\\run1.txt";
    struct Case {
        OutputKind output;
        ConverterRun run;
        std::string notice;
    };
    const OutputKind q = OutputKind::Quantity;
    const OutputKind w = OutputKind::Wavelength;
    const std::vector<Case> cases = {
        {q, {true, false, 0, false}, ""},
        // "物理量转换失败! quanrec.exe 无法打开数据原文件, 退出状态 2:\n"
        {q, {true, false, 2, false},
         "\xce\xef\xc0\xed\xc1\xbf\xd7\xaa\xbb\xbb\xca\xa7\xb0\xdc! quanrec.exe \xce\xde\xb7\xa8\xb4\xf2\xbf\xaa"
         "\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe, \xcd\xcb\xb3\xf6\xd7\xb4\xcc\xac 2:\n" + data},
        // "物理量转换失败! quanrec.exe 无法写入物理量文本文件 (文件夹不存在或只读, 或就是数据原文件), 退出状态 3:\n"
        {q, {true, false, 3, false},
         "\xce\xef\xc0\xed\xc1\xbf\xd7\xaa\xbb\xbb\xca\xa7\xb0\xdc! quanrec.exe \xce\xde\xb7\xa8\xd0\xb4\xc8\xeb"
         "\xce\xef\xc0\xed\xc1\xbf\xce\xc4\xb1\xbe\xce\xc4\xbc\xfe (\xce\xc4\xbc\xfe\xbc\xd0\xb2\xbb\xb4\xe6\xd4\xda"
         "\xbb\xf2\xd6\xbb\xb6\xc1, \xbb\xf2\xbe\xcd\xca\xc7\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe), "
         "\xcd\xcb\xb3\xf6\xd7\xb4\xcc\xac 3:\n" + text},
        // "物理量转换失败! quanrec.exe 数据原文件不是实时数据文件, 或通道数为负, 退出状态 4:\n"
        {q, {true, false, 4, false},
         "\xce\xef\xc0\xed\xc1\xbf\xd7\xaa\xbb\xbb\xca\xa7\xb0\xdc! quanrec.exe \xca\xfd\xbe\xdd\xd4\xad\xce\xc4"
         "\xbc\xfe\xb2\xbb\xca\xc7\xca\xb5\xca\xb1\xca\xfd\xbe\xdd\xce\xc4\xbc\xfe, \xbb\xf2\xcd\xa8\xb5\xc0\xca\xfd"
         "\xce\xaa\xb8\xba, \xcd\xcb\xb3\xf6\xd7\xb4\xcc\xac 4:\n" + data},
        // "物理量转换失败! quanrec.exe 数据原文件的格式版本不是 1.2, 退出状态 5:\n"
        {q, {true, false, 5, false},
         "\xce\xef\xc0\xed\xc1\xbf\xd7\xaa\xbb\xbb\xca\xa7\xb0\xdc! quanrec.exe \xca\xfd\xbe\xdd\xd4\xad\xce\xc4"
         "\xbc\xfe\xb5\xc4\xb8\xf1\xca\xbd\xb0\xe6\xb1\xbe\xb2\xbb\xca\xc7 1.2, \xcd\xcb\xb3\xf6\xd7\xb4\xcc\xac 5:\n" +
             data},
        // "波长转换失败! lambrec.exe 写入波长文本文件失败 (例如磁盘已满), 退出状态 6:\n"
        {w, {true, false, 6, false},
         "\xb2\xa8\xb3\xa4\xd7\xaa\xbb\xbb\xca\xa7\xb0\xdc! lambrec.exe \xd0\xb4\xc8\xeb\xb2\xa8\xb3\xa4\xce\xc4\xb1"
         "\xbe\xce\xc4\xbc\xfe\xca\xa7\xb0\xdc (\xc0\xfd\xc8\xe7\xb4\xc5\xc5\xcc\xd2\xd1\xc2\xfa), "
         "\xcd\xcb\xb3\xf6\xd7\xb4\xcc\xac 6:\n" + text},
        // "波长转换失败! lambrec.exe 读取数据原文件失败, 退出状态 7:\n"
        {w, {true, false, 7, false},
         "\xb2\xa8\xb3\xa4\xd7\xaa\xbb\xbb\xca\xa7\xb0\xdc! lambrec.exe \xb6\xc1\xc8\xa1\xca\xfd\xbe\xdd\xd4\xad\xce"
         "\xc4\xbc\xfe\xca\xa7\xb0\xdc, \xcd\xcb\xb3\xf6\xd7\xb4\xcc\xac 7:\n" + data},
        // "波长转换失败! lambrec.exe 退出状态 3221225477, 波长文本文件未完成:\n"
        {w, {true, false, 0xC0000005ul, false},
         "\xb2\xa8\xb3\xa4\xd7\xaa\xbb\xbb\xca\xa7\xb0\xdc! lambrec.exe \xcd\xcb\xb3\xf6\xd7\xb4\xcc\xac 3221225477, "
         "\xb2\xa8\xb3\xa4\xce\xc4\xb1\xbe\xce\xc4\xbc\xfe\xce\xb4\xcd\xea\xb3\xc9:\n" + text},
        // "物理量转换失败! quanrec.exe 未能启动, 未生成物理量文本文件:\n"
        {q, {false, false, 0, false},
         "\xce\xef\xc0\xed\xc1\xbf\xd7\xaa\xbb\xbb\xca\xa7\xb0\xdc! quanrec.exe \xce\xb4\xc4\xdc\xc6\xf4\xb6\xaf, "
         "\xce\xb4\xc9\xfa\xb3\xc9\xce\xef\xc0\xed\xc1\xbf\xce\xc4\xb1\xbe\xce\xc4\xbc\xfe:\n" + text},
        // "波长转换已停止! lambrec.exe 已被用户停止, 波长文本文件不完整:\n", whatever status it was ended with.
        {w, {true, true, 1, false},
         "\xb2\xa8\xb3\xa4\xd7\xaa\xbb\xbb\xd2\xd1\xcd\xa3\xd6\xb9! lambrec.exe \xd2\xd1\xb1\xbb\xd3\xc3\xbb\xa7\xcd"
         "\xa3\xd6\xb9, \xb2\xa8\xb3\xa4\xce\xc4\xb1\xbe\xce\xc4\xbc\xfe\xb2\xbb\xcd\xea\xd5\xfb:\n" + text},
        // "物理量未转换任何数据! quanrec.exe 写出的物理量文本文件为空, 数据原文件短于文件头:\n"
        {q, {true, false, 0, true},
         "\xce\xef\xc0\xed\xc1\xbf\xce\xb4\xd7\xaa\xbb\xbb\xc8\xce\xba\xce\xca\xfd\xbe\xdd! quanrec.exe \xd0\xb4\xb3"
         "\xf6\xb5\xc4\xce\xef\xc0\xed\xc1\xbf\xce\xc4\xb1\xbe\xce\xc4\xbc\xfe\xce\xaa\xbf\xd5, \xca\xfd\xbe\xdd\xd4"
         "\xad\xce\xc4\xbc\xfe\xb6\xcc\xd3\xda\xce\xc4\xbc\xfe\xcd\xb7:\n" + data},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("status " + std::to_string(c.run.exitStatus) + (c.run.started ? "" : ", not started") +
                     (c.run.stopped ? ", stopped" : "") + (c.run.textFileEmpty ? ", empty" : ""));
        const std::string program = c.output == w ? "lambrec.exe" : "quanrec.exe";
        EXPECT_EQ(OutcomeNotice(c.output, program, c.run, data, text), c.notice);
    }
}

}  // namespace
}  // namespace tessaro
