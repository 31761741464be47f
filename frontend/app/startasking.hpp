// The dialog's side of the checks before a job starts: it gathers the facts,
// shows what the start gate says, and acts on the user's answers.
#pragma once

#include <optional>

#include "jobplan.hpp"
#include "jobrules.hpp"

namespace tessaro {

// Each refusal is a notice that says why; a question's Yes creates the
// missing folders or agrees to replace the earlier text files. Nothing is
// created or changed before the job may start, but the folders the user
// agreed to. The job's plan when it may start.
std::optional<JobPlan> AskToStartJob(const ConversionJob& job);

}  // namespace tessaro
