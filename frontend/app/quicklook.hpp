// The dialog's quick look at the recording in its data file field: opened
// by the "预览…" button, shading the range of the range fields, and writing
// the records it selects into them. A range it wrote goes back to 0 and 0
// once the data file field names other recordings.
#pragma once

#include <string>

#include "jobrunner.hpp"
#include "pickedrange.hpp"
#include "quicklookwnd.hpp"
#include "wnd.hpp"

namespace tessaro {

class DialogQuickLook : public QuickLookOwner {
public:
    // While the job opens, its fields stay as it started.
    DialogQuickLook(platform::CWnd& dialog, const JobControl& job) : m_dialog(dialog), m_job(job), m_window(*this) {}

    // Opens it on the data file field's recording, or tells why it cannot.
    void Open();
    // The range fields changed: the shading follows, and a range the user
    // typed is the user's.
    void RangeChanged();
    // The data file field changed: a range picked for what it named before
    // goes back to 0 and 0.
    void SourceChanged();

    std::string Title(const quicklook::RecordLayout& layout, bool sampled) override;
    std::string NothingToDraw(const quicklook::RecordLayout& layout) override;
    std::string LaneLabel(const RecordingChannel& channel, const quicklook::Extent& view) override;
    std::string Selected(quicklook::RecordRun records, std::int32_t firstTime, std::int32_t lastTime) override;
    std::string Hint() override;
    std::string UseRangeButton() override;
    std::string AllButton() override;
    std::string UseRecords(quicklook::RecordRun records, quicklook::SelectionFault fault,
                           std::uint64_t recordsNow) override;
    std::string UseAll() override;
    std::string FileCut(std::uint64_t recordsNow) override;

private:
    LineRange FieldsRange() const;
    // Writes both range fields, which is no typing of the user's.
    void WriteRange(const std::string& startLine, const std::string& lineCount);

    platform::CWnd& m_dialog;
    const JobControl& m_job;
    QuickLookWnd m_window;
    std::string m_name;    // the file's name, for the title
    std::string m_source;  // the recording it was opened on, a full path
    PickedRange m_picked;
    bool m_writing = false;  // the range fields are being written here
};

}  // namespace tessaro
