// Message boxes of the application: modal, owned by the main window and
// captioned with the application title.
#pragma once

#include <windows.h>

#include <functional>

namespace platform {

// Shows text and returns the button pressed. A type without an icon gets
// one: the question icon for Yes/No boxes, the exclamation icon otherwise.
int AfxMessageBox(const char* text, UINT type = MB_OK);

// The same box, closed unanswered as soon as `over` holds: a question that
// events have answered. Returns 0 then, else the button pressed. `over` is
// asked ten times a second while the box is open.
int AfxMessageBoxUntil(const char* text, UINT type, const std::function<bool()>& over);

}  // namespace platform
