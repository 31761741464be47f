#include "startasking.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "ansicodepage.hpp"
#include "batchgate.hpp"
#include "files.hpp"
#include "gatechecks.hpp"
#include "gatewalk.hpp"
#include "jobfacts.hpp"
#include "modulepath.hpp"
#include "pathnames.hpp"
#include "programs.hpp"
#include "sensorcheck.hpp"
#include "systemdisk.hpp"
#include "usertexts.hpp"

namespace tessaro {

namespace {

using platform::FilePath;

// The text that every name of one existing file shares, its identity on
// disk; for a name that finds no file, its path in one spelling.
std::string IdentityOnDisk(const std::string& path) {
    if (!NamesDevice(path, platform::IsAnsiLeadByte))
        if (const std::optional<platform::FileFacts> facts = platform::OpenFile::ToLook(FilePath(path)).Facts())
            // Not the volume: Wine shows one file through two drives with two
            // serial numbers, and the facts one file shares tell it.
            return "#" + std::to_string(facts->index) + ":" + std::to_string(facts->size) + ":" +
                   std::to_string(facts->written) + ":" + std::to_string(facts->created) + ":" +
                   std::to_string(facts->links);
    return PathIdentity(path, platform::CurrentFolder(), platform::IsAnsiLeadByte);
}

// The checks of many recordings in slices: between two recordings' looks
// the dialog paints and answers, the caption tells how far the checks have
// come, and a stop request (Cancel, Escape, the close box) ends them.
class CheckingSlices {
public:
    CheckingSlices(platform::CWnd& dialog, JobControl& control) : m_dialog(dialog), m_control(control) {}
    ~CheckingSlices() { Done(); }
    CheckingSlices(const CheckingSlices&) = delete;
    CheckingSlices& operator=(const CheckingSlices&) = delete;

    // False once the user asked to end the checks.
    bool GoOn(std::size_t done, std::size_t count) {
        if (!m_wait) {
            m_ownCaption = m_dialog.GetWindowText();
            m_wait.emplace(m_dialog.m_hWnd, [this] { m_control.RequestStop(); });
        }
        if (const ULONGLONG now = ::GetTickCount64(); now >= m_nextSlice) {
            m_dialog.SetWindowText(
                texts::Filled(texts::kCheckingCaption, {{"done", done}, {"count", count}, {"caption", m_ownCaption}}));
            m_wait->HandleInput();
            m_nextSlice = now + kSliceMs;
        }
        return !m_control.TakeStopRequest();
    }
    // The caption back and the arrow cursor: a box follows, or the end.
    void Done() {
        if (!m_wait) return;
        m_wait.reset();
        m_dialog.SetWindowText(m_ownCaption);
    }

private:
    // Input waits no longer than this, well within what a user takes for
    // an answer.
    static constexpr ULONGLONG kSliceMs = 50;

