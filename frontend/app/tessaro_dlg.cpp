#include "tessaro_dlg.hpp"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ansicodepage.hpp"
#include "dropfiles.hpp"
#include "files.hpp"
#include "handednames.hpp"
#include "iconplace.hpp"
#include "jobrules.hpp"
#include "jobrunner.hpp"
#include "msgbox.hpp"
#include "resource.h"
#include "sources.hpp"
#include "startasking.hpp"
#include "usertexts.hpp"
#include "winapp.hpp"

using platform::MapCommand;
using platform::MapDropFiles;
using platform::MapMessage;
using platform::MapMessageParams;
using platform::MapQueryDragIcon;
using platform::MapRegisteredMessage;

namespace {

const UINT kTaskbarButtonCreated = platform::TaskbarButton::CreatedMessage();
// Posted to itself at start-up: the dialog is up before the notice shows.
constexpr UINT kTellIgnoredCommandLine = WM_APP + 1;

bool IsFolder(const std::string& path) {
    return platform::WhatIsAt(platform::FilePath(path)) == platform::PathFinds::Folder;
}

}  // namespace

const platform::MessageMapEntry CTessaroDlg::kEntries[] = {
    MapMessage(WM_PAINT, &CTessaroDlg::OnPaint),
    MapQueryDragIcon(&CTessaroDlg::OnQueryDragIcon),
    MapCommand(BN_CLICKED, IDOK, &CTessaroDlg::OnConvert),
    MapCommand(EN_CHANGE, IDC_SOURCE_FILE, &CTessaroDlg::OnSourceFileChange),
    MapCommand(EN_CHANGE, IDC_OUTPUT_DIR, &CTessaroDlg::OnOutputDirChange),
    MapCommand(EN_CHANGE, IDC_LINE_COUNT, &CTessaroDlg::OnRangeChange),
    MapCommand(EN_CHANGE, IDC_START_LINE, &CTessaroDlg::OnRangeChange),
    MapCommand(BN_CLICKED, IDC_QUICK_LOOK, &CTessaroDlg::OnQuickLook),
    MapMessageParams(WM_SIZE, &CTessaroDlg::OnSize),
    MapMessageParams(WM_GETMINMAXINFO, &CTessaroDlg::OnGetMinMaxInfo),
    MapDropFiles(&CTessaroDlg::OnDropFiles),
    MapRegisteredMessage(&kTaskbarButtonCreated, &CTessaroDlg::OnTaskbarButtonCreated),
    MapMessage(kTellIgnoredCommandLine, &CTessaroDlg::OnTellIgnoredCommandLine),
};
const platform::MessageMap CTessaroDlg::kMessageMap{&kDialogMap, kEntries};

CTessaroDlg::CTessaroDlg(tessaro::CommandLineFile handedOver)
    : CDialogEx(IDD_CONVERT_DIALOG),
      m_hAppIcon(::LoadIconA(platform::AfxGetApp()->InstanceHandle(), MAKEINTRESOURCEA(IDR_MAINFRAME))),
      m_handedOver(std::move(handedOver)) {}

CTessaroDlg::~CTessaroDlg() = default;

const platform::MessageMap* CTessaroDlg::GetMessageMap() const { return &kMessageMap; }

BOOL CTessaroDlg::OnInitDialog() {
    CDialogEx::OnInitDialog();

    SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hAppIcon));
    SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hAppIcon));
    // Where the template put everything, before the dialog is minimised: the
    // path fields widen with the dialog, the buttons keep to its corner.
    m_resizer.Capture(m_hWnd, {IDC_SOURCE_FILE, IDC_OUTPUT_DIR, IDC_PV_FILE, IDC_WL_FILE},
                      {IDOK, IDCANCEL, IDC_QUICK_LOOK});

    // Files dropped onto the dialog, and the taskbar button's progress bar.
    ::DragAcceptFiles(m_hWnd, TRUE);
    platform::TaskbarButton::Listen(m_hWnd);

    // Opens as a taskbar button, which the user restores, unless it was
    // handed a file to convert: then it is there to be confirmed.
    const bool handedFile = !m_handedOver.dataFile.empty();
    ShowWindow(handedFile ? SW_SHOWNORMAL : SW_MINIMIZE);

    SetDlgItemText(IDC_START_LINE, "0");
    SetDlgItemText(IDC_LINE_COUNT, "0");
    if (!m_handedOver.notice.empty()) ::PostMessageA(m_hWnd, kTellIgnoredCommandLine, 0, 0);
    if (!handedFile) return TRUE;
    SetDlgItemText(IDC_SOURCE_FILE, m_handedOver.dataFile);
    platform::ShowEditStart(GetDlgItem(IDC_SOURCE_FILE));
    // Enter starts the job.
    SendMessage(DM_SETDEFID, IDOK);
    ::SetFocus(GetDlgItem(IDOK));
    return FALSE;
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

