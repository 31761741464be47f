// What the checks before a job find on disk for the rules of gatechecks and
// batchgate, and what the gate creates and takes back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "batchgate.hpp"
#include "files.hpp"
#include "jobrules.hpp"

namespace tessaro {

// Each returns the refusal of the first problem it finds, or empty.

// A converter missing from the folder that holds this program.
std::string MissingConverterRefusal();
// A "\\?\" name of a field that no other program could reach.
std::string LiteralNamesRefusal(const ConversionJob& job);
// The data file's name reaching several files by case.
std::string SourceCaseRefusal(const std::string& sourceFile);
// A text file that would be no disk file, or whose name reaches several
// files by case.
std::string OutputsOnDiskRefusal(const ConversionJob& job);

// The data file's header and size as the converters will find them.
struct RecordingLook {
    std::string problem;  // RecordingProblem's words; empty when it converts
    std::uint64_t records = 0;
    int channels = 0;
};
// Of a data file that the source checks accepted.
RecordingLook LookAtRecording(const std::string& sourceFile, const std::string& startLine);

// What the gate created, removed again unless the job starts.
class GateCreations {
public:
    GateCreations() = default;
    GateCreations(const GateCreations&) = delete;
    GateCreations& operator=(const GateCreations&) = delete;
    ~GateCreations() { TakeBack(); }

    std::vector<platform::FilePath>& Folders() { return m_folders; }
    void AddFile(platform::FilePath file) { m_files.push_back(std::move(file)); }
    // The job starts: the runner owns what was created.
    void Keep() {
        m_files.clear();
        m_folders.clear();
    }
    // Removes the files, then the folders from the innermost.
    void TakeBack();

private:
    std::vector<platform::FilePath> m_files;
    std::vector<platform::FilePath> m_folders;
};

// The text files of a job that do not exist yet, created empty and noted in
// `created`, so that their identities can be compared as existing files'
// are. False when one could not be created.
bool CreateMissingOutputs(const ConversionJob& job, GateCreations& created, bool& quantityCreated,
                          bool& wavelengthCreated);

}  // namespace tessaro
