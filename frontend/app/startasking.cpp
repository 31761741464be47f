#include "startasking.hpp"

#include <string>
#include <utility>
#include <variant>

#include "ansicodepage.hpp"
#include "files.hpp"
#include "jobfacts.hpp"
#include "msgbox.hpp"
#include "startgate.hpp"

namespace tessaro {

namespace {

bool Agrees(const std::string& question) { return platform::AfxMessageBox(question.c_str(), MB_YESNO) == IDYES; }

void Tell(const std::string& notice) { platform::AfxMessageBox(notice.c_str(), MB_OK); }

// Creates the folders one by one; false, after its notice, at one that could
// not be created.
bool CreateFolders(const ConversionJob& job, const GateCreateFolders& create) {
    for (std::size_t i = 0; i < create.folders.size(); ++i) {
        const platform::FilePath file{std::string(TextFileOf(job, create.outputs[i]))};
        if (platform::CreateFolders(file.Parent())) continue;
        Tell(FolderNotCreatedNotice(create.folders[i]));
        return false;
    }
    return true;
}

}  // namespace

std::optional<JobPlan> AskToStartJob(const ConversionJob& job) {
    JobFacts facts = GatherJobFacts(job);
    for (;;) {
        GateStep step = NextGateStep(job, facts, platform::IsAnsiLeadByte);
        if (auto* start = std::get_if<GateStart>(&step)) return std::move(start->plan);
        if (const auto* refusal = std::get_if<GateRefusal>(&step)) {
            Tell(refusal->notice);
            return std::nullopt;
        }
        if (const auto* probe = std::get_if<GateProbeWrite>(&step)) {
            facts.Output(probe->output).write = LookWhetherWritable(TextFileOf(job, probe->output));
        } else if (const auto* replace = std::get_if<GateReplaceFiles>(&step)) {
            if (!Agrees(replace->question)) return std::nullopt;
            facts.replaceAgreed = true;
        } else {
            const auto& create = std::get<GateCreateFolders>(step);
            if (!Agrees(create.question) || !CreateFolders(job, create)) return std::nullopt;
            facts = GatherJobFacts(job);  // the folders are there now
        }
    }
}

}  // namespace tessaro
