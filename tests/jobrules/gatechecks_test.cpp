#include "gatechecks.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headerbytes.hpp"
#include "pathnames.hpp"
#include "startgate.hpp"

namespace tessaro {
namespace {

const std::string kJo = "\x81\x5c";    // 乗: its trail byte is a backslash
const std::string kDian = "\xb5\xe3";  // 点, a name of its own
// "转换未开始! "
const std::string kNotStarted = "\xd7\xaa\xbb\xbb\xce\xb4\xbf\xaa\xca\xbc! ";

// A path counts when some part of it ends in a full stop or a space, or is "." or "..", but only
// behind the literal prefix, in either slash form. The part need not be the last: in
// "\\?\Z:\dir.\pv.txt" the folder "dir." is enough, although "pv.txt" is an ordinary name.
TEST(HasUnreachableLiteralName, RefusesOnlyWhatTheLiteralFormKeeps) {
    struct Case {
        std::string path;
        bool unreachable;
    };
    const std::vector<Case> cases = {
        {"\\\\?\\Z:\\tmp\\d6\\pvfile.", true},
        {"\\\\?\\Z:\\tmp\\d6\\pvfile ", true},
        {"\\\\?\\Z:\\tmp\\sub\\..\\pv.txt", true},
        {"\\\\?\\Z:\\tmp\\.\\pv.txt", true},
        {"\\\\?\\Z:\\dir.\\pv.txt", true},
        {"//?/Z:/tmp/pv.", true},
        {"\\\\?\\UNC\\srv\\share \\pv.txt", true},
        {"\\\\?\\Z:\\tmp\\d6\\pvfile.txt", false},
        {"\\\\?\\Z:\\tmp\\.pv", false},  // a leading full stop is an ordinary name
        {"\\\\?\\Z:\\tmp\\", false},     // a folder's closing separator names nothing
        {"\\\\?\\Z:\\" + kJo, false},    // its trail byte is no separator
        {"\\\\?\\Z:\\" + kDian + "\\x", false},
        // Read the usual way, where the system drops them the way the checks do.
        {"Z:\\tmp\\d6\\pvfile.", false},
        {"Z:\\tmp\\sub\\..\\pv.txt", false},
        {"\\\\.\\Z:\\tmp\\pv.", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(HasUnreachableLiteralName(c.path, IsCp936LeadByte), c.unreachable) << c.path;
}

// Outputs are refused by the names the system keeps for devices, whatever
// their extension; "\\?\" names are taken as they are.
TEST(NamesDevice, KnowsADeviceOutputByItsNameWithAnyExtension) {
    // Only the last name counts, in any letter case, cut at its first full stop and without the
    // spaces before that: "COM9.x.y" is read as "COM9" and "lpt1 .txt" as "lpt1".
    const std::vector<std::string> devices = {"Z:\\out\\nul.txt",    "Z:\\out\\CON.TXT",  "aux.run1pv.txt",
                                              "Z:\\out\\prn",        "Z:\\out\\COM9.x.y", "Z:\\out\\lpt1 .txt",
                                              "Z:\\out\\Lpt9.wl.txt"};
    for (const std::string& path : devices) EXPECT_TRUE(NamesDevice(path, IsCp936LeadByte)) << path;
    // Near misses: more letters before the full stop, the digit 0, a device name used as a folder,
    // and the literal prefix, behind which "nul.txt" is an ordinary file.
    const std::vector<std::string> files = {"Z:\\out\\nulpv.txt", "Z:\\out\\com1pv.txt", "Z:\\out\\lpt0.txt",
                                            "Z:\\nul\\run1pv.txt", "\\\\?\\Z:\\out\\nul.txt"};
    for (const std::string& path : files) EXPECT_FALSE(NamesDevice(path, IsCp936LeadByte)) << path;
    EXPECT_EQ(OutputNotOnDiskRefusal(OutputKind::Quantity, "Z:\\out\\nul.txt"),
              kNotStarted +
                  "\xd7\xaa\xbb\xbb\xce\xc4\xbc\xfe\xa3\xa8\xce\xef\xc0\xed\xc1\xbf\xa3\xa9"  // 转换文件（物理量）
                  "\xb2\xbb\xca\xc7\xb4\xc5\xc5\xcc\xc9\xcf\xb5\xc4\xce\xc4\xbc\xfe (\xc9\xe8\xb1\xb8\xbb\xf2\xb9"
                  "\xdc\xb5\xc0), \xd7\xaa\xbb\xbb\xbd\xe1\xb9\xfb\xce\xde\xb7\xa8\xb1\xa3\xb4\xe6:\nZ:\\out\\nul.txt");
}

TEST(EntriesByCase, AreTheEntriesThatDifferOnlyInTheCaseOfLetters) {
    EntriesByCase listing(IsCp936LeadByte);
    for (const std::string& entry : std::vector<std::string>{"run1pv.txt", "RUN1PV.TXT", "run1wl.txt", "run1pv.txt.bak",
                                                             "a" + kJo, "A" + kJo, kDian + "a"})
        listing.Add(entry);
    listing.Add("run1pv.txt");  // learnt twice, found once
    using Found = std::vector<std::string>;
    EXPECT_EQ(listing.Reached("Run1pv.txt"), (Found{"RUN1PV.TXT", "run1pv.txt"}));
    EXPECT_EQ(listing.Reached("run1wl.txt"), Found{"run1wl.txt"});
    EXPECT_EQ(listing.Reached("run2pv.txt"), Found{});
    EXPECT_EQ(listing.Reached("a" + kJo), (Found{"A" + kJo, "a" + kJo}));
    // The trail byte of 点 is 0xE3, never folded like a letter.
    EXPECT_EQ(listing.Reached("\xb5\xc3"
                              "a"),
              Found{});
    EXPECT_EQ(listing.Reached(kDian + "A"), Found{kDian + "a"});
}

using testing::HeaderBytes;

TEST(RecordingRefusal, SaysWhichCheckFailedInTheConvertersWords) {
    const std::string file = "Z:\\d\\run1.dat";
    struct Case {
        std::string head;
        std::uint64_t records;
        std::string start;
        std::string problem;
    };
    const std::vector<Case> cases = {
        {HeaderBytes(), 40, "0", ""},
        {HeaderBytes(), 40, "39", ""},
        {HeaderBytes(), 40, "-5", ""},
        {HeaderBytes(), 40, "40",
         "\xd7\xaa\xbb\xbb\xc6\xf0\xca\xbc\xd0\xd0\xce\xaa 40, \xb6\xf8\xca\xfd\xbe\xdd\xd4\xad"
         "\xce\xc4\xbc\xfe\xd6\xbb\xd3\xd0 40 \xcc\xf5\xbc\xc7\xc2\xbc"},  // 转换起始行为 40, 而数据原文件只有 40
                                                                           // 条记录
        {HeaderBytes(), 40, "99999999999",
         "\xd7\xaa\xbb\xbb\xc6\xf0\xca\xbc\xd0\xd0\xce\xaa 2147483647, \xb6\xf8\xca"
         "\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe\xd6\xbb\xd3\xd0 40 \xcc\xf5\xbc\xc7\xc2\xbc"},
        {HeaderBytes(), 0, "0",
         "\xd7\xaa\xbb\xbb\xc6\xf0\xca\xbc\xd0\xd0\xce\xaa 0, \xb6\xf8\xca\xfd\xbe\xdd\xd4\xad"
         "\xce\xc4\xbc\xfe\xd6\xbb\xd3\xd0 0 \xcc\xf5\xbc\xc7\xc2\xbc"},
        // 数据原文件不是实时数据文件
        {HeaderBytes(1, 2, 2, "PK"), 40, "0",
         "\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe\xb2\xbb\xca\xc7\xca\xb5\xca\xb1"
         "\xca\xfd\xbe\xdd\xce\xc4\xbc\xfe"},
        // 数据原文件的格式版本不是 1.2
        {HeaderBytes(1, 3), 40, "0",
         "\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe\xb5\xc4\xb8\xf1\xca\xbd\xb0\xe6\xb1\xbe"
         "\xb2\xbb\xca\xc7 1.2"},
        // 数据原文件的通道数为负
        {HeaderBytes(1, 2, -1), 40, "0",
         "\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe\xb5\xc4\xcd\xa8\xb5\xc0\xca\xfd\xce"
         "\xaa\xb8\xba"},
        // 数据原文件短于文件头, 不是实时数据文件
        {"KV", 0, "0",
         "\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe\xb6\xcc\xd3\xda\xce\xc4\xbc\xfe\xcd\xb7, \xb2\xbb"
         "\xca\xc7\xca\xb5\xca\xb1\xca\xfd\xbe\xdd\xce\xc4\xbc\xfe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("start " + c.start + ", " + std::to_string(c.records) + " records");
        const std::string problem = RecordingProblem(RecordingHeader(c.head), c.records, c.start);
        EXPECT_EQ(problem, c.problem);
        EXPECT_EQ(RecordingRefusal(problem, file), c.problem.empty() ? "" : kNotStarted + c.problem + ":\n" + file);
        EXPECT_EQ(ReasonOf(RecordingRefusal(problem, file)), c.problem);
    }
}

TEST(GateRefusals, NameTheFieldOrTheConverterThenTheFile) {
    const std::string source = "\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe";  // 数据原文件
    const std::string wavelength = "\xd7\xaa\xbb\xbb\xce\xc4\xbc\xfe\xa3\xa8\xb2\xa8\xb3\xa4\xa3\xa9";
    // Just the two ends are compared here, the opening with the field's label and the path after
    // the last colon, so the reason between them may be reworded without touching this test.
    EXPECT_TRUE(UnreachableNameRefusal(JobField::Source, "\\\\?\\Z:\\a.").starts_with(kNotStarted + source));
    EXPECT_TRUE(UnreachableNameRefusal(JobField::Source, "\\\\?\\Z:\\a.").ends_with(":\n\\\\?\\Z:\\a."));
    // Every path found gets a line of its own, in the order given and with its letter case kept,
    // since that case is all that tells them apart.
    EXPECT_EQ(SeveralByCaseRefusal(JobField::Wavelength, {"Z:\\o\\a.txt", "Z:\\o\\A.TXT"}),
              kNotStarted + wavelength +
                  "\xd4\xda\xc7\xf8\xb7\xd6\xb4\xf3\xd0\xa1\xd0\xb4\xb5\xc4\xce\xc4\xbc\xfe\xbc\xd0\xd6\xd0\xb6\xd4\xd3"
                  "\xa6\xb6\xe0\xb8\xf6\xd6\xbb\xd3\xd0\xb4\xf3\xd0\xa1\xd0\xb4\xb2\xbb\xcd\xac\xb5\xc4\xce\xc4\xbc"
                  "\xfe:\nZ:\\o\\a.txt\nZ:\\o\\A.TXT");
    // 程序文件夹中没有 lambrec.exe:
    EXPECT_EQ(ConverterMissingRefusal("lambrec.exe", "Z:\\app"),
              kNotStarted + "\xb3\xcc\xd0\xf2\xce\xc4\xbc\xfe\xbc\xd0\xd6\xd0\xc3\xbb\xd3\xd0 lambrec.exe:\nZ:\\app");
    EXPECT_EQ(ReasonOf(SourceRefusal(SourceProblem::Missing, "Z:\\d\\x.dat")),
              "\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe\xb2\xbb\xb4\xe6\xd4\xda");  // 数据原文件不存在
}

}  // namespace
}  // namespace tessaro
