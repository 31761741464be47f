// Reads the resources of a built Tessaro.exe back and compares them with what
// the program must carry: dialog 102, its init data, icon group 128, the
// manifest and the version block, and no application-title string.
//
// usage: tessaro_rescheck PATH\Tessaro.exe
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// main maps the program as data and hands the module to one check per resource; each fetches its
// bytes through Find, takes them apart, with Reader where they are binary fields, and reports
// through Expect. A failed expectation is printed and counted but stops nothing, so one run shows
// as many mismatches as it can reach; a check gives up early when it has nothing to read. This
// count runs across all the checks and decides the exit code. The version check works from the
// path, so it can follow the release of the module.
int g_failures = 0;

void Expect(bool ok, const std::string& what) {
    std::printf("%s %s\n", ok ? "ok  " : "FAIL", what.c_str());
    if (!ok) ++g_failures;
}

std::string Narrow(const std::wstring& text) {
    std::string out;
    for (wchar_t c : text) {
        if (c < 0x80)
            out += static_cast<char>(c);
        else {
            char hex[12];
            std::snprintf(hex, sizeof hex, "\\u%04X", static_cast<unsigned>(c));
            out += hex;
        }
    }
    return out;
}

// A view into the mapped module, not a copy: nothing here is to be freed, and the pointer is good
// only until main calls FreeLibrary. A null data pointer means that the resource was not found.
struct Resource {
    const std::uint8_t* data = nullptr;
    DWORD size = 0;
};

// The language is passed explicitly because the checks also cover the language under which a
// resource is stored.
Resource Find(HMODULE module, LPCWSTR type, LPCWSTR name, WORD language) {
    const HRSRC found = FindResourceExW(module, type, name, language);
    if (!found) return {};
    const HGLOBAL loaded = LoadResource(module, found);
    return {static_cast<const std::uint8_t*>(LockResource(loaded)), SizeofResource(module, found)};
}

// Reads a little-endian dialog template field by field.
class Reader {
public:
    // The position starts at 0 and the data is not copied, so the resource must outlive the
    // reader.
    Reader(const std::uint8_t* data, DWORD size) : m_data(data), m_size(size) {}
    bool Ok() const { return m_ok; }
    // The value starts at zero, so a read past the end yields 0 and not garbage; the same goes for
    // Dword and Byte.
    std::uint16_t Word() {
        std::uint16_t v = 0;
        Take(&v, 2);
        return v;
    }
    std::uint32_t Dword() {
        std::uint32_t v = 0;
        Take(&v, 4);
        return v;
    }
    std::uint8_t Byte() {
        std::uint8_t v = 0;
        Take(&v, 1);
        return v;
    }
    std::int16_t Short() { return static_cast<std::int16_t>(Word()); }
    std::wstring String() {
        std::wstring s;
        // Testing m_ok as well as the terminator ends the string at once when the data runs out.
        for (std::uint16_t c = Word(); m_ok && c != 0; c = Word()) s += static_cast<wchar_t>(c);
        return s;
    }
    // A name or ordinal: 0 none, 0xFFFF followed by an ordinal, or a string.
    std::wstring NameOrOrdinal() {
        const std::uint16_t first = Word();
        if (first == 0) return L"";
        // The "#" marks an ordinal, so 0xFFFF followed by 128 gives "#128", the form that
        // kControls uses for window classes.
        if (first == 0xFFFF) return L"#" + std::to_wstring(Word());
        // The word was already the string's first character, so the position steps back for String
        // to read it again.
        m_at -= 2;
        return String();
    }
    // Rounds up to a multiple of four counted from the start of the resource: 49 becomes 52, while
    // 48 stays.
    void AlignDword() { m_at = (m_at + 3) & ~std::size_t(3); }
    void Skip(std::size_t n) { m_at += n; }

private:
    // Every read comes through here. One that would pass the end copies nothing, leaves the
    // position alone and clears m_ok for good, so callers can read a whole group of fields and ask
    // Ok() afterwards.
    void Take(void* out, std::size_t n) {
        if (m_at + n > m_size) {
            m_ok = false;
            return;
        }
        std::memcpy(out, m_data + m_at, n);
        m_at += n;
    }
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
    bool m_ok = true;
};

