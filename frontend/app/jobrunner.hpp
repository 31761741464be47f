// Carries out the steps of a conversion job for the dialog.
#pragma once

#include <vector>

#include "jobrules.hpp"
#include "wnd.hpp"

namespace tessaro {

// Runs the steps one after the other, each to its end. The converters are
// started from the folder that holds this program. Before the first question
// the dialog waits for every started converter to end: it keeps painting but
// takes no input. A question about a converter that could not start, failed
// or left its text file empty becomes its notice; Yes opens the file with the
// question's viewer, taken from the system folder.
void RunJob(platform::CWnd& dialog, const std::vector<JobStep>& plan);

}  // namespace tessaro
