// The conversion dialog: names the output files, checks the line range,
// and runs a conversion job with the two converters.
#pragma once

#include "dialog.hpp"
#include "jobrunner.hpp"

class CTessaroDlg : public platform::CDialogEx {
public:
    CTessaroDlg();
    ~CTessaroDlg() override;

    const platform::MessageMap* GetMessageMap() const override;

protected:
    BOOL OnInitDialog() override;
    void OnCancel() override;

    void OnPaint();
    HCURSOR OnQueryDragIcon();
    void OnConvert();
    void OnOutputDirChange();
    void OnRangeChange();

private:
    static const platform::MessageMapEntry kEntries[];
    static const platform::MessageMap kMessageMap;

    HICON m_hAppIcon;
    tessaro::JobControl m_job;
};
