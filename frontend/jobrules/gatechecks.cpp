/*
 * Judges names and recording headers from what the caller passes in, and words the refusals that
 * follow. Names are walked a whole character at a time from the start, because the second byte of
 * a double-byte character can have the value of a backslash. RecordingProblem gives a bare reason,
 * RecordingRefusal wraps it with the path, and ReasonOf takes such a refusal apart again.
 */
#include "gatechecks.hpp"

#include "pathlist.hpp"
#include "usertexts.hpp"

namespace tessaro {

using namespace texts;

namespace {

// A name with its single-byte letters in upper case: one text for the names
// that are equal but for case.
std::string Folded(std::string_view name, LeadBytePredicate isLead) {
    std::string folded;
    FoldedChars(name, isLead, folded);
    return folded;
}

// Finds where the last character starts by walking from the front, as the last byte alone does not
// tell whether it is a character of its own. An empty name gives false.
bool EndsInDotOrSpace(std::string_view name, LeadBytePredicate isLead) {
    std::size_t last = std::string_view::npos;
    for (std::size_t pos = 0; pos < name.size(); pos += CharLength(name, pos, isLead)) last = pos;
    return last != std::string_view::npos && CharLength(name, last, isLead) == 1 &&
           (name[last] == '.' || name[last] == ' ');
}

}  // namespace

// Looks at every name after the prefix, folders too: "\\?\D:\out.\run1.txt" is split into "D:",
// "out." and "run1.txt", and "out." makes it true.
bool HasUnreachableLiteralName(std::string_view path, LeadBytePredicate isLead) {
    if (path.size() < 4 || !IsSeparator(path[0]) || !IsSeparator(path[1]) || path[2] != '?' || !IsSeparator(path[3]))
        return false;
    const std::string_view rest = path.substr(4);
    for (std::size_t begin = 0; begin <= rest.size();) {
        std::size_t end = begin;
        while (end < rest.size() && !IsSeparator(rest[end])) end += CharLength(rest, end, isLead);
        const std::string_view name = rest.substr(begin, end - begin);
        if (name == "." || name == ".." || EndsInDotOrSpace(name, isLead)) return true;
        // Steps over the separator. At the end of the path this puts begin past rest.size(), which
        // ends the loop.
        begin = end + 1;
    }
    return false;
}

// The set drops an entry added twice in the same spelling, so that one file is not counted as
// several.
void EntriesByCase::Add(const std::string& entry) { m_byFoldedName[Folded(entry, m_isLead)].insert(entry); }

// With "Run1.txt" and "RUN1.txt" added, "run1.TXT" finds both, "RUN1.txt" first, since capitals
// sort before small letters in byte order.
std::vector<std::string> EntriesByCase::Reached(std::string_view name) const {
    const auto found = m_byFoldedName.find(Folded(name, m_isLead));
    if (found == m_byFoldedName.end()) return {};
    return {found->second.begin(), found->second.end()};
}

JobField FieldOf(OutputKind output) { return TraitsOf(output).field; }

std::string_view FieldLabel(JobField field) {
    switch (field) {
    case JobField::Source:
        return kSourceLabel.cp936;
    case JobField::Quantity:
        return kQuantityLabel.cp936;
    case JobField::Wavelength:
        return kWavelengthLabel.cp936;
    }
    return {};
}

std::string UnreachableNameRefusal(JobField field, std::string_view path) {
    return Filled(kUnreachableLiteralName, {{"field", FieldLabel(field)}, {"file", path}});
}

std::string OutputNotOnDiskRefusal(OutputKind output, std::string_view path) {
    return Filled(kOutputNotOnDisk, {{"field", FieldLabel(FieldOf(output))}, {"file", path}});
}

std::string SeveralByCaseRefusal(JobField field, const std::vector<std::string>& files) {
    return Filled(kSeveralByCase, {{"field", FieldLabel(field)}, {"files", OneALine(files)}});
}

std::string ConverterMissingRefusal(std::string_view converter, std::string_view programFolder) {
    return Filled(kConverterMissing, {{"program", converter}, {"folder", programFolder}});
}

// The header is judged before the range: a record count means something only for a file that is a
// recording.
std::string RecordingProblem(const RecordingHeader& header, std::uint64_t records, std::string_view startLine) {
    switch (header.Check()) {
    case RecordingCheck::TooShort:
        return std::string(kShorterThanHeader.cp936);
    case RecordingCheck::WrongMagic:
        return std::string(kNotRecording.cp936);
    case RecordingCheck::WrongVersion:
        return std::string(kNotVersion12.cp936);
    case RecordingCheck::NegativeChannels:
        return std::string(kNegativeChannels.cp936);
    case RecordingCheck::Recording:
        break;
    }
    // The converters skip start-line records (none for 0 or less) and then
    // convert what remains: nothing at or past the last record.
    const std::int32_t start = ReadLineNumber(startLine);
    // The sign is tested before the cast, as a negative number would turn into a huge unsigned
    // one. Of 100 records, start 99 leaves one to convert, while start 100 is refused; a recording
    // with no records is refused with any start.
    const std::uint64_t skipped = start > 0 ? static_cast<std::uint64_t>(start) : 0;
    if (skipped < records) return {};
    return Filled(kStartLinePastRecords, {{"start", start}, {"records", records}});
}

std::string RecordingRefusal(std::string_view problem, std::string_view sourceFile) {
    // Lets the result of RecordingProblem be passed on untested: no problem stays no refusal.
    if (problem.empty()) return {};
    return Filled(kRefusal, {{"reason", problem}, {"file", sourceFile}});
}

// Each part is removed only if it is there, so a text without heading or path comes back
// unchanged.
std::string ReasonOf(std::string_view refusal) {
    if (refusal.starts_with(kRefusalHeading)) refusal.remove_prefix(kRefusalHeading.size());
    // The path follows the first line's colon; the line feed is never a
    // double-byte character's trail byte.
    const std::size_t lineEnd = refusal.find('\n');
    if (lineEnd != std::string_view::npos) refusal = refusal.substr(0, lineEnd);
    // Has to follow the cut at the line feed, since only then is the colon before the path the
    // last byte.
    if (refusal.ends_with(':')) refusal.remove_suffix(1);
    return std::string(refusal);
}

}  // namespace tessaro
