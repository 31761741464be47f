// The dialog's side of the checks before a job starts: it gathers the facts,
// shows what the start gate says, and acts on the user's answers.
#pragma once

#include <optional>
#include <string>

#include "jobplan.hpp"
#include "jobrules.hpp"
#include "jobrunner.hpp"
#include "sources.hpp"
#include "wnd.hpp"

namespace tessaro {

// Each refusal is a notice that says why; a question's Yes creates the
// missing folders or agrees to replace the earlier text files (No is the
// default). The text files that do not exist yet are created empty before
// the start, so that two names of one new file are found out. When the job
// does not start, the folders and files the gate created are removed again.
// The job's plan when it may start.
std::optional<JobPlan> AskToStartJob(const ConversionJob& job);

// The same for the several recordings that field 1001 names (a list or a
// pattern, as SourcesOf reads it), asked about together: recordings that cannot
// be converted, a missing output folder, text files that exist (Yes
// replaces all, No, the default, skips their recordings, Cancel converts
// nothing); then one notice with the number of recordings and the first
// one's command. The plan holds each recording left out and why. The looks
// at the files go in slices between which the dialog paints and answers,
// its caption telling how far they have come; Cancel, Escape or the close
// box (a stop request to `control`) end them with nothing created.
std::optional<JobPlan> AskToStartSeveral(const Sources& sources, const ConversionJob& fields,
                                         const std::string& folderText, platform::CWnd& dialog, JobControl& control);

}  // namespace tessaro