// One expected control. The position and size are in dialog units, as the template stores them.
struct Control {
    int id;
    std::wstring windowClass;
    std::wstring text;
    int x, y, cx, cy;
    std::uint32_t style;
};

// The styles are compared for equality, so these must list every bit of a control. SS_LEFT and
// BS_PUSHBUTTON are zero and only name the kind.
constexpr std::uint32_t kChild = WS_CHILD | WS_VISIBLE;
constexpr std::uint32_t kPathEdit = kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
constexpr std::uint32_t kNumberEdit = kPathEdit | ES_NUMBER | ES_CENTER;
constexpr std::uint32_t kLabel = kChild | WS_GROUP | SS_LEFT;

// Listed in template order, which is also the tab order. CheckDialog pairs the entries by
// position, since the ID -1 occurs many times and cannot identify a control; moving a control in
// the dialog means moving it here too.
const Control kControls[] = {
    {1, L"#128", L"确认", 189, 125, 50, 14, kChild | WS_TABSTOP | BS_DEFPUSHBUTTON},
    {2, L"#128", L"取消", 243, 125, 50, 14, kChild | WS_TABSTOP | BS_PUSHBUTTON},
    {1008, L"#128", L"预览…", 135, 125, 50, 14, kChild | WS_TABSTOP | BS_PUSHBUTTON},
    {-1, L"#128", L"", 15, 7, 277, 113, kChild | BS_GROUPBOX},
    {-1, L"#130", L"数据原文件：", 24, 18, 60, 14, kLabel},
    {-1, L"#130", L"转换保存目录：", 24, 36, 62, 12, kLabel},
    {-1, L"#130", L"转换起始行：", 24, 85, 60, 12, kLabel},
    {-1, L"#130", L"转换行数量：", 24, 103, 59, 12, kLabel},
    {1001, L"MfcEditBrowse", L"", 101, 17, 185, 15, kPathEdit},
    {1002, L"MfcEditBrowse", L"", 101, 35, 185, 15, kPathEdit},
    {1003, L"#129", L"", 101, 83, 40, 14, kNumberEdit},
    {1004, L"#129", L"", 101, 100, 40, 14, kNumberEdit},
    {1006, L"#129", L"", 101, 53, 185, 12, kPathEdit},
    {-1, L"#130", L"转换文件（波长）:", 24, 70, 70, 12, kLabel},
    {1007, L"#129", L"", 101, 68, 185, 12, kPathEdit},
    {-1, L"#130", L"转换文件（物理量）:", 24, 54, 69, 12, kLabel},
};

