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

std::optional<JobPlan> AskToStartJob(const ConversionJob& job) {
    JobFacts facts = GatherJobFacts(job);
    for (;;) {
        GateStep step = NextGateStep(job, facts, platform::IsAnsiLeadByte);
        if (auto* start = std::get_if<GateStart>(&step)) return std::move(start->plan);
        if (const auto* refusal = std::get_if<GateRefusal>(&step)) {
            platform::AfxMessageBox(refusal->notice.c_str(), MB_OK);
            return std::nullopt;
        }
        if (const auto* probe = std::get_if<GateProbeWrite>(&step)) {
            facts.Output(probe->output).write = LookWhetherWritable(probe->textFile);
            continue;
        }
        const std::string& question = std::holds_alternative<GateReplaceFiles>(step)
                                          ? std::get<GateReplaceFiles>(step).question
                                          : std::get<GateCreateFolders>(step).question;
        if (platform::AfxMessageBox(question.c_str(), MB_YESNO) != IDYES) return std::nullopt;
        if (std::holds_alternative<GateReplaceFiles>(step)) {
            facts.replaceAgreed = true;
            continue;
        }
        // The folders one by one; a folder that cannot be created ends the job.
        const auto& create = std::get<GateCreateFolders>(step);
        for (std::size_t i = 0; i < create.folders.size(); ++i) {
            if (platform::CreateFolders(platform::FilePath(create.textFiles[i]).Parent())) continue;
            platform::AfxMessageBox(FolderNotCreatedNotice(create.folders[i]).c_str(), MB_OK);
            return std::nullopt;
        }
        facts = GatherJobFacts(job);  // the folders are there now
    }
}

}  // namespace tessaro
