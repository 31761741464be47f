// Fuzz target: the whole converter run on arbitrary bytes.
//
// Input layout: one mode byte, then the start-line text and the line-count
// text (each ended by a NUL), then the data file's bytes. The mode byte
// chooses how many range arguments are passed (mode % 3) and which program
// runs (bit 7: quanrec). The run goes through real files in a private scratch
// folder, and every outcome is checked against an independent model of the
// file format: status, message and every byte of the text file. With bit 6
// as well, a sensor table's text (ended by a NUL) comes before the data
// file's bytes and is put beside it; then the run is checked for what holds
// whatever the table: a refusal leaves no text file, and every record line
// has its fields.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "convert.hpp"

namespace {

// These four paths are set once by LLVMFuzzerInitialize and stay the same for each input, so a run
// must clear or overwrite what the run before it left. The folder's name is unique to the process,
// which lets several fuzzing processes work side by side.
std::string scratch;  // private folder of this process
std::string dataPath;
std::string textPath;

// The converter never gets this path as an argument. The table only stands beside run.dat under
// the same stem.
std::string tablePath;

// rmdir takes only an empty folder, so the files go first; a file that was never made is simply
// skipped. This runs from atexit, which abort bypasses, so the files of a failing input stay
// behind for inspection.
void RemoveScratch() {
    std::remove(tablePath.c_str());
    std::remove(dataPath.c_str());
    std::remove(textPath.c_str());
    rmdir(scratch.c_str());
}

// Finds the first differing byte and prints both sides from there, at most 80 bytes each and only
// up to a NUL. When one text is a prefix of the other, the offset is the shorter length and that
// side prints as empty. The abort is what the fuzzer records as a crash.
[[noreturn]] void Fail(const char* what, const std::string& expected, const std::string& actual) {
    std::size_t at = 0;
    while (at < expected.size() && at < actual.size() && expected[at] == actual[at]) ++at;
    std::fprintf(stderr, "converter_fuzz: %s differs at byte %zu (expected %zu bytes, got %zu)\n", what, at,
                 expected.size(), actual.size());
    std::fprintf(stderr, "  expected: %.80s\n  got:      %.80s\n", expected.c_str() + at, actual.c_str() + at);
    std::abort();
}

// A file that cannot be opened reads as empty, so a model text of no bytes matches a missing text
// file as well as an empty one.
std::string ReadAll(const std::string& path) {
    std::string bytes;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return bytes;
    char buf[65536];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) bytes.append(buf, n);
    std::fclose(f);
    return bytes;
}

// Model of the argument reading: atol's syntax, saturated to 32 bits.
std::int32_t ModelNumber(const std::string& text) {
    errno = 0;
    // strtoll itself stops at the 64-bit limits, so the clamps below also hold for longer digit
    // strings: "99999999999" becomes INT32_MAX, "12abc" gives 12, and a text without digits gives
    // 0.
    const long long v = std::strtoll(text.c_str(), nullptr, 10);
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return static_cast<std::int32_t>(v);
}

// Little-endian, put together byte by byte, so neither the host's byte order nor the alignment of
// p matters. The shifts are done unsigned because the top byte may set the sign bit: FE FF FF FF
// gives -2.
std::int32_t I32(const unsigned char* p) {
    return static_cast<std::int32_t>(std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
                                     std::uint32_t(p[3]) << 24);
}

// A field that fills its whole width has no NUL, so the width bounds the search.
std::string Field(const unsigned char* p, std::size_t width) {
    return std::string(reinterpret_cast<const char*>(p), strnlen(reinterpret_cast<const char*>(p), width));
}

// The attribute lets the compiler check the arguments against the format string.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    char buf[256];
    // vsnprintf returns the full length even when it cuts the text, so a result must stay under
    // 256 bytes. Callers therefore format only numbers and short fixed words here and append the
    // file's own texts outside.
    const int n = std::vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    return std::string(buf, static_cast<std::size_t>(n));
}

// Uses the zone set in LLVMFuzzerInitialize: field 0 gives "Thu Jan 01 08:00:00 1970". The name
// tables keep the result independent of the locale.
std::string ModelTime(std::int32_t field) {
    static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::time_t t = field;
    std::tm tm{};
    if (!localtime_r(&t, &tm)) std::abort();  // glibc converts every 32-bit instant
    return Format("%s %s %02d %02d:%02d:%02d %d\n", kDays[tm.tm_wday], kMonths[tm.tm_mon], tm.tm_mday, tm.tm_hour,
                  tm.tm_min, tm.tm_sec, tm.tm_year + 1900);
}

