// Message boxes of the application: modal, owned by the main window and
// captioned with the application title.
#pragma once

#include <windows.h>

namespace platform {

// The type with the icon the program left out: exclamation for OK-style
// boxes, question for Yes/No boxes. A type with an icon stays as it is.
UINT WithDefaultIcon(UINT type);

// Shows text and returns the button pressed.
int AfxMessageBox(const char* text, UINT type = MB_OK);

}  // namespace platform
