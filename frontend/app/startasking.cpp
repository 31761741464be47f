#include "startasking.hpp"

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
    const std::string outside =
        ReasonOf(texts::Filled(texts::kNameOutsideCodePage, {{"field", texts::kSourceLabel.cp936}, {"name", ""}}));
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

class SystemLooks : public JobLooks {
public:
    JobFacts FactsOf(const ConversionJob& job) override { return GatherJobFacts(job); }
    WriteAnswer Writable(std::string_view textFile) override { return LookWhetherWritable(textFile); }
    std::string IdentityOf(const std::string& path) override { return IdentityOnDisk(path); }
    SensorCheckRun AskSensorTables(const std::vector<std::string>& dataFiles) override {
        return AskQuanrecForSensorTables(dataFiles);
    }
};

// The gate through the system's looks, files and message boxes.
struct SystemGate {
    SystemLooks looks;
    SystemDisk disk;
    MessageBoxes questions;
    GateWays ways{looks, disk, questions, platform::IsAnsiLeadByte};
};

}  // namespace

std::optional<JobPlan> AskToStartJob(const ConversionJob& job) {
    SystemGate gate;
    return WalkGate(gate.ways, job);
}

std::optional<JobPlan> AskToStartSeveral(const Sources& sources, const ConversionJob& fields,
                                         const std::string& folderText) {
    SystemGate gate;
    const std::string programFolder = platform::ModuleFolder(nullptr);
    if (const std::string missing = MissingConverter(programFolder); !missing.empty()) {
        gate.questions.Tell(ConverterMissingRefusal(missing, programFolder));
        return std::nullopt;
    }
    return WalkSeveralGate(gate.ways, FactsOfSeveral(gate.disk, sources, fields, folderText),
                           platform::CurrentFolder());
}

}  // namespace tessaro
