// Planted in a working directory under the names of the programs Tessaro
// starts. It only records that it ran: <its own path>.ran.
#include <windows.h>

#include <cstdio>
#include <string>

int main() {
    char self[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    if (std::FILE* mark = std::fopen((std::string(self) + ".ran").c_str(), "wb")) std::fclose(mark);
    return 0;
}
