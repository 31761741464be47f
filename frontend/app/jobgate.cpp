#include "jobgate.hpp"

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ansicodepage.hpp"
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
bool SourceIsReadableFile(const ConversionJob& job) {
    const SourceProblem problem = SourceProblemOf(job.sourceFile);
    if (problem != SourceProblem::None) return Refuse(SourceRefusal(problem, job.sourceFile));
    return Passes(SourceCaseRefusal(job.sourceFile)) &&
           Passes(RecordingRefusal(LookAtRecording(job.sourceFile, job.startLine).problem, job.sourceFile));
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

}  // namespace

bool MayStartJob(const ConversionJob& job) {
    GateCreations created;
    const bool starts = Passes(MissingConverterRefusal()) && Passes(LiteralNamesRefusal(job)) &&
                        FieldsNameDistinctFiles(job) && SourceIsReadableFile(job) && OutputsNameFiles(job) &&
                        OutputFoldersExist(job, created) && OutputsCanBeWritten(job) && MayReplaceExistingFiles(job) &&
                        NewOutputsAreDistinct(job, created);
    if (starts) created.Keep();
    return starts;
}

}  // namespace tessaro
