// The dialog's quick look at the recording in its data file field: opened
// by the "预览…" button, shading the range of the range fields, and writing
// the records it selects into them.
#pragma once

#include <string>

#include "quicklookwnd.hpp"
#include "wnd.hpp"

namespace tessaro {

class DialogQuickLook : public platform::QuickLookOwner {
public:
    explicit DialogQuickLook(platform::CWnd& dialog) : m_dialog(dialog), m_window(*this) {}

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
    void UseAll() override;

private:
    LineRange FieldsRange() const;

    platform::CWnd& m_dialog;
    platform::QuickLookWnd m_window;
    std::string m_name;  // the file's name, for the title
};

}  // namespace tessaro
