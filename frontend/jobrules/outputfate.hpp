// What becomes of a recording's files: an earlier text file the user agreed
// to replace waits aside, beside it, until the new one is known to be whole,
// and is then removed or put back byte for byte; a stopped converter's text
// file and an empty one are removed; what the gate created is taken back
// when its recording does not start. All through the job's JobDisk.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ansichars.hpp"
#include "jobdisk.hpp"
#include "jobplan.hpp"
#include "jobrules.hpp"
#include "startgate.hpp"

namespace tessaro {

class EarlierFile {
public:
    // Moves the file at path aside under a name of its own (AsideName); none
    // when it cannot be moved, and `problem` says why.
    static std::optional<EarlierFile> MoveAside(JobDisk& disk, const std::string& path, LeadBytePredicate isLead,
                                                OutputProblem& problem);

    // The new file is whole: the earlier one goes.
    bool Discard(JobDisk& disk) const;
    // The new file is not: it goes, and the earlier one is back under its name.
    bool PutBack(JobDisk& disk) const;
    // The attempt of AsideName whose name it waits under.
    unsigned Attempt() const { return m_attempt; }

private:
    EarlierFile(std::string original, std::string aside, unsigned attempt)
        : m_original(std::move(original)), m_aside(std::move(aside)), m_attempt(attempt) {}
    std::string m_original;
    std::string m_aside;
    unsigned m_attempt;
};

// The earlier files of a recording's text files, in the order of
// kOutputKinds (none where nothing is replaced).
using EarlierFiles = std::vector<std::optional<EarlierFile>>;

// Moves aside the earlier files that the recording replaces. When one
// cannot be moved (another program took it since the gate looked), those
// moved are put back, what the gate created is removed, and `refusal` says
// why: none then.
std::optional<EarlierFiles> MoveEarlierFilesAside(JobDisk& disk, const RecordingPlan& recording,
                                                  LeadBytePredicate isLead, std::string& refusal);

// Removes a text file of a stopped converter or an empty one; true when it
// is gone. Never the data file under another name: a converter stopped
// before it opened its text file has not yet refused such a name.
bool RemoveTextFile(JobDisk& disk, const std::string& path, const std::string& dataFile);

// Lets go of the text files the gate created and held for the recording:
// its converters are about to open them.
void ReleaseCreatedFiles(JobDisk& disk, const RecordingPlan& recording);
// Lets go of what the gate created for a recording that does not start and
// removes it.
void RemoveCreatedFiles(JobDisk& disk, const RecordingPlan& recording);

// It could not start, failed, or was ended from outside before it finished.
bool Failed(const ConverterOutcome& outcome);
bool ConvertedNothing(const ConverterOutcome& outcome);

// Once a converter has ended and its text file has been looked at: the
// earlier file goes (a whole result) or comes back in its place (not
// whole), and an empty file with no earlier one is removed. An earlier file
// that cannot come back (another program holds it open) stays where it
// waits, and the unfinished new file goes all the same, so that it is never
// taken for the result. The outcome learns what became of them.
void SettleTextFile(JobDisk& disk, ConverterOutcome& outcome, const std::optional<EarlierFile>& earlier,
                    const std::string& textFile, const std::string& dataFile);

// What the gate created, removed again unless the job starts: files, then
// folders, the innermost first.
class GateCreations {
public:
    explicit GateCreations(JobDisk& disk) : m_disk(disk) {}
    GateCreations(const GateCreations&) = delete;
    GateCreations& operator=(const GateCreations&) = delete;
    ~GateCreations();

    // Creates the folder and each missing one above it, noting those this
    // call made. True when it exists afterwards.
    bool CreateFolders(const std::string& folder);
    // An empty file where nothing was, noted when this call made it, and held
    // so that no other program puts another file (a link to a recording) at
    // its name before its converter starts (ReleaseCreatedFiles).
    NewFile CreateEmptyFile(const std::string& path);
    // The job starts: the runner owns them now.
    void Keep() {
        m_files.clear();
        m_folders.clear();
    }

private:
    JobDisk& m_disk;
    std::vector<std::string> m_files;
    std::vector<std::string> m_folders;  // the outermost first
};

}  // namespace tessaro
