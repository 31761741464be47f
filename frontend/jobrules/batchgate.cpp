/*
 * Works out, for a job of several recordings, whether to refuse, ask, end or start. NextBatchStep
 * keeps nothing between calls: it goes through its checks from the top each time and stops at the
 * first question that BatchAnswers leaves open, so a call with that answer filled in gets one
 * question further. It takes the text file names from the facts, which is why NameOutputs has to
 * run before it and the existence flags have to be about those names. SharedFileRefusal stands
 * apart and compares finished jobs by file identity alone.
 */
#include "batchgate.hpp"

#include <map>

#include "pathnames.hpp"
#include "startgate.hpp"
#include "usertexts.hpp"

namespace tessaro {

using namespace texts;

namespace {

// Lines a question lists before it tells how many more there are: a box
// taller than the screen hides its buttons.
constexpr std::size_t kListedInQuestion = 10;

enum class BatchQuestion { ConvertOthers, CreateFolder, ReplaceExisting };

GateStep Refusal(std::string text) { return GateRefusal{std::move(text)}; }
// Gives each question its own step type, so that the caller can tell from the type which answer is
// wanted.
GateStep Question(BatchQuestion question, std::string text) {
    switch (question) {
    case BatchQuestion::ConvertOthers:
        return GateConvertOthers{std::move(text)};
    case BatchQuestion::CreateFolder:
        return GateCreateFolders{std::move(text), {}, {}};
    case BatchQuestion::ReplaceExisting:
        break;
    }
    // ReplaceExisting leaves the switch to end here, so the function returns a step on every path.
    return GateReplaceFiles{std::move(text)};
}
GateStep Ended() { return GateEnd{}; }

// One range for recordings of any length: said unless it converts every record.
std::string RangeOfEachLine(std::string_view startLine, std::string_view lineCount) {
    // Both numbers must be 0 or less for the line to be dropped. With start 100 and count 0 it is
    // still said, as the first records of every recording are then passed over.
    const std::int32_t start = ReadLineNumber(startLine), count = ReadLineNumber(lineCount);
    if (start <= 0 && count <= 0) return {};
    return Filled(kRangeOfEach, {{"start", start}, {"count", count}});
}

// "reason: path", as a notice names a file, on one line.
std::string ReasonLine(const std::string& reason, const std::string& path) { return reason + ": " + path; }

}  // namespace

std::string SharedFileRefusal(const std::vector<ConversionJob>& jobs,
                              const std::function<std::string(const std::string&)>& identity) {
    // Identity of a file to the index of the first job that names it; emplace leaves an earlier
    // owner in place.
    std::map<std::string, std::size_t> outputOwners, sourceOwners;
    // All data files go in before any text file is looked at: the first job's text file may be the
    // last job's data file.
    for (std::size_t i = 0; i < jobs.size(); ++i) sourceOwners.emplace(identity(jobs[i].sourceFile), i);
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        for (const std::string* output : {&jobs[i].quantityFile, &jobs[i].wavelengthFile}) {
            const std::string id = identity(*output);
            const auto [owner, added] = outputOwners.emplace(id, i);
            // An identity already there under the same index is the job's own other text file,
            // which is no clash between two recordings. With jobs 0 and 2 writing one file, the
            // second loop reaches i = 2, finds owner 0 and names both data files.
            if (!added && owner->second != i)
                return Filled(
                    kSameOutput,
                    {{"file", jobs[owner->second].sourceFile}, {"other", jobs[i].sourceFile}, {"output", *output}});
            const auto source = sourceOwners.find(id);
            if (source != sourceOwners.end() && source->second != i)
                return Filled(kOutputIsOtherSource, {{"file", jobs[i].sourceFile}, {"output", *output}});
        }
    }
    return {};
}

std::string BatchOutputFolder(const BatchFacts& facts, LeadBytePredicate isLead) {
    // The test for no recordings also guards front() below; the result is then the folder text as
    // it is, even if empty.
    if (!facts.folderText.empty() || facts.recordings.empty()) return facts.folderText;
    return SourceFolder(facts.recordings.front().sourceFile, isLead);
}

void NameOutputs(BatchFacts& facts, const std::function<std::string(const std::string&)>& identity,
                 LeadBytePredicate isLead) {
    std::vector<std::string> sources;
    // The names come back by position, so the data files are handed over in the order of the
    // recordings and result i is written to recording i.
    for (const RecordingFacts& recording : facts.recordings) sources.push_back(recording.sourceFile);
    std::vector<SeveralOutput> named = NameSeveralOutputs(sources, BatchOutputFolder(facts, isLead), identity, isLead);
    for (std::size_t i = 0; i < named.size(); ++i) facts.recordings[i].named = std::move(named[i]);
}

