// A file read by position on Windows, on paths of any length: the quick
// look and its benchmark there.
#pragma once

#include <memory>

#include "files.hpp"
#include "recordfile.hpp"

namespace quicklook {

// Null when the file cannot be opened; others may go on writing it.
std::unique_ptr<FileReader> OpenWinFile(const platform::FilePath& path);

}  // namespace quicklook
