/*
 * Reads a sensor table from CSV text and matches its rows to the channels of one recording.
 * ParseSensorTable cuts the text into lines, maps the header's names to field positions and has
 * ReadRow check the rows; the first fault ends it, with its line number. PlanForRecording then
 * takes the parsed table and a header, and gives the recording's columns their row and
 * compensator. The plan refers to rows by index, so it holds only while the table's rows keep
 * their order.
 */
#include "sensortable.hpp"

#include <array>
#include <charconv>
#include <cmath>

namespace lambrec {

namespace {

// The order is relied on: a value indexes kColumnNames and the `at` arrays, the first
// kAlwaysNeeded must be the required columns, and kC0 to kC3 must be adjacent because ReadRow
// computes kC0 + i.
enum Column { kChannel, kQuantity, kUnit, kModel, kLambda0, kK, kC0, kC1, kC2, kC3, kCompensate, kFactor, kDecimals };
constexpr std::array<std::string_view, 13> kColumnNames = {
    "channel", "quantity", "unit", "model", "lambda0", "k", "c0", "c1", "c2", "c3", "compensate", "factor", "decimals"};
constexpr int kAlwaysNeeded = 5;  // channel to lambda0

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Only A to Z are folded, without the locale; other bytes, such as those of UTF-8 letters, must
// agree exactly.
bool SameWord(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

// The fields of one line, blanks around each taken off; a field in double
// quotes may hold commas, and "" stands for one quote. False when a quote is
// not closed.
bool SplitFields(std::string_view line, std::vector<std::string>& fields) {
    fields.clear();
    std::size_t i = 0;
    // One pass per field. After a comma at the end of the line another pass still runs and adds an
    // empty field, so "a," gives two fields.
    for (;;) {
        while (i < line.size() && IsBlank(line[i])) ++i;
        std::string field;
        // A quoted field keeps the blanks inside its quotes. `"1,5"` gives 1,5 and `"a""b"` gives
        // a"b.
        if (i < line.size() && line[i] == '"') {
            for (++i;; ++i) {
                if (i >= line.size()) return false;
                if (line[i] == '"') {
                    if (i + 1 < line.size() && line[i + 1] == '"') {
                        field += '"';
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += line[i];
            }
            while (i < line.size() && line[i] != ',') ++i;  // what follows the closing quote is dropped
        } else {
            const std::size_t end = std::min(line.find(',', i), line.size());
            field = std::string(Trim(line.substr(i, end - i)));
            i = end;
        }
        fields.push_back(std::move(field));
        if (i >= line.size()) return true;
        ++i;  // the comma
    }
}

// A decimal number with an optional sign, point and exponent, read without
// the locale.
bool ReadNumber(std::string_view text, TableNumber& number) {
    // This scan settles the grammar before from_chars converts, since from_chars alone would also
    // take words such as "inf" and "nan". The digits are gathered without the point for the
    // integer test below.
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::string digits;
    std::size_t intDigits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') digits += text[i++];
    intDigits = digits.size();
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') digits += text[i++];
    }
    if (digits.empty()) return false;
    long long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
        const std::size_t start = i;
        // The cap keeps a long run of exponent digits from overflowing. The exponent counted here
        // only places the point for the integer test; the value itself comes from from_chars.
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
            exponent = std::min(exponent * 10 + (text[i] - '0'), 100000LL);
        if (i == start) return false;
        if (negative) exponent = -exponent;
    }
    if (i != text.size()) return false;
    // from_chars accepts a minus sign but no plus, so a leading plus is stepped over. text[0]
    // exists because at least one digit was found.
    const std::size_t from = text[0] == '+' ? 1 : 0;
    // A number too large for a double, such as 1e999, ends in an error here and is refused.
    const auto [end, error] = std::from_chars(text.data() + from, text.data() + text.size(), number.value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number.value)) return false;
    // An integer when no digit past the point, as the exponent moves it, is
    // other than 0.
    const long long point = static_cast<long long>(intDigits) + exponent;
    // The digits decide, not the rounded double. For "12.50e1" the digits are 1250 and the point
    // falls at 2 + 1 = 3; only a 0 lies past it, so 125 is an integer. For "1.25e1" the point
    // falls at 2 and the 5 past it makes 12.5 none. "1.00000000000000000001" is no integer either,
    // although its double is 1.
    bool integral = true;
    for (std::size_t d = 0; d < digits.size(); ++d)
        if (static_cast<long long>(d) >= point && digits[d] != '0') integral = false;
    number.integral = integral && std::fabs(number.value) < 4503599627370496.0;  // 2^52
    number.text = std::string(text);
    return true;
}

// With a prefix "id:" in either case the rest must be a whole number up to 255, blanks before it
// allowed: "ID: 7" is channel 7, while "ID:256" and "ID:-1" fail. Anything else is taken as a name
// and succeeds, even "ID:" alone, which has nothing after the prefix.
bool ReadChannelName(std::string_view text, ChannelName& name) {
    name.text = std::string(text);
    name.byId = text.size() > 3 && SameWord(text.substr(0, 3), "id:");
    if (!name.byId) return true;
    unsigned id = 0;
    const std::string_view digits = Trim(text.substr(3));
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    name.id = id;
    return error == std::errc() && end == digits.data() + digits.size() && id <= 255;
}

std::string Quoted(std::string_view name, std::string_view text) {
    return std::string(name) + " '" + std::string(text) + "'";
}

// One row's fields, checked for what its model needs.
class RowReader {
public:
    RowReader(const std::array<int, 13>& at, const std::vector<std::string>& fields, TableFault& fault)
        : at_(at), fields_(fields), fault_(fault) {}

