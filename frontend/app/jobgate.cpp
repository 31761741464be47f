#include "jobgate.hpp"

#include <windows.h>

#include <string>
#include <vector>

#include "ansicodepage.hpp"
#include "jobchecks.hpp"
#include "msgbox.hpp"

namespace tessaro {

namespace {

std::string CurrentFolder() {
    char folder[MAX_PATH * 2] = {};
    const DWORD length = ::GetCurrentDirectoryA(sizeof folder, folder);
    return length < sizeof folder ? std::string(folder, length) : std::string();
}

bool IsExistingFile(const std::string& path) {
    const DWORD attributes = ::GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

bool MayStartJob(const ConversionJob& job) {
    const FieldClashes clashes = FindFieldClashes(job, CurrentFolder(), platform::IsAnsiLeadByte);
    if (clashes.Any()) {
        platform::AfxMessageBox(ClashNotice(clashes, job).c_str(), MB_OK);
        return false;
    }
    std::vector<std::string> existing;
    for (const std::string* file : {&job.quantityFile, &job.wavelengthFile})
        if (IsExistingFile(*file)) existing.push_back(*file);
    return existing.empty() || platform::AfxMessageBox(ReplaceQuestion(existing).c_str(), MB_YESNO) == IDYES;
}

}  // namespace tessaro
