// Program entry of a dialog application: hands the module to the one
// application object.
#include "winapp.hpp"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    platform::CWinApp* app = platform::AfxGetApp();
    return app ? app->Start(instance) : 1;
}
