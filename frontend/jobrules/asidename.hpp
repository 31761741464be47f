// The name under which an earlier text file waits while its replacement is
// written: in the same folder, kept until the new file is whole.
#pragma once

#include <string>
#include <string_view>

#include "ansichars.hpp"

namespace tessaro {

// "D:\out\run1pv.txt" -> "D:\out\run1pv.earlier.txt", on a later attempt
// (2, 3, ...) "D:\out\run1pv.earlier-2.txt": it keeps the extension, so that
// it opens as the file did, and it ends in neither output suffix, so that
// no job takes it for a result. A name without an extension gets
// ".earlier". Steps over whole characters.
std::string AsideName(std::string_view path, unsigned attempt, LeadBytePredicate isLead);

}  // namespace tessaro