GateStep NextBatchStep(const BatchFacts& facts, const BatchAnswers& answers, LeadBytePredicate isLead) {
    if (facts.recordings.empty()) return Refusal(Filled(kNoMatch, {{"pattern", facts.sourceText}}));

    // Each recording's job, its text files as the facts name them.
    std::vector<ConversionJob> jobs;
    // Built for every recording, also those left out later, so that one index fits both jobs and
    // facts.recordings. The indices in `left` rely on this.
    for (const RecordingFacts& recording : facts.recordings) {
        const OutputPaths& outputs = recording.named.paths;
        jobs.push_back(
            {recording.sourceFile, outputs.quantityPath, outputs.wavelengthPath, facts.startLine, facts.lineCount});
    }

    JobPlan plan;
    plan.several = true;
    std::vector<std::size_t> left;
    std::vector<std::string> problems;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        const RecordingFacts& recording = facts.recordings[i];
        // A problem of the recording itself goes before a name clash; the clash is the reason only
        // when there is no other.
        const std::string problem =
            recording.problem.empty() && recording.named.clashes ? std::string(kOutputsClash.cp936) : recording.problem;
        if (problem.empty()) {
            left.push_back(i);
        } else {
            problems.push_back(ReasonLine(problem, recording.sourceFile));
            plan.leftOut.push_back({recording.sourceFile, problem});
        }
    }
    // Comes before the question, which would otherwise offer to convert 0 others.
    if (left.empty()) return Refusal(Filled(kNoneLeft, {{"lines", ListedLines(problems, kListedInQuestion)}}));
    if (!problems.empty()) {
        // An empty optional means not asked yet, and false means the user said no; the two must
        // not be mixed up, or a fresh start would end without a question.
        if (!answers.convertOthers)
            return Question(
                BatchQuestion::ConvertOthers,
                Filled(kConvertOthers, {{"lines", ListedLines(problems, kListedInQuestion)}, {"count", left.size()}}));
        if (!*answers.convertOthers) return Ended();
    }

    if (facts.folderMissing) {
        if (!answers.createFolder)
            return Question(BatchQuestion::CreateFolder, CreateFoldersQuestion({facts.folderShown}));
        if (!*answers.createFolder) return Ended();
    }

    // Only recordings still in the job count, so no one is asked about files that will not be
    // written. One recording can add two lines.
    std::vector<std::string> existing;
    for (std::size_t i : left) {
        if (facts.recordings[i].quantityExists) existing.push_back(jobs[i].quantityFile);
        if (facts.recordings[i].wavelengthExists) existing.push_back(jobs[i].wavelengthFile);
    }
    if (!existing.empty() && !answers.replace)
        return Question(BatchQuestion::ReplaceExisting,
                        Filled(kReplaceSeveral, {{"lines", ListedLines(existing, kListedInQuestion)}}));
    // The dereference relies on the return above: with files in the way and no answer, the code
    // does not get here. With none in the way, All lets every recording through.
    const ReplaceAnswer replace = existing.empty() ? ReplaceAnswer::All : *answers.replace;
    if (replace == ReplaceAnswer::Nothing) return Ended();

    std::vector<std::string> skipped, wholeNamed;
    for (std::size_t i : left) {
        const RecordingFacts& recording = facts.recordings[i];
        // One existing text file is enough to skip the whole recording. Of three recordings where
        // only the first has its quantity file already, Skip plans the other two and puts the
        // first into leftOut, after those with a problem.
        if (replace == ReplaceAnswer::Skip && (recording.quantityExists || recording.wavelengthExists)) {
            skipped.push_back(ReasonLine(std::string(kNotReplaced.cp936), recording.sourceFile));
            plan.leftOut.push_back({recording.sourceFile, std::string(kNotReplaced.cp936)});
            continue;
        }
        RecordingPlan converted;
        converted.job = jobs[i];
        converted.recordsToConvert = recording.recordsToConvert;
        converted.channels = recording.channels;
        converted.quantity = {jobs[i].quantityFile, recording.quantityExists, false};
        converted.wavelength = {jobs[i].wavelengthFile, recording.wavelengthExists, false};
        converted.wholeName = recording.named.wholeName;
        if (converted.wholeName) wholeNamed.push_back(recording.sourceFile);
        plan.recordings.push_back(std::move(converted));
    }
    // Reached when Skip took every remaining recording; the list then holds these only, not the
    // ones the user already agreed to leave out. It also guards front() below.
    if (plan.recordings.empty())
        return Refusal(Filled(kNoneLeft, {{"lines", ListedLines(skipped, kListedInQuestion)}}));

    // The first recording that will be converted, not the first of the facts: its arguments stand
    // as the example in the notice. This is a reference into the plan, so the notice must be
    // complete before the plan is moved out at the end.
    const ConversionJob& first = plan.recordings.front().job;
    std::string notice =
        Filled(kSeveralNotice, {{"count", plan.recordings.size()},
                                {"arguments", ConverterArguments(first.sourceFile, first.quantityFile, first.startLine,
                                                                 first.lineCount, isLead)}});
    notice += RangeOfEachLine(facts.startLine, facts.lineCount);
    if (!wholeNamed.empty()) notice += Filled(kWholeNamed, {{"lines", ListedLines(wholeNamed, kListedInQuestion)}});
    return GateStart{std::move(plan), std::move(notice)};
}

}  // namespace tessaro
