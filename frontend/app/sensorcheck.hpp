// quanrec asked before a job which sensor table it will convert each of the
// job's recordings with.
#pragma once

#include <string>
#include <vector>

#include "sensortables.hpp"

namespace tessaro {

// Started once for all the data files, hidden, from the folder that holds
// this program as the converters are, with a list and a report in the temp
// folder, which are removed again; waited for while the dialog keeps
// painting. Escape and Cancel meanwhile ask to stop the job, as while the
// converters run: the question comes before the start.
SensorCheckRun AskQuanrecForSensorTables(const std::vector<std::string>& dataFiles);

}  // namespace tessaro
