// Names coming into the dialog from the system: read wide, as the system
// holds them, and taken only in the code page's exact bytes, never in a
// near spelling.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "handover.hpp"
#include "sources.hpp"

namespace tessaro {

// Names from the command line or a drop, each made full against the current
// folder as the system makes it full.
std::vector<HandedName> HandedNamesOf(const std::vector<std::wstring>& names);

// The data files that field 1001's text names (one path, a list or a
// pattern), as full paths in the order they are converted.
Sources SourcesOfField(const std::string& sourceText);

// The refusal of a job whose path fields (1001, 1002, 1006, 1007) hold a
// name the code page cannot hold exactly, naming the first such field;
// empty when the code page holds them all.
std::string CodePageRefusal(HWND dialog);

}  // namespace tessaro
