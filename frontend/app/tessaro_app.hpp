// The application object of Tessaro: runs the conversion dialog modally and
// ends the program when the dialog ends.
#pragma once

#include "winapp.hpp"

class CTessaroApp : public platform::CWinApp {
public:
    CTessaroApp();
    ~CTessaroApp() override;

    const platform::MessageMap* GetMessageMap() const override;
    BOOL InitInstance() override;

private:
    static const platform::MessageMap kMessageMap;
};
