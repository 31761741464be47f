// Edit field with a browse button at its right end, window class
// "MfcEditBrowse". A superclass of the system edit: the button lives in the
// non-client area, so the edit itself keeps all its own behaviour; Alt+Down
// and F4 open the picker as the button does. The mode comes from the dialog's
// init data (message 0x037C with the mode tag).
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "dlginit.hpp"

namespace platform {

class CMFCEditBrowseCtrl {
public:
    static constexpr const wchar_t* kClassName = L"MfcEditBrowse";

    // Registers the class once per module; later calls do nothing.
    static bool RegisterWindowClass(HINSTANCE instance);

    // The field's text for files picked together, in the ANSI code page, as
    // the application writes it; without one they go in as the system holds
    // their names.
    using PickedText = std::function<std::string(const std::vector<std::string>& files)>;
    static void SetPickedText(PickedText text);

private:
    explicit CMFCEditBrowseCtrl(HWND window) : m_hWnd(window) {}

    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT CallEdit(UINT message, WPARAM wParam, LPARAM lParam);

    void SetMode(BrowseMode mode);
    bool HasButton() const { return m_mode != BrowseMode::None; }
    RECT ButtonRectInWindow() const;  // window coordinates
    bool ButtonHit(POINT screenPoint) const;
    void DrawButton();
    void SetPressed(bool pressed);
    void OnBrowse();
    // Setting the text raises EN_CHANGE; the same text is no change.
    void ReplaceText(const std::string& path);
    void ReplaceText(const std::wstring& text);
    void ReplaceWithFiles(const std::vector<std::wstring>& files);
    static PickedText& PickedTextOf();

    HWND m_hWnd;
    BrowseMode m_mode = BrowseMode::None;
    bool m_pressed = false;
    bool m_tracking = false;
};

}  // namespace platform
