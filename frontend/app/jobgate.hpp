// What the dialog checks before anything of a job starts.
#pragma once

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

}  // namespace tessaro
