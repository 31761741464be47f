// The front end's pure helpers: where the minimised dialog draws its icon,
// module paths as ANSI bytes, the dialog init data, and the long-path forms
// and file identity under the file operations.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ansitext.hpp"
#include "dlginit.hpp"
#include "filefacts.hpp"
#include "iconplace.hpp"
#include "longpathform.hpp"

namespace {

// The rows all fit (client - icon + 1) / 2 on each axis, with C++ integer division. For 65 and 32
// that is 34 / 2 = 17, and for 28 and 32 it is -3 / 2 = -1. A shift or a floor would give -2
// there, so the negative rows pin the division itself.
TEST(CentredIconPosition, HalvesTheSpareRoomRoundingTowardZero) {
    struct Case {
        int clientWidth, clientHeight, iconWidth, iconHeight, x, y;
    };
    const Case cases[] = {
        {64, 64, 32, 32, 16, 16},    {65, 65, 32, 32, 17, 17},
        {64, 65, 32, 48, 16, 9},     {30, 28, 32, 32, 0, -1},  // -1/2 and -3/2 truncate toward zero, not down
        {0, 0, 32, 32, -15, -15},                              // a client area smaller than the icon
        {-10, 100, 16, 16, -12, 42},
    };
    for (const Case& c : cases) {
        const tessaro::IconPosition at =
            tessaro::CentredIconPosition(c.clientWidth, c.clientHeight, c.iconWidth, c.iconHeight);
        EXPECT_EQ(at.x, c.x) << c.clientWidth << " wide, icon " << c.iconWidth;
        EXPECT_EQ(at.y, c.y) << c.clientHeight << " high, icon " << c.iconHeight;
    }
}

// "乗" is 0x81 0x5C in code page 936: a trail byte that looks like a backslash.
const std::string kTrail5C = "\x81\x5C";

// A dot counts as the start of an extension only after the last separator and past the first
// character of the name: "tools.old" is left alone, "convert.v2.exe" loses just ".exe", and ".exe"
// stays whole. In the first kTrail5C row, a plain byte search for the backslash would split inside
// the character and leave ".exe" as the title.
TEST(ModulePath, TitleIsTheFileNameWithoutExtension) {
    struct Case {
        std::string path, title;
    };
    const Case cases[] = {
        {"C:\\Program Files\\Orvia\\Tessaro.exe", "Tessaro"},
        {"C:\\tools.old\\Copy of Tessaro.exe", "Copy of Tessaro"},
        {"C:\\tools\\convert.v2.exe", "convert.v2"},
        {"Tessaro", "Tessaro"},
        {"C:\\tools\\.exe", ".exe"},
        {"C:\\" + kTrail5C + ".exe", kTrail5C},
        {"C:\\" + kTrail5C + "\\Tessaro.exe", "Tessaro"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::TitleFromModulePath(c.path, tessaro::IsCp936LeadByte), c.title) << c.path;
}

// The folder comes back without its closing backslash, even for a drive root ("C:"), and is empty
// when the path has no separator. In the last row the final 0x5C byte belongs to a character, so
// the cut has to fall on the backslash before it. A byte search would return "D:\" plus a stray
// lead byte.
TEST(ModulePath, FolderStopsAtTheLastRealBackslash) {
    struct Case {
        std::string path, folder;
    };
    const Case cases[] = {
        {"C:\\app\\Tessaro.exe", "C:\\app"},
        {"C:\\Tessaro.exe", "C:"},
        {"Tessaro.exe", ""},
        {"D:\\data" + kTrail5C + "\\Tessaro.exe", "D:\\data" + kTrail5C},
        {"D:\\" + kTrail5C + "Tessaro.exe", "D:"},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::FolderOf(c.path, tessaro::IsCp936LeadByte), c.folder) << c.path;
}

// Appends the low byte first, so 0x037C with size 2 becomes 7C 03. The size must not exceed 4,
// since shifting a 32-bit value by 32 or more is undefined.
void PutLittleEndian(std::vector<std::uint8_t>& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Builds one record: a 2-byte id, a 2-byte message, a 4-byte data length, then the data. The
// length counts just the data, without the 8 bytes before it or a terminating zero.
std::vector<std::uint8_t> Entry(std::uint16_t id, std::uint16_t message, const std::string& data) {
    std::vector<std::uint8_t> bytes;
    PutLittleEndian(bytes, id, 2);
    PutLittleEndian(bytes, message, 2);
    PutLittleEndian(bytes, static_cast<std::uint32_t>(data.size()), 4);
    for (char c : data) bytes.push_back(static_cast<std::uint8_t>(c));
    return bytes;
}

TEST(DialogInit, ReadsEntriesUpToTheClosingZero) {
    std::vector<std::uint8_t> bytes = Entry(1001, 0x037C, "<MFCEditBrowse_Mode>1</MFCEditBrowse_Mode>");
    const auto second = Entry(1002, 0x037C, "<MFCEditBrowse_Mode>2</MFCEditBrowse_Mode>");
    bytes.insert(bytes.end(), second.begin(), second.end());
    // A zero where the next id would stand closes the list.
    PutLittleEndian(bytes, 0, 2);
    // Each record is 8 bytes of header and 42 of text, so two records and the closing zero make 2
    // * 50 + 2 = 102. This checks the test's own input before the parser sees it.
    ASSERT_EQ(bytes.size(), 102u);

    const auto entries = platform::ParseDialogInit(bytes);
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), 2u);
    EXPECT_EQ((*entries)[0].controlId, 1001);
    EXPECT_EQ((*entries)[0].message, platform::kInitControlMessage);
    EXPECT_EQ((*entries)[1].data, "<MFCEditBrowse_Mode>2</MFCEditBrowse_Mode>");

    // A lone closing zero is a valid list with no entries, which callers can tell apart from a
    // failed parse.
    const std::vector<std::uint8_t> empty = {0, 0};
    ASSERT_TRUE(platform::ParseDialogInit(empty));
    EXPECT_TRUE(platform::ParseDialogInit(empty)->empty());
}

TEST(DialogInit, DamagedDataConfiguresNothing) {
    const std::vector<std::uint8_t> whole = [] {
        auto bytes = Entry(1001, 0x037C, "<MFCEditBrowse_Mode>1</MFCEditBrowse_Mode>");
        PutLittleEndian(bytes, 0, 2);
        return bytes;
    }();
    // Cut anywhere before the closing zero is complete.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        // The whole is 52 bytes, so the cuts run from 0 to 51. At 50 the record is complete but
        // the closing zero is absent, and the result must still be a failure, not the one entry
        // read so far.
        const std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size));
        EXPECT_FALSE(platform::ParseDialogInit(cut)) << size << " bytes";
    }
    auto overlong = Entry(1001, 0x037C, "abc");
    // Byte 4 is the low byte of the length, after id and message. The length goes from 3 to 255
    // while 5 bytes remain.
    overlong[4] = 0xFF;  // claims more bytes than follow
    PutLittleEndian(overlong, 0, 2);
    EXPECT_FALSE(platform::ParseDialogInit(overlong));
}

