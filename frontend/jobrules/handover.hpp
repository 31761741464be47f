// What the dialog makes of names handed to it from outside: data files on
// its command line ("Open with", "Send to" on a selection, files dropped on
// the program's icon) and items dropped onto it. Free of any window system.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ansichars.hpp"

namespace tessaro {

// One name as the system handed it over (wide), made full against the
// current folder and put into the ANSI code page.
struct HandedName {
    std::string ansi;   // when not exact, with "?" for what the code page cannot hold
    bool exact = true;  // the code page holds the name exactly
};

struct CommandLineFile {
    // For field 1001: one path, or several in the list's form; empty when
    // none was handed over.
    std::string dataFile;
    // Why the command line is ignored, naming it; empty when nothing is.
    std::string notice;
};

// Arguments that all name existing files are the data files; no argument is
// nothing. Anything else is ignored whole: a name the code page cannot hold
// exactly (never taken in a near spelling), a file that does not exist, a
// folder.
CommandLineFile ReadCommandLine(const std::vector<HandedName>& arguments,
                                const std::function<bool(const std::string&)>& isExistingFile,
                                LeadBytePredicate isLead);

enum class DropInto { Nothing, SourceFile, OutputFolder };
struct DroppedItems {
    DropInto into = DropInto::Nothing;
    std::string text;    // the field's new text
    std::string notice;  // why nothing is taken; empty when the drop is taken or empty
};

// One folder goes into the output folder field, one or more files into the
// data file field. A folder among several items, or a name the code page
// cannot hold exactly, is refused with a notice.
DroppedItems ReadDrop(const std::vector<HandedName>& items, const std::function<bool(const std::string&)>& isFolder,
                      LeadBytePredicate isLead);

}  // namespace tessaro
