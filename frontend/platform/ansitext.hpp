// Module paths as ANSI byte strings, searched character by character with the
// code page's lead-byte test that the caller passes in.
#pragma once

#include <string>
#include <string_view>

#include "ansichars.hpp"

namespace platform {

using tessaro::LeadBytePredicate;

// The folder part of a module path, without its trailing backslash ("" when
// the path names no folder).
std::string FolderOf(std::string_view path, LeadBytePredicate isLead);

// The application title taken from a module path: the file name without its
// folder and without its last extension ("C:\\app\\Tessaro.exe" -> "Tessaro").
std::string TitleFromModulePath(std::string_view path, LeadBytePredicate isLead);

}  // namespace platform
