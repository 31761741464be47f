// Carries out the steps of a conversion job for the dialog.
#pragma once

#include <utility>

#include "jobplan.hpp"
#include "taskbar.hpp"
#include "wnd.hpp"

namespace tessaro {

// What the dialog and a job share: from the OK that starts a job until its
// last box is closed no second job starts; while the converters run, the
// dialog's Cancel (its button, Escape, the close box) asks to stop them
// instead of ending the program; the taskbar button shows the progress.
class JobControl {
public:
    bool JobOpen() const { return m_jobOpen; }
    // Open while it exists.
    class OpenJob {
    public:
        explicit OpenJob(JobControl& control) : m_control(control) { m_control.m_jobOpen = true; }
        ~OpenJob() { m_control.m_jobOpen = false; }
        OpenJob(const OpenJob&) = delete;
        OpenJob& operator=(const OpenJob&) = delete;

    private:
        JobControl& m_control;
    };

    bool ConvertersRunning() const { return m_convertersRunning; }
    void RequestStop() { m_stopRequested = true; }

    // The wait for the converters.
    void BeginWait() {
        m_convertersRunning = true;
        m_stopRequested = false;
    }
    void EndWait() { m_convertersRunning = false; }
    bool TakeStopRequest() { return std::exchange(m_stopRequested, false); }

    platform::TaskbarButton& Taskbar() { return m_taskbar; }

private:
    bool m_jobOpen = false;
    bool m_convertersRunning = false;
    bool m_stopRequested = false;
    platform::TaskbarButton m_taskbar;
};

// Runs the job's plan, for each recording its steps one by one, each to its
// end. The converters are taken from the folder that holds this program,
// each started once the earlier text file it replaces is gone, so that no
// look counts the old file. Before the first question the dialog waits for every
// started converter to end: it keeps painting, shows the progress in its
// caption and on its taskbar button, and takes no input but a request to
// stop the converters (see JobControl). That request asks first; Yes stops
// them and removes the text file of each one stopped, and the question
// closes by itself when the converters end meanwhile. A question about a
// converter that could not start, failed, was stopped or converted nothing
// becomes its notice; Yes opens the file with the question's viewer, taken
// from the system folder.
void RunJob(platform::CWnd& dialog, const JobPlan& plan, JobControl& control);

}  // namespace tessaro