void CheckDialog(HMODULE module) {
    const Resource dialog =
        Find(module, MAKEINTRESOURCEW(5), MAKEINTRESOURCEW(102), MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US));
    Expect(dialog.data != nullptr, "dialog 102 stored under language 1033");
    if (!dialog.data) return;
    Reader r(dialog.data, dialog.size);
    // From here on each read moves the position, including those inside an Expect, so the
    // statements must keep the order of the template's fields. Dropping one would shift all that
    // follow.
    const std::uint16_t version = r.Word();
    const std::uint16_t signature = r.Word();
    Expect(version == 1 && signature == 0xFFFF, "dialog 102 is an extended template");
    Expect(r.Dword() == 0, "dialog help ID 0");
    Expect(r.Dword() == WS_EX_APPWINDOW, "dialog extended style WS_EX_APPWINDOW only");
    const std::uint32_t style = r.Dword();
    // DS_SETFONT matters to the reading as well: the font fields read after the caption are in the
    // template only when it is set.
    const std::uint32_t expectedStyle = DS_SETFONT | DS_FIXEDSYS | DS_CENTER | WS_POPUP | WS_VISIBLE | WS_CAPTION |
                                        WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX;
    Expect(style == expectedStyle, "dialog style " + std::to_string(style) + " (no maximise box, resizable)");
    const std::uint16_t count = r.Word();
    Expect(count == std::size(kControls), "sixteen controls");
    // Declarators are evaluated from left to right, so the four reads happen in this order. As
    // arguments of one function call their order would not be guaranteed.
    const int x = r.Short(), y = r.Short(), cx = r.Short(), cy = r.Short();
    Expect(x == 0 && y == 0 && cx == 306 && cy == 146, "dialog at 0,0 sized 306 x 146");
    Expect(r.NameOrOrdinal().empty(), "no menu");
    Expect(r.NameOrOrdinal().empty(), "no window class of its own");
    const std::wstring caption = r.String();
    Expect(caption == L"Orvia 数据转换 (Ver: 1.2)", "caption " + Narrow(caption));
    const std::uint16_t points = r.Word(), weight = r.Word();
    const std::uint8_t italic = r.Byte(), charset = r.Byte();
    const std::wstring face = r.String();
    Expect(points == 8 && weight == FW_NORMAL && italic == 0 && charset == 1 && face == L"MS Shell Dlg",
           "font MS Shell Dlg 8, normal, upright, character set 1");

    for (std::uint16_t i = 0; i < count && r.Ok(); ++i) {
        // Each control starts on a four-byte boundary, but the strings before it can end between
        // two.
        r.AlignDword();
        const std::uint32_t helpId = r.Dword(), exStyle = r.Dword(), itemStyle = r.Dword();
        const int ix = r.Short(), iy = r.Short(), icx = r.Short(), icy = r.Short();
        // The ID takes four bytes in an extended template; the cast turns 0xFFFFFFFF into the -1
        // of the table.
        const auto id = static_cast<std::int32_t>(r.Dword());
        const std::wstring windowClass = r.NameOrOrdinal();
        const std::wstring text = r.NameOrOrdinal();
        const std::uint16_t extra = r.Word();
        // Creation data would follow its length word. Stepping over it keeps the next control
        // readable even when the check for none fails.
        r.Skip(extra);
        // Controls beyond the table have nothing to be compared with; the count check has already
        // reported them.
        if (i >= std::size(kControls)) break;
        const Control& want = kControls[i];
        const std::string label = "control " + std::to_string(i + 1) + " (ID " + std::to_string(id) + ")";
        Expect(id == want.id && windowClass == want.windowClass && text == want.text,
               label + " class " + Narrow(windowClass) + " text " + Narrow(text));
        Expect(ix == want.x && iy == want.y && icx == want.cx && icy == want.cy, label + " rectangle");
        Expect(itemStyle == want.style && exStyle == 0 && helpId == 0 && extra == 0,
               label + " style " + std::to_string(itemStyle));
    }
    Expect(r.Ok(), "dialog template read to its end");
}

void CheckInitData(HMODULE module) {
    const Resource init =
        Find(module, MAKEINTRESOURCEW(240), MAKEINTRESOURCEW(102), MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US));
    Expect(init.data != nullptr, "dialog init data 102");
    if (!init.data) return;
    std::vector<std::uint8_t> want;
    // Appends one entry: the control's ID and a message number as two bytes each, the length in
    // four, then the text, all low byte first. ID 1001 is 0x03E9 and is stored as E9 03. The text
    // is 42 characters long, so its length fits the first of the four bytes.
    auto entry = [&](std::uint16_t id, char mode) {
        const std::string tag = std::string("<MFCEditBrowse_Mode>") + mode + "</MFCEditBrowse_Mode>";
        const std::uint8_t head[8] = {static_cast<std::uint8_t>(id & 0xFF),
                                      static_cast<std::uint8_t>(id >> 8),
                                      0x7C,
                                      0x03,
                                      static_cast<std::uint8_t>(tag.size()),
                                      0,
                                      0,
                                      0};
        want.insert(want.end(), head, head + 8);
        want.insert(want.end(), tag.begin(), tag.end());
    };
    entry(1001, '1');
    entry(1002, '2');
    // A zero word where the next ID would stand closes the list. Two entries of 8 + 42 bytes and
    // these two make 102 bytes.
    want.push_back(0);
    want.push_back(0);
    Expect(init.size == want.size() && std::memcmp(init.data, want.data(), want.size()) == 0,
           "init data: 1001 file mode, 1002 folder mode, closing zero, " + std::to_string(init.size) + " bytes");
}

