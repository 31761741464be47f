/*
 * Wraps the Win32 lead-byte query, reducing its BOOL to a plain bool.
 */
#include "ansicodepage.hpp"

#include <windows.h>

namespace platform {

bool IsAnsiLeadByte(unsigned char byte) { return ::IsDBCSLeadByte(byte) != FALSE; }

}  // namespace platform
