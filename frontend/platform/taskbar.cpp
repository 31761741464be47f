/*
 * Shows a job's progress on a window's taskbar button through the shell's COM taskbar list.
 * Attach, run when the shell's registered message arrives, obtains the list and keeps it with the
 * window; until that succeeds the progress calls return without effect. The destructor gives back
 * the list and COM.
 */
#include "taskbar.hpp"

#include <shobjidl.h>

namespace platform {

UINT TaskbarButton::CreatedMessage() {
    static const UINT message = ::RegisterWindowMessageA("TaskbarButtonCreated");
    return message;
}

void TaskbarButton::Listen(HWND window) {
    if (CreatedMessage()) ::ChangeWindowMessageFilterEx(window, CreatedMessage(), MSGFLT_ALLOW, nullptr);
}

TaskbarButton::~TaskbarButton() {
    // Released before CoUninitialize, which may unload the server behind the list.
    if (m_list) m_list->Release();
    if (m_comInitialised) ::CoUninitialize();
}

void TaskbarButton::Attach(HWND window) {
    m_window = window;
    if (m_list) return;  // the shell restarted: the list still serves
    // Only a successful initialisation is paired with CoUninitialize; after a failed one the list
    // is still tried for.
    if (!m_comInitialised) m_comInitialised = SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    ITaskbarList3* list = nullptr;
    if (FAILED(::CoCreateInstance(CLSID_TaskbarList, nullptr, CLSCTX_INPROC_SERVER, IID_ITaskbarList3,
                                  reinterpret_cast<void**>(&list))))
        return;
    if (FAILED(list->HrInit())) {
        list->Release();
        return;
    }
    m_list = list;
}

void TaskbarButton::ShowPercent(int percent, bool failed) {
    if (!m_list) return;
    m_list->SetProgressState(m_window, failed ? TBPF_ERROR : TBPF_NORMAL);
    // A negative percent counts as 0: cast to unsigned, -1 would become a huge value.
    m_list->SetProgressValue(m_window, static_cast<ULONGLONG>(percent < 0 ? 0 : percent), 100);
}

void TaskbarButton::ShowBusy() {
    if (m_list) m_list->SetProgressState(m_window, TBPF_INDETERMINATE);
}

void TaskbarButton::ShowError() {
    if (!m_list) return;
    m_list->SetProgressState(m_window, TBPF_ERROR);
    m_list->SetProgressValue(m_window, 100, 100);
}

void TaskbarButton::Clear() {
    if (m_list) m_list->SetProgressState(m_window, TBPF_NOPROGRESS);
}

}  // namespace platform
