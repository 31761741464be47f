#include "quicklook.hpp"

#include "ansicodepage.hpp"
#include "files.hpp"
#include "handednames.hpp"
#include "jobfacts.hpp"
#include "msgbox.hpp"
#include "pathnames.hpp"
#include "resource.h"
#include "startgate.hpp"
#include "usertexts.hpp"

namespace tessaro {

namespace {

using texts::Joined;

std::string Cp936(const texts::UserText& text) { return std::string(text.cp936); }

}  // namespace

LineRange DialogQuickLook::FieldsRange() const {
    return CheckLineRange(m_dialog.GetDlgItemText(IDC_START_LINE), m_dialog.GetDlgItemText(IDC_LINE_COUNT));
}

// Where 1001 names several recordings, the first of them.
void DialogQuickLook::Open() {
    const std::string sourceText = m_dialog.GetDlgItemText(IDC_SOURCE_FILE);
    auto refuse = [&](std::string_view reason, std::string_view path) {
        platform::AfxMessageBox(Joined({texts::kNoQuickLook.cp936, reason, path}).c_str(), MB_OK);
    };
    if (sourceText.empty()) return refuse(texts::kSourceNotChosen.cp936, "");
    const Sources sources = SourcesOfField(sourceText);
    if (sources.files.empty()) return refuse(texts::kSourceMissing.cp936, sourceText);
    const std::string& source = sources.files.front();
    // A pipe, a device, a file shorter than its header: named as the checks
    // before a job name them.
    if (const std::string refusal = QuickLookRefusal(source, GatherSourceFacts(source), platform::IsAnsiLeadByte);
        !refusal.empty()) {
        platform::AfxMessageBox(refusal.c_str(), MB_OK);
        return;
    }
    const std::size_t slash = FindLastChar(source, '\\', platform::IsAnsiLeadByte);
    m_name = slash == std::string::npos ? source : source.substr(slash + 1);
    m_source = source;
    switch (m_window.Open(m_dialog.m_hWnd, source, FieldsRange())) {
    case platform::QuickLookWnd::Opened::Yes:
        return;
    case platform::QuickLookWnd::Opened::CannotOpen:
        return refuse(Joined({texts::kCannotOpenSource.cp936, ":\n"}), source);
    case platform::QuickLookWnd::Opened::NotRecording:
        return refuse(Joined({texts::kNotRealtimeFile.cp936, ":\n"}), source);
    }
}

void DialogQuickLook::RangeChanged() {
    if (!m_writing) m_picked.Forget();
    if (m_window.IsOpen()) m_window.Shade(FieldsRange());
}

void DialogQuickLook::SourceChanged() {
    if (m_picked.SourceChanged(m_dialog.GetDlgItemText(IDC_SOURCE_FILE), platform::CurrentFolder(),
                               platform::IsAnsiLeadByte))
        WriteRange("0", "0");
}

void DialogQuickLook::WriteRange(const std::string& startLine, const std::string& lineCount) {
    m_writing = true;
    m_dialog.SetDlgItemText(IDC_START_LINE, startLine);
    m_dialog.SetDlgItemText(IDC_LINE_COUNT, lineCount);
    m_writing = false;
}

std::string DialogQuickLook::Title(const quicklook::RecordLayout& layout, bool sampled) {
    return Joined({m_name, " - ", std::to_string(layout.channels), texts::kChannelsAnd.cp936,
                   std::to_string(layout.records), texts::kRecordsInAll.cp936, sampled ? texts::kSampled.cp936 : ""});
}

std::string DialogQuickLook::NothingToDraw(const quicklook::RecordLayout& layout) {
    if (layout.channels == 0) return Cp936(texts::kNoChannels);
    if (layout.records == 0) return Cp936(texts::kNoRecords);
    return {};
}

std::string DialogQuickLook::LaneLabel(const RecordingChannel& channel, const quicklook::Extent& view) {
    const std::string values = view.HasValue()
                                   ? Joined({std::to_string(view.min), texts::kTo.cp936, std::to_string(view.max)})
                                   : Cp936(texts::kNoValue);
    std::string label = Joined({"ID ", std::to_string(channel.id), ", SN ", channel.sn, ": ", values});
    if (view.zeros > 0) label += Joined({texts::kZerosWord.cp936, std::to_string(view.zeros), texts::kTimesWord.cp936});
    return label;
}

std::string DialogQuickLook::Selected(quicklook::RecordRun records, std::int32_t firstTime, std::int32_t lastTime) {
    return Joined({texts::kRecordWord.cp936, std::to_string(records.first), texts::kTo.cp936,
                   std::to_string(records.end - 1), texts::kTimeWord.cp936, std::to_string(firstTime), texts::kTo.cp936,
                   std::to_string(lastTime), texts::kInAll.cp936, std::to_string(records.Count()),
                   texts::kRecordsCounted.cp936});
}

std::string DialogQuickLook::Hint() { return Cp936(texts::kLookHint); }
std::string DialogQuickLook::UseRangeButton() { return Cp936(texts::kUseRangeButton); }
std::string DialogQuickLook::AllButton() { return Cp936(texts::kAllButton); }

// Record numbers count from 0, so the first selected record is the number
// of records the start line skips. The range is written only while the look
// shows the recording the field names first, and belongs to what the field
// names then.
std::string DialogQuickLook::UseRecords(quicklook::RecordRun records, quicklook::SelectionFault fault,
                                        std::uint64_t recordsNow) {
    if (m_job.JobOpen()) return Cp936(texts::kFieldsKeptDuringJob);
    switch (fault) {
    case quicklook::SelectionFault::None:
        break;
    case quicklook::SelectionFault::NoRecords:
        return Cp936(texts::kLookNoWholeRecord);
    case quicklook::SelectionFault::FileCut:
        return FileCut(recordsNow);
    }
    const std::string sourceText = m_dialog.GetDlgItemText(IDC_SOURCE_FILE);
    const std::string current = platform::CurrentFolder();
    const Sources sources = SourcesOfField(sourceText);
    if (sources.files.empty() || !NameSameFile(sources.files.front(), m_source, current, platform::IsAnsiLeadByte))
        return Cp936(texts::kLookSourceChanged);
    const std::optional<LineRangeTexts> range = TextsForRecords(records.first, records.Count());
    if (!range) return Cp936(texts::kBeyondRange);
    WriteRange(range->startLine, range->lineCount);
    m_picked.Picked(sourceText, current, platform::IsAnsiLeadByte);
    return {};
}

std::string DialogQuickLook::UseAll() {
    if (m_job.JobOpen()) return Cp936(texts::kFieldsKeptDuringJob);
    WriteRange("0", "0");
    m_picked.Forget();  // all records are any recording's range
    return {};
}

std::string DialogQuickLook::FileCut(std::uint64_t recordsNow) {
    return Joined({texts::kLookFileCut.cp936, std::to_string(recordsNow), texts::kLookFileCutEnd.cp936});
}

}  // namespace tessaro
