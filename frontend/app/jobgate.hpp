// What the dialog checks before anything of a job starts.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "jobplan.hpp"
#include "jobrules.hpp"

namespace tessaro {

// In this order: refuses a job whose fields name one file (by their text, and
// by the identity of files that exist), a data file that is missing, no file
// on disk or cannot be read, and an output file that is a folder or cannot be
// written; offers to create missing output folders; asks before output files
// that already exist are replaced. Each refusal is a notice that says why;
// nothing is created or changed before the job may start, but the folders
// the user agreed to. True when the job may start. Relative paths are taken
// from the current folder, as the converters take them.
bool MayStartJob(const ConversionJob& job);

// The same checks for several recordings (full paths of data files, in name
// order) named by field 1001 at once, asked about together: recordings that
// cannot be converted, a missing output folder, text files that exist (Yes
// replaces all, No skips their recordings, Cancel converts nothing); then
// one notice with the number of recordings and the first one's command.
// The plan to run, or nothing when the job does not start; what the gate
// created is removed again then.
std::optional<JobPlan> MayStartSeveral(const std::vector<std::string>& recordings, const ConversionJob& fields,
                                       const std::string& folderText);

}  // namespace tessaro
