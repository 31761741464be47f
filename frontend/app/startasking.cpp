#include "startasking.hpp"

#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "ansicodepage.hpp"
#include "batchgate.hpp"
#include "files.hpp"
#include "gatechecks.hpp"
#include "gatefiles.hpp"
#include "jobfacts.hpp"
#include "modulepath.hpp"
#include "msgbox.hpp"
#include "pathnames.hpp"
#include "startgate.hpp"
#include "usertexts.hpp"

namespace tessaro {

namespace {

using platform::FilePath;

void Tell(const std::string& notice) { platform::AfxMessageBox(notice.c_str(), MB_OK); }

// What the gate created, removed again unless the job starts.
class Creations {
public:
    Creations() = default;
    Creations(const Creations&) = delete;
    Creations& operator=(const Creations&) = delete;
    ~Creations() {
        for (const FilePath& file : m_files) platform::RemoveFile(file);
        for (auto folder = m_folders.rbegin(); folder != m_folders.rend(); ++folder)
            platform::RemoveEmptyFolder(*folder);
    }

    std::vector<FilePath>& Folders() { return m_folders; }
    void AddFile(const FilePath& file) { m_files.push_back(file); }
    // The job starts: the runner owns them now.
    void Keep() {
        m_files.clear();
        m_folders.clear();
    }

private:
    std::vector<FilePath> m_files;
    std::vector<FilePath> m_folders;
};

// The facts looked at again after the gate created something, keeping what
// the user and the gate have settled.
JobFacts GatheredAgain(const ConversionJob& job, const JobFacts& before) {
    JobFacts facts = GatherJobFacts(job);
    facts.replaceAgreed = before.replaceAgreed;
    for (OutputKind output : kOutputKinds) facts.Output(output).createdByGate = before.Output(output).createdByGate;
    return facts;
}

// One recording's gate: the rule's steps carried out until it refuses, the
// user says no, or it starts.
std::optional<JobPlan> WalkGate(const ConversionJob& job, JobFacts facts, Creations& created) {
    for (;;) {
        GateStep step = NextGateStep(job, facts, platform::IsAnsiLeadByte);
        if (auto* start = std::get_if<GateStart>(&step)) return std::move(start->plan);
        if (const auto* refusal = std::get_if<GateRefusal>(&step)) {
            Tell(refusal->notice);
            return std::nullopt;
        }
        if (const auto* probe = std::get_if<GateProbeWrite>(&step)) {
            facts.Output(probe->output).write = LookWhetherWritable(probe->textFile);
            continue;
        }
        if (const auto* create = std::get_if<GateCreateOutputs>(&step)) {
            for (OutputKind output : create->outputs) {
                const std::string_view textFile = TextFileOf(job, output);
                const FilePath path{std::string(textFile)};
                const platform::NewFile made = platform::CreateEmptyFile(path);
                if (made == platform::NewFile::Failed) {
                    const bool inUse = LookWhetherWritable(textFile) == WriteAnswer::InUse;
                    Tell(OutputRefusal(output, inUse ? OutputProblem::InUse : OutputProblem::ReadOnly, textFile));
                    return std::nullopt;
                }
                // Another name of a file made a moment ago is no new file.
                if (made == platform::NewFile::Created) {
                    created.AddFile(path);
                    facts.Output(output).createdByGate = true;
                }
            }
            facts = GatheredAgain(job, facts);
            continue;
        }
        if (const auto* replace = std::get_if<GateReplaceFiles>(&step)) {
            // No is the default, as the system's own question has it.
            if (platform::AfxMessageBox(replace->question.c_str(), MB_YESNO | MB_DEFBUTTON2) != IDYES)
                return std::nullopt;
            facts.replaceAgreed = true;
            continue;
        }
        const auto& folders = std::get<GateCreateFolders>(step);
        if (platform::AfxMessageBox(folders.question.c_str(), MB_YESNO) != IDYES) return std::nullopt;
        // The folders one by one; a folder that cannot be created ends the job.
        for (std::size_t i = 0; i < folders.folders.size(); ++i) {
            if (platform::CreateFoldersNoting(FilePath(folders.textFiles[i]).Parent(), created.Folders())) continue;
            Tell(FolderNotCreatedNotice(folders.folders[i]));
            return std::nullopt;
        }
        facts = GatherJobFacts(job);  // the folders are there now
    }
}

// The text that every name of one existing file shares, its identity on
// disk; for a name that finds no file, its path in one spelling.
std::string IdentityOf(const std::string& path) {
    if (!NamesDevice(path, platform::IsAnsiLeadByte))
        if (const std::optional<platform::FileFacts> facts = platform::OpenFile::ToLook(FilePath(path)).Facts())
            // Not the volume: Wine shows one file through two drives with two
            // serial numbers, and the facts one file shares tell it.
            return "#" + std::to_string(facts->index) + ":" + std::to_string(facts->size) + ":" +
                   std::to_string(facts->written) + ":" + std::to_string(facts->created) + ":" +
                   std::to_string(facts->links);
    return PathIdentity(path, platform::CurrentFolder(), platform::IsAnsiLeadByte);
}

BatchFacts FactsOfSeveral(const Sources& sources, const ConversionJob& fields, const std::string& folderText) {
    BatchFacts facts{sources.pattern, folderText, fields.startLine, fields.lineCount, {}, false, {}};
    for (const std::string& source : sources.files) {
        const SourceFacts found = GatherSourceFacts(source);
        RecordingFacts recording{source, {}, 0, 0, false, false};
        recording.problem = ReasonOf(DataFileRefusal(source, fields.startLine, found, platform::IsAnsiLeadByte));
        const RangeSize range = RangeSizeOf(found, fields.startLine, fields.lineCount);
        recording.channels = range.channels;
        recording.recordsToConvert = range.records;
        facts.recordings.push_back(std::move(recording));
    }
    // Matched by a pattern, but no converter can be given such a name.
    const std::string outside = ReasonOf(texts::Joined({texts::kSourceLabel.cp936, texts::kNameOutsideCodePage.cp936}));
    for (const std::string& shown : sources.outsideCodePage)
        facts.recordings.push_back({shown, outside, 0, 0, false, false});
    const std::string folder = BatchOutputFolder(facts, platform::IsAnsiLeadByte);
    for (RecordingFacts& recording : facts.recordings) {
        const OutputPaths outputs = MakeOutputPaths(recording.sourceFile, folder, platform::IsAnsiLeadByte);
        recording.quantityExists = platform::WhatIsAt(FilePath(outputs.quantityPath)) == platform::PathFinds::File;
        recording.wavelengthExists = platform::WhatIsAt(FilePath(outputs.wavelengthPath)) == platform::PathFinds::File;
    }
    const FilePath folderPath(folder);
    facts.folderMissing = folderPath.Valid() && platform::WhatIsAt(folderPath) != platform::PathFinds::Folder;
    facts.folderShown = folderPath.Valid() ? folderPath.Shown() : folder;
    return facts;
}

// Each recording of the plan through the one-recording gate (its text files
// checked and created; no question left but what has changed since), then
// no two names of the job one file.
bool RecordingsPass(JobPlan& plan, Creations& created) {
    std::vector<ConversionJob> jobs;
    for (RecordingPlan& recording : plan.recordings) {
        JobFacts facts = GatherJobFacts(recording.job);
        facts.replaceAgreed = recording.quantity.replaces || recording.wavelength.replaces;
        std::optional<JobPlan> one = WalkGate(recording.job, std::move(facts), created);
        if (!one) return false;
        recording = std::move(one->recordings.front());
        jobs.push_back(recording.job);
    }
    const std::string shared = SharedFileRefusal(jobs, IdentityOf);
    if (shared.empty()) return true;
    Tell(shared);
    return false;
}

}  // namespace

std::optional<JobPlan> AskToStartJob(const ConversionJob& job) {
    Creations created;
    std::optional<JobPlan> plan = WalkGate(job, GatherJobFacts(job), created);
    if (plan) created.Keep();
    return plan;
}

std::optional<JobPlan> AskToStartSeveral(const Sources& sources, const ConversionJob& fields,
                                         const std::string& folderText) {
    const std::string programFolder = platform::ModuleFolder(nullptr);
    if (const std::string missing = MissingConverter(programFolder); !missing.empty()) {
        Tell(ConverterMissingRefusal(missing, programFolder));
        return std::nullopt;
    }
    const BatchFacts facts = FactsOfSeveral(sources, fields, folderText);
    Creations created;
    BatchAnswers answers;
    for (;;) {
        BatchStep step = NextBatchStep(facts, answers, platform::CurrentFolder(), platform::IsAnsiLeadByte);
        switch (step.kind) {
        case BatchStep::Kind::Refuse:
            Tell(step.text);
            return std::nullopt;
        case BatchStep::Kind::End:
            return std::nullopt;
        case BatchStep::Kind::Ask:
            switch (step.question) {
            case BatchQuestion::ConvertOthers:
                answers.convertOthers = platform::AfxMessageBox(step.text.c_str(), MB_YESNO) == IDYES;
                break;
            case BatchQuestion::CreateFolder:
                answers.createFolder = platform::AfxMessageBox(step.text.c_str(), MB_YESNO) == IDYES;
                if (*answers.createFolder &&
                    !platform::CreateFoldersNoting(FilePath(facts.folderShown), created.Folders())) {
                    Tell(FolderNotCreatedNotice(facts.folderShown));
                    return std::nullopt;
                }
                break;
            case BatchQuestion::ReplaceExisting: {
                // No, the default, skips those recordings; Cancel converts nothing.
                const int answer = platform::AfxMessageBox(step.text.c_str(), MB_YESNOCANCEL | MB_DEFBUTTON2);
                answers.replace = answer == IDYES  ? ReplaceAnswer::All
                                  : answer == IDNO ? ReplaceAnswer::Skip
                                                   : ReplaceAnswer::Nothing;
                break;
            }
            }
            break;
        case BatchStep::Kind::Start:
            if (!RecordingsPass(step.plan, created)) return std::nullopt;
            // What will run, with nothing wrong to warn of.
            platform::AfxMessageBox(step.text.c_str(), MB_OK | MB_ICONINFORMATION);
            created.Keep();
            return std::move(step.plan);
        }
    }
}

}  // namespace tessaro