// The text has to match as a whole: "12" must not pass as mode 1 by its first digit, nor may the
// closing bracket be absent.
TEST(BrowseMode, ReadsTheModeTag) {
    using platform::BrowseMode;
    EXPECT_EQ(platform::ParseBrowseMode("<MFCEditBrowse_Mode>0</MFCEditBrowse_Mode>"), BrowseMode::None);
    EXPECT_EQ(platform::ParseBrowseMode("<MFCEditBrowse_Mode>1</MFCEditBrowse_Mode>"), BrowseMode::File);
    EXPECT_EQ(platform::ParseBrowseMode("<MFCEditBrowse_Mode>2</MFCEditBrowse_Mode>"), BrowseMode::Folder);
    // Mode 3, a button the program handles itself, has no use in this dialog.
    for (const char* bad : {"", "<MFCEditBrowse_Mode>3</MFCEditBrowse_Mode>",
                            "<MFCEditBrowse_Mode>4</MFCEditBrowse_Mode>", "<MFCEditBrowse_Mode>12</MFCEditBrowse_Mode>",
                            "<MFCEditBrowse_Mode>1</MFCEditBrowse_Mode", "<Other_Mode>1</Other_Mode>"})
        EXPECT_FALSE(platform::ParseBrowseMode(bad)) << bad;
}

