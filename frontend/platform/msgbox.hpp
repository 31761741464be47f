// Message boxes of the application: modal, owned by the main window and
// captioned with the application title.
#pragma once

#include <windows.h>

namespace platform {

// The type with the icon the program left out: exclamation for OK-style
// boxes, question for Yes/No boxes. A type with an icon stays as it is.
UINT WithDefaultIcon(UINT type);

// Shows text and returns the button pressed. The help context is taken for
// the signature's sake; this system has no help content.
int AfxMessageBox(const char* text, UINT type = MB_OK, UINT helpContext = 0);

}  // namespace platform
