/*
 * Gathers text in a page-aligned buffer, hands it to a stream in pieces that end at chunk
 * boundaries of the file, and builds the header block with its date line. A caller takes room with
 * Reserve, fills it and passes the new end to Commit; a full chunk leaves at a later Reserve.
 * After bytes are handed over, StartAt sets the buffer pointers anew from the file offset, so
 * buffer and file stay aligned. Close comes last, since it flushes before it cuts reserved space
 * away. The date helpers fall back to their own calendar arithmetic when the C library refuses an
 * instant.
 */
#include "textwriter.hpp"

#include <algorithm>
#include <cstring>
#include <ctime>

#include "digits.hpp"
#include "systemfile.hpp"

namespace lambrec {

// The buffer has room for a start shifted by up to a page, one chunk, and kMaxReserve bytes past
// the chunk's end.
TextSink::TextSink(std::FILE* file, std::size_t chunk)
    : file_(file), chunk_(chunk), buffer_(NewPages<char>(kPage + chunk + kMaxReserve)) {
    StartAt(0);
}

void TextSink::StartAt(std::uint64_t fileOffset) {
    written_ = fileOffset;
    start_ = pos_ = buffer_.get() + fileOffset % kPage;
    // With 1 MiB chunks and offset 300000, 748576 bytes remain to the boundary; at an exact
    // multiple a whole chunk remains.
    chunkEnd_ = start_ + (chunk_ - fileOffset % chunk_);
}

// Only cuts: bytes still buffered are not written here, so Flush or Close has to come first.
TextSink::~TextSink() { Cut(); }

void TextSink::Write(const char* from, std::size_t n) {
    if (failed_) return;
    // written_ is still the file offset of `from` here; the callers advance it after this returns.
    if (reserving_ && written_ + n > reservedEnd_) ReserveFor(n);
    if (std::fwrite(from, 1, n, file_) != n) failed_ = true;
}

void TextSink::ReserveFor(std::size_t n) {
    constexpr std::uint64_t kMostAhead = std::uint64_t(32) << 20;
    // Below this much ahead a reservation saves less than it costs.
    constexpr std::uint64_t kLeastAhead = std::uint64_t(1) << 20;
    // Of the free space, at most this part: several converters and an
    // instrument recording may share the disk.
    constexpr std::uint64_t kShareOfFree = 16;
    // Rounded down to whole MiB: 100 MiB free gives 6 MiB ahead, and less than 16 MiB free gives
    // 0, which ends the reserving.
    const std::uint64_t ahead = std::min(kMostAhead, FreeSpace(file_) / kShareOfFree) / kLeastAhead * kLeastAhead;
    if (ahead < kLeastAhead) {
        reserving_ = false;
        return;
    }
    const std::uint64_t at = std::max(reservedEnd_, written_);
    const std::uint64_t to = written_ + n + ahead;
    if (ReserveFileSpace(file_, at, to - at)) {
        reservedEnd_ = to;
        return;
    }
    // A failed reservation may have kept what it managed to set aside.
    reserving_ = false;
    // mustCut_ stays set, so the file is cut once more at the end.
    CutToWritten(file_);
}

void TextSink::WriteThrough(const char* p, std::size_t n) {
    const std::size_t buffered = static_cast<std::size_t>(pos_ - start_);
    if (buffered > 0) {
        Write(start_, buffered);
        written_ += buffered;
    }
    Write(p, n);
    StartAt(written_ + n);
}

bool TextSink::Cut() {
    if (!mustCut_) return true;
    // Cleared first, so that the destructor does not cut again after Close.
    mustCut_ = reserving_ = false;
    return CutToWritten(file_);
}

bool TextSink::Close() {
    // The cut goes by the stream's position, so the flush precedes it; a failed flush does not
    // prevent the cut.
    const bool flushed = Flush();
    return Cut() && flushed;
}

void TextSink::WriteChunks() {
    const char* from = start_;
    std::size_t left = static_cast<std::size_t>(pos_ - start_);
    // The first piece may be short, up to the next boundary after a Flush or WriteThrough; the
    // later ones are whole chunks.
    for (std::size_t piece = static_cast<std::size_t>(chunkEnd_ - start_); left >= piece; piece = chunk_) {
        Write(from, piece);
        written_ += piece;
        from += piece;
        left -= piece;
    }
    // What is left, less than a chunk, moves to the front of the buffer.
    StartAt(written_);
    // The old and new places may overlap, hence memmove.
    std::memmove(start_, from, left);
    pos_ += left;
}

void TextSink::AppendText(std::string_view text) {
    for (char c : text) {
        char* p = Reserve(2);
        if (c == '\n') *p++ = '\r';
        *p++ = c;
        Commit(p);
    }
}

bool TextSink::Flush() {
    const std::size_t n = static_cast<std::size_t>(pos_ - start_);
    if (n > 0) Write(start_, n);
    StartAt(written_ + n);
    if (!failed_ && std::fflush(file_) != 0) failed_ = true;
    return !failed_;
}

namespace {

// Proleptic Gregorian date of a day count since 1970-01-01.
void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
    // Counts from 1 March of year 0, so that a leap day ends its year. Day 0 becomes 719468: era
    // 4, day 135080 in it, year 369, day 306 of that, which is 1 January 1970.
    z += 719468;
    // Rounds down for negative counts too, which keeps doe within 0 to 146096.
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February belong to the year that began the March before, so they add one.
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

// UTC broken down without the C library, for when it refuses an instant.
std::tm UtcTime(std::int64_t t) {
    // Rounds toward the earlier day: -1 gives day -1 and 86399 seconds, that is 23:59:59.
    std::int64_t days = t >= 0 ? t / 86400 : -((-t + 86399) / 86400);
    std::int64_t secs = t - days * 86400;
    std::tm tm{};
    int y, m, d;
    CivilFromDays(days, y, m, d);
    tm.tm_year = y - 1900;
    tm.tm_mon = m - 1;
    tm.tm_mday = d;
    tm.tm_hour = static_cast<int>(secs / 3600);
    tm.tm_min = static_cast<int>(secs / 60 % 60);
    tm.tm_sec = static_cast<int>(secs % 60);
    // days % 7 lies in -6 to 6; adding 11 makes it positive and puts day 0 on 4.
    tm.tm_wday = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
    return tm;
}

std::tm LocalTime(std::int64_t t) {
    std::tm tm{};
#ifdef _WIN32
    // The Windows C runtime converts no instant before 1970, nor one whose
    // local time would fall before it. 400 Gregorian years are a whole number
    // of weeks, so shift such instants forward and the year back.
    constexpr std::int64_t k400Years = 146097LL * 86400;
    int shiftYears = 0;
    if (t < 2 * 86400) {
        t += k400Years;
        shiftYears = 400;
    }
    __time64_t t64 = t;
    // The fallback takes the instant as given, with the shift undone.
    if (_localtime64_s(&tm, &t64) != 0) return UtcTime(t - shiftYears / 400 * k400Years);
    tm.tm_year -= shiftYears;
#else
    std::time_t tt = static_cast<std::time_t>(t);
    if (!localtime_r(&tt, &tm)) return UtcTime(t);
#endif
    return tm;
}

char* TwoDigits(char* p, int v) {
    *p++ = static_cast<char>('0' + v / 10 % 10);
    *p++ = static_cast<char>('0' + v % 10);
    return p;
}

}  // namespace

std::string TimeText(std::int32_t startTime) {
    static constexpr char kDays[] = "SunMonTueWedThuFriSat";
    static constexpr char kMonths[] = "JanFebMarAprMayJunJulAugSepOctNovDec";
    const std::tm tm = LocalTime(startTime);
    // A 32-bit time lies in the years 1901 to 2038, so the text takes 25 bytes.
    char buf[40];
    char* p = buf;
    p = std::copy_n(kDays + 3 * (tm.tm_wday % 7), 3, p);
    *p++ = ' ';
    p = std::copy_n(kMonths + 3 * (tm.tm_mon % 12), 3, p);
    *p++ = ' ';
    p = TwoDigits(p, tm.tm_mday);
    *p++ = ' ';
    p = TwoDigits(p, tm.tm_hour);
    *p++ = ':';
    p = TwoDigits(p, tm.tm_min);
    *p++ = ':';
    p = TwoDigits(p, tm.tm_sec);
    *p++ = ' ';
    p = WriteSigned(p, tm.tm_year + 1900);
    *p++ = '\n';
    return std::string(buf, p);
}

std::string HeaderBlock(const DataFileHeader& header, std::string_view typeName, const HeaderNotes* notes) {
    auto number = [](int v) {
        char buf[12];
        return std::string(buf, WriteSigned(buf, v));
    };
    std::string s;
    s.reserve(1024);
    s.append("## ").append(header.Title());
    s.append("\n## Type   :   ").append(typeName);
    s.append("\n## Version:   ")
        .append(number(header.VersionMajor()))
        .append(".")
        .append(number(header.VersionMinor()));
    s.append("\n## Company:   ").append(header.Company());
    s.append("\n## IDN    :   ").append(header.Idn());
    s.append("\n## SN     :   ").append(header.Sn());
    s.append("\n## Count  :   ").append(number(header.ChannelCount()));
    // TimeText ends in LF, so what follows it brings no line break of its own.
    s.append("\n## Time   :   ").append(TimeText(header.StartTime()));
    if (notes) s.append(notes->afterTime);
    s.append("# Column01= Record Time\n# Column02= Counter\n");
    for (int i = 0; i < header.ChannelCount(); ++i) {
        const ChannelEntry channel = header.Channel(i);
        // Channels follow the two fixed columns: i = 0 is Column03, i = 6 Column09 and i = 7
        // Column10.
        s.append(i + 3 < 10 ? "# Column0" : "# Column")
            .append(number(i + 3))
            .append("= ID: ")
            .append(number(static_cast<int>(channel.id)));
        s.append(", SN: ").append(channel.sn);
        // The notes may cover fewer channels than the header has.
        if (notes && static_cast<std::size_t>(i) < notes->columns.size()) s.append(notes->columns[i]);
        s.append("\n");
    }
    s.append("*End*\n");
    return s;
}

}  // namespace lambrec