// Parents are taken from the long form. A trailing backslash is ignored, so "D:\out\" has the same
// parent as "D:\out". A drive root keeps its backslash, a share root has none, and both have an
// empty parent, which ends a walk upwards. Device paths starting "\\.\" pass through without a
// prefix.
TEST(LongPath, FormParentAndShownForm) {
    struct Case {
        std::wstring full, longForm, parent;
    };
    const Case cases[] = {
        {L"D:\\out\\a.txt", L"\\\\?\\D:\\out\\a.txt", L"\\\\?\\D:\\out"},
        {L"D:\\out", L"\\\\?\\D:\\out", L"\\\\?\\D:\\"},
        {L"D:\\out\\", L"\\\\?\\D:\\out\\", L"\\\\?\\D:\\"},
        {L"D:\\", L"\\\\?\\D:\\", L""},
        {L"\\\\srv\\share\\d\\a.txt", L"\\\\?\\UNC\\srv\\share\\d\\a.txt", L"\\\\?\\UNC\\srv\\share\\d"},
        {L"\\\\srv\\share\\a.txt", L"\\\\?\\UNC\\srv\\share\\a.txt", L"\\\\?\\UNC\\srv\\share"},
        {L"\\\\srv\\share", L"\\\\?\\UNC\\srv\\share", L""},
        {L"\\\\?\\D:\\x\\a.txt", L"\\\\?\\D:\\x\\a.txt", L"\\\\?\\D:\\x"},
        {L"\\\\.\\CON", L"\\\\.\\CON", L""},
        {L"\\\\.\\pipe\\x", L"\\\\.\\pipe\\x", L"\\\\.\\pipe\\"},
    };
    for (const Case& c : cases) {
        const std::wstring longForm = platform::LongPathForm(c.full);
        EXPECT_EQ(longForm, c.longForm);
        EXPECT_EQ(platform::LongPathParent(longForm), c.parent);
        // Inputs that already carry the prefix are left out, because their long form equals that
        // of the plain path and the shown form can't tell which was given.
        if (!c.full.starts_with(L"\\\\?")) {
            EXPECT_EQ(platform::ShownPathForm(longForm), c.full);
        }
    }
    // Past the old 260-character limit nothing changes but the length.
    const std::wstring deep = L"D:\\" + std::wstring(300, L'x') + L"\\a.txt";
    EXPECT_EQ(platform::LongPathParent(platform::LongPathForm(deep)), L"\\\\?\\D:\\" + std::wstring(300, L'x'));
}

// The index must match in every case. Beyond that, either the volume matches too, or size, both
// times and link count all do.
TEST(SameFile, OneIndexOnOneVolumeOrWithEveryOtherFactAlike) {
    const platform::FileFacts file{7, 42, 100, 5000, 4000, 2};
    platform::FileFacts otherDrive = file;
    otherDrive.volume = 8;  // Wine: one file through two drives
    // Volume and all remaining facts still agree here, so the index alone must decide.
    platform::FileFacts otherFile = file;
    otherFile.index = 43;
    EXPECT_TRUE(platform::SameFile(file, file));
    EXPECT_TRUE(platform::SameFile(file, otherDrive));
    EXPECT_FALSE(platform::SameFile(file, otherFile));
    // Two volumes whose numbering meets: the same index on both, another file.
    for (auto differ : {+[](platform::FileFacts& f) { ++f.size; }, +[](platform::FileFacts& f) { ++f.written; },
                        +[](platform::FileFacts& f) { ++f.created; }, +[](platform::FileFacts& f) { ++f.links; }}) {
        // Starting from the copy with the other volume leaves exactly one further fact different
        // in each round, so every fact is shown to matter by itself.
        platform::FileFacts elsewhere = otherDrive;
        // The unary plus on the lambdas turns each into a plain function pointer, giving the
        // braced list the single element type the loop needs.
        differ(elsewhere);
        EXPECT_FALSE(platform::SameFile(file, elsewhere));
        platform::FileFacts sameVolume = elsewhere;
        sameVolume.volume = file.volume;
        EXPECT_TRUE(platform::SameFile(file, sameVolume));  // one file that changed between the looks
    }
}

}  // namespace
