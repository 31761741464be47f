// Sensor tables: reading and refusing them, matching them to a recording, and
// the quantities written, against values worked out exactly by
// quantity_cases.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "quantity.hpp"
#include "quantityformat.hpp"
#include "recording.hpp"
#include "sensortable.hpp"

namespace {

using namespace lambrec;

// One row, or two, of a sensor table with the wavelengths of a single record. `other` must be ""
// and not null when B has no row, because the test dereferences it to decide whether to add a
// second line. `allowed` is a list because a result within one unit of the last decimal can have
// more than one acceptable text.
struct FormulaCase {
    const char* name;
    const char* row;                   // channel A's row
    const char* other;                 // channel B's row, or empty
    std::int32_t a, b;                 // their wavelength values
    std::vector<std::string> allowed;  // what A's field may be ("": empty)
};

// The same .inc file supplies both tables of this test: with QUANTITY_CASES defined it has to
// expand to FormulaCase initialisers, and without it to LogPoint initialisers. The #undef after
// this include is what makes the second include give the other list.
const FormulaCase kFormulaCases[] = {
#define QUANTITY_CASES
#include "quantity_cases.inc"
#undef QUANTITY_CASES
};

// `exact` is kept as decimal text so that it is not tied to the precision of a double; the test
// rounds it with strtod just before comparing.
struct LogPoint {
    double r;
    const char* exact;
};

const LogPoint kLogPoints[] = {
#include "quantity_cases.inc"
};

// Thirteen columns, so a row that sets `decimals` but none of the optional columns between needs
// six empty fields after k, as in "2,,,,,,,1".
constexpr const char* kColumns = "channel,quantity,unit,model,lambda0,k,c0,c1,c2,c3,compensate,factor,decimals\n";

std::string HeaderOf(const std::vector<sample::Channel>& channels) {
    sample::HeaderFields header;
    header.channelCountByte = static_cast<std::uint8_t>(channels.size());
    header.channels = channels;
    return sample::EncodeHeader(header);
}

// The record lines that a table gives for records of the two channels A and
// B, after a record passed over whose values are 1550000 (the value of a
// `first` row).
std::vector<std::string> Fields(const std::string& csv, const std::vector<std::pair<int, int>>& values) {
    SensorTable table;
    TableFault fault;
    // EXPECT and not ASSERT, here and below, because the fatal macros return without a value and
    // so do not compile in a function that returns the lines.
    EXPECT_TRUE(ParseSensorTable(csv, table, fault)) << fault.line << ": " << fault.text;
    const std::string header = HeaderOf({{1, "A"}, {2, "B"}});
    TablePlan plan;
    EXPECT_TRUE(
        PlanForRecording(table, DataFileHeader(reinterpret_cast<const unsigned char*>(header.data())), plan, fault))
        << fault.text;
    QuantityFormat format(table, plan);
    const std::string first = sample::EncodeRecord(0, 0, {{1, 1550000}, {2, 1550000}});
    format.PassOver(reinterpret_cast<const unsigned char*>(first.data()), 1);
    std::string records;
    // Each record has time 7 and counter 8, so lines begin "7\t8\t". The first values of the pairs
    // are -1 for A and -2 for B, which no wavelength in these tests equals, so a line shows which
    // value of the pair was written.
    for (auto [a, b] : values) records += sample::EncodeRecord(7, 8, {{-1, a}, {-2, b}});
    // LinesRoom gives an upper bound for this many lines; WriteLines returns the end of what it
    // wrote, and the text is cut to that before it is split.
    std::string text(format.LinesRoom(values.size()), '\0');
    char* end = format.WriteLines(text.data(), text.size(), reinterpret_cast<const unsigned char*>(records.data()),
                                  values.size());
    text.resize(static_cast<std::size_t>(end - text.data()));
    std::vector<std::string> lines;
    for (std::size_t p = 0; p < text.size();) {
        // The split relies on each line, the last included, ending in "\r\n": `e` is used without
        // a check for npos.
        const std::size_t e = text.find("\r\n", p);
        lines.push_back(text.substr(p, e - p));
        p = e + 2;
    }
    return lines;
}

// Field i counted from 0: 0 is the time, 1 the counter, 2 channel A, 3 channel B. In
// "7\t8\t0.5\t-2", i = 2 moves p to 2 and then 4, and the next tab at 7 gives "0.5". For the last
// field find returns npos, and substr stops at the end of the line. The line must have at least i
// tabs, since a failed find plus 1 puts p back at 0.
std::string Field(const std::string& line, int i) {
    std::size_t p = 0;
    for (int k = 0; k < i; ++k) p = line.find('\t', p) + 1;
    return line.substr(p, line.find('\t', p) - p);
}

}  // namespace

