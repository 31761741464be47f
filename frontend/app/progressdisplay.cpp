/*
 * Shows a job's progress in the dialog's caption and on its taskbar button, looking at the files
 * no more than once per look period. The caller says which converters run and gets back how long
 * to wait. The destructor restores the caption but leaves the button as it is.
 */
#include "progressdisplay.hpp"

#include <utility>

#include "jobsummary.hpp"
#include "progress.hpp"

namespace tessaro {

ProgressDisplay::ProgressDisplay(platform::CWnd& dialog, platform::TaskbarButton& taskbar, JobWatch watch,
                                 std::optional<JobPlace> place)
    : m_dialog(dialog),
      m_taskbar(taskbar),
      m_ownCaption(dialog.GetWindowText()),
      m_watch(std::move(watch)),
      m_place(std::move(place)) {}

ProgressDisplay::~ProgressDisplay() { m_dialog.SetWindowText(m_ownCaption); }

DWORD ProgressDisplay::Update(const std::vector<bool>& running) {
    const ULONGLONG now = ::GetTickCount64();
    if (now >= m_nextLook) {
        const JobProgress progress = m_watch.Look(running);
        std::optional<int> percent = progress.percent;
        std::string caption;
        if (m_place) {
            percent = JobPercent(m_place->recordsOf, m_place->index, progress.percent);
            caption = SeveralRunningCaption(m_ownCaption, m_place->index + 1, m_place->recordsOf.size(), *percent);
        } else {
            caption = RunningCaption(m_ownCaption, progress);
        }
        if (caption != m_shownCaption) m_dialog.SetWindowText(caption);
        m_shownCaption = caption;
        // Before the first look m_nextLook is 0; without that test a job with no percentage would
        // match the empty m_shownPercent and ShowBusy would not be called.
        if (percent != m_shownPercent || m_nextLook == 0) {
            if (percent)
                m_taskbar.ShowPercent(*percent, m_place && m_place->failedBefore);
            else
                m_taskbar.ShowBusy();
            m_shownPercent = percent;
        }
        m_nextLook = now + kLookPeriodMs;
    }
    return static_cast<DWORD>(m_nextLook - now);
}

}  // namespace tessaro