// A range the quick look picked for what 1001 named before goes back to 0
// and 0. An empty output folder gets the (first) data file's folder, and so does
// one that still holds the folder it got that way (typing a path passes
// through its parents); the write runs OnOutputDirChange. Any other folder
// stays, and the names follow the new data file in it. For several data
// files the output fields show the naming rule, which is not typed over.
void CTessaroDlg::OnSourceFileChange() {
    m_quickLook.SourceChanged();
    const std::string sourceText = GetDlgItemText(IDC_SOURCE_FILE);
    const std::string folderText = GetDlgItemText(IDC_OUTPUT_DIR);
    const WPARAM several = tessaro::NamesSeveral(sourceText, platform::IsAnsiLeadByte);
    for (int id : {IDC_PV_FILE, IDC_WL_FILE}) ::SendMessageA(GetDlgItem(id), EM_SETREADONLY, several, 0);
    const std::string sourceFolder = tessaro::FirstSourceFolder(sourceText, platform::IsAnsiLeadByte);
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
    const tessaro::OutputPaths paths = tessaro::OutputFieldsOf(sourceText, folderText, platform::IsAnsiLeadByte);
    SetDlgItemText(IDC_PV_FILE, paths.quantityPath);
    SetDlgItemText(IDC_WL_FILE, paths.wavelengthPath);
}

// Every range is taken as typed (what the recording cannot give is told at
// OK); an open quick look shades it, and a typed range is the user's.
void CTessaroDlg::OnRangeChange() { m_quickLook.RangeChanged(); }

void CTessaroDlg::OnQuickLook() { m_quickLook.Open(); }

LRESULT CTessaroDlg::OnSize(WPARAM, LPARAM) {
    m_resizer.Resize();
    return 0;
}

LRESULT CTessaroDlg::OnGetMinMaxInfo(WPARAM, LPARAM limits) {
    m_resizer.Limit(*reinterpret_cast<MINMAXINFO*>(limits));
    return 0;
}

// Cancel, Escape and the close box end the program, unless a job is open:
// then the job asks whether to stop it. An IDCANCEL posted while a box of
// the job is open comes here too; it never ends the dialog under the job.
void CTessaroDlg::OnCancel() {
    if (m_jobControl.JobOpen()) {
        m_jobControl.RequestStop();
        return;
    }
    CDialogEx::OnCancel();
}

void CTessaroDlg::OnConvert() {
    // One job at a time: also while its questions and notices are open, whose
    // own message loops would hand an OK posted meanwhile to this handler.
    if (m_jobControl.JobOpen()) return;
    const tessaro::JobControl::OpenJob open(m_jobControl);
    // A name typed or pasted in a spelling the code page cannot hold.
    if (const std::string refusal = tessaro::CodePageRefusal(m_hWnd); !refusal.empty()) {
        platform::AfxMessageBox(refusal.c_str(), MB_OK);
        return;
    }
    tessaro::ConversionJob job;
    job.sourceFile = GetDlgItemText(IDC_SOURCE_FILE);
    job.quantityFile = GetDlgItemText(IDC_PV_FILE);
    job.wavelengthFile = GetDlgItemText(IDC_WL_FILE);
    job.startLine = GetDlgItemText(IDC_START_LINE);
    job.lineCount = GetDlgItemText(IDC_LINE_COUNT);
    const tessaro::Sources sources = tessaro::SourcesOfField(job.sourceFile);
    // One path in quotes is that path.
    if (const tessaro::SourceText read = tessaro::ReadSourceText(job.sourceFile, platform::IsAnsiLeadByte);
        read.kind == tessaro::SourceTextKind::List && read.paths.size() == 1)
        job.sourceFile = read.paths.front();
    const std::optional<tessaro::JobPlan> plan =
        sources.several ? tessaro::AskToStartSeveral(sources, job, GetDlgItemText(IDC_OUTPUT_DIR), *this, m_jobControl)
                        : tessaro::AskToStartJob(job);
    if (plan) tessaro::RunJob(*this, *plan, m_jobControl);
}

// Files go into the data file field, one folder into the output folder
// field; the fields' change handling follows as after typing.
void CTessaroDlg::OnDropFiles(HDROP drop) {
    std::vector<std::wstring> names;
    {
        const platform::DroppedFiles dropped(drop);
        for (UINT i = 0; i < dropped.Count(); ++i) names.push_back(dropped.Name(i));
    }
    if (m_jobControl.JobOpen()) return;  // a job's fields stay as it started
    const tessaro::DroppedItems items =
        tessaro::ReadDrop(tessaro::HandedNamesOf(names), IsFolder, platform::IsAnsiLeadByte);
    if (!items.notice.empty()) {
        platform::AfxMessageBox(items.notice.c_str(), MB_OK);
        return;
    }
    if (items.into == tessaro::DropInto::Nothing) return;
    const int field = items.into == tessaro::DropInto::OutputFolder ? IDC_OUTPUT_DIR : IDC_SOURCE_FILE;
    SetDlgItemText(field, items.text);
    platform::ShowEditStart(GetDlgItem(field));
}

LRESULT CTessaroDlg::OnTaskbarButtonCreated(WPARAM, LPARAM) {
    m_jobControl.Taskbar().Attach(m_hWnd);
    return 0;
}

void CTessaroDlg::OnTellIgnoredCommandLine() { platform::AfxMessageBox(m_handedOver.notice.c_str(), MB_OK); }