TEST(SensorQuantity, EachFieldIsWithinOneUnitOfTheExactValue) {
    for (const FormulaCase& c : kFormulaCases) {
        std::string csv = std::string(kColumns) + c.row + "\n";
        if (*c.other) csv += std::string(c.other) + "\n";
        const std::vector<std::string> lines = Fields(csv, {{c.a, c.b}});
        // Fatal, because lines[0] is read next; a wrong count therefore ends the whole test and
        // not just this case.
        ASSERT_EQ(lines.size(), 1u) << c.name;
        const std::string field = Field(lines[0], 2);
        EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), field), c.allowed.end())
            << c.name << ": '" << field << "', not one of " << ::testing::PrintToString(c.allowed);
    }
}

TEST(SensorQuantity, LogIsWithinItsBound) {
    for (const LogPoint& p : kLogPoints) {
        const double exact = std::strtod(p.exact, nullptr);
        const double got = quantity::Log1p(p.r);
        // The exact value read as a double adds half a unit of its last bit.
        const double bound = (quantity::kLogErrorUlps + 0.5) * quantity::kRoundoff * std::abs(exact);
        EXPECT_LE(std::abs(got - exact), bound) << p.r << ": " << got << " for " << p.exact;
    }
}

TEST(SensorQuantity, RowlessChannelsKeepTheirFirstValueAndLinesEnd) {
    // B has no row; A's field is empty for a wavelength of 0.
    const std::vector<std::string> lines =
        Fields(std::string(kColumns) + "A,Strain,ue,linear,1550000,2,,,,,,,1\n", {{1550001, 5}, {0, 6}});
    ASSERT_EQ(lines.size(), 2u);
    // A gives (1550001 - 1550000) / 2 = 0.5 with one decimal. B shows -2, the first value of its
    // pair, and not its wavelength 5.
    EXPECT_EQ(lines[0], "7\t8\t0.5\t-2");
    // The empty field keeps its tab, so B stays in the fourth column.
    EXPECT_EQ(lines[1], "7\t8\t\t-2");
}

// WriteFixed takes the value already multiplied by 10^decimals: 4294967296 with 5 decimals is
// 42949.67296. The cases cover a sign that must survive a whole part of 0 (-1 with 3 decimals is
// "-0.001"), zeros filled in after the point, no point at all for 0 decimals, and magnitudes
// beyond 32 bits up to 2^51 - 1.
TEST(SensorQuantity, FixedTextAtTheEdgesOfItsRange) {
    struct Case {
        std::int64_t digits;
        int decimals;
        const char* text;
    };
    for (const Case& c :
         {Case{0, 3, "0.000"}, Case{-1, 3, "-0.001"}, Case{5, 0, "5"}, Case{-5, 0, "-5"},
          Case{123456789, 9, "0.123456789"}, Case{-1000000000, 9, "-1.000000000"},
          Case{2251799813685247, 0, "2251799813685247"}, Case{-2251799813685247, 4, "-225179981368.5247"},
          Case{4294967296, 5, "42949.67296"}, Case{99999, 5, "0.99999"}}) {
        char buf[40];
        char* end = quantity::WriteFixed(buf, c.digits, c.decimals);
        // The string is built from the returned end, so the writer need not terminate its text.
        EXPECT_EQ(std::string(buf, end), c.text);
    }
}

