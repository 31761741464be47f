/*
 * Checks how names from a command line or a drop become the text of a field, or a notice when they
 * cannot be used. The names go to ReadCommandLine or ReadDrop together with a lookup, IsFile or
 * IsFolder, that answers from a fixed set instead of the disk. The lead byte predicate goes in as
 * well, so that a trail byte 0x5C is not taken for a backslash. Field text and notice are then
 * compared with the expected ones.
 */
#include "handover.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "usertexts.hpp"

namespace tessaro {
namespace {

// 乗 (0x81 0x5C) ends a name with a trail byte that is no backslash.
const std::string jo = "\x81\x5c";
// IsFile compares whole paths byte for byte with these. "D:\data\gone.dat" is not among them, so
// the cases use it as a name without a file.
const std::set<std::string> kFiles = {"D:\\data\\run1.dat", "D:\\data\\run2.dat", "D:\\my data\\run 1.dat",
                                      "D:\\" + jo};
const std::set<std::string> kFolders = {"D:\\data", "D:\\out"};
bool IsFile(const std::string& path) { return kFiles.count(path) != 0; }
bool IsFolder(const std::string& path) { return kFolders.count(path) != 0; }

// Sets the name and leaves the flag at its default, which stands for a name the code page holds
// exactly. Cases for other names spell out false.
std::vector<HandedName> Exact(const std::vector<std::string>& names) {
    std::vector<HandedName> handed;
    for (const std::string& name : names) handed.push_back({name});
    return handed;
}

TEST(ReadCommandLine, TakesOneExistingFileAndNamesWhatItIgnores) {
    struct Case {
        std::vector<std::string> arguments;
        std::string dataFile, ignored;
    };
    // One unusable name spoils the whole line: with run1.dat and the folder D:\data the existing
    // file is not taken either, and the notice lists both names, quoting those that are empty or
    // hold a space.
    const std::vector<Case> cases = {
        {{}, "", ""},
        {{"D:\\data\\run1.dat"}, "D:\\data\\run1.dat", ""},
        {{"D:\\my data\\run 1.dat"}, "D:\\my data\\run 1.dat", ""},
        {{"D:\\" + jo}, "D:\\" + jo, ""},
        {{"D:\\data\\gone.dat"}, "", "D:\\data\\gone.dat"},
        {{"D:\\data"}, "", "D:\\data"},  // a folder is no data file
        {{"D:\\data\\run1.dat", "D:\\data"}, "", "D:\\data\\run1.dat D:\\data"},
        {{"D:\\data\\gone.dat", "D:\\my data\\run 1.dat"}, "", "D:\\data\\gone.dat \"D:\\my data\\run 1.dat\""},
        {{""}, "", "\"\""},
        // Several files are the list, in name order whatever order they came in.
        {{"D:\\data\\run2.dat", "D:\\my data\\run 1.dat", "D:\\data\\run1.dat"},
         "\"D:\\data\\run1.dat\" \"D:\\data\\run2.dat\" \"D:\\my data\\run 1.dat\"",
         ""},
    };
    for (const Case& c : cases) {
        const CommandLineFile file = ReadCommandLine(Exact(c.arguments), IsFile, IsCp936LeadByte);
        EXPECT_EQ(file.dataFile, c.dataFile) << c.ignored;
        // An empty expected list means no notice at all, not the notice text filled with an empty
        // list.
        EXPECT_EQ(file.notice,
                  c.ignored.empty() ? "" : texts::Filled(texts::kArgumentsIgnored, {{"arguments", c.ignored}}));
    }
}

TEST(ReadCommandLine, RefusesANameOutsideTheCodePageWhole) {
    // "D:\exp²\run1.dat" as the code page shows it; the near spelling
    // "D:\exp2\run1.dat" may well exist, and is never looked at.
    const CommandLineFile file =
        ReadCommandLine({{"D:\\data\\run1.dat"}, {"D:\\exp?\\run1.dat", false}}, IsFile, IsCp936LeadByte);
    EXPECT_EQ(file.dataFile, "");
    EXPECT_EQ(file.notice, texts::Filled(texts::kArgumentsOutsideCodePage, {{"names", "D:\\exp?\\run1.dat"}}));
}

TEST(ReadDrop, FilesIntoTheDataFileFieldOneFolderIntoTheOutputFolder) {
    struct Case {
        std::vector<HandedName> items;
        DropInto into;
        std::string text, notice;
    };
    const std::string withFolder(texts::kDropWithFolder.cp936);
    const auto outside = [](std::string_view names) {
        return texts::Filled(texts::kDropOutsideCodePage, {{"names", names}});
    };
    // ReadDrop is given no file lookup, so a name outside kFolders counts as a file. A folder is
    // accepted only when it is the single item. Names outside the code page are listed one per
    // line, without the usable run1.dat dropped beside them.
    const std::vector<Case> cases = {
        {{}, DropInto::Nothing, "", ""},
        {Exact({"D:\\my data\\run 1.dat"}), DropInto::SourceFile, "D:\\my data\\run 1.dat", ""},
        {Exact({"D:\\data"}), DropInto::OutputFolder, "D:\\data", ""},
        {Exact({"D:\\data\\run2.dat", "D:\\data\\run1.dat"}), DropInto::SourceFile,
         "\"D:\\data\\run1.dat\" \"D:\\data\\run2.dat\"", ""},
        {Exact({"D:\\data\\run1.dat", "D:\\out"}), DropInto::Nothing, "", withFolder},
        {Exact({"D:\\data", "D:\\out"}), DropInto::Nothing, "", withFolder},
        {{{"D:\\exp?\\run1.dat", false}}, DropInto::Nothing, "", outside("D:\\exp?\\run1.dat")},
        {{{"D:\\data\\run1.dat"}, {"D:\\a?", false}, {"D:\\b?", false}},
         DropInto::Nothing,
         "",
         outside("D:\\a?\nD:\\b?")},
    };
    for (const Case& c : cases) {
        const DroppedItems dropped = ReadDrop(c.items, IsFolder, IsCp936LeadByte);
        EXPECT_EQ(dropped.into, c.into) << c.text << c.notice;
        EXPECT_EQ(dropped.text, c.text);
        EXPECT_EQ(dropped.notice, c.notice);
    }
}

}  // namespace
}  // namespace tessaro
