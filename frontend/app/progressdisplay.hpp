// Tells a running job's progress in the dialog's caption and on its taskbar
// button.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "jobsequence.hpp"
#include "jobwatch.hpp"
#include "taskbar.hpp"
#include "wnd.hpp"

namespace tessaro {

// Puts the dialog's own caption back when it ends.
class ProgressDisplay {
public:
    ProgressDisplay(platform::CWnd& dialog, platform::TaskbarButton& taskbar, JobWatch watch,
                    std::optional<JobPlace> place = std::nullopt);
    ~ProgressDisplay();
    ProgressDisplay(const ProgressDisplay&) = delete;
    ProgressDisplay& operator=(const ProgressDisplay&) = delete;

    // Looks at the job when it is time; how long until the next look.
    // running[i] tells whether the converter of the watch's i-th output runs.
    DWORD Update(const std::vector<bool>& running);

private:
    platform::CWnd& m_dialog;
    platform::TaskbarButton& m_taskbar;
    std::string m_ownCaption;
    std::string m_shownCaption;
    std::optional<int> m_shownPercent;
    JobWatch m_watch;
    std::optional<JobPlace> m_place;
    ULONGLONG m_nextLook = 0;
};

}  // namespace tessaro
