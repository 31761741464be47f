#include "jobgate.hpp"

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ansicodepage.hpp"
#include "batchgate.hpp"
#include "files.hpp"
#include "gatechecks.hpp"
#include "gatefacts.hpp"
#include "gatefiles.hpp"
#include "jobchecks.hpp"
#include "msgbox.hpp"
#include "startchecks.hpp"

namespace tessaro {

namespace {

using platform::FilePath;
using platform::PathFinds;

constexpr OutputKind kOutputs[] = {OutputKind::Quantity, OutputKind::Wavelength};

bool Refuse(const std::string& notice) {
    platform::AfxMessageBox(notice.c_str(), MB_OK);
    return false;
}

// Two fields that name one existing file in spellings no text rule sees: a
// hard link, a short 8.3 name, another drive onto the same folder.
// A device is never opened here: a pipe's server would take the look for a
// client.
bool NameOneExistingFile(const std::string& a, const std::string& b) {
    const auto isFile = [](const std::string& path) {
        return !path.empty() && !NamesDevice(path, platform::IsAnsiLeadByte);
    };
    return isFile(a) && isFile(b) && platform::SameExistingFile(FilePath(a), FilePath(b));
}

bool FieldsNameDistinctFiles(const ConversionJob& job) {
    FieldClashes clashes = FindFieldClashes(job, platform::CurrentFolder(), platform::IsAnsiLeadByte);
    clashes.quantityIsWavelength |= NameOneExistingFile(job.quantityFile, job.wavelengthFile);
    clashes.quantityIsSource |= NameOneExistingFile(job.quantityFile, job.sourceFile);
    clashes.wavelengthIsSource |= NameOneExistingFile(job.wavelengthFile, job.sourceFile);
    return !clashes.Any() || Refuse(ClashNotice(clashes, job));
}

SourceProblem SourceProblemOf(const std::string& source) {
    if (source.empty()) return SourceProblem::Empty;
    // Known by its name, it is not opened: a pipe's server would take the
    // look for a client, and Wine opens no console name for a program
    // without a console.
    if (NamesDevice(source, platform::IsAnsiLeadByte)) return SourceProblem::NotOnDisk;
    const FilePath path(source);
    if (platform::WhatIsAt(path) == PathFinds::Folder) return SourceProblem::Folder;
    // What the name does not tell: a Unix pipe, a file that cannot be read.
    const platform::OpenFile file = platform::OpenFile::ToLook(path);
    if (file.Valid()) return file.OnDisk() ? SourceProblem::None : SourceProblem::NotOnDisk;
    const DWORD error = file.Error();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND || error == ERROR_INVALID_NAME ||
                   error == ERROR_BAD_NETPATH || error == ERROR_BAD_NET_NAME
               ? SourceProblem::Missing
               : SourceProblem::Unreadable;
}

bool Passes(const std::string& refusal) { return refusal.empty() || Refuse(refusal); }

// Both converters read the data file at once: it must be a file on disk, one
// file whatever the case of its name, and a recording they will convert.
struct SourceLook {
    std::string refusal;  // empty when it converts
    RecordingLook recording;
};
SourceLook LookAtSource(const std::string& source, const std::string& startLine) {
    if (const SourceProblem problem = SourceProblemOf(source); problem != SourceProblem::None)
        return {SourceRefusal(problem, source), {}};
    if (HasUnreachableLiteralName(source, platform::IsAnsiLeadByte))
        return {UnreachableNameRefusal(JobField::Source, source), {}};
    if (std::string byCase = SourceCaseRefusal(source); !byCase.empty()) return {std::move(byCase), {}};
    SourceLook look{{}, LookAtRecording(source, startLine)};
    look.refusal = RecordingRefusal(look.recording.problem, source);
    return look;
}

bool OutputsNameFiles(const ConversionJob& job) {
    for (OutputKind output : kOutputs) {
        const std::string file(TextFileOf(job, output));
        if (file.empty()) return Refuse(OutputRefusal(output, OutputProblem::Empty, file));
        if (platform::WhatIsAt(FilePath(file)) == PathFinds::Folder)
            return Refuse(OutputRefusal(output, OutputProblem::Folder, file));
    }
    return Passes(OutputsOnDiskRefusal(job));
}

// One question for the folders of both output files; Yes creates them.
bool OutputFoldersExist(const ConversionJob& job, GateCreations& created) {
    std::vector<FilePath> missing;
    std::vector<std::string> shown;
    for (OutputKind output : kOutputs) {
        const FilePath folder = FilePath(std::string(TextFileOf(job, output))).Parent();
        if (!folder.Valid() || platform::WhatIsAt(folder) == PathFinds::Folder) continue;
        const std::string name = folder.Shown();
        const auto sameFolder = [&](const std::string& other) {
            return NameSameFile(name, other, "", platform::IsAnsiLeadByte);
        };
        if (std::any_of(shown.begin(), shown.end(), sameFolder)) continue;
        missing.push_back(folder);
        shown.push_back(name);
    }
    if (missing.empty()) return true;
    if (platform::AfxMessageBox(CreateFoldersQuestion(shown).c_str(), MB_YESNO) != IDYES) return false;
    for (std::size_t i = 0; i < missing.size(); ++i)
        if (!platform::CreateFoldersNoting(missing[i], created.Folders()))
            return Refuse(FolderNotCreatedNotice(shown[i]));
    return true;
}

bool OutputsCanBeWritten(const ConversionJob& job) {
    for (OutputKind output : kOutputs) {
        const std::string file(TextFileOf(job, output));
        const FilePath path(file);
        // The system refuses to write such a file; Wine lets its root user.
        if (platform::IsReadOnlyFile(path)) return Refuse(OutputRefusal(output, OutputProblem::ReadOnly, file));
        switch (platform::ProbeWrite(path)) {
        case platform::WriteProbe::Writable:
            break;
        case platform::WriteProbe::Denied:
            return Refuse(OutputRefusal(output, OutputProblem::ReadOnly, file));
        case platform::WriteProbe::InUse:
            return Refuse(OutputRefusal(output, OutputProblem::InUse, file));
        }
    }
    return true;
}

// Asks before output files that already exist are replaced.
bool MayReplaceExistingFiles(const ConversionJob& job) {
    std::vector<std::string> existing;
    for (OutputKind output : kOutputs) {
        const std::string file(TextFileOf(job, output));
        if (platform::WhatIsAt(FilePath(file)) == PathFinds::File) existing.push_back(file);
    }
    // No is the default, as the system's own question has it.
    return existing.empty() ||
           platform::AfxMessageBox(ReplaceQuestion(existing).c_str(), MB_YESNO | MB_DEFBUTTON2) == IDYES;
}

// Text files that do not exist yet are created empty, so that two names of
// one new file show as one file as existing ones do.
bool NewOutputsAreDistinct(const ConversionJob& job, GateCreations& created) {
    bool quantityCreated = false, wavelengthCreated = false;
    // One that cannot be created after its look said it could is refused for
    // what the look finds now.
    if (!CreateMissingOutputs(job, created, quantityCreated, wavelengthCreated))
        return OutputsCanBeWritten(job) &&
               Refuse(OutputRefusal(OutputKind::Quantity, OutputProblem::ReadOnly, job.quantityFile));
    return FieldsNameDistinctFiles(job);
}

// The text that every name of one existing file shares: its identity on
// disk; for a name that finds no file, its full path in one spelling.
std::string IdentityOf(const std::string& path) {
    if (!NamesDevice(path, platform::IsAnsiLeadByte))
        if (const std::optional<platform::FileFacts> facts = platform::OpenFile::ToLook(FilePath(path)).Facts())
            // Wine shows one file through two drives with two volume serials:
            // the index and the facts that one file shares tell it.
            return "#" + std::to_string(facts->index) + ":" + std::to_string(facts->size) + ":" +
                   std::to_string(facts->written) + ":" + std::to_string(facts->created) + ":" +
                   std::to_string(facts->links);
    return FileIdentity(path, platform::CurrentFolder(), platform::IsAnsiLeadByte);
}

int Ask(const std::string& question, UINT buttons) { return platform::AfxMessageBox(question.c_str(), buttons); }

// The gate of several recordings' checks on disk: the facts, then the rules'
// steps with the user's answers.
BatchFacts FactsOfSeveral(const std::vector<std::string>& recordings, const ConversionJob& fields,
                          const std::string& folderText) {
    BatchFacts facts{fields.sourceFile, folderText, fields.startLine, fields.lineCount, {}, false, {}};
    for (const std::string& source : recordings) {
        const SourceLook look = LookAtSource(source, fields.startLine);
        facts.recordings.push_back(
            {source, ReasonOf(look.refusal), look.recording.records, look.recording.channels, false, false});
    }
    const std::string folder = BatchOutputFolder(facts, platform::IsAnsiLeadByte);
    for (RecordingFacts& recording : facts.recordings) {
        const OutputPaths outputs = MakeOutputPaths(recording.sourceFile, folder, platform::IsAnsiLeadByte);
        recording.quantityExists = platform::WhatIsAt(FilePath(outputs.quantityPath)) == PathFinds::File;
        recording.wavelengthExists = platform::WhatIsAt(FilePath(outputs.wavelengthPath)) == PathFinds::File;
    }
    const FilePath folderPath(folder);
    facts.folderMissing = folderPath.Valid() && platform::WhatIsAt(folderPath) != PathFinds::Folder;
    facts.folderShown = folderPath.Valid() ? folderPath.Shown() : folder;
    return facts;
}

// Each recording's text files checked as one recording's are, created empty
// where none exists, and no two names of the job one file.
bool OutputsOfSeveralAreFine(JobPlan& plan, GateCreations& created) {
    std::vector<ConversionJob> jobs;
    for (const RecordingPlan& recording : plan.recordings) {
        const ConversionJob& job = recording.job;
        if (!Passes(LiteralNamesRefusal(job)) || !OutputsNameFiles(job) || !OutputsCanBeWritten(job)) return false;
        jobs.push_back(job);
    }
    for (RecordingPlan& recording : plan.recordings) {
        if (!CreateMissingOutputs(recording.job, created, recording.quantity.createdByGate,
                                  recording.wavelength.createdByGate))
            return OutputsCanBeWritten(recording.job) &&
                   Refuse(OutputRefusal(OutputKind::Quantity, OutputProblem::ReadOnly, recording.job.quantityFile));
        if (!FieldsNameDistinctFiles(recording.job)) return false;
    }
    return Passes(SharedFileRefusal(jobs, IdentityOf));
}

}  // namespace

std::optional<JobPlan> MayStartSeveral(const std::vector<std::string>& recordings, const ConversionJob& fields,
                                       const std::string& folderText) {
    if (!Passes(MissingConverterRefusal())) return std::nullopt;
    const BatchFacts facts = FactsOfSeveral(recordings, fields, folderText);
    GateCreations created;
    BatchAnswers answers;
    for (;;) {
        BatchStep step = NextBatchStep(facts, answers, platform::CurrentFolder(), platform::IsAnsiLeadByte);
        switch (step.kind) {
        case BatchStep::Kind::Refuse:
            Refuse(step.text);
            return std::nullopt;
        case BatchStep::Kind::End:
            return std::nullopt;
        case BatchStep::Kind::Ask:
            switch (step.question) {
            case BatchQuestion::ConvertOthers:
                answers.convertOthers = Ask(step.text, MB_YESNO) == IDYES;
                break;
            case BatchQuestion::CreateFolder:
                answers.createFolder = Ask(step.text, MB_YESNO) == IDYES;
                if (*answers.createFolder &&
                    !platform::CreateFoldersNoting(FilePath(facts.folderShown), created.Folders())) {
                    Refuse(FolderNotCreatedNotice(facts.folderShown));
                    return std::nullopt;
                }
                break;
            case BatchQuestion::ReplaceExisting: {
                // No, the default, skips; Cancel converts nothing.
                const int answer = Ask(step.text, MB_YESNOCANCEL | MB_DEFBUTTON2);
                answers.replace = answer == IDYES  ? ReplaceAnswer::All
                                  : answer == IDNO ? ReplaceAnswer::Skip
                                                   : ReplaceAnswer::Nothing;
                break;
            }
            }
            break;
        case BatchStep::Kind::Start:
            if (!OutputsOfSeveralAreFine(step.plan, created)) return std::nullopt;
            platform::AfxMessageBox(step.text.c_str(), MB_OK);
            created.Keep();
            return std::move(step.plan);
        }
    }
}

bool MayStartJob(const ConversionJob& job) {
    GateCreations created;
    const bool starts = Passes(MissingConverterRefusal()) && Passes(LiteralNamesRefusal(job)) &&
                        FieldsNameDistinctFiles(job) && Passes(LookAtSource(job.sourceFile, job.startLine).refusal) &&
                        OutputsNameFiles(job) && OutputFoldersExist(job, created) && OutputsCanBeWritten(job) &&
                        MayReplaceExistingFiles(job) && NewOutputsAreDistinct(job, created);
    if (starts) created.Keep();
    return starts;
}

}  // namespace tessaro
