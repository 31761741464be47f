/*
 * Checks how the text of the data file field becomes a set of recordings, and how the output
 * fields follow from it. The text is first read as one path, a list of quoted paths or a wildcard
 * pattern; relative paths are then completed from the current folder, and a pattern is matched
 * against the names a lister gives for its folder. The tests follow these steps one by one before
 * SourcesOf runs them together with a lister made of fixed folders. The calls get the lead byte
 * rule of code page 936, so that trail bytes are not taken for separators or wildcards.
 */
#include "sources.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace tessaro {
namespace {

// 乗 (0x81 0x5C) ends in a backslash byte, 亜 (0x81 0x2A) in a star byte,
// 俚 (0x81 0x3F) in a question mark byte: none of them is that character.
const std::string jo = "\x81\x5c", star = "\x81\x2a", question = "\x81\x3f";

// A list needs nonempty quoted paths with spaces between them and nothing else. A missing closing
// quote, no gap, an unquoted path or an empty pair of quotes leaves the whole text as one path,
// quotes included. One quoted path alone loses its quotes and the spaces around it.
TEST(ReadSourceText, TellsOnePathAListAndAPattern) {
    using enum SourceTextKind;
    struct Case {
        std::string text;
        SourceTextKind kind;
        std::vector<std::string> paths;
    };
    const std::vector<Case> cases = {
        {"D:\\data\\run1.dat", One, {"D:\\data\\run1.dat"}},
        {"\"D:\\data\\run 1.dat\"", One, {"D:\\data\\run 1.dat"}},
        {" \"D:\\a.dat\"  ", One, {"D:\\a.dat"}},
        {"\"D:\\data\\run1.dat\" \"D:\\data\\run2.dat\"", List, {"D:\\data\\run1.dat", "D:\\data\\run2.dat"}},
        {"\"a.dat\"   \"b b.dat\" \"c.dat\" ", List, {"a.dat", "b b.dat", "c.dat"}},
        {"\"D:\\" + jo + "\" \"D:\\" + question + ".dat\"", List, {"D:\\" + jo, "D:\\" + question + ".dat"}},
        // Not a list: the text stays one path as typed.
        {"\"D:\\a.dat\" \"D:\\b.dat", One, {"\"D:\\a.dat\" \"D:\\b.dat"}},
        {"\"D:\\a.dat\"\"D:\\b.dat\"", One, {"\"D:\\a.dat\"\"D:\\b.dat\""}},
        {"\"D:\\a.dat\" D:\\b.dat", One, {"\"D:\\a.dat\" D:\\b.dat"}},
        {"\"\" \"D:\\b.dat\"", One, {"\"\" \"D:\\b.dat\""}},
        {"D:\\a b.dat \"x\"", One, {"D:\\a b.dat \"x\""}},
        {"", One, {""}},
        // Wildcards in the last component only; a quoted path is literal.
        {"D:\\data\\*.dat", Pattern, {"D:\\data\\*.dat"}},
        {"D:\\data\\run?.dat", Pattern, {"D:\\data\\run?.dat"}},
        {"D:/data/*", Pattern, {"D:/data/*"}},
        {"*.dat", Pattern, {"*.dat"}},
        {"D:\\*\\run1.dat", One, {"D:\\*\\run1.dat"}},
        {"\\\\?\\D:\\data\\*.dat", One, {"\\\\?\\D:\\data\\*.dat"}},
        {"\"D:\\data\\*.dat\"", One, {"D:\\data\\*.dat"}},
        {"D:\\" + star + "\\" + question + ".dat", One, {"D:\\" + star + "\\" + question + ".dat"}},
    };
    for (const Case& c : cases) {
        const SourceText read = ReadSourceText(c.text, IsCp936LeadByte);
        EXPECT_EQ(read.kind, c.kind) << c.text;
        EXPECT_EQ(read.paths, c.paths) << c.text;
    }
}

// The row "abcabd" against "*abd" needs the star to be tried again: taken as empty it fails at the
// third character, and only when it covers "abc" does the rest match. A question mark takes
// exactly one character, so neither "run.dat" nor "run12.dat" fits "run?.dat", and a dot in the
// pattern needs a dot in the name.
TEST(MatchesNamePattern, StarsQuestionMarksAndCaseAsTheSystemHasThem) {
    struct Case {
        std::string name, pattern;
        bool matches;
    };
    const std::vector<Case> cases = {
        {"run1.dat", "*.dat", true},
        {"RUN1.DAT", "run?.dat", true},
        {"run1.dat", "*", true},
        {".dat", "*.dat", true},
        {"run1.data", "*.dat", false},  // no short-name match: only the long name counts
        {"run1.dat.bak", "*.dat", false},
        {"run12.dat", "run?.dat", false},
        {"run.dat", "run?.dat", false},
        {"a.b.c.dat", "*.*.dat", true},
        {"abcabd", "*abd", true},
        {"run1", "*.*", false},
        {"", "*", true},
        {"", "?", false},
        // A double-byte character is one character, and its trail byte no wildcard.
        {"\xca\xfd\xbe\xdd.dat", "??.dat", true},
        {"\xca\xfd\xbe\xdd.dat", "?.dat", false},
        {jo + ".dat", "?.dat", true},
        {star + ".dat", star + ".dat", true},
        {"\x81\x41.dat", star + ".dat", false},
        {"\x81\x61.dat", "\x81\x41.dat", false},  // a trail byte is never case-folded
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatchesNamePattern(c.name, c.pattern, IsCp936LeadByte), c.matches) << c.name << " ~ " << c.pattern;
}

// A single path stays unquoted even with spaces in it, since ReadSourceText takes unquoted text as
// one path. Several are quoted with one space between, the form it reads back as a list.
TEST(SourceFieldText, OnePathAsItIsSeveralQuotedInNameOrder) {
    EXPECT_EQ(SourceFieldText({"D:\\my data\\run 1.dat"}, IsCp936LeadByte), "D:\\my data\\run 1.dat");
    EXPECT_EQ(SourceFieldText({"D:\\d\\run3.dat", "D:\\d\\Run1.dat", "D:\\d\\run2.dat"}, IsCp936LeadByte),
              "\"D:\\d\\Run1.dat\" \"D:\\d\\run2.dat\" \"D:\\d\\run3.dat\"");
    // The order is the same whatever order the files came in.
    EXPECT_EQ(SourceFieldText({"D:\\d\\b.dat", "D:\\d\\a.dat"}, IsCp936LeadByte),
              SourceFieldText({"D:\\d\\a.dat", "D:\\d\\b.dat"}, IsCp936LeadByte));
}

// What the path lacks is taken from the current folder: the folder itself, or only the drive or
// share when the path starts with one backslash. A drive without a backslash uses the current
// folder if the drive is the same in any case, else the root of its own drive, so "E:run1.dat"
// becomes "E:\run1.dat". The parts are joined as text: ".." stays in, and a device name is left
// alone.
TEST(FullSourcePath, MadeFullAgainstTheCurrentFolder) {
    struct Case {
        std::string path, current, full;
    };
    const std::vector<Case> cases = {
        {"run1.dat", "D:\\data", "D:\\data\\run1.dat"},
        {"run1.dat", "D:\\", "D:\\run1.dat"},
        {"sub\\run1.dat", "\\\\srv\\share\\x", "\\\\srv\\share\\x\\sub\\run1.dat"},
        {"\\run1.dat", "D:\\data", "D:\\run1.dat"},
        {"\\run1.dat", "\\\\srv\\share\\x", "\\\\srv\\share\\run1.dat"},
        {"d:run1.dat", "D:\\data", "D:\\data\\run1.dat"},
        {"E:run1.dat", "D:\\data", "E:\\run1.dat"},
        {"E:\\run1.dat", "D:\\data", "E:\\run1.dat"},
        {"\\\\srv\\share\\run1.dat", "D:\\data", "\\\\srv\\share\\run1.dat"},
        {"NUL", "D:\\data", "NUL"},
        {"..\\run1.dat", "D:\\data", "D:\\data\\..\\run1.dat"},
        {"a.dat", "D:\\" + jo, "D:\\" + jo + "\\a.dat"},
    };
    for (const Case& c : cases) EXPECT_EQ(FullSourcePath(c.path, c.current, IsCp936LeadByte), c.full) << c.path;
}

// In a folder entry the first flag marks a folder and the second, when false, a name that the code
// page cannot hold. Such a name is reported apart and never put among the files, as "exp?.dat"
// shows.
TEST(SourcesOf, GivesFullPathsAndWhetherTheTextNamedSeveral) {
    // The folders the lister knows; any other cannot be listed.
    const std::map<std::string, std::vector<FolderEntry>> folders = {
        {"D:\\data",
         {{"run2.dat"}, {"RUN10.DAT"}, {"run1.dat"}, {"old.dat", true}, {"notes.txt"}, {"exp?.dat", false, false}}},
        {"D:\\", {{"top.dat"}}},
        {"D:\\empty", {}},
    };
    std::vector<std::string> listed;
    // Records each folder asked for, so that the test can also tell when no folder should be
    // listed. No value means that the folder cannot be listed, which differs from an empty list
    // for a folder without files.
    const FolderLister lister = [&](const std::string& folder) -> std::optional<std::vector<FolderEntry>> {
        listed.push_back(folder);
        const auto found = folders.find(folder);
        if (found == folders.end()) return std::nullopt;
        return found->second;
    };
    struct Case {
        std::string text;
        std::vector<std::string> files;
        bool several;
        std::vector<std::string> outsideCodePage;
    };
    // Files found by a pattern come in name order without regard to case and without reading
    // digits as numbers: run1, RUN10, run2. A pattern counts as several even if it finds one file
    // or none.
    const std::vector<Case> cases = {
        {"", {}, false, {}},
        {"run1.dat", {"D:\\data\\run1.dat"}, false, {}},
        {"\"D:\\x\\run 1.dat\"", {"D:\\x\\run 1.dat"}, false, {}},
        {"\"b.dat\" \"D:\\a.dat\"", {"D:\\data\\b.dat", "D:\\a.dat"}, true, {}},
        {"D:\\data\\*.dat",
         {"D:\\data\\run1.dat", "D:\\data\\RUN10.DAT", "D:\\data\\run2.dat"},
         true,
         {"D:\\data\\exp?.dat"}},
        {"run?.dat", {"D:\\data\\run1.dat", "D:\\data\\run2.dat"}, true, {}},
        {"D:*1.dat", {"D:\\data\\run1.dat"}, true, {}},
        {"\\*.dat", {"D:\\top.dat"}, true, {}},
        {"D:\\*.dat", {"D:\\top.dat"}, true, {}},
        {"D:\\empty\\*.dat", {}, true, {}},
        {"D:\\data\\old*", {}, true, {}},  // a folder is no data file
    };
    for (const Case& c : cases) {
        const Sources sources = SourcesOf(c.text, "D:\\data", lister, IsCp936LeadByte);
        EXPECT_EQ(sources.files, c.files) << c.text;
        EXPECT_EQ(sources.several, c.several) << c.text;
        EXPECT_EQ(sources.outsideCodePage, c.outsideCodePage) << c.text;
        // The pattern is kept only for wildcard text, not for a quoted list. Testing several first
        // also keeps front() from being called on the empty text of the first row.
        EXPECT_EQ(sources.pattern, c.several && c.text.front() != '"' ? c.text : "") << c.text;
        EXPECT_FALSE(sources.folderUnlisted) << c.text;
    }
    // One entry for each of the seven pattern rows, in their order: single paths and lists must
    // not reach the lister. This has to stand before the next call, which adds a folder to the
    // record.
    EXPECT_EQ(listed,
              (std::vector<std::string>{"D:\\data", "D:\\data", "D:\\data", "D:\\", "D:\\", "D:\\empty", "D:\\data"}));

    const Sources unlisted = SourcesOf("D:\\gone\\*.dat", "D:\\data", lister, IsCp936LeadByte);
    EXPECT_TRUE(unlisted.folderUnlisted);
    EXPECT_TRUE(unlisted.several);
    EXPECT_TRUE(unlisted.files.empty());
    EXPECT_EQ(unlisted.pattern, "D:\\gone\\*.dat");
}

// One recording gives its own name without the extension, with pv.txt and wl.txt added; several
// give a star in place of the name. The first folder of a list is that of its first path, and an
// output folder that already ends in a backslash gets no second one.
TEST(OutputFieldsOf, OneRecordingsNamesOrTheRuleForSeveral) {
    struct Case {
        std::string source, folder;
        bool several;
        std::string firstFolder, quantity, wavelength;
    };
    const std::vector<Case> cases = {
        {"D:\\data\\run1.dat", "D:\\out", false, "D:\\data", "D:\\out\\run1pv.txt", "D:\\out\\run1wl.txt"},
        {"\"D:\\my data\\run 1.dat\"", "D:\\out\\", false, "D:\\my data", "D:\\out\\run 1pv.txt",
         "D:\\out\\run 1wl.txt"},
        {"\"E:\\a\\run.1.dat\" \"D:\\b\\run2.dat\"", "D:\\out", true, "E:\\a", "D:\\out\\*pv.txt", "D:\\out\\*wl.txt"},
        {"D:\\data\\*.dat", "D:\\out", true, "D:\\data", "D:\\out\\*pv.txt", "D:\\out\\*wl.txt"},
        {"D:\\*.dat", "", true, "D:\\", "\\*pv.txt", "\\*wl.txt"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NamesSeveral(c.source, IsCp936LeadByte), c.several) << c.source;
        EXPECT_EQ(FirstSourceFolder(c.source, IsCp936LeadByte), c.firstFolder) << c.source;
        const OutputPaths fields = OutputFieldsOf(c.source, c.folder, IsCp936LeadByte);
        EXPECT_EQ(fields.quantityPath, c.quantity) << c.source;
        EXPECT_EQ(fields.wavelengthPath, c.wavelength) << c.source;
    }
}

}  // namespace
}  // namespace tessaro