void CheckIcons(HMODULE module) {
    const WORD chinese = MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED);
    const Resource group = Find(module, MAKEINTRESOURCEW(14), MAKEINTRESOURCEW(128), chinese);
    Expect(group.data != nullptr, "icon group 128 stored under language 2052");
    // The header read below takes six bytes: a reserved word, the type and the count.
    if (!group.data || group.size < 6) return;
    Reader r(group.data, group.size);
    r.Word();
    Expect(r.Word() == 1, "icon group type 1");
    const std::uint16_t count = r.Word();
    Expect(count == 13, "thirteen icon images");
    std::set<std::pair<int, int>> seen;  // size, bits
    for (std::uint16_t i = 0; i < count && r.Ok(); ++i) {
        const int width = r.Byte(), height = r.Byte();
        const int colours = r.Byte();
        r.Byte();
        r.Word();
        const int bits = r.Word();
        const std::uint32_t bytes = r.Dword();
        const std::uint16_t id = r.Word();
        // The directory keeps the width in one byte, so 256 does not fit and is stored as 0.
        const int size = width == 0 ? 256 : width;
        seen.insert({size, bits});
        // The directory holds only the number of each image; the pixels are a separate resource of
        // type 3 whose size must agree with the directory's.
        const Resource image = Find(module, MAKEINTRESOURCEW(3), MAKEINTRESOURCEW(id), chinese);
        const std::string label = "icon image " + std::to_string(size) + " px " + std::to_string(bits) + "-bit";
        Expect(image.data && image.size == bytes && width == height, label + " present");
        // 40 bytes are a whole BITMAPINFOHEADER, and more than the eight of the PNG signature, so
        // both branches can read without a further check.
        if (!image.data || image.size < 40) continue;
        if (size == 256) {
            Expect(std::memcmp(image.data, "\x89PNG\r\n\x1a\n", 8) == 0, label + " stored as PNG");
        } else {
            BITMAPINFOHEADER header;
            // Copied out because the resource bytes need not be aligned for the structure.
            std::memcpy(&header, image.data, sizeof header);
            // An icon's bitmap header counts the colour rows and the mask rows together, so a 32
            // px image has height 64. The directory's colour byte is 16 for 4 bits and 0 for 8,
            // because 256 does not fit in it.
            Expect(header.biWidth == size && header.biHeight == 2 * size && header.biBitCount == bits &&
                       colours == (bits == 4 ? 16 : 0),
                   label + " bitmap header");
        }
    }
    std::set<std::pair<int, int>> want = {{256, 32}};
    // Four sizes in three depths and the 256 px image make the thirteen that the count check
    // expects. Comparing sets ignores the order, and a repeated image would leave another one
    // missing.
    for (int size : {48, 32, 24, 16})
        for (int bits : {4, 8, 32}) want.insert({size, bits});
    Expect(seen == want, "48, 32, 24, 16 px in 4, 8 and 32 bits and a 256 px image");
}

void CheckManifest(HMODULE module) {
    const Resource manifest =
        Find(module, MAKEINTRESOURCEW(24), MAKEINTRESOURCEW(1), MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US));
    Expect(manifest.data != nullptr, "manifest 1");
    if (!manifest.data) return;
    const std::string text(reinterpret_cast<const char*>(manifest.data), manifest.size);
    Expect(text.find("level=\"asInvoker\"") != std::string::npos, "manifest asks for asInvoker");
    Expect(text.find("uiAccess=\"false\"") != std::string::npos, "manifest uiAccess false");
    Expect(text.find(">true</dpiAware>") != std::string::npos, "manifest dpiAware true");
    std::set<std::string> elements;
    // Collects the names of the opening tags without an XML parser; closing tags and the <? line
    // are passed over. A name runs to the first space, slash or closing bracket, so a namespace
    // prefix stays part of it, and an XML comment would count as an element and fail the
    // comparison.
    for (std::size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1)) {
        if (text[at + 1] == '/' || text[at + 1] == '?') continue;
        const std::size_t end = text.find_first_of(" />", at + 1);
        elements.insert(text.substr(at + 1, end - at - 1));
    }
    const std::set<std::string> want = {
        "assembly",    "trustInfo",       "security", "requestedPrivileges", "requestedExecutionLevel",
        "application", "windowsSettings", "dpiAware"};
    Expect(elements == want, "manifest declares nothing else (no dependency)");
}

