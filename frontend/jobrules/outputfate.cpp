#include "outputfate.hpp"

#include "asidename.hpp"

namespace tessaro {

namespace {

// Enough names for every earlier file a folder could hold of one result.
constexpr unsigned kAsideAttempts = 1000;

}  // namespace

std::optional<EarlierFile> EarlierFile::MoveAside(JobDisk& disk, const std::string& path, LeadBytePredicate isLead,
                                                  OutputProblem& problem) {
    problem = OutputProblem::InUse;
    const std::string full = disk.FullPath(path);
    if (full.empty()) return std::nullopt;
    for (unsigned attempt = 1; attempt <= kAsideAttempts; ++attempt) {
        std::string aside = AsideName(full, attempt, isLead);
        // The rename never replaces: a name taken by anything is passed over.
        switch (disk.MoveWithoutReplacing(full, aside)) {
        case MoveResult::Moved:
            return EarlierFile(full, std::move(aside), attempt);
        case MoveResult::NameTaken:
            continue;
        case MoveResult::ReadOnly:
            problem = OutputProblem::ReadOnly;
            return std::nullopt;
        case MoveResult::Failed:
            return std::nullopt;
        }
    }
    return std::nullopt;
}

bool EarlierFile::Discard(JobDisk& disk) const { return disk.RemoveFile(m_aside); }

bool EarlierFile::PutBack(JobDisk& disk) const {
    // In one step over the new file, where the converter left one.
    if (disk.WhatIsAt(m_original) == PathFound::File && disk.MoveReplacing(m_aside, m_original)) return true;
    return disk.MoveWithoutReplacing(m_aside, m_original) == MoveResult::Moved;
}

std::optional<EarlierFiles> MoveEarlierFilesAside(JobDisk& disk, const RecordingPlan& recording,
                                                  LeadBytePredicate isLead, std::string& refusal) {
    EarlierFiles earlier;
    for (OutputKind output : kOutputKinds) {
        const OutputPlan& plan = recording.Output(output);
        earlier.emplace_back();
        if (!plan.replaces) continue;
        OutputProblem problem = OutputProblem::None;
        earlier.back() = EarlierFile::MoveAside(disk, plan.path, isLead, problem);
        if (earlier.back()) continue;
        for (const std::optional<EarlierFile>& moved : earlier)
            if (moved) moved->PutBack(disk);
        RemoveCreatedFiles(disk, recording);
        refusal = OutputRefusal(output, problem, plan.path);
        return std::nullopt;
    }
    return earlier;
}

bool RemoveTextFile(JobDisk& disk, const std::string& path, const std::string& dataFile) {
    if (disk.WhatIsAt(path) == PathFound::Nothing) return true;
    if (disk.SameFile(path, dataFile)) return false;
    return disk.RemoveFile(path);
}

void ReleaseCreatedFiles(JobDisk& disk, const RecordingPlan& recording) {
    for (OutputKind output : kOutputKinds)
        if (recording.Output(output).createdByGate) disk.Release(recording.Output(output).path);
}

void RemoveCreatedFiles(JobDisk& disk, const RecordingPlan& recording) {
    ReleaseCreatedFiles(disk, recording);
    for (OutputKind output : kOutputKinds) {
        const OutputPlan& plan = recording.Output(output);
        if (plan.createdByGate && disk.SizeOf(plan.path) == std::uint64_t{0})
            RemoveTextFile(disk, plan.path, recording.job.sourceFile);
    }
}

bool Failed(const ConverterOutcome& outcome) {
    return !outcome.started ||
           (!outcome.stopped && (outcome.exitStatus != exit_status::kConverted || outcome.unfinished));
}

bool ConvertedNothing(const ConverterOutcome& outcome) {
    return outcome.textFileEmpty || outcome.recordsInDataFile.has_value();
}

void SettleTextFile(JobDisk& disk, ConverterOutcome& outcome, const std::optional<EarlierFile>& earlier,
                    const std::string& textFile, const std::string& dataFile) {
    const bool whole = !Failed(outcome) && !outcome.stopped && !ConvertedNothing(outcome);
    if (earlier) {
        if (whole) {
            earlier->Discard(disk);
        } else if (earlier->PutBack(disk)) {
            outcome.earlierKept = true;
        } else {
            RemoveTextFile(disk, textFile, dataFile);
            outcome.earlierLeftAside = earlier->Attempt();
        }
    } else if (!whole && disk.SizeOf(textFile) == std::uint64_t{0} && RemoveTextFile(disk, textFile, dataFile)) {
        // Not told for a converter that never started or was stopped: their
        // notices say that no file was written or kept.
        outcome.noTextFileLeft = outcome.started && !outcome.stopped;
    }
}

GateCreations::~GateCreations() {
    for (const std::string& file : m_files) m_disk.RemoveFile(file);
    for (auto folder = m_folders.rbegin(); folder != m_folders.rend(); ++folder) m_disk.RemoveEmptyFolder(*folder);
}

bool GateCreations::CreateFolders(const std::string& folder) {
    if (m_disk.FullPath(folder).empty()) return false;
    if (m_disk.WhatIsAt(folder) == PathFound::Folder) return true;
    const std::string parent = m_disk.ParentOf(folder);
    if (!parent.empty() && !CreateFolders(parent)) return false;
    if (m_disk.CreateFolder(folder)) {
        m_folders.push_back(folder);
        return true;
    }
    return m_disk.WhatIsAt(folder) == PathFound::Folder;
}

NewFile GateCreations::CreateEmptyFile(const std::string& path) {
    const NewFile made = m_disk.CreateEmptyFile(path);
    if (made != NewFile::Created) return made;
    m_files.push_back(path);
    m_disk.Hold(path);
    return made;
}

}  // namespace tessaro
