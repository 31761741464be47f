// Paths as ANSI byte strings. In a double-byte code page the second byte of a
// character may be 0x5C or 0x2E, so searches step over whole characters; the
// caller says which bytes lead a double-byte character.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

using LeadBytePredicate = bool (*)(unsigned char);

// Lead bytes of code page 936.
bool IsCp936LeadByte(unsigned char byte);

// Position of the last backslash that is a character of its own, or npos.
std::size_t LastBackslash(std::string_view path, LeadBytePredicate isLead);

// The folder part of a module path, without its trailing backslash ("" when
// the path names no folder).
std::string FolderOf(std::string_view path, LeadBytePredicate isLead);

// The application title taken from a module path: the file name without its
// folder and without its last extension ("C:\\app\\Tessaro.exe" -> "Tessaro").
std::string TitleFromModulePath(std::string_view path, LeadBytePredicate isLead);

}  // namespace platform