void CheckVersion(const char* path) {
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeA(path, &handle);
    Expect(size > 0, "version block");
    if (!size) return;
    // The pointers that VerQueryValueA returns below lead into this block, so it must neither be
    // resized nor go away while they are in use.
    std::vector<char> block(size);
    if (!GetFileVersionInfoA(path, 0, size, block.data())) return;
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    if (VerQueryValueA(block.data(), "\\", reinterpret_cast<void**>(&fixed), &length) && fixed) {
        Expect(fixed->dwFileVersionMS == 0x00010000 && fixed->dwFileVersionLS == 0x00000001,
               "fixed file version 1.0.0.1");
        Expect(fixed->dwProductVersionMS == 0x00010000 && fixed->dwProductVersionLS == 0x00000001,
               "fixed product version 1.0.0.1");
        // Only the flags that the mask declares valid count.
        Expect((fixed->dwFileFlags & fixed->dwFileFlagsMask) == 0, "no file flags");
        Expect(fixed->dwFileOS == VOS_NT_WINDOWS32 && fixed->dwFileType == VFT_APP, "32-bit Windows NT application");
    } else {
        Expect(false, "fixed version part");
    }
    WORD* translation = nullptr;
    if (VerQueryValueA(block.data(), "\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation), &length))
        Expect(length == 4 && translation[0] == 0x0409 && translation[1] == 1200, "translation 0x0409 / 1200 only");
    else
        Expect(false, "translation entry");
    const std::pair<const char*, const char*> strings[] = {
        {"FileVersion", "1.2.0.1"},      {"ProductVersion", "1.2.0.1"},       {"FileDescription", "Tessaro"},
        {"InternalName", "Tessaro.exe"}, {"OriginalFilename", "Tessaro.exe"}, {"CompanyName", "Orvia Instruments"},
    };
    // The key joins the language and code page of the translation entry in hexadecimal: 0409, and
    // 04B0 for 1200. A missing string comes back as "(none)", so it fails the comparison and shows
    // in the report.
    auto value = [&](const char* name) {
        char* text = nullptr;
        const std::string key = std::string("\\StringFileInfo\\040904B0\\") + name;
        return VerQueryValueA(block.data(), key.c_str(), reinterpret_cast<void**>(&text), &length) && text
                   ? std::string(text)
                   : std::string("(none)");
    };
    for (const auto& [name, want] : strings) Expect(value(name) == want, std::string(name) + " " + value(name));
    Expect(value("LegalCopyright").find("Orvia Instruments") != std::string::npos,
           "LegalCopyright " + value("LegalCopyright"));
    Expect(value("ProductName") != "(none)" && !value("ProductName").empty(), "ProductName " + value("ProductName"));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: tessaro_rescheck PATH\\Tessaro.exe\n", stderr);
        return 2;
    }
    // Mapped as data, the program runs none of its code, and its resources can be read even if it
    // was built for another processor type than this tool.
    const HMODULE module = LoadLibraryExA(argv[1], nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (!module) {
        std::printf("FAIL cannot load %s\n", argv[1]);
        return 1;
    }
    CheckDialog(module);
    CheckInitData(module);
    CheckIcons(module);
    CheckManifest(module);
    // The string block that would hold the application title (57344) is absent.
    Expect(FindResourceW(module, MAKEINTRESOURCEW(57344 / 16 + 1), MAKEINTRESOURCEW(6)) == nullptr,
           "no application-title string");
    // Every Resource points into this mapping, so the checks that use the module must come before.
    FreeLibrary(module);
    CheckVersion(argv[1]);
    std::printf("%d failure(s)\n", g_failures);
    return g_failures == 0 ? 0 : 1;
}