    bool Has(Column c) const { return !Field(c).empty(); }
    // A column the header lacks, a row that ends early and an empty field all read as the same
    // empty string, so the checks need not tell them apart.
    const std::string& Field(Column c) const {
        static const std::string kNone;
        const int i = at_[c];
        return i >= 0 && static_cast<std::size_t>(i) < fields_.size() ? fields_[i] : kNone;
    }
    bool Needed(Column c) {
        if (Has(c)) return true;
        return Fail(std::string(kColumnNames[c]) + " is missing");
    }
    // A number where the field is given; `needed`: it must be.
    bool Number(Column c, TableNumber& number, bool needed) {
        // An optional field left empty succeeds and leaves `number` as it was, so the caller's
        // default stays.
        if (!Has(c)) return !needed || Needed(c);
        if (ReadNumber(Field(c), number)) return true;
        return Fail(Quoted(kColumnNames[c], Field(c)) + " is not a number");
    }
    // Returns false so that a check can record its fault and leave in one statement. The line
    // number is not set here: ParseSensorTable has put it in the fault beforehand.
    bool Fail(std::string text) {
        fault_.text = std::move(text);
        return false;
    }

private:
    const std::array<int, 13>& at_;
    const std::vector<std::string>& fields_;
    TableFault& fault_;
};

// The checks run in a fixed order and stop at the first that fails, so a row with several faults
// reports just one. The row may then be partly filled.
bool ReadRow(const std::array<int, 13>& at, const std::vector<std::string>& fields, SensorRow& row, TableFault& fault) {
    RowReader r(at, fields, fault);
    for (int c = 0; c < kAlwaysNeeded; ++c)
        if (!r.Needed(static_cast<Column>(c))) return false;
    if (!ReadChannelName(r.Field(kChannel), row.channel))
        return r.Fail(Quoted("channel", r.Field(kChannel)) + " is not ID:0 to ID:255");
    row.quantity = r.Field(kQuantity);
    row.unit = r.Field(kUnit);
    const std::string& model = r.Field(kModel);
    if (SameWord(model, "linear"))
        row.model = SensorModel::kLinear;
    else if (SameWord(model, "poly"))
        row.model = SensorModel::kPoly;
    else if (SameWord(model, "log"))
        row.model = SensorModel::kLog;
    else
        return r.Fail(Quoted("model", model) + " is not linear, poly or log");

    // With "first" the field is a word and not a number, so only its text is kept. No value is
    // known yet, which is why the test for log below leaves this case out.
    row.lambda0First = SameWord(r.Field(kLambda0), "first");
    if (row.lambda0First)
        row.lambda0.text = r.Field(kLambda0);
    else if (!r.Number(kLambda0, row.lambda0, true))
        return false;
    // Linear and log require a k other than 0. A poly row may leave k out, but a k that is given
    // must still be a number.
    const bool usesK = row.model != SensorModel::kPoly;
    if (!r.Number(kK, row.k, usesK)) return false;
    if (usesK && row.k.value == 0) return r.Fail("k is 0");
    bool anyCoefficient = false;
    for (int i = 0; i < 4; ++i) {
        const Column c = static_cast<Column>(kC0 + i);
        if (!r.Number(c, row.c[i], false)) return false;
        // A coefficient left out counts as 0, so a poly row with only c1 = 2 has 0 for c0, c2 and
        // c3. anyCoefficient remembers whether the table gave one at all, which the filled-in
        // zeros would hide.
        if (!r.Has(c)) row.c[i] = {"0", 0, true};
        anyCoefficient = anyCoefficient || r.Has(c);
    }
    if (row.model == SensorModel::kPoly && !anyCoefficient) return r.Fail("c0 to c3 are all missing");
    if (row.model == SensorModel::kLog && !row.lambda0First && !(row.lambda0.value > 0))
        return r.Fail(Quoted("lambda0", row.lambda0.text) + " is not positive, as log needs");

    // A compensating row must have a factor. Without compensate a factor is optional, yet still
    // refused when it is not a number.
    if (r.Has(kCompensate)) {
        ChannelName other;
        if (!ReadChannelName(r.Field(kCompensate), other))
            return r.Fail(Quoted("compensate", r.Field(kCompensate)) + " is not ID:0 to ID:255");
        // Only the names in the table can be compared here. That an SN and an ID mean the same
        // channel shows only with a recording's header, so PlanForRecording tests again.
        if (other == row.channel) return r.Fail("compensate names the row's own channel");
        row.compensate = other;
        if (!r.Number(kFactor, row.factor, true)) return false;
    } else if (!r.Number(kFactor, row.factor, false)) {
        return false;
    }
    if (r.Has(kDecimals)) {
        const std::string& text = r.Field(kDecimals);
        // Exactly one digit is accepted, so "10", "+2" and "03" are refused.
        if (text.size() != 1 || text[0] < '0' || text[0] > '9')
            return r.Fail(Quoted("decimals", text) + " is not 0 to 9");
        row.decimals = text[0] - '0';
    }
    return true;
}

}  // namespace

// The usual reflected CRC-32: the register starts with all bits set and is inverted at the end.
// "123456789" gives 0xCBF43926 and empty input gives 0. The table is built on the first call and
// then kept.
std::uint32_t Crc32(std::string_view bytes) {
    static const auto kTable = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char b : bytes) crc = kTable[(crc ^ b) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

bool ParseSensorTable(std::string_view bytes, SensorTable& table, TableFault& fault) {
    table = {};
    // Taken before the mark is removed, so the checksum is that of the file's bytes as they stand.
    table.crc = Crc32(bytes);
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);  // a spreadsheet's UTF-8 mark
    std::array<int, 13> at;
    // -1 marks a column that the header row does not name; RowReader::Field relies on it.
    at.fill(-1);
    bool haveHeader = false;
    std::size_t headerFields = 0;
    std::vector<std::string> fields;
    int line = 0;
    for (std::size_t pos = 0; pos < bytes.size();) {
        // Blank and comment lines count too, so the numbers in faults agree with what an editor
        // shows. Lines are cut before quotes are looked at, so a quoted field cannot run over a
        // line end.
        ++line;
        const std::size_t lf = std::min(bytes.find('\n', pos), bytes.size());
        std::string_view text = bytes.substr(pos, lf - pos);
        pos = lf + 1;
        if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
        // The order matters: a line that is not blank has a first character to test. A '#' after a
        // blank does not start a comment.
        if (Trim(text).empty() || text[0] == '#') continue;
        fault.line = line;
        if (!SplitFields(text, fields)) {
            fault.text = "a quote is not closed";
            return false;
        }
        if (!haveHeader) {
            // The first line that is neither blank nor a comment is the header, wherever it
            // stands. Its columns may come in any order, and `at` records the position of each.
            haveHeader = true;
            while (!fields.empty() && fields.back().empty()) fields.pop_back();  // commas at the end
            for (std::size_t i = 0; i < fields.size(); ++i) {
                int column = -1;
                for (std::size_t c = 0; c < kColumnNames.size(); ++c)
                    if (SameWord(fields[i], kColumnNames[c])) column = static_cast<int>(c);
                if (column < 0) {
                    fault.text = "unknown column '" + fields[i] + "'";
                    return false;
                }
                if (at[column] >= 0) {
                    fault.text = "column '" + fields[i] + "' is there twice";
                    return false;
                }
                at[column] = static_cast<int>(i);
            }
            headerFields = fields.size();
            for (int c = 0; c < kAlwaysNeeded; ++c) {
                if (at[c] < 0) {
                    fault.text = "no column " + std::string(kColumnNames[c]);
                    return false;
                }
            }
            continue;
        }
        // Spreadsheets may pad rows with commas, so surplus fields pass while they are empty. Rows
        // with too few fields pass here as well; ReadRow reports a needed one as missing.
        for (std::size_t i = headerFields; i < fields.size(); ++i) {
            if (!fields[i].empty()) {
                fault.text = "more fields than the header row names";
                return false;
            }
        }
        SensorRow row;
        row.line = line;
        if (!ReadRow(at, fields, row, fault)) return false;
        // Finds equal channel names within the table. Two rows that reach one channel by different
        // names, one by SN and one by ID, get past this and are caught in PlanForRecording.
        for (const SensorRow& earlier : table.rows) {
            if (earlier.channel == row.channel) {
                fault.text =
                    Quoted("channel", row.channel.text) + " is in line " + std::to_string(earlier.line) + " too";
                return false;
            }
        }
        table.rows.push_back(std::move(row));
    }
    if (!haveHeader) {
        fault = {0, "it has no header row"};
        return false;
    }
    fault = {};
    return true;
}

bool PlanForRecording(const SensorTable& table, const DataFileHeader& header, TablePlan& plan, TableFault& fault) {
    const int channels = std::max(header.ChannelCount(), 0);
    plan = {};
    plan.columns.assign(static_cast<std::size_t>(channels), ColumnPlan{});
    const int rows = static_cast<int>(table.rows.size());
    // The first column each row applies to.
    std::vector<int> firstColumn(static_cast<std::size_t>(rows), -1);
    // A column takes at most one row, and a second match is a fault. A row may apply to several
    // columns; firstColumn keeps the leftmost, which later serves as the compensator.
    for (int c = 0; c < channels; ++c) {
        const ChannelEntry channel = header.Channel(c);
        for (int r = 0; r < rows; ++r) {
            if (!table.rows[r].channel.Names(channel)) continue;
            ColumnPlan& column = plan.columns[c];
            if (column.row >= 0) {
                const SensorRow& earlier = table.rows[column.row];
                fault = {table.rows[r].line, Quoted("channel", table.rows[r].channel.text) +
                                                 " is the channel of line " + std::to_string(earlier.line) + " too"};
                return false;
            }
            column.row = r;
            if (firstColumn[r] < 0) firstColumn[r] = c;
        }
    }
    // A row that matches no channel is no fault; it is listed in table order for the caller.
    for (int r = 0; r < rows; ++r)
        if (firstColumn[r] < 0) plan.unapplied.push_back(r);

    // A row compensates with the row of the same spelling, or else with the
    // row that applies to the channel it names in this recording.
    for (int r = 0; r < rows; ++r) {
        const SensorRow& row = table.rows[r];
        if (!row.compensate) continue;
        // Say row 0 compensates with ID:5 and no row is spelled so. If column 3 is the channel
        // named and row 2 applies to it by its SN, the second search finds row 2.
        int other = -1;
        for (int o = 0; o < rows; ++o)
            if (o != r && table.rows[o].channel == *row.compensate) other = o;
        if (other < 0) {
            for (int c = 0; c < channels && other < 0; ++c)
                if (row.compensate->Names(header.Channel(c))) other = plan.columns[c].row;
        }
        // Only the second search can arrive at the row itself, since the first leaves it out: the
        // row then names its own channel by another spelling.
        if (other < 0 || other == r) {
            fault = {row.line, other == r
                                   ? "compensate names the row's own channel"
                                   : Quoted("compensate", row.compensate->text) + " names a channel without a row"};
            return false;
        }
        for (ColumnPlan& column : plan.columns) {
            if (column.row != r) continue;
            // Every column of the row gets the same compensator. When the compensating row applies
            // to no channel of this recording, the index is -1 and the flag is set, which is not a
            // fault.
            column.compensator = firstColumn[other];
            column.compensatorMissing = firstColumn[other] < 0;
        }
    }
    fault = {};
    return true;
}

// The order is the precedence: "data/run1.v2.dat" gives "data/run1.v2.sensors.csv" and then
// "data/sensors.csv". A path without a folder gives bare file names.
std::vector<std::string> SensorTableCandidates(std::string_view dataPath) {
#ifdef _WIN32
    // The colon counts as a separator so that "C:run.dat" keeps its drive in the folder part.
    const std::size_t slash = dataPath.find_last_of("\\/:");
#else
    const std::size_t slash = dataPath.find_last_of('/');
#endif
    const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
    const std::string_view folder = dataPath.substr(0, nameStart);
    std::string_view name = dataPath.substr(nameStart);
    const std::size_t dot = name.find_last_of('.');
    // Only the last extension goes, and a dot that starts the name does not count as one, so
    // ".run" stays whole.
    if (dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
    return {std::string(folder) + std::string(name) + ".sensors.csv", std::string(folder) + "sensors.csv"};
}

}  // namespace lambrec
