// Works Tessaro.exe under Wine through window messages, the way a user's
// clicks and keys reach it, and checks what it shows, starts and writes.
//
// usage: tessaro_driver SCENARIO KIT STAGE SHOTS
//   KIT    folder with Tessaro.exe, lambrec.exe, quanrec.exe, fakeconv.exe,
//          trapprog.exe, faketaskbar.dll, a recording run1.dat, the native
//          converters' text files of it and a pipe endless.dat
//   STAGE  empty folder for this scenario's programs, data and output
//   SHOTS  folder for screenshots, or "-"
#include <cstdio>
#include <string>

#include "scenario.hpp"

using namespace driver;

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fputs("usage: tessaro_driver SCENARIO KIT STAGE SHOTS\n", stderr);
        return 2;
    }
    const std::string scenario = argv[1];
    paths.kit = argv[2];
    paths.stage = argv[3];
    paths.shots = argv[4];
    if (paths.shots != "-") SetCaptureFolder(paths.shots);
    const auto found = kScenarios.find(scenario);
    if (found == kScenarios.end()) {
        std::fprintf(stderr, "unknown scenario %s\n", scenario.c_str());
        return 2;
    }
    std::printf("GetACP() = %u\n", GetACP());
    try {
        Require(GetACP() == 936, "the ANSI code page is 936");
        MakeFolder(paths.stage);
        Stage();
        found->second();
    } catch (const Fatal& fatal) {
        std::printf("stopped: %s\n", fatal.what());
    }
    std::printf("%s: %d failure(s)\n", scenario.c_str(), Failures());
    return Failures() == 0 ? 0 : 1;
}
