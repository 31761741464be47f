#include "progressdisplay.hpp"

#include <utility>

#include "progress.hpp"

namespace tessaro {

ProgressDisplay::ProgressDisplay(platform::CWnd& dialog, platform::TaskbarButton& taskbar, JobWatch watch)
    : m_dialog(dialog), m_taskbar(taskbar), m_ownCaption(dialog.GetWindowText()), m_watch(std::move(watch)) {}

ProgressDisplay::~ProgressDisplay() { m_dialog.SetWindowText(m_ownCaption); }

DWORD ProgressDisplay::Update(const std::vector<bool>& running) {
    const ULONGLONG now = ::GetTickCount64();
    if (now >= m_nextLook) {
        const JobProgress progress = m_watch.Look(running);
        const std::string caption = RunningCaption(m_ownCaption, progress);
        if (caption != m_shownCaption) m_dialog.SetWindowText(caption);
        m_shownCaption = caption;
        if (progress.percent != m_shownPercent || m_nextLook == 0) {
            if (progress.percent)
                m_taskbar.ShowPercent(*progress.percent);
            else
                m_taskbar.ShowBusy();
            m_shownPercent = progress.percent;
        }
        m_nextLook = now + kLookPeriodMs;
    }
    return static_cast<DWORD>(m_nextLook - now);
}

}  // namespace tessaro
