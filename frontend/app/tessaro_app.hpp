// The application object of Tessaro: runs the conversion dialog modally and
// ends the program when the dialog ends.
#pragma once

#include "winapp.hpp"

class CTessaroApp : public platform::CWinApp {
public:
    CTessaroApp();
    ~CTessaroApp() override;

    BOOL InitInstance() override;
};
