// quanrec's commands about sensor tables besides a conversion.
#pragma once

#include <cstdio>

namespace lambrec {

// `--sensor-template DATAFILE`: a table to start from for that recording,
// one row per channel, on `out`. Returns the exit status.
int PrintSensorTemplate(const char* dataPath, std::FILE* out);

// `--check-sensors LISTFILE REPORTFILE`: for each data file of the list, one
// line of the report: the table its conversion would use, or none, or the
// fault its conversion would end with. Returns the exit status.
int CheckSensorTables(const char* listPath, const char* reportPath, std::FILE* out);

}  // namespace lambrec
