#include "sensorcheck.hpp"

#include <windows.h>

#include "ansicodepage.hpp"
#include "jobrules.hpp"
#include "modulepath.hpp"
#include "programs.hpp"
#include "tempfile.hpp"
#include "winapp.hpp"

namespace tessaro {

SensorCheckRun AskQuanrecForSensorTables(const std::vector<std::string>& dataFiles) {
    SensorCheckRun run;
    run.program = platform::ModuleFolder(nullptr) + "\\" + std::string(kQuantityConverter);
    run.tempFolder = platform::TempFile::Folder();
    const platform::TempFile list, report;
    run.listWritten = list.Valid() && report.Valid() && list.Write(SensorCheckList(dataFiles));
    if (!run.listWritten) return run;
    platform::StartedProgram quanrec =
        platform::StartHidden(run.program, "--check-sensors " + QuoteArgument(list.Name(), platform::IsAnsiLeadByte) +
                                               " " + QuoteArgument(report.Name(), platform::IsAnsiLeadByte));
    if (!quanrec.Started()) return run;
    const HWND dialog = platform::AfxGetApp()->m_pMainWnd->m_hWnd;
    {
        // Escape as the Cancel button: the job's stop request.
        platform::ProgramWait wait(dialog, [dialog] { ::PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0); });
        while (wait.WaitOnce({&quanrec}, INFINITE)) {
        }
    }
    run.exitStatus = quanrec.ExitStatus();
    run.report = report.Read().value_or(std::string());
    return run;
}

}  // namespace tessaro