    platform::CWnd& m_dialog;
    JobControl& m_control;
    std::string m_ownCaption;
    std::optional<platform::ProgramWait> m_wait;
    ULONGLONG m_nextSlice = 0;
};

// The system's files, telling the looks' folder listings what the gate creates.
class ListedDisk : public SystemDisk {
public:
    explicit ListedDisk(FolderListings& listings) : m_listings(listings) {}
    bool CreateFolder(const std::string& folder) override {
        const bool made = SystemDisk::CreateFolder(folder);
        if (made) m_listings.FolderCreated(folder);
        return made;
    }
    NewFile CreateEmptyFile(const std::string& path) override {
        const NewFile made = SystemDisk::CreateEmptyFile(path);
        if (made == NewFile::Created) m_listings.FileCreated(path);
        return made;
    }

private:
    FolderListings& m_listings;
};

// The boxes, each shown with the dialog's own caption.
class CheckedBoxes : public MessageBoxes {
public:
    explicit CheckedBoxes(CheckingSlices* slices) : m_slices(slices) {}
    Answer Ask(const std::string& text, Box box) override {
        if (m_slices) m_slices->Done();
        return MessageBoxes::Ask(text, box);
    }

private:
    CheckingSlices* m_slices;
};

class SystemLooks : public JobLooks {
public:
    SystemLooks(FolderListings& listings, CheckingSlices* slices) : m_listings(listings), m_slices(slices) {}
    JobFacts FactsOf(const ConversionJob& job) override { return GatherJobFacts(job, m_listings); }
    WriteAnswer Writable(std::string_view textFile) override { return LookWhetherWritable(textFile); }
    std::string IdentityOf(const std::string& path) override { return IdentityOnDisk(path); }
    bool Checked(std::size_t done, std::size_t count) override { return !m_slices || m_slices->GoOn(done, count); }
    SensorCheckRun AskSensorTables(const std::vector<std::string>& dataFiles) override {
        return AskQuanrecForSensorTables(dataFiles);
    }

private:
    FolderListings& m_listings;
    CheckingSlices* m_slices;
};

// The gate through the system's looks, files and message boxes; with
// slices, the looks of several recordings go in them.
struct SystemGate {
    explicit SystemGate(CheckingSlices* slices = nullptr)
        : looks(listings, slices), disk(listings), questions(slices) {}
    FolderListings listings;
    SystemLooks looks;
    ListedDisk disk;
    CheckedBoxes questions;
    GateWays ways{looks, disk, questions, platform::IsAnsiLeadByte};
};

// What the several recordings' checks start from: each data file looked at,
// the text files named once for the job and looked for; none when the user
// ended the looks.
std::optional<BatchFacts> FactsOfSeveral(SystemGate& gate, CheckingSlices& slices, const Sources& sources,
                                         const ConversionJob& fields, const std::string& folderText) {
    BatchFacts facts{sources.pattern, folderText, fields.startLine, fields.lineCount, {}, false, {}};
    for (const std::string& source : sources.files) facts.recordings.push_back({source, {}, 0, 0, false, false});
    // Matched by a pattern, but no converter can be given such a name.
    const std::string outside =
        ReasonOf(texts::Filled(texts::kNameOutsideCodePage, {{"field", texts::kSourceLabel.cp936}, {"name", ""}}));
    for (const std::string& shown : sources.outsideCodePage)
        facts.recordings.push_back({shown, outside, 0, 0, false, false});
    const std::string currentFolder = platform::CurrentFolder();
    NameOutputs(
        facts,
        [&currentFolder](const std::string& path) {
            return PathIdentity(path, currentFolder, platform::IsAnsiLeadByte);
        },
        platform::IsAnsiLeadByte);
    for (std::size_t i = 0; i < sources.files.size(); ++i) {
        if (!slices.GoOn(i, sources.files.size())) return std::nullopt;
        RecordingFacts& recording = facts.recordings[i];
        const SourceFacts found = GatherSourceFacts(recording.sourceFile, gate.listings);
        recording.problem =
            ReasonOf(DataFileRefusal(recording.sourceFile, fields.startLine, found, platform::IsAnsiLeadByte));
        const RangeSize range = RangeSizeOf(found, fields.startLine, fields.lineCount);
        recording.channels = range.channels;
        recording.recordsToConvert = range.records;
        recording.quantityExists = gate.disk.WhatIsAt(recording.named.paths.quantityPath) == PathFound::File;
        recording.wavelengthExists = gate.disk.WhatIsAt(recording.named.paths.wavelengthPath) == PathFound::File;
    }
    const std::string folder = BatchOutputFolder(facts, platform::IsAnsiLeadByte);
    const std::string full = gate.disk.FullPath(folder);
    facts.folderMissing = !full.empty() && gate.disk.WhatIsAt(folder) != PathFound::Folder;
    facts.folderShown = full.empty() ? folder : full;
    return facts;
}

}  // namespace

std::optional<JobPlan> AskToStartJob(const ConversionJob& job) {
    SystemGate gate;
    return WalkGate(gate.ways, job);
}

std::optional<JobPlan> AskToStartSeveral(const Sources& sources, const ConversionJob& fields,
                                         const std::string& folderText, platform::CWnd& dialog, JobControl& control) {
    CheckingSlices slices(dialog, control);
    SystemGate gate(&slices);
    const std::string programFolder = platform::ModuleFolder(nullptr);
    if (const std::string missing = MissingConverter(programFolder); !missing.empty()) {
        gate.questions.Tell(ConverterMissingRefusal(missing, programFolder));
        return std::nullopt;
    }
    const std::optional<BatchFacts> facts = FactsOfSeveral(gate, slices, sources, fields, folderText);
    if (!facts) return std::nullopt;
    return WalkSeveralGate(gate.ways, *facts);
}

}  // namespace tessaro
