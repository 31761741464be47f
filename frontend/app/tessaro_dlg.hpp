// The conversion dialog: names the output files, checks the line range,
// and runs a conversion job with the two converters.
#pragma once

#include <string>

#include "dialog.hpp"
#include "dialogresize.hpp"
#include "handover.hpp"
#include "jobrunner.hpp"
#include "quicklook.hpp"

class CTessaroDlg : public platform::CDialogEx {
public:
    // With a data file handed over on the command line the dialog opens
    // restored with that file; arguments it ignores are named in a notice.
    explicit CTessaroDlg(tessaro::CommandLineFile handedOver = {});
    ~CTessaroDlg() override;

    const platform::MessageMap* GetMessageMap() const override;

protected:
    BOOL OnInitDialog() override;
    void OnCancel() override;

    void OnPaint();
    HCURSOR OnQueryDragIcon();
    void OnConvert();
    // A new data file, however it came into 1001 (picked, typed, dropped,
    // handed over on the command line): the output names follow it.
    void OnSourceFileChange();
    void OnOutputDirChange();
    void OnRangeChange();
    void OnQuickLook();
    LRESULT OnSize(WPARAM, LPARAM);
    LRESULT OnGetMinMaxInfo(WPARAM, LPARAM limits);
    void OnDropFiles(HDROP drop);
    LRESULT OnTaskbarButtonCreated(WPARAM, LPARAM);
    void OnTellIgnoredCommandLine();

private:
    static const platform::MessageMapEntry kEntries[];
    static const platform::MessageMap kMessageMap;

    HICON m_hAppIcon;
    tessaro::CommandLineFile m_handedOver;
    tessaro::JobControl m_jobControl;
    // What OnSourceFileChange last put into the output folder field: while
    // the field still holds it, the folder follows the data file.
    std::string m_folderFromSource;
    tessaro::DialogQuickLook m_quickLook{*this, m_jobControl};
    platform::DialogResizer m_resizer;
};
