/*
 * Joins the dialog's fields to the quick look window and answers that window as its owner. Open
 * checks the data file field, remembers the file and opens the window, which from then on calls
 * back for its texts and hands over the records to use. UseRecords and UseAll return an empty text
 * once they have written the range, and a refusal to show otherwise. m_picked remembers which
 * recording a written range belongs to, and m_writing tells such writing from the user's typing.
 */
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

// For texts without slots; those with slots go through texts::Filled.
std::string Cp936(const texts::UserText& text) { return std::string(text.cp936); }

}  // namespace

LineRange DialogQuickLook::FieldsRange() const {
    return CheckLineRange(m_dialog.GetDlgItemText(IDC_START_LINE), m_dialog.GetDlgItemText(IDC_LINE_COUNT));
}

// Where 1001 names several recordings, the first of them.
void DialogQuickLook::Open() {
    const std::string sourceText = m_dialog.GetDlgItemText(IDC_SOURCE_FILE);
    auto refuse = [&](const texts::UserText& refusal, std::initializer_list<texts::Slot> file) {
        platform::AfxMessageBox(texts::Filled(refusal, file).c_str(), MB_OK);
    };
    if (sourceText.empty()) return refuse(texts::kLookSourceNotChosen, {});
    const Sources sources = SourcesOfField(sourceText);
    if (sources.files.empty()) return refuse(texts::kLookSourceMissing, {{"file", sourceText}});
    const std::string& source = sources.files.front();
    // A pipe, a device, a file shorter than its header: named as the checks
    // before a job name them.
    if (const std::string refusal = QuickLookRefusal(source, GatherSourceFacts(source), platform::IsAnsiLeadByte);
        !refusal.empty()) {
        platform::AfxMessageBox(refusal.c_str(), MB_OK);
        return;
    }
    // In code page 936 the second byte of a character can equal a backslash, so the search needs
    // to know which bytes lead a pair.
    const std::size_t slash = FindLastChar(source, '\\', platform::IsAnsiLeadByte);
    // Set before the window opens, because it asks for Title, which uses m_name, while it is
    // opening.
    m_name = slash == std::string::npos ? source : source.substr(slash + 1);
    m_source = source;
    switch (m_window.Open(m_dialog.m_hWnd, source, FieldsRange())) {
    case QuickLookWnd::Opened::Yes:
        return;
    case QuickLookWnd::Opened::CannotOpen:
        return refuse(texts::kLookCannotOpen, {{"file", source}});
    case QuickLookWnd::Opened::NotRecording:
        return refuse(texts::kLookNotRecording, {{"file", source}});
    }
}

void DialogQuickLook::RangeChanged() {
    // Setting a field's text raises the same change notice as typing; without this test WriteRange
    // would make its own range look typed.
    if (!m_writing) m_picked.Forget();
    if (m_window.IsOpen()) m_window.Shade(FieldsRange());
}

void DialogQuickLook::SourceChanged() {
    // True when the field no longer names what the picked range was taken from; a range the user
    // typed was forgotten in RangeChanged and stays.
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
    return texts::Filled(sampled ? texts::kLookTitleSampled : texts::kLookTitle,
                         {{"name", m_name}, {"channels", layout.channels}, {"records", layout.records}});
}

std::string DialogQuickLook::NothingToDraw(const quicklook::RecordLayout& layout) {
    // Channels are tested first, so a recording with neither channels nor records is told to have
    // no channels. An empty text lets the window draw its lanes.
    if (layout.channels == 0) return Cp936(texts::kNoChannels);
    if (layout.records == 0) return Cp936(texts::kNoRecords);
    return {};
}

std::string DialogQuickLook::LaneLabel(const RecordingChannel& channel, const quicklook::Extent& view) {
    const texts::Slot id{"id", channel.id}, sn{"sn", channel.sn}, zeros{"zeros", view.zeros};
    // Without a value, min and max mean nothing and are left out of the text.
    if (!view.HasValue())
        return view.zeros > 0 ? texts::Filled(texts::kLaneNoValueButZeros, {id, sn, zeros})
                              : texts::Filled(texts::kLaneNoValue, {id, sn});
    const texts::Slot min{"min", view.min}, max{"max", view.max};
    return view.zeros > 0 ? texts::Filled(texts::kLaneValuesAndZeros, {id, sn, min, max, zeros})
                          : texts::Filled(texts::kLaneValues, {id, sn, min, max});
}

// The end is one past the last record: first 10 and end 15 are shown as 10 to 14. The run must
// hold a record, or end - 1 would not name one.
std::string DialogQuickLook::Selected(quicklook::RecordRun records, std::int32_t firstTime, std::int32_t lastTime) {
    return texts::Filled(texts::kLookSelection, {{"first", records.first},
                                                 {"last", records.end - 1},
                                                 {"firstTime", firstTime},
                                                 {"lastTime", lastTime},
                                                 {"count", records.Count()}});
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
    // Asked before anything else, since no selection may change the fields while a job is open.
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
    // The field may have been edited since Open. Names are compared as files, relative ones from
    // the current folder, so another spelling of the same file still counts.
    if (sources.files.empty() || !NameSameFile(sources.files.front(), m_source, current, platform::IsAnsiLeadByte))
        return Cp936(texts::kLookSourceChanged);
    const std::optional<LineRangeTexts> range = TextsForRecords(records.first, records.Count());
    if (!range) return Cp936(texts::kBeyondRange);
    WriteRange(range->startLine, range->lineCount);
    // WriteRange left m_picked alone; the field's text and the folder are kept so that
    // SourceChanged can later tell whether the recordings are still the same.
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
    return texts::Filled(texts::kLookFileCut, {{"count", recordsNow}});
}

}  // namespace tessaro
