/*
 * Asks Windows for the path and cuts it with IsAnsiLeadByte, since a trail byte in double-byte
 * code pages can equal a backslash.
 */
#include "modulepath.hpp"

#include "ansicodepage.hpp"
#include "ansitext.hpp"

namespace platform {

std::string ModulePath(HMODULE module) {
    char path[MAX_PATH * 2] = {};
    const DWORD length = ::GetModuleFileNameA(module, path, sizeof path);
    return std::string(path, length);
}

std::string ModuleFolder(HMODULE module) { return FolderOf(ModulePath(module), IsAnsiLeadByte); }

}  // namespace platform
