#include "startasking.hpp"

#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "ansicodepage.hpp"
#include "batchgate.hpp"
#include "files.hpp"
#include "gatechecks.hpp"
#include "jobfacts.hpp"
#include "modulepath.hpp"
#include "outputfate.hpp"
#include "pathnames.hpp"
#include "startgate.hpp"
#include "systemdisk.hpp"
#include "usertexts.hpp"

namespace tessaro {

namespace {

using platform::FilePath;

// The files and the questions of the checks before a job.
struct Gate {
    SystemDisk disk;
    MessageBoxes questions;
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
std::optional<JobPlan> WalkGate(const ConversionJob& job, JobFacts facts, Gate& gate, GateCreations& created) {
    for (;;) {
        GateStep step = NextGateStep(job, facts, platform::IsAnsiLeadByte);
        if (auto* start = std::get_if<GateStart>(&step)) return std::move(start->plan);
        if (const auto* refusal = std::get_if<GateRefusal>(&step)) {
            gate.questions.Tell(refusal->notice);
            return std::nullopt;
        }
        if (const auto* probe = std::get_if<GateProbeWrite>(&step)) {
            facts.Output(probe->output).write = LookWhetherWritable(probe->textFile);
            continue;
        }
        if (const auto* create = std::get_if<GateCreateOutputs>(&step)) {
            for (OutputKind output : create->outputs) {
                const std::string_view textFile = TextFileOf(job, output);
                const NewFile made = created.CreateEmptyFile(std::string(textFile));
                if (made == NewFile::Failed) {
                    const bool inUse = LookWhetherWritable(textFile) == WriteAnswer::InUse;
                    gate.questions.Tell(
                        OutputRefusal(output, inUse ? OutputProblem::InUse : OutputProblem::ReadOnly, textFile));
                    return std::nullopt;
                }
                // Another name of a file made a moment ago is no new file.
                if (made == NewFile::Created) facts.Output(output).createdByGate = true;
            }
            facts = GatheredAgain(job, facts);
            continue;
        }
        if (const auto* replace = std::get_if<GateReplaceFiles>(&step)) {
            // No is the default, as the system's own question has it.
            if (!gate.questions.Agreed(replace->question, Box::YesNoDefaultNo)) return std::nullopt;
            facts.replaceAgreed = true;
            continue;
        }
        const auto& folders = std::get<GateCreateFolders>(step);
        if (!gate.questions.Agreed(folders.question, Box::YesNo)) return std::nullopt;
        // The folders one by one; a folder that cannot be created ends the job.
        for (std::size_t i = 0; i < folders.folders.size(); ++i) {
            if (created.CreateFolders(gate.disk.ParentOf(folders.textFiles[i]))) continue;
            gate.questions.Tell(FolderNotCreatedNotice(folders.folders[i]));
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

BatchFacts FactsOfSeveral(JobDisk& disk, const Sources& sources, const ConversionJob& fields,
                          const std::string& folderText) {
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
        recording.quantityExists = disk.WhatIsAt(outputs.quantityPath) == PathFound::File;
        recording.wavelengthExists = disk.WhatIsAt(outputs.wavelengthPath) == PathFound::File;
    }
    const std::string full = disk.FullPath(folder);
    facts.folderMissing = !full.empty() && disk.WhatIsAt(folder) != PathFound::Folder;
    facts.folderShown = full.empty() ? folder : full;
    return facts;
}

// Each recording of the plan through the one-recording gate (its text files
// checked and created; no question left but what has changed since), then
// no two names of the job one file.
bool RecordingsPass(JobPlan& plan, Gate& gate, GateCreations& created) {
    std::vector<ConversionJob> jobs;
    for (RecordingPlan& recording : plan.recordings) {
        JobFacts facts = GatherJobFacts(recording.job);
        facts.replaceAgreed = recording.quantity.replaces || recording.wavelength.replaces;
        std::optional<JobPlan> one = WalkGate(recording.job, std::move(facts), gate, created);
        if (!one) return false;
        recording = std::move(one->recordings.front());
        jobs.push_back(recording.job);
    }
    const std::string shared = SharedFileRefusal(jobs, IdentityOf);
    if (shared.empty()) return true;
    gate.questions.Tell(shared);
    return false;
}

}  // namespace

std::optional<JobPlan> AskToStartJob(const ConversionJob& job) {
    Gate gate;
    GateCreations created(gate.disk);
    std::optional<JobPlan> plan = WalkGate(job, GatherJobFacts(job), gate, created);
    if (plan) created.Keep();
    return plan;
}

std::optional<JobPlan> AskToStartSeveral(const Sources& sources, const ConversionJob& fields,
                                         const std::string& folderText) {
    Gate gate;
    const std::string programFolder = platform::ModuleFolder(nullptr);
    if (const std::string missing = MissingConverter(programFolder); !missing.empty()) {
        gate.questions.Tell(ConverterMissingRefusal(missing, programFolder));
        return std::nullopt;
    }
    const BatchFacts facts = FactsOfSeveral(gate.disk, sources, fields, folderText);
    GateCreations created(gate.disk);
    BatchAnswers answers;
    for (;;) {
        BatchStep step = NextBatchStep(facts, answers, platform::CurrentFolder(), platform::IsAnsiLeadByte);
        switch (step.kind) {
        case BatchStep::Kind::Refuse:
            gate.questions.Tell(step.text);
            return std::nullopt;
        case BatchStep::Kind::End:
            return std::nullopt;
        case BatchStep::Kind::Ask:
            switch (step.question) {
            case BatchQuestion::ConvertOthers:
                answers.convertOthers = gate.questions.Agreed(step.text, Box::YesNo);
                break;
            case BatchQuestion::CreateFolder:
                answers.createFolder = gate.questions.Agreed(step.text, Box::YesNo);
                if (*answers.createFolder && !created.CreateFolders(facts.folderShown)) {
                    gate.questions.Tell(FolderNotCreatedNotice(facts.folderShown));
                    return std::nullopt;
                }
                break;
            case BatchQuestion::ReplaceExisting: {
                // No, the default, skips those recordings; Cancel converts nothing.
                const Answer answer = gate.questions.Ask(step.text, Box::ReplaceOrSkip);
                answers.replace = answer == Answer::Yes  ? ReplaceAnswer::All
                                  : answer == Answer::No ? ReplaceAnswer::Skip
                                                         : ReplaceAnswer::Nothing;
                break;
            }
            }
            break;
        case BatchStep::Kind::Start:
            if (!RecordingsPass(step.plan, gate, created)) return std::nullopt;
            gate.questions.Tell(step.text);
            created.Keep();
            return std::move(step.plan);
        }
    }
}

}  // namespace tessaro
