// Message boxes of the application: modal, owned by the main window and
// captioned with the application title.
#pragma once

#include <windows.h>

namespace platform {

// Shows text and returns the button pressed. A type without an icon gets
// one: the question icon for Yes/No boxes, the exclamation icon otherwise.
int AfxMessageBox(const char* text, UINT type = MB_OK);

}  // namespace platform