TEST(SensorTableReading, RefusalsNameTheLineAndTheFault) {
    struct Case {
        std::string csv;
        int line;
        std::string fault;
    };
    const std::string head = "channel,quantity,unit,model,lambda0,k\n";
    const std::vector<Case> cases = {
        {"", 0, "it has no header row"},
        {"# only a comment\n\n", 0, "it has no header row"},
        {"channel,quantity,unit,model,lambda0,k,gain\n", 1, "unknown column 'gain'"},
        {"channel,quantity,,unit,model,lambda0,k\n", 1, "unknown column ''"},
        {"channel,quantity,unit,model,k\n", 1, "no column lambda0"},
        {"channel,quantity,unit,model,lambda0,k,K\n", 1, "column 'K' is there twice"},
        {head + "# comment\n\nA,s,ue,linear,1550000,0\n", 4, "k is 0"},
        {head + "A,s,ue,linear,1550000,0.0e5\n", 2, "k is 0"},
        {head + "A,s,ue,linear,1550000,\n", 2, "k is missing"},
        {"channel,quantity,unit,model,lambda0\nA,s,ue,log,1550000\n", 2, "k is missing"},
        {head + "A,s,ue,linear,1550000,1,5\n", 2, "more fields than the header row names"},
        {head + "A,s,ue,linear,1550000,\"1\n", 2, "a quote is not closed"},
        {head + "A,s,ue,linear,1550000,1\r\nA,t,C,linear,1,1\r\n", 3, "channel 'A' is in line 2 too"},
        {head + "ID:3,s,ue,linear,1550000,1\nid:03,t,C,linear,1,1\n", 3, "channel 'id:03' is in line 2 too"},
        {head + "ID:256,s,ue,linear,1550000,1\n", 2, "channel 'ID:256' is not ID:0 to ID:255"},
        {head + "A,,ue,linear,1550000,1\n", 2, "quantity is missing"},
        {head + "A,s,ue,cubic,1550000,1\n", 2, "model 'cubic' is not linear, poly or log"},
        {head + "A,s,ue,linear,1550000,1,5\n", 2, "more fields than the header row names"},
        {head + "A,s,ue,linear,1,5e\n", 2, "k '5e' is not a number"},
        {head + "A,s,ue,linear,1,1,5e999\n", 2, "more fields than the header row names"},
        {head + "A,s,ue,linear,1,1e999\n", 2, "k '1e999' is not a number"},
        {head + "A,s,ue,linear,1,\"1,5\"\n", 2, "k '1,5' is not a number"},
        {head + "A,s,ue,linear,0x10,1\n", 2, "lambda0 '0x10' is not a number"},
        {head + "A,s,ue,log,0,1\n", 2, "lambda0 '0' is not positive, as log needs"},
        {head + "A,s,ue,log,-1550000,1\n", 2, "lambda0 '-1550000' is not positive, as log needs"},
        {"channel,quantity,unit,model,lambda0,c0\nA,s,ue,poly,1,\n", 2, "c0 to c3 are all missing"},
        {"channel,quantity,unit,model,lambda0,k,decimals\nA,s,ue,linear,1,1,10\n", 2, "decimals '10' is not 0 to 9"},
        {"channel,quantity,unit,model,lambda0,k,decimals\nA,s,ue,linear,1,1,-1\n", 2, "decimals '-1' is not 0 to 9"},
        {"channel,quantity,unit,model,lambda0,k,compensate\nA,s,ue,linear,1,1,B\n", 2, "factor is missing"},
        {"channel,quantity,unit,model,lambda0,k,compensate,factor\nA,s,ue,linear,1,1,A,1\n", 2,
         "compensate names the row's own channel"},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so that a line or text left by the previous refusal cannot satisfy
        // the expectations.
        SensorTable table;
        TableFault fault;
        EXPECT_FALSE(ParseSensorTable(c.csv, table, fault)) << c.csv;
        EXPECT_EQ(fault.line, c.line) << c.csv;
        EXPECT_EQ(fault.text, c.fault) << c.csv;
    }
}

TEST(SensorTableReading, NumbersNamesAndLayout) {
    // One accepted table with the liberties the reader allows: a byte order mark, CRLF, a comment
    // and a blank line, column names in any case with blanks around them, empty names at the end
    // of the header, and rows shorter than the header. The bytes of the unit are not valid UTF-8
    // and must come through unchanged.
    const std::string csv =
        "\xEF\xBB\xBF# made by hand\r\n"
        "  Channel , QUANTITY,Unit,MODEL,Lambda0,K,Decimals,,\r\n"
        "\r\n"
        "\"CH,1\",\"say \"\"hi\"\"\",\xce\xa2\xd3\xa6\xb1\xe4,Linear, +1.5e+3 ,-.5,0\r\n"
        "ID:7,t,C,log,first,2.,9\r\n";
    SensorTable table;
    TableFault fault;
    ASSERT_TRUE(ParseSensorTable(csv, table, fault)) << fault.text;
    ASSERT_EQ(table.rows.size(), 2u);
    const SensorRow& a = table.rows[0];
    EXPECT_EQ(a.line, 4);
    EXPECT_EQ(a.channel.text, "CH,1");
    EXPECT_EQ(a.quantity, "say \"hi\"");
    EXPECT_EQ(a.unit, "\xce\xa2\xd3\xa6\xb1\xe4");
    EXPECT_EQ(a.lambda0.text, "+1.5e+3");
    EXPECT_EQ(a.lambda0.value, 1500);
    // `integral` goes by the value and not the spelling: +1.5e+3 has a decimal point but is 1500.
    EXPECT_TRUE(a.lambda0.integral);
    EXPECT_EQ(a.k.value, -0.5);
    EXPECT_FALSE(a.k.integral);
    EXPECT_EQ(a.decimals, 0);
    const SensorRow& b = table.rows[1];
    EXPECT_TRUE(b.channel.byId);
    EXPECT_EQ(b.channel.id, 7u);
    EXPECT_TRUE(b.lambda0First);
    EXPECT_EQ(b.model, SensorModel::kLog);
    // The checksum covers the text as given, including the byte order mark, comments and line
    // ends.
    EXPECT_EQ(table.crc, Crc32(csv));
    EXPECT_EQ(Crc32("123456789"), 0xCBF43926u);  // the check value of CRC-32
}

