// Fuzz target: the job rules on arbitrary CP936 byte strings.
//
// Input: up to four texts ended by NULs, taken as the source file, the output
// folder (also the text file of the converter arguments), the start line and
// the line count. Checks that the output paths are made of the folder, the
// base name and the suffixes, that every quoted argument string splits back
// into exactly its texts, and that the start line and line count are read
// as the converters read them. The source and the folder as two paths in a current
// folder: a file's identity is its own identity, sameness goes both ways, and
// the source's folder is where its text begins.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "jobrules.hpp"
#include "pathnames.hpp"

namespace {

[[noreturn]] void Fail(const char* what, std::string_view detail) {
    std::fprintf(stderr, "jobrules_fuzz: %s: [", what);
    for (unsigned char c : detail) std::fprintf(stderr, c >= 0x20 && c < 0x7F ? "%c" : "\\x%02x", c);
    std::fputs("]\n", stderr);
    std::abort();
}

constexpr tessaro::LeadBytePredicate kIsLead = tessaro::IsCp936LeadByte;

// Start of the last character: a lead byte takes the byte after it along.
std::size_t LastCharacter(std::string_view text) {
    std::size_t pos = 0, last = 0;
    while (pos < text.size()) {
        last = pos;
        pos += kIsLead(static_cast<unsigned char>(text[pos])) && pos + 1 < text.size() ? 2 : 1;
    }
    return last;
}

// A text whose last character is a lead byte with no trail byte cannot pass
// through a command line intact: the parser pairs it with what follows.
bool EndsInLoneLeadByte(std::string_view text) {
    return !text.empty() && LastCharacter(text) == text.size() - 1 && kIsLead(static_cast<unsigned char>(text.back()));
}

// The 0x5C trail byte of a double-byte character is no separator.
bool EndsInBackslash(std::string_view text) {
    return !text.empty() && LastCharacter(text) == text.size() - 1 && text.back() == '\\';
}

// The range fields' reading: atol's syntax, saturated to 32 bits.
long long ModelNumber(const std::string& text) {
    const long long v = std::strtoll(text.c_str(), nullptr, 10);
    return v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : v;
}

void CheckSplitsBack(const std::string& arguments, const std::vector<std::string>& texts) {
    if (tessaro::SplitArguments(arguments, kIsLead) != texts) Fail("argument string does not split back", arguments);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* input, std::size_t size) {
    const std::string_view raw(reinterpret_cast<const char*>(input), size);
    tessaro::SplitArguments(raw, kIsLead);  // any bytes at all, NULs included

    std::vector<std::string> texts;
    for (std::size_t pos = 0; texts.size() < 4;) {
        const std::size_t nul = raw.find('\0', pos);
        texts.emplace_back(raw.substr(pos, nul == std::string_view::npos ? std::string_view::npos : nul - pos));
        pos = nul == std::string_view::npos ? raw.size() : nul + 1;
    }
    const std::string& source = texts[0];
    const std::string& folder = texts[1];
    const std::string& start = texts[2];
    const std::string& count = texts[3];

    // Output paths: folder, one backslash unless it ends in one, base name, suffix.
    const std::string base = tessaro::OutputBaseName(source, kIsLead);
    if (source.find(base) == std::string::npos) Fail("base name is not part of the source", source);
    const tessaro::OutputPaths paths = tessaro::MakeOutputPaths(source, folder, kIsLead);
    const std::string prefix = EndsInBackslash(folder) ? folder : folder + '\\';
    if (paths.quantityPath != prefix + base + "pv.txt") Fail("quantity path", paths.quantityPath);
    if (paths.wavelengthPath != prefix + base + "wl.txt") Fail("wavelength path", paths.wavelengthPath);

    // Paths, in a current folder that is full as the system gives it: the
    // identity is a fixed point, and sameness is symmetric.
    const std::string current = tessaro::PathIdentity(folder, "C:\\", kIsLead);
    const std::string identity = tessaro::PathIdentity(source, current, kIsLead);
    if (tessaro::PathIdentity(identity, current, kIsLead) != identity) Fail("identity of an identity", identity);
    if (tessaro::NameSameFile(source, start, current, kIsLead) !=
        tessaro::NameSameFile(start, source, current, kIsLead))
        Fail("sameness one way only", source + "|" + start);
    const std::string sourceFolder = tessaro::SourceFolder(source, kIsLead);
    if (!sourceFolder.empty() && (!source.starts_with(sourceFolder) || sourceFolder.size() >= source.size() ||
                                  (!EndsInBackslash(sourceFolder) && source[sourceFolder.size()] != '\\')))
        Fail("source folder", sourceFolder);
    tessaro::NamesDevice(source, kIsLead);

    // Line range: taken as the converters read it.
    const tessaro::LineRange range = tessaro::CheckLineRange(start, count);
    const long long s = ModelNumber(start), c = ModelNumber(count);
    if (range.skipped != static_cast<std::uint32_t>(s > 0 ? s : 0) ||
        range.count != static_cast<std::uint32_t>(c > 0 ? c : 0))
        Fail("range not as the converters read it", start + "|" + count);

    // Quoting: each text alone, and the four joined as a converter's arguments.
    bool passable = true;
    for (const std::string& t : texts) {
        if (EndsInLoneLeadByte(t)) {
            passable = false;
            continue;
        }
        CheckSplitsBack(tessaro::QuoteArgument(t, kIsLead), {t});
    }
    if (passable) {
        CheckSplitsBack(tessaro::ConverterArguments(source, folder, start, count, kIsLead), texts);
        const tessaro::ConversionJob job{source, paths.quantityPath, paths.wavelengthPath, start, count};
        const std::vector<tessaro::JobStep> plan = tessaro::PlanConversion(job, kIsLead);
        if (plan.size() != 3) Fail("plan length", std::to_string(plan.size()));
        for (const std::string* textFile : {&paths.quantityPath, &paths.wavelengthPath})
            CheckSplitsBack(tessaro::ConverterArguments(source, *textFile, start, count, kIsLead),
                            {source, *textFile, start, count});
        CheckSplitsBack(plan[2].arguments, {paths.wavelengthPath});
        // A failure notice names the file the question would have offered.
        for (const auto& [question, outcome] : {std::pair{&plan[2], tessaro::ConverterOutcome{true, 3}},
                                                std::pair{&plan[1], tessaro::ConverterOutcome{false, 0}}}) {
            const std::string message = tessaro::ReportOutcome(job, *question, outcome, kIsLead).message;
            const std::string tail = ":\n" + (question == &plan[2] ? paths.wavelengthPath : paths.quantityPath);
            if (message.size() < tail.size() || message.compare(message.size() - tail.size(), tail.size(), tail) != 0)
                Fail("failure notice", message);
        }
    }
    return 0;
}
