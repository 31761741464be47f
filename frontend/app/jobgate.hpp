// What the dialog checks before anything of a job starts.
#pragma once

#include "jobrules.hpp"

namespace tessaro {

// Refuses a job whose fields name one file, with a notice that says which,
// and asks before output files that already exist are replaced. True when
// the job may start. Relative paths are taken from the current folder, as
// the converters take them.
bool MayStartJob(const ConversionJob& job);

}  // namespace tessaro
