// A file read by position on a POSIX system: the native tests and the
// benchmark.
#pragma once

#include <memory>
#include <string>

#include "recordfile.hpp"

namespace quicklook {

// Null when the file cannot be opened for reading.
std::unique_ptr<FileReader> OpenPosixFile(const std::string& path);

}  // namespace quicklook
