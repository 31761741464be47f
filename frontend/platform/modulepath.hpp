// Where a module of this process lies, as ANSI bytes.
#pragma once

#include <windows.h>

#include <string>

namespace platform {

// The module's full path; nullptr names the program itself.
std::string ModulePath(HMODULE module);

// The folder that holds the module, without its trailing backslash.
std::string ModuleFolder(HMODULE module);

}  // namespace platform
