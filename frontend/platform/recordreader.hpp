// A recording read by position for the quick look, on paths of any length.
#pragma once

#include <memory>

#include "files.hpp"
#include "recordfile.hpp"

namespace platform {

// Null when the file cannot be opened; others may go on writing it.
std::unique_ptr<quicklook::FileReader> OpenRecordReader(const FilePath& path);

}  // namespace platform
