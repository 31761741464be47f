/*
 * Decides the next step before a conversion job starts, purely from the job's texts and the facts
 * gathered about its paths; it opens and changes nothing itself. NextGateStep is the hub: it runs
 * the checks from the top at each call and returns at the first one that needs a refusal, an
 * answer, a look or an action. The caller carries that step out, updates the facts and calls
 * again, so progress lives in JobFacts alone. The helpers turn facts into problem values, and the
 * refusal functions turn those into message texts. PlanOf builds the plan once nothing is left to
 * ask.
 */
#include "startgate.hpp"

#include <algorithm>

#include "gatechecks.hpp"
#include "pathnames.hpp"
#include "progress.hpp"
#include "usertexts.hpp"

namespace tessaro {

using namespace texts;

namespace {

// Two paths opened as files on disk that the system shows to be one file.
bool OneExistingFile(const PathFacts& a, const PathFacts& b) {
    // Both numbers must be present: two empty optionals compare equal, so without these tests two
    // files that do not exist yet would pass for one.
    return a.fileNumber && b.fileNumber && *a.fileNumber == *b.fileNumber;
}

// Both converters read the data file at once: it must be a file on disk.
SourceProblem SourceProblemOf(std::string_view source, const SourceFacts& facts, LeadBytePredicate isLead) {
    if (source.empty()) return SourceProblem::Empty;
    // Known by its name, it is not opened: a pipe's server would take the
    // look for a client, and Wine opens no console name for a program
    // without a console.
    if (NamesDevice(source, isLead)) return SourceProblem::NotOnDisk;
    // Tested before the open answer, so that a folder gets its own notice whatever opening it
    // gave.
    if (facts.found == PathFound::Folder) return SourceProblem::Folder;
    // What the name does not tell: a Unix pipe, a file that cannot be read.
    switch (facts.open) {
    case OpenAnswer::OnDisk:
        return SourceProblem::None;
    case OpenAnswer::NotOnDisk:
        return SourceProblem::NotOnDisk;
    case OpenAnswer::NotFound:
        return SourceProblem::Missing;
    case OpenAnswer::Refused:
        break;
    }
    return SourceProblem::Unreadable;
}

// One question for the missing folders of both text files, each folder once.
GateCreateFolders MissingFolders(const ConversionJob& job, const JobFacts& facts, LeadBytePredicate isLead) {
    // textFiles grows only together with folders, so the entries at one index belong together.
    // With both text files in a missing D:\out, the result is one folder and one text file, the
    // quantity's, since that output comes first.
    GateCreateFolders create;
    for (OutputKind output : kOutputKinds) {
        const std::optional<std::string>& folder = facts.Output(output).missingFolder;
        if (!folder) continue;
        const auto sameFolder = [&](const std::string& other) { return NameSameFile(*folder, other, "", isLead); };
        if (std::any_of(create.folders.begin(), create.folders.end(), sameFolder)) continue;
        create.folders.push_back(*folder);
        create.textFiles.emplace_back(TextFileOf(job, output));
    }
    if (!create.folders.empty()) create.question = CreateFoldersQuestion(create.folders);
    return create;
}

// The refusal of a text file that a converter could not write, if any.
std::optional<OutputProblem> WriteProblemOf(const OutputFacts& facts) {
    // The system refuses to write such a file; Wine lets its root user.
    if (facts.readOnly) return OutputProblem::ReadOnly;
    // No value means that the write answer has not been learnt yet, which differs from
    // OutputProblem::None; NextGateStep turns it into a GateProbeWrite. A read-only file has
    // already returned above and needs no probe.
    if (!facts.write) return std::nullopt;
    switch (*facts.write) {
    case WriteAnswer::Writable:
        return OutputProblem::None;
    case WriteAnswer::Denied:
        return OutputProblem::ReadOnly;
    case WriteAnswer::InUse:
        break;
    }
    return OutputProblem::InUse;
}

// A text file that is no disk file, or whose name reaches several files.
std::string OutputNameRefusal(OutputKind output, std::string_view file, const OutputFacts& facts,
                              LeadBytePredicate isLead) {
    if (NamesDevice(file, isLead) || facts.notOnDisk) return OutputNotOnDiskRefusal(output, file);
    // One entry is the file itself and none is a new file; only from two on, such as Run.txt
    // beside run.txt, is it unclear which file is meant.
    if (facts.reachedByCase.size() > 1) return SeveralByCaseRefusal(FieldOf(output), facts.reachedByCase);
    return {};
}

// Called only when the checks have nothing left to ask, so the facts describe files that exist and
// may be written.
JobPlan PlanOf(const ConversionJob& job, const JobFacts& facts) {
    RecordingPlan recording;
    recording.job = job;
    const RangeSize range = RangeSizeOf(facts.source, job.startLine, job.lineCount);
    recording.channels = range.channels;
    recording.recordsToConvert = range.records;
    const auto outputPlan = [&](OutputKind output) {
        OutputPlan plan;
        plan.path = std::string(TextFileOf(job, output));
        // A file the gate had created is also found as a file on the later call, though nothing of
        // the user's was there. Without the createdByGate test it would be planned as a
        // replacement.
        plan.replaces =
            facts.replaceAgreed && facts.Output(output).found == PathFound::File && !facts.Output(output).createdByGate;
        plan.createdByGate = facts.Output(output).createdByGate;
        return plan;
    };
    recording.quantity = outputPlan(OutputKind::Quantity);
    recording.wavelength = outputPlan(OutputKind::Wavelength);
    JobPlan plan;
    plan.recordings.push_back(std::move(recording));
    return plan;
}

}  // namespace

RangeSize RangeSizeOf(const SourceFacts& source, std::string_view startLine, std::string_view lineCount) {
    RangeSize range;
    if (source.header && source.header->IsRecording()) range.channels = source.header->Channels();
    // A range that cannot be worked out counts as 0 records, so callers get a plain number and no
    // failure to handle.
    range.records =
        RecordsToConvert(source.size, source.header, ReadLineNumber(startLine), ReadLineNumber(lineCount)).value_or(0);
    return range;
}

namespace {

// DataFileRefusal without the range: the file is no recording to read,
// whatever records it holds.
std::string RecordingFileRefusal(std::string_view sourceFile, const SourceFacts& facts, LeadBytePredicate isLead) {
    if (HasUnreachableLiteralName(sourceFile, isLead)) return UnreachableNameRefusal(JobField::Source, sourceFile);
    const SourceProblem source = SourceProblemOf(sourceFile, facts, isLead);
    if (source != SourceProblem::None) return SourceRefusal(source, sourceFile);
    if (facts.reachedByCase.size() > 1) return SeveralByCaseRefusal(JobField::Source, facts.reachedByCase);
    // Without a header there is nothing to judge here, so the result is empty, as it is for a
    // proper recording.
    if (!facts.header || facts.header->IsRecording()) return {};
    // The header alone has already ruled the file out, so 0 records and an empty start line are
    // passed in place of real values.
    return RecordingRefusal(RecordingProblem(*facts.header, 0, ""), sourceFile);
}

}  // namespace

// The file itself is judged first and the range second, so a start line is never blamed when the
// data file is the cause.
std::string DataFileRefusal(std::string_view sourceFile, std::string_view startLine, const SourceFacts& facts,
                            LeadBytePredicate isLead) {
    if (std::string refusal = RecordingFileRefusal(sourceFile, facts, isLead); !refusal.empty()) return refusal;
    if (!facts.header) return {};
    // A size that is not known is taken as 0 bytes when the whole records are counted.
    return RecordingRefusal(
        RecordingProblem(*facts.header, facts.header->WholeRecords(facts.size.value_or(0)), startLine), sourceFile);
}

std::string QuickLookRefusal(std::string_view sourceFile, const SourceFacts& facts, LeadBytePredicate isLead) {
    const std::string refusal = RecordingFileRefusal(sourceFile, facts, isLead);
    // An empty refusal lacks the heading and returns here, which also keeps substr below from
    // cutting a text that does not begin with it.
    if (!refusal.starts_with(kRefusalHeading)) return refusal;  // none
    return Filled(kLookRefusal, {{"refusal", std::string_view(refusal).substr(kRefusalHeading.size())}});
}

// Keeps no state between calls: with unchanged facts it returns the same step again. For two new
// text files in one missing folder, the steps are GateCreateFolders, GateProbeWrite for the
// quantity, GateProbeWrite for the wavelength, GateCreateOutputs and GateStart, provided that the
// caller records each result in the facts.
GateStep NextGateStep(const ConversionJob& job, const JobFacts& facts, LeadBytePredicate isLead) {
    if (!facts.missingConverter.empty())
        return GateRefusal{ConverterMissingRefusal(facts.missingConverter, facts.programFolder)};
    // Before any comparison: such a name means another file to the system
    // than to every rule here.
    if (HasUnreachableLiteralName(job.sourceFile, isLead))
        return GateRefusal{UnreachableNameRefusal(JobField::Source, job.sourceFile)};
    for (OutputKind output : kOutputKinds)
        if (HasUnreachableLiteralName(TextFileOf(job, output), isLead))
            return GateRefusal{UnreachableNameRefusal(FieldOf(output), TextFileOf(job, output))};

    const PathFacts& quantity = facts.Output(OutputKind::Quantity);
    const PathFacts& wavelength = facts.Output(OutputKind::Wavelength);
    FieldClashes clashes = FindFieldClashes(job, facts.currentFolder, isLead);
    // The file numbers can only add a clash to those found by text, never clear one. They catch
    // two different spellings of one existing file, such as a hard link.
    clashes.quantityIsWavelength |= OneExistingFile(quantity, wavelength);
    clashes.quantityIsSource |= OneExistingFile(quantity, facts.source);
    clashes.wavelengthIsSource |= OneExistingFile(wavelength, facts.source);
    if (clashes.Any()) return GateRefusal{ClashNotice(clashes, job)};

    if (std::string refusal = DataFileRefusal(job.sourceFile, job.startLine, facts.source, isLead); !refusal.empty())
        return GateRefusal{std::move(refusal)};

    for (OutputKind output : kOutputKinds) {
        const std::string_view file = TextFileOf(job, output);
        if (file.empty()) return GateRefusal{OutputRefusal(output, OutputProblem::Empty, file)};
        if (facts.Output(output).found == PathFound::Folder)
            return GateRefusal{OutputRefusal(output, OutputProblem::Folder, file)};
        if (std::string refusal = OutputNameRefusal(output, file, facts.Output(output), isLead); !refusal.empty())
            return GateRefusal{std::move(refusal)};
    }

    // Comes before the write checks, because a file cannot be written in a folder that is not
    // there.
    if (GateCreateFolders create = MissingFolders(job, facts, isLead); !create.folders.empty()) return create;

    for (OutputKind output : kOutputKinds) {
        const std::optional<OutputProblem> problem = WriteProblemOf(facts.Output(output));
        // Asks for one file at a time. The quantity's answer is judged before the wavelength is
        // probed, so a refusal of the first spares the look at the second.
        if (!problem) return GateProbeWrite{output, std::string(TextFileOf(job, output))};
        if (*problem != OutputProblem::None)
            return GateRefusal{OutputRefusal(output, *problem, TextFileOf(job, output))};
    }

    // Files created by the gate are left out; otherwise the call after GateCreateOutputs would ask
    // the user about replacing empty files that were made a moment earlier.
    std::vector<std::string> existing;
    for (OutputKind output : kOutputKinds)
        if (facts.Output(output).found == PathFound::File && !facts.Output(output).createdByGate)
            existing.emplace_back(TextFileOf(job, output));
    if (!existing.empty() && !facts.replaceAgreed) return GateReplaceFiles{ReplaceQuestion(existing)};

    GateCreateOutputs create;
    for (OutputKind output : kOutputKinds)
        if (facts.Output(output).found == PathFound::Nothing) create.outputs.push_back(output);
    // Once the files are created they are found as files, so this list is empty on the next call.
    // That call passes the clash checks at the top again, now with file numbers for the new files,
    // before it can reach the start.
    if (!create.outputs.empty()) return create;
    return GateStart{PlanOf(job, facts), {}};
}

std::string SourceRefusal(SourceProblem problem, std::string_view sourceFile) {
    switch (problem) {
    case SourceProblem::None:
        return {};
    case SourceProblem::Empty:
        return std::string(kSourceNotChosen.cp936);
    case SourceProblem::Missing:
        return Filled(kSourceMissing, {{"file", sourceFile}});
    case SourceProblem::Unreadable:
        return Filled(kSourceUnreadable, {{"file", sourceFile}});
    case SourceProblem::Folder:
        return Filled(kSourceIsFolder, {{"file", sourceFile}});
    case SourceProblem::NotOnDisk:
        return Filled(kSourceNotOnDisk, {{"file", sourceFile}});
    }
    // Reached only by a value that is none of the enumerators; the switch has no default.
    return {};
}

std::string OutputRefusal(OutputKind output, OutputProblem problem, std::string_view file) {
    const std::string_view label = FieldLabel(FieldOf(output));
    switch (problem) {
    case OutputProblem::None:
        return {};
    case OutputProblem::Empty:
        return Filled(kOutputNotFilled, {{"field", label}});
    case OutputProblem::Folder:
        return Filled(kOutputIsFolder, {{"field", label}, {"file", file}});
    case OutputProblem::ReadOnly:
        return Filled(kOutputReadOnly, {{"field", label}, {"file", file}});
    case OutputProblem::InUse:
        return Filled(kOutputInUse, {{"field", label}, {"file", file}});
    }
    return {};
}

std::string FolderNotCreatedNotice(std::string_view folder) { return Filled(kFolderNotCreated, {{"folder", folder}}); }

std::string CreateFoldersQuestion(const std::vector<std::string>& folders) {
    return Filled(kCreateFoldersQuestion, {{"folders", OneALine(folders)}});
}

FieldClashes FindFieldClashes(const ConversionJob& job, std::string_view currentFolder, LeadBytePredicate isLead) {
    FieldClashes clashes;
    // Relative texts are compared against the job's current folder, so "a.txt" and "D:\out\a.txt"
    // can clash when that folder is D:\out.
    clashes.quantityIsWavelength = NameSameFile(job.quantityFile, job.wavelengthFile, currentFolder, isLead);
    clashes.quantityIsSource = NameSameFile(job.quantityFile, job.sourceFile, currentFolder, isLead);
    clashes.wavelengthIsSource = NameSameFile(job.wavelengthFile, job.sourceFile, currentFolder, isLead);
    return clashes;
}

std::string ClashNotice(const FieldClashes& clashes, const ConversionJob& job) {
    const std::string_view quantity = kQuantityLabel.cp936, wavelength = kWavelengthLabel.cp936,
                           source = kSourceLabel.cp936;
    // Two flags are enough for the three-field notice, since sameness is transitive. It must be
    // tested first, or the pair tests below would leave out the third field.
    if (clashes.quantityIsWavelength && clashes.quantityIsSource)
        return Filled(kThreeFieldsOneFile,
                      {{"field", quantity}, {"other", wavelength}, {"third", source}, {"file", job.quantityFile}});
    if (clashes.quantityIsWavelength)
        return Filled(kTwoFieldsOneFile, {{"field", quantity}, {"other", wavelength}, {"file", job.quantityFile}});
    if (clashes.quantityIsSource)
        return Filled(kTwoFieldsOneFile, {{"field", quantity}, {"other", source}, {"file", job.quantityFile}});
    if (clashes.wavelengthIsSource)
        return Filled(kTwoFieldsOneFile, {{"field", wavelength}, {"other", source}, {"file", job.wavelengthFile}});
    return {};
}

std::string ReplaceQuestion(const std::vector<std::string>& existingFiles) {
    return Filled(kReplaceQuestion, {{"files", OneALine(existingFiles)}});
}

}  // namespace tessaro
