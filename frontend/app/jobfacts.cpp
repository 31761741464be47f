/*
 * Collects from the disk what the job rules judge: what is at each path, whether it opens, which
 * file it is, and which names differ only by case. GatherJobFacts looks at the data file and then
 * at the text files, with one FileNumbers for them all, so that equal numbers reveal one file
 * under two names. Folder listings are kept by the caller across looks and have to be told of
 * files and folders created meanwhile. LookWhetherWritable stands apart and probes a single text
 * file.
 */
#include "jobfacts.hpp"

#include <string>
#include <vector>

#include "ansicodepage.hpp"
#include "filemoves.hpp"
#include "files.hpp"
#include "gatechecks.hpp"
#include "modulepath.hpp"
#include "pathnames.hpp"
#include "systemdisk.hpp"
#include "widenames.hpp"

namespace tessaro {

namespace {

using platform::FilePath;
using platform::OpenFile;

// Numbers the files that looks have found: one number for one file under
// two names.
class FileNumbers {
public:
    // The number is the file's index in m_seen: the first file found gets 0, and another name for
    // it gets 0 again. No number is given when the facts cannot be had, so a missing number says
    // nothing about sameness.
    std::optional<int> Of(const OpenFile& file) {
        const std::optional<platform::FileFacts> facts = file.Facts();
        if (!facts) return std::nullopt;
        for (std::size_t i = 0; i < m_seen.size(); ++i)
            if (platform::SameFile(m_seen[i], *facts)) return static_cast<int>(i);
        m_seen.push_back(*facts);
        return static_cast<int>(m_seen.size() - 1);
    }

private:
    std::vector<platform::FileFacts> m_seen;
};

PathFound FoundAt(const std::string& path) { return SystemDisk().WhatIsAt(path); }

// A name the code page cannot hold is none that a field can give: such
// entries are left out, and so is such a name.
std::optional<std::string> LastNameOf(const FilePath& path) {
    // Without a backslash, npos + 1 is 0 and the whole text is the name.
    const std::wstring_view wide = path.Wide();
    return platform::ExactAnsi(wide.substr(wide.find_last_of(L'\\') + 1));
}

// A device is never opened: a pipe's server would take the look for a
// client, and Wine opens no console name for a program without a console.
bool MayOpen(const std::string& text) { return !text.empty() && !NamesDevice(text, platform::IsAnsiLeadByte); }

SourceFacts LookAtSource(const std::string& text, FileNumbers& numbers, FolderListings& listings) {
    SourceFacts facts;
    const bool mayOpen = MayOpen(text);
    const FilePath path(text);
    facts.found = FoundAt(text);
    // For an empty text or a device name only `found` is filled in; the other facts keep their
    // defaults.
    if (!mayOpen) return facts;
    facts.reachedByCase = listings.ReachedByCase(text);
    const OpenFile file = OpenFile::ToLook(path);
    facts.fileNumber = numbers.Of(file);
    if (!file.Valid()) {
        facts.open = file.FoundNothing() ? OpenAnswer::NotFound : OpenAnswer::Refused;
    } else if (!file.OnDisk()) {
        facts.open = OpenAnswer::NotOnDisk;
    } else {
        facts.open = OpenAnswer::OnDisk;
        facts.size = file.Size();
        // Read only from a file on disk; reading a pipe could wait or take bytes from it.
        facts.header = RecordingHeader(file.ReadAt(0, kRecordingHeaderSize));
    }
    return facts;
}

OutputFacts LookAtOutput(const std::string& text, FileNumbers& numbers, FolderListings& listings) {
    OutputFacts facts;
    const bool mayOpen = MayOpen(text);
    const FilePath path(text);
    facts.found = FoundAt(text);
    facts.readOnly = platform::IsReadOnlyFile(path);
    if (mayOpen) {
        const OpenFile file = OpenFile::ToLook(path);
        // A text file that does not exist yet is not valid here and so does not count as off the
        // disk.
        facts.fileNumber = numbers.Of(file);
        // Wine shows a Unix device or FIFO as no file at all, yet opens it.
        facts.notOnDisk = file.Valid() && !file.OnDisk();
        facts.reachedByCase = listings.ReachedByCase(text);
    }
    const FilePath folder = path.Parent();
    // Anything but a folder at the parent's path counts as missing, a file of that name too.
    if (folder.Valid() && platform::WhatIsAt(folder) != platform::PathFinds::Folder)
        facts.missingFolder = folder.Shown();
    return facts;
}

}  // namespace

// Lists each folder once and answers later questions from memory. The result is empty unless at
// least two entries match the name by case, and then holds their full paths.
std::vector<std::string> FolderListings::ReachedByCase(const std::string& text) {
    const FilePath path(text);
    const FilePath folder = path.Parent();
    if (!path.Valid() || !folder.Valid()) return {};
    const std::optional<std::string> name = LastNameOf(path);
    if (!name) return {};
    std::string shown = folder.Shown();
    auto listed = m_folders.find(shown);
    if (listed == m_folders.end()) {
        // Stays empty when the folder cannot be listed, and is stored like that, so the failed
        // listing is not repeated at each question.
        std::optional<EntriesByCase> entries;
        if (const auto items = platform::ListFolder(shown)) {
            entries.emplace(platform::IsAnsiLeadByte);
            for (const platform::FolderItem& item : *items)
                if (const auto exact = platform::ExactAnsi(item.name)) entries->Add(*exact);
        }
        listed = m_folders.emplace(shown, std::move(entries)).first;
    }
    if (!listed->second) return {};
    std::vector<std::string> reached = listed->second->Reached(*name);
    // A single match is unambiguous, whatever its case.
    if (reached.size() < 2) return {};
    if (!shown.ends_with('\\')) shown += '\\';
    for (std::string& entry : reached) entry = shown + entry;
    return reached;
}

// Keeps a stored listing true after the program itself has created a file; otherwise a later look
// would miss the new name.
void FolderListings::FileCreated(const std::string& text) {
    const FilePath path(text);
    const auto listed = m_folders.find(path.Parent().Shown());
    const std::optional<std::string> name = LastNameOf(path);
    // A folder not listed yet needs nothing, as its first listing will read the disk.
    if (listed == m_folders.end()) return;
    // A stored failure, or a name without exact bytes, cannot be updated in place; the listing is
    // dropped and read afresh when next needed.
    if (listed->second && name)
        listed->second->Add(*name);
    else
        m_folders.erase(listed);
}

void FolderListings::FolderCreated(const std::string& text) {
    const FilePath folder(text);
    // The folder itself may be stored as one that could not be listed, and its parent's listing
    // lacks the new entry, so both are forgotten.
    m_folders.erase(folder.Shown());
    m_folders.erase(folder.Parent().Shown());
}

// Gives the name of the first converter that is not there as a file, or empty; a folder of that
// name counts as missing.
std::string MissingConverter(const std::string& programFolder) {
    for (std::string_view converter : {kQuantityConverter, kWavelengthConverter})
        if (FoundAt(programFolder + "\\" + std::string(converter)) != PathFound::File) return std::string(converter);
    return {};
}

SourceFacts GatherSourceFacts(const std::string& sourceFile, FolderListings& listings) {
    // The numbers start afresh here, so they cannot be compared with those of another call.
    FileNumbers numbers;
    return LookAtSource(sourceFile, numbers, listings);
}

SourceFacts GatherSourceFacts(const std::string& sourceFile) {
    FolderListings listings;
    return GatherSourceFacts(sourceFile, listings);
}

JobFacts GatherJobFacts(const ConversionJob& job, FolderListings& listings) {
    JobFacts facts;
    facts.currentFolder = platform::CurrentFolder();
    facts.programFolder = platform::ModuleFolder(nullptr);
    facts.missingConverter = MissingConverter(facts.programFolder);
    FileNumbers numbers;
    // All looks share `numbers`: when a text file is the data file under another name, both carry
    // the same number.
    facts.source = LookAtSource(job.sourceFile, numbers, listings);
    for (OutputKind output : kOutputKinds)
        facts.Output(output) = LookAtOutput(std::string(TextFileOf(job, output)), numbers, listings);
    return facts;
}

// The write probe comes first; the move probe follows only when it succeeds and a file is already
// there.
WriteAnswer LookWhetherWritable(std::string_view textFile) {
    const FilePath path{std::string(textFile)};
    switch (platform::ProbeWrite(path)) {
    case platform::WriteProbe::Writable:
        // An earlier file is moved aside before its converter starts: one
        // that another program holds open without letting it be renamed is
        // as good as in use.
        if (platform::WhatIsAt(path) == platform::PathFinds::File &&
            platform::ProbeMove(path) == platform::MoveProbe::InUse)
            return WriteAnswer::InUse;
        return WriteAnswer::Writable;
    case platform::WriteProbe::InUse:
        return WriteAnswer::InUse;
    case platform::WriteProbe::Denied:
        break;
    }
    return WriteAnswer::Denied;
}

}  // namespace tessaro
