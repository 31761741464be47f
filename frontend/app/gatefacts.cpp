/*
 * Looks on disk for what stands in the way of a conversion job and words the first problem found
 * as a refusal; an empty string means none was found. The source and output checks share
 * FilesReachedByCase, which lists the folder entries a name could mean. CreateMissingOutputs then
 * creates absent text files and notes them in GateCreations, whose destructor removes them unless
 * Keep has emptied its lists.
 */
#include "gatefacts.hpp"

#include <windows.h>

#include <algorithm>

#include "ansicodepage.hpp"
#include "gatechecks.hpp"
#include "gatefiles.hpp"
#include "modulepath.hpp"
#include "recording.hpp"
#include "startchecks.hpp"

namespace tessaro {

namespace {

using platform::FilePath;

// The loops over the outputs follow this order, so when both text files have a problem, the
// quantity file's is reported.
constexpr OutputKind kOutputs[] = {OutputKind::Quantity, OutputKind::Wavelength};

JobField FieldOf(OutputKind output) {
    return output == OutputKind::Wavelength ? JobField::Wavelength : JobField::Quantity;
}

// The files of the folder that the name finds regardless of case, as full
// paths in byte order; fewer than two when it means one file.
std::vector<std::string> FilesReachedByCase(const std::string& name) {
    const FilePath path(name);
    const FilePath folder = path.Parent();
    // An invalid path gives an empty list, which callers treat as unambiguous because they refuse
    // only above one entry.
    if (!path.Valid() || !folder.Valid()) return {};
    std::vector<std::string> reached =
        EntriesReachedByCase(platform::LastName(path), platform::FolderEntries(folder), platform::IsAnsiLeadByte);
    std::sort(reached.begin(), reached.end());
    std::string shown = folder.Shown();
    // A folder shown with its own trailing backslash must not get a second one.
    if (!shown.ends_with('\\')) shown += '\\';
    for (std::string& entry : reached) entry = shown + entry;
    return reached;
}

}  // namespace

std::string MissingConverterRefusal() {
    const std::string folder = platform::ModuleFolder(nullptr);
    for (std::string_view converter : {kQuantityConverter, kWavelengthConverter})
        if (platform::WhatIsAt(FilePath(folder + "\\" + std::string(converter))) != platform::PathFinds::File)
            return ConverterMissingRefusal(converter, folder);
    return {};
}

std::string LiteralNamesRefusal(const ConversionJob& job) {
    if (HasUnreachableLiteralName(job.sourceFile, platform::IsAnsiLeadByte))
        return UnreachableNameRefusal(JobField::Source, job.sourceFile);
    for (OutputKind output : kOutputs) {
        const std::string_view file = TextFileOf(job, output);
        if (HasUnreachableLiteralName(file, platform::IsAnsiLeadByte))
            return UnreachableNameRefusal(FieldOf(output), file);
    }
    return {};
}

std::string SourceCaseRefusal(const std::string& sourceFile) {
    const std::vector<std::string> reached = FilesReachedByCase(sourceFile);
    return reached.size() > 1 ? SeveralByCaseRefusal(JobField::Source, reached) : std::string();
}

std::string OutputsOnDiskRefusal(const ConversionJob& job) {
    for (OutputKind output : kOutputs) {
        const std::string file(TextFileOf(job, output));
        // Known by its name, a device is not opened: a pipe's server would
        // take the look for a client.
        if (NamesDevice(file, platform::IsAnsiLeadByte)) return OutputNotOnDiskRefusal(output, file);
        // Wine shows a Unix device or FIFO as no file at all, yet opens it.
        const platform::OpenFile open = platform::OpenFile::ToLook(FilePath(file));
        // A file that cannot be opened passes this test, since a text file may not exist yet.
        if (open.Valid() && !open.OnDisk()) return OutputNotOnDiskRefusal(output, file);
        const std::vector<std::string> reached = FilesReachedByCase(file);
        if (reached.size() > 1) return SeveralByCaseRefusal(FieldOf(output), reached);
    }
    return {};
}

RecordingLook LookAtRecording(const std::string& sourceFile, const std::string& startLine) {
    const platform::OpenFile file = platform::OpenFile::ToLook(FilePath(sourceFile));
    const RecordingHeader header(file.ReadAt(0, kRecordingHeaderSize));
    RecordingLook look;
    // An unknown size counts as 0 bytes. The record count must be set before RecordingProblem,
    // which judges it together with the header.
    look.records = header.WholeRecords(file.Size().value_or(0));
    look.channels = header.Channels();
    look.problem = RecordingProblem(header, look.records, startLine);
    return look;
}

void GateCreations::TakeBack() {
    // Files go first because only empty folders are removed. The reverse walk reaches inner
    // folders first, provided outer ones were added before them.
    for (const FilePath& file : m_files) platform::RemoveFile(file);
    for (auto folder = m_folders.rbegin(); folder != m_folders.rend(); ++folder) platform::RemoveEmptyFolder(*folder);
    // Empties the lists, so the destructor's own call finds nothing left to remove.
    Keep();
}

bool CreateMissingOutputs(const ConversionJob& job, GateCreations& created, bool& quantityCreated,
                          bool& wavelengthCreated) {
    for (OutputKind output : kOutputs) {
        const FilePath path{std::string(TextFileOf(job, output))};
        const platform::NewFile made = platform::CreateEmptyFile(path);
        // A file created in an earlier round stays noted in `created`, so its owner still removes
        // it after this failure.
        if (made == platform::NewFile::Failed) return false;
        const bool fresh = made == platform::NewFile::Created;
        (output == OutputKind::Quantity ? quantityCreated : wavelengthCreated) = fresh;
        // A file that already existed is not noted, so TakeBack cannot delete it.
        if (fresh) created.AddFile(path);
    }
    return true;
}

}  // namespace tessaro
