// The lead-byte test of the system's ANSI code page, the one place the
// program asks the window system which bytes lead a double-byte character.
#pragma once

namespace platform {

bool IsAnsiLeadByte(unsigned char byte);

}  // namespace platform