// Each LF gets a CR, also one that came from inside a header field: a serial number "S", LF, "N"
// turns into "S", CR, LF, "N".
std::string CrLf(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

std::string ModelHeaderBlock(const unsigned char* h, const char* typeName, bool quantity) {
    // The count byte is signed: 0xFE is -2, which is printed as such and gives no column lines.
    const int count = static_cast<std::int8_t>(h[97]);
    std::string s = "## " + Field(h + 5, 30) + "\n## Type   :   " + typeName + "\n" +
                    Format("## Version:   %d.%d\n", h[35], h[36]) + "## Company:   " + Field(h + 37, 20) +
                    "\n## IDN    :   " + Field(h + 57, 20) + "\n## SN     :   " + Field(h + 77, 20) + "\n" +
                    Format("## Count  :   %d\n", count) + "## Time   :   " + ModelTime(I32(h + 2404)) +
                    (quantity ? "## Sensors:   none (no sensor table used: the first value of each pair)\n" : "") +
                    "# Column01= Record Time\n# Column02= Counter\n";
    for (int i = 0; i < count; ++i) {
        // An entry is one ID byte and 11 bytes of text. The largest count, 127, ends at byte 98 +
        // 12 * 127 = 1622, well inside the 2412-byte header. Columns start at 3 because time and
        // counter take the first two.
        const unsigned char* e = h + 98 + 12 * i;
        s += Format("# Column%02d= ID: %d, SN: ", i + 3, e[0]) + Field(e + 1, 11) + "\n";
    }
    return CrLf(s + "*End*\n");
}

struct Expected {
    int status = 0;
    std::string messages;
    std::string text;
};

// The order of the checks decides which message wins when several things are wrong: size, then the
// first two bytes, then the version, then the channel count. The caller must pass 0 for a range
// argument that is not given.
Expected Model(const unsigned char* data, std::size_t size, std::int32_t start, std::int32_t count, bool quantity) {
    Expected e;
    const char* title = quantity ? "Physical quantity Convert" : "Wavelength Convert";
    // Too short for a header still counts as success with zero lines, and no text is expected.
    if (size < 2412) {
        e.messages = std::string(title) + "\nLine: 0, Byte: 0\n";
        return e;
    }
    if (data[0] != 'K' || data[1] != 'V') {
        e.status = 4;
        e.messages = "Input file format error. [KVEL]:[" + Field(data, 2412) + "]\n";
        return e;
    }
    if (data[35] != 1 || data[36] != 2) {
        e.status = 5;
        e.messages = "Input file Version  format error, need version: 1.2\n";
        return e;
    }
    // Set before the channel count is checked, so a negative count is refused with status 4 and
    // yet leaves the header block in the text file.
    e.text = ModelHeaderBlock(data, quantity ? "Physical quantity" : "Wavelength", quantity);
    const int channels = static_cast<std::int8_t>(data[97]);
    if (channels < 0) {
        e.status = 4;
        e.messages = Format("Input file format error. channel count: %d\n", channels);
        return e;
    }
    const std::size_t recordSize = 8 + 8 * static_cast<std::size_t>(channels);
    // The division drops an incomplete last record: with 5 channels a record has 48 bytes, and 116
    // bytes after the header make 2 records.
    const long long records = static_cast<long long>((size - 2412) / recordSize);
    const long long first = start > 0 ? start : 0;
    long long converted = records > first ? records - first : 0;
    // A count of zero or less means no limit. With 10 records, start 3 and count 4, the records
    // with index 3 to 6 are converted.
    if (count > 0 && converted > count) converted = count;
    for (long long k = 0; k < converted; ++k) {
        const unsigned char* r = data + 2412 + static_cast<std::size_t>(first + k) * recordSize;
        e.text += Format("%d\t%d", I32(r), I32(r + 4));
        // Each channel holds a pair of 4-byte values: the quantity program prints the first, the
        // wavelength program the second.
        for (int i = 0; i < channels; ++i) e.text += Format("\t%d", I32(r + 8 + 8 * i + (quantity ? 0 : 4)));
        e.text += "\r\n";
    }
    e.messages =
        Format("%s\nLine: %lld, Byte: %lld\n", title, converted, converted * static_cast<long long>(recordSize));
    return e;
}

// Takes a text up to its NUL from the front of the input.
std::string TakeText(const std::uint8_t*& p, const std::uint8_t* end) {
    const std::uint8_t* nul = static_cast<const std::uint8_t*>(std::memchr(p, 0, static_cast<std::size_t>(end - p)));
    const std::uint8_t* stop = nul ? nul : end;
    std::string text(reinterpret_cast<const char*>(p), static_cast<std::size_t>(stop - p));
    // Without a NUL the text takes all that is left and p moves to the end, so later texts and the
    // data file come out empty.
    p = nul ? nul + 1 : end;
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("TZ", "CST-8", 1);
    // localtime_r need not read TZ by itself, so the zone is loaded here, before the first
    // conversion.
    tzset();
    const char* base =
        access("/dev/shm", W_OK) == 0 ? "/dev/shm" : (std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp");
    std::string pattern = std::string(base) + "/converter-fuzz-XXXXXX";
    // mkdtemp writes the chosen name over the X's, so it needs a writable string, which then holds
    // the folder's path.
    if (!mkdtemp(pattern.data())) {
        std::perror("converter_fuzz: mkdtemp");
        std::exit(1);
    }
    scratch = pattern;
    dataPath = scratch + "/run.dat";
    textPath = scratch + "/run.txt";
    tablePath = scratch + "/run.sensors.csv";
    std::atexit(RemoveScratch);
    return 0;
}

// What holds whatever the table: a refusal before the text file is made,
// and every record line with Record Time, Counter and a field per channel.
void CheckWithTable(int status, const std::string& printed) {
    const std::string text = ReadAll(textPath);
    if (status == 9) {
        if (printed.rfind("Sensor table error in '", 0) != 0) Fail("refusal's message", "Sensor table error", printed);
        if (access(textPath.c_str(), F_OK) == 0) Fail("text file after a refusal", "", text);
        return;
    }
    const std::size_t end = text.find("*End*\r\n");
    // Other statuses, and a run that wrote no complete header block, have no record lines to
    // check.
    if (status != 0 || end == std::string::npos) return;
    const std::size_t count = text.find("## Count  :   ");
    const int channels = std::atoi(text.c_str() + count + 14);
    for (std::size_t p = end + 7; p < text.size();) {
        const std::size_t e = text.find("\r\n", p);
        if (e == std::string::npos) Fail("record line's end", "CR LF", text.substr(p));
        const std::string line = text.substr(p, e - p);
        // Time, counter and one field per channel make channels + 2 fields, thus channels + 1
        // tabs.
        if (std::count(line.begin(), line.end(), '\t') != channels + 1) Fail("record line's fields", "", line);
        // A minus sign only before a value that is not zero.
        for (std::size_t m = line.find('-'); m != std::string::npos; m = line.find('-', m + 1)) {
            std::size_t q = m + 1;
            while (q < line.size() && (line[q] == '0' || line[q] == '.')) ++q;
            // Only zeros and points after the minus sign mean a negative zero: "-0.00" fails,
            // while "-0.05" stops at the 5 and passes.
            if (q == line.size() || line[q] == '\t') Fail("a zero's sign", "no minus", line);
        }
        p = e + 2;
    }
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* input, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t* p = input + 1;
    const std::uint8_t* end = input + size;
    // The whole byte goes into the remainder, flag bits included: 0x82 is 130 and gives 1, 0xC2 is
    // 194 and gives 2.
    const int rangeArgs = input[0] % 3;
    const bool quantity = (input[0] & 0x80) != 0;
    const std::string startText = TakeText(p, end);
    const std::string countText = TakeText(p, end);
    const bool withTable = quantity && (input[0] & 0x40) != 0;
    if (withTable) {
        const std::string table = TakeText(p, end);
        std::FILE* f = std::fopen(tablePath.c_str(), "wb");
        if (!f || std::fwrite(table.data(), 1, table.size(), f) != table.size() || std::fclose(f) != 0) {
            std::perror("converter_fuzz: writing the sensor table");
            std::abort();
        }
    } else {
        // A table left by an earlier input would otherwise stand beside this run's data, and the
        // model knows no tables.
        std::remove(tablePath.c_str());
    }
    // Otherwise an old text file could pass for this run's output, or look like one made despite a
    // refusal.
    std::remove(textPath.c_str());

    std::FILE* data = std::fopen(dataPath.c_str(), "wb");
    if (!data || std::fwrite(p, 1, static_cast<std::size_t>(end - p), data) != static_cast<std::size_t>(end - p) ||
        std::fclose(data) != 0) {
        std::perror("converter_fuzz: writing the data file");
        std::abort();
    }

    std::vector<const char*> argv = {quantity ? "quanrec" : "lambrec", dataPath.c_str(), textPath.c_str()};
    if (rangeArgs >= 1) argv.push_back(startText.c_str());
    if (rangeArgs >= 2) argv.push_back(countText.c_str());
    // Ends the list as main's argv does; the null is left out of the count passed below.
    argv.push_back(nullptr);

    char* messageBytes = nullptr;
    std::size_t messageSize = 0;
    std::FILE* messages = open_memstream(&messageBytes, &messageSize);
    const int status =
        lambrec::RunConverter(static_cast<int>(argv.size() - 1), argv.data(),
                              quantity ? lambrec::kQuantityProgram : lambrec::kWavelengthProgram, messages);
    // The stream's buffer and size are final only once it is closed, and the buffer is then the
    // caller's to free.
    std::fclose(messages);
    const std::string printed(messageBytes, messageSize);
    std::free(messageBytes);

    if (withTable) {
        CheckWithTable(status, printed);
        return 0;
    }
    const Expected e = Model(p, static_cast<std::size_t>(end - p), rangeArgs >= 1 ? ModelNumber(startText) : 0,
                             rangeArgs >= 2 ? ModelNumber(countText) : 0, quantity);
    if (status != e.status) Fail("exit status", std::to_string(e.status), std::to_string(status));
    if (printed != e.messages) Fail("message", e.messages, printed);
    const std::string text = ReadAll(textPath);
    if (text != e.text) Fail("text file", e.text, text);
    return 0;
}
