#include "tessaro_dlg.hpp"

#include <string>

#include "ansicodepage.hpp"
#include "iconplace.hpp"
#include "jobgate.hpp"
#include "jobrules.hpp"
#include "jobrunner.hpp"
#include "msgbox.hpp"
#include "resource.h"
#include "startchecks.hpp"
#include "usertexts.hpp"
#include "winapp.hpp"

using platform::MapCommand;
using platform::MapMessage;
using platform::MapQueryDragIcon;

const platform::MessageMapEntry CTessaroDlg::kEntries[] = {
    MapMessage(WM_PAINT, &CTessaroDlg::OnPaint),
    MapQueryDragIcon(&CTessaroDlg::OnQueryDragIcon),
    MapCommand(BN_CLICKED, IDOK, &CTessaroDlg::OnConvert),
    MapCommand(EN_CHANGE, IDC_SOURCE_FILE, &CTessaroDlg::OnSourceFileChange),
    MapCommand(EN_CHANGE, IDC_OUTPUT_DIR, &CTessaroDlg::OnOutputDirChange),
    MapCommand(EN_CHANGE, IDC_LINE_COUNT, &CTessaroDlg::OnRangeChange),
    MapCommand(EN_CHANGE, IDC_START_LINE, &CTessaroDlg::OnRangeChange),
};
const platform::MessageMap CTessaroDlg::kMessageMap{&kDialogMap, kEntries};

CTessaroDlg::CTessaroDlg()
    : CDialogEx(IDD_CONVERT_DIALOG),
      m_hAppIcon(::LoadIconA(platform::AfxGetApp()->InstanceHandle(), MAKEINTRESOURCEA(IDR_MAINFRAME))) {}

CTessaroDlg::~CTessaroDlg() = default;

const platform::MessageMap* CTessaroDlg::GetMessageMap() const { return &kMessageMap; }

BOOL CTessaroDlg::OnInitDialog() {
    CDialogEx::OnInitDialog();

    SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hAppIcon));
    SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hAppIcon));

    // Opens as a taskbar button; the user restores it.
    ShowWindow(SW_MINIMIZE);

    // Each write runs OnRangeChange; a start line of 0 is always accepted.
    SetDlgItemText(IDC_START_LINE, "0");
    SetDlgItemText(IDC_LINE_COUNT, "0");
    return TRUE;
}

void CTessaroDlg::OnPaint() {
    if (!IsIconic()) {
        CDialogEx::OnPaint();
        return;
    }
    platform::CPaintDC dc(this);
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
    RECT client{};
    GetClientRect(&client);
    const tessaro::IconPosition at =
        tessaro::CentredIconPosition(client.right - client.left, client.bottom - client.top,
                                     ::GetSystemMetrics(SM_CXICON), ::GetSystemMetrics(SM_CYICON));
    ::DrawIcon(dc.GetSafeHdc(), at.x, at.y, m_hAppIcon);
}

HCURSOR CTessaroDlg::OnQueryDragIcon() { return static_cast<HCURSOR>(m_hAppIcon); }

// An empty output folder gets the data file's folder, and so does one that
// still holds the folder it got that way (typing a path passes through its
// parents); the write runs OnOutputDirChange. Any other folder stays, and
// the names follow the new data file in it.
void CTessaroDlg::OnSourceFileChange() {
    const std::string sourceText = GetDlgItemText(IDC_SOURCE_FILE);
    const std::string folderText = GetDlgItemText(IDC_OUTPUT_DIR);
    const std::string sourceFolder = tessaro::SourceFolder(sourceText, platform::IsAnsiLeadByte);
    const bool folderFollows = folderText.empty() || folderText == m_folderFromSource;
    if (folderFollows && !sourceFolder.empty() && sourceFolder != folderText) {
        m_folderFromSource = sourceFolder;
        SetDlgItemText(IDC_OUTPUT_DIR, sourceFolder);
        return;
    }
    if (!folderText.empty()) OnOutputDirChange();
}

void CTessaroDlg::OnOutputDirChange() {
    const std::string sourceText = GetDlgItemText(IDC_SOURCE_FILE);
    const std::string folderText = GetDlgItemText(IDC_OUTPUT_DIR);
    const tessaro::OutputPaths paths = tessaro::MakeOutputPaths(sourceText, folderText, platform::IsAnsiLeadByte);
    SetDlgItemText(IDC_PV_FILE, paths.quantityPath);
    SetDlgItemText(IDC_WL_FILE, paths.wavelengthPath);
}

void CTessaroDlg::OnRangeChange() {
    const std::string startText = GetDlgItemText(IDC_START_LINE);
    const std::string countText = GetDlgItemText(IDC_LINE_COUNT);
    const tessaro::LineRangeCheck check = tessaro::CheckLineRange(startText, countText);
    if (check.accepted) return;
    platform::AfxMessageBox(std::string(tessaro::texts::kRangeRejected.cp936).c_str(), MB_OK);
    // Runs this handler once more, nested, before the write returns.
    SetDlgItemText(IDC_LINE_COUNT, check.replacement);
}

// Cancel, Escape and the close box end the program, unless converters run:
// then the job asks whether to stop them.
void CTessaroDlg::OnCancel() {
    if (m_job.ConvertersRunning()) {
        m_job.RequestStop();
        return;
    }
    CDialogEx::OnCancel();
}

void CTessaroDlg::OnConvert() {
    if (m_job.ConvertersRunning()) return;  // one job at a time
    tessaro::ConversionJob job;
    job.sourceFile = GetDlgItemText(IDC_SOURCE_FILE);
    job.quantityFile = GetDlgItemText(IDC_PV_FILE);
    job.wavelengthFile = GetDlgItemText(IDC_WL_FILE);
    job.startLine = GetDlgItemText(IDC_START_LINE);
    job.lineCount = GetDlgItemText(IDC_LINE_COUNT);
    if (!tessaro::MayStartJob(job)) return;
    tessaro::RunJob(*this, job, m_job);
}