// Covers what can only be decided with the recording's header at hand. S1 has ID 2, so the names
// S1 and ID:2 parse as different channels and are found to be one only here, both as two rows and
// as a row that compensates with itself.
TEST(SensorTablePlan, RowsMatchedToTheRecordingsChannels) {
    const std::string header = HeaderOf({{1, "T1"}, {2, "S1"}, {3, "S2"}});
    const DataFileHeader h(reinterpret_cast<const unsigned char*>(header.data()));
    struct Case {
        std::string rows;
        int faultLine;  // 0: accepted
        std::string fault;
    };
    const std::string head = "channel,quantity,unit,model,lambda0,k,compensate,factor\n";
    // T9 is in no column of the recording. Naming it as compensator is refused if it has no row,
    // but accepted if it has one, so a table may describe more channels than a recording holds.
    const std::vector<Case> cases = {
        {"S1,s,ue,linear,1,1,ID:1,1\nT1,t,C,linear,1,1\n", 0, ""},
        {"S1,s,ue,linear,1,1\nID:2,t,C,linear,1,1\n", 3, "channel 'ID:2' is the channel of line 2 too"},
        {"S1,s,ue,linear,1,1,T9,1\n", 2, "compensate 'T9' names a channel without a row"},
        {"S1,s,ue,linear,1,1,ID:2,1\n", 2, "compensate names the row's own channel"},
        {"S1,s,ue,linear,1,1,T9,1\nT9,t,C,linear,1,1\n", 0, ""},
    };
    for (const Case& c : cases) {
        SensorTable table;
        TableFault fault;
        ASSERT_TRUE(ParseSensorTable(head + c.rows, table, fault)) << fault.text;
        TablePlan plan;
        EXPECT_EQ(PlanForRecording(table, h, plan, fault), c.faultLine == 0) << c.rows;
        EXPECT_EQ(fault.line, c.faultLine) << c.rows;
        EXPECT_EQ(fault.text, c.fault) << c.rows;
    }
    // Accepted: S1 compensates with T1 (column 0); T9 is in no column.
    SensorTable table;
    TableFault fault;
    ASSERT_TRUE(ParseSensorTable(head + cases[0].rows, table, fault));
    TablePlan plan;
    ASSERT_TRUE(PlanForRecording(table, h, plan, fault));
    // `row` indexes the table and `compensator` the recording's columns: S1 is row 0 though it is
    // column 1, and T1 is column 0 though it is row 1. A column without a row has -1.
    EXPECT_EQ(plan.columns[1].row, 0);
    EXPECT_EQ(plan.columns[1].compensator, 0);
    EXPECT_EQ(plan.columns[2].row, -1);
    // `table` and `plan` still hold the result of the first case, so both calls must replace it
    // and not add to it.
    ASSERT_TRUE(ParseSensorTable(head + cases[4].rows, table, fault));
    ASSERT_TRUE(PlanForRecording(table, h, plan, fault));
    EXPECT_TRUE(plan.columns[1].compensatorMissing);
    EXPECT_EQ(plan.unapplied, std::vector<int>{1});
}

TEST(SensorTablePlan, WhereATableIsLookedFor) {
    struct Case {
        const char* data;
        const char* beside;
        const char* folder;
    };
    // The order matters: the table named after the recording comes before the folder's shared one.
    // Only the last extension of the file name is dropped, so run.1.dat gives run.1. A dot in a
    // folder name, as in d.x/run, or at the start of the file name, as in .dat, begins no
    // extension.
    const std::vector<Case> cases = {{"run1.dat", "run1.sensors.csv", "sensors.csv"},
                                     {"d/run.1.dat", "d/run.1.sensors.csv", "d/sensors.csv"},
                                     {"d.x/run", "d.x/run.sensors.csv", "d.x/sensors.csv"},
                                     {"/data/.dat", "/data/.dat.sensors.csv", "/data/sensors.csv"}};
    for (const Case& c : cases)
        EXPECT_EQ(SensorTableCandidates(c.data), (std::vector<std::string>{c.beside, c.folder})) << c.data;
}
