// Carries out the steps of a conversion job for the dialog.
#pragma once

#include <utility>

#include "jobplan.hpp"
#include "taskbar.hpp"
#include "wnd.hpp"

namespace tessaro {

// What the dialog and a job share: from the OK that starts a job until its
// last box is closed no second job starts, and the dialog's Cancel (its
// button, Escape, the close box, an IDCANCEL another program posts while a
// box is open) asks to stop the job instead of ending the program: at once
// while the converters run, otherwise once the box is closed. The taskbar
// button shows the progress.
class JobControl {
public:
    bool JobOpen() const { return m_jobOpen; }
    // Open while it exists.
    class OpenJob {
    public:
        explicit OpenJob(JobControl& control) : m_control(control) {
            m_control.m_jobOpen = true;
            m_control.m_stopRequested = false;
        }
        ~OpenJob() { m_control.m_jobOpen = false; }
        OpenJob(const OpenJob&) = delete;
        OpenJob& operator=(const OpenJob&) = delete;

    private:
        JobControl& m_control;
    };

    void RequestStop() { m_stopRequested = true; }
    bool TakeStopRequest() { return std::exchange(m_stopRequested, false); }

    platform::TaskbarButton& Taskbar() { return m_taskbar; }

private:
    bool m_jobOpen = false;
    bool m_stopRequested = false;
    platform::TaskbarButton m_taskbar;
};

// Runs the job's plan. The converters are taken from the folder that holds
// this program; an earlier text file that the user agreed to replace is moved
// aside beside it (AsideName) before its converter starts, so that no look
// counts it, and is removed only once the new file is a whole result:
// status 0 and every record line of the range, counted from the file. Any
// other end (a failure, a stop, a start that failed, nothing converted)
// removes the new file and puts the earlier one back; with no earlier file,
// an empty one is removed. While the converters run the dialog keeps
// painting, shows the progress in its caption and on its taskbar button,
// and takes no input but a request to stop (see JobControl), which asks
// first; Yes stops them and removes the text file of each one stopped. With
// one recording the question closes by itself when the converters end
// meanwhile; in a job of several it holds the job, no recording starts while
// it is open, and Yes gives up the recording under way even when it ended
// meanwhile (its earlier files back).
//
// A job of one recording shows its command, runs, and then for each
// converter its question whether to open the text file (a notice names a
// viewer that could not be started) or, when it did not finish, its notice.
// A job of several runs them one after another, the next as soon as both
// converters of the one before have ended; a failure goes into the summary
// and the next starts, a stop starts no more; one summary tells how each
// ended and offers to open the output folder.
void RunJob(platform::CWnd& dialog, const JobPlan& plan, JobControl& control);

}  // namespace tessaro
