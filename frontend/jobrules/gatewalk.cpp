#include "gatewalk.hpp"

#include <map>
#include <utility>
#include <variant>
#include <vector>

#include "outputfate.hpp"

namespace tessaro {

namespace {

// The facts looked at again after the gate created something, keeping what
// the user and the gate have settled.
JobFacts GatheredAgain(JobLooks& looks, const ConversionJob& job, const JobFacts& before) {
    JobFacts facts = looks.FactsOf(job);
    facts.replaceAgreed = before.replaceAgreed;
    for (OutputKind output : kOutputKinds) {
        OutputFacts& now = facts.Output(output);
        now.createdByGate = before.Output(output).createdByGate;
        // Held by this job, so a probe would find it in use; and new and empty.
        if (now.createdByGate) now.write = WriteAnswer::Writable;
    }
    return facts;
}

// The text files that do not exist yet, created empty; false after the
// refusal of one that cannot be.
bool CreateOutputs(GateWays& ways, const ConversionJob& job, const GateCreateOutputs& create, JobFacts& facts,
                   GateCreations& created) {
    for (OutputKind output : create.outputs) {
        const std::string_view textFile = TextFileOf(job, output);
        const NewFile made = created.CreateEmptyFile(std::string(textFile));
        if (made == NewFile::Failed) {
            const bool inUse = ways.looks.Writable(textFile) == WriteAnswer::InUse;
            ways.questions.Tell(
                OutputRefusal(output, inUse ? OutputProblem::InUse : OutputProblem::ReadOnly, textFile));
            return false;
        }
        // Another name of a file made a moment ago is no new file.
        if (made == NewFile::Created) facts.Output(output).createdByGate = true;
    }
    return true;
}

// The rule's steps carried out until it refuses, the user says no, or it starts.
std::optional<JobPlan> WalkOne(GateWays& ways, const ConversionJob& job, JobFacts facts, GateCreations& created) {
    for (;;) {
        GateStep step = NextGateStep(job, facts, ways.isLead);
        if (auto* start = std::get_if<GateStart>(&step)) return std::move(start->plan);
        if (const auto* refusal = std::get_if<GateRefusal>(&step)) {
            ways.questions.Tell(refusal->notice);
            return std::nullopt;
        }
        if (const auto* probe = std::get_if<GateProbeWrite>(&step)) {
            facts.Output(probe->output).write = ways.looks.Writable(probe->textFile);
            continue;
        }
        if (const auto* create = std::get_if<GateCreateOutputs>(&step)) {
            if (!CreateOutputs(ways, job, *create, facts, created)) return std::nullopt;
            facts = GatheredAgain(ways.looks, job, facts);
            continue;
        }
        if (const auto* replace = std::get_if<GateReplaceFiles>(&step)) {
            // No is the default, as the system's own question has it.
            if (!ways.questions.Agreed(replace->question, Box::YesNoDefaultNo)) return std::nullopt;
            facts.replaceAgreed = true;
            continue;
        }
        const auto* folders = std::get_if<GateCreateFolders>(&step);
        if (!folders || !ways.questions.Agreed(folders->question, Box::YesNo)) return std::nullopt;
        // The folders one by one; a folder that cannot be created ends the job.
        for (std::size_t i = 0; i < folders->folders.size(); ++i) {
            if (created.CreateFolders(ways.disk.ParentOf(folders->textFiles[i]))) continue;
            ways.questions.Tell(FolderNotCreatedNotice(folders->folders[i]));
            return std::nullopt;
        }
        facts = ways.looks.FactsOf(job);  // the folders are there now
    }
}

// Each recording of the plan through the one-recording gate (its text files
// checked and created; no question left but what has changed since), then
// no two names of the job one file. Each file's identity is taken once, in
// the recording's turn.
bool RecordingsPass(GateWays& ways, JobPlan& plan, GateCreations& created) {
    std::vector<ConversionJob> jobs;
    std::map<std::string, std::string> identities;
    const std::size_t count = plan.recordings.size();
    for (RecordingPlan& recording : plan.recordings) {
        if (!ways.looks.Checked(jobs.size(), count)) return false;
        JobFacts facts = ways.looks.FactsOf(recording.job);
        facts.replaceAgreed = recording.quantity.replaces || recording.wavelength.replaces;
        std::optional<JobPlan> one = WalkOne(ways, recording.job, std::move(facts), created);
        if (!one) return false;
        const bool wholeName = recording.wholeName;
        recording = std::move(one->recordings.front());
        recording.wholeName = wholeName;
        jobs.push_back(recording.job);
        for (const std::string* path :
             {&recording.job.sourceFile, &recording.job.quantityFile, &recording.job.wavelengthFile})
            identities.try_emplace(*path, ways.looks.IdentityOf(*path));
    }
    const std::string shared =
        SharedFileRefusal(jobs, [&identities](const std::string& path) { return identities.at(path); });
    if (shared.empty()) return true;
    ways.questions.Tell(shared);
    return false;
}

// quanrec asked once for every recording of the plan: each recording's
// table, which the plan learns too; none after the refusal.
std::optional<std::vector<SensorTableUse>> SensorTablesOf(GateWays& ways, JobPlan& plan) {
    std::vector<std::string> dataFiles;
    for (const RecordingPlan& recording : plan.recordings) dataFiles.push_back(recording.job.sourceFile);
    SensorTables tables = JudgeSensorCheck(ways.looks.AskSensorTables(dataFiles), dataFiles.size());
    if (!tables.refusal.empty()) {
        ways.questions.Tell(tables.refusal);
        return std::nullopt;
    }
    for (std::size_t i = 0; i < plan.recordings.size(); ++i) plan.recordings[i].sensorTable = tables.uses[i];
    return std::move(tables.uses);
}

}  // namespace

std::optional<JobPlan> WalkGate(GateWays& ways, const ConversionJob& job) {
    GateCreations created(ways.disk);
    std::optional<JobPlan> plan = WalkOne(ways, job, ways.looks.FactsOf(job), created);
    if (!plan || !SensorTablesOf(ways, *plan)) return std::nullopt;
    created.Keep();
    return plan;
}

std::optional<JobPlan> WalkSeveralGate(GateWays& ways, const BatchFacts& facts) {
    GateCreations created(ways.disk);
    BatchAnswers answers;
    for (;;) {
        GateStep step = NextBatchStep(facts, answers, ways.isLead);
        if (const auto* refusal = std::get_if<GateRefusal>(&step)) {
            ways.questions.Tell(refusal->notice);
            return std::nullopt;
        }
        if (const auto* others = std::get_if<GateConvertOthers>(&step)) {
            answers.convertOthers = ways.questions.Agreed(others->question, Box::YesNo);
        } else if (const auto* folder = std::get_if<GateCreateFolders>(&step)) {
            answers.createFolder = ways.questions.Agreed(folder->question, Box::YesNo);
            if (*answers.createFolder && !created.CreateFolders(facts.folderShown)) {
                ways.questions.Tell(FolderNotCreatedNotice(facts.folderShown));
                return std::nullopt;
            }
        } else if (const auto* replace = std::get_if<GateReplaceFiles>(&step)) {
            // No, the default, skips those recordings; Cancel converts nothing.
            const Answer answer = ways.questions.Ask(replace->question, Box::ReplaceOrSkip);
            answers.replace = answer == Answer::Yes  ? ReplaceAnswer::All
                              : answer == Answer::No ? ReplaceAnswer::Skip
                                                     : ReplaceAnswer::Nothing;
        } else if (auto* start = std::get_if<GateStart>(&step)) {
            if (!RecordingsPass(ways, start->plan, created)) return std::nullopt;
            const std::optional<std::vector<SensorTableUse>> tables = SensorTablesOf(ways, start->plan);
            if (!tables) return std::nullopt;
            ways.questions.Ask(start->notice + SensorTableLines(*tables), Box::Information);
            created.Keep();
            return std::move(start->plan);
        } else {
            return std::nullopt;  // the user said no
        }
    }
}

}  // namespace tessaro
