// Carries out the steps of a conversion job for the dialog.
#pragma once

#include <utility>

#include "jobrules.hpp"
#include "wnd.hpp"

namespace tessaro {

// What the dialog and a running job share: while the converters run, the
// dialog's Cancel (its button, Escape, the close box) asks to stop them
// instead of ending the program.
class JobControl {
public:
    bool ConvertersRunning() const { return m_convertersRunning; }
    void RequestStop() { m_stopRequested = true; }

    // The wait for the converters.
    void BeginWait() {
        m_convertersRunning = true;
        m_stopRequested = false;
    }
    void EndWait() { m_convertersRunning = false; }
    bool TakeStopRequest() { return std::exchange(m_stopRequested, false); }

private:
    bool m_convertersRunning = false;
    bool m_stopRequested = false;
};

// Runs the job's plan step by step, each to its end. The converters are
// started from the folder that holds this program. Before the first question
// the dialog waits for every started converter to end: it keeps painting,
// shows the progress in its caption and takes no input but a request to stop
// the converters (see JobControl), which it asks about. A question about a
// converter that could not start, failed, was stopped or left its text file
// empty becomes its notice; Yes opens the file with the question's viewer,
// taken from the system folder.
void RunJob(platform::CWnd& dialog, const ConversionJob& job, JobControl& control);

}  // namespace tessaro
