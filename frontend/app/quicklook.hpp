// The dialog's quick look at the recording in its data file field: opened
// by the "预览…" button, shading the range of the range fields, and writing
// the records it selects into them.
#pragma once

#include <string>

#include "jobrunner.hpp"
#include "quicklookwnd.hpp"
#include "wnd.hpp"

namespace tessaro {

class DialogQuickLook : public platform::QuickLookOwner {
public:
    // While the job opens, its fields stay as it started.
    DialogQuickLook(platform::CWnd& dialog, const JobControl& job) : m_dialog(dialog), m_job(job), m_window(*this) {}

    // Opens it on the data file field's recording, or tells why it cannot.
    void Open();
    // The range fields changed: the shading follows.
    void RangeChanged();

    std::string Title(const quicklook::RecordLayout& layout, bool sampled) override;
    std::string NothingToDraw(const quicklook::RecordLayout& layout) override;
    std::string LaneLabel(const RecordingChannel& channel, const quicklook::Extent& view) override;
    std::string Selected(quicklook::RecordRun records, std::int32_t firstTime, std::int32_t lastTime) override;
    std::string Hint() override;
    std::string UseRangeButton() override;
    std::string AllButton() override;
    std::string UseRecords(quicklook::RecordRun records) override;
    std::string UseAll() override;

private:
    LineRange FieldsRange() const;

    platform::CWnd& m_dialog;
    const JobControl& m_job;
    platform::QuickLookWnd m_window;
    std::string m_name;  // the file's name, for the title
};

}  // namespace tessaro
