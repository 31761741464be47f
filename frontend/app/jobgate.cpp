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

// Refuses a job whose fields name one file, with a notice that says which.
bool FieldsNameDistinctFiles(const ConversionJob& job) {
    const FieldClashes clashes = FindFieldClashes(job, CurrentFolder(), platform::IsAnsiLeadByte);
    if (!clashes.Any()) return true;
    platform::AfxMessageBox(ClashNotice(clashes, job).c_str(), MB_OK);
    return false;
}

// Asks before output files that already exist are replaced.
bool MayReplaceExistingFiles(const ConversionJob& job) {
    std::vector<std::string> existing;
    for (const std::string* file : {&job.quantityFile, &job.wavelengthFile})
        if (IsExistingFile(*file)) existing.push_back(*file);
    return existing.empty() || platform::AfxMessageBox(ReplaceQuestion(existing).c_str(), MB_YESNO) == IDYES;
}

}  // namespace

bool MayStartJob(const ConversionJob& job) { return FieldsNameDistinctFiles(job) && MayReplaceExistingFiles(job); }

}  // namespace tessaro
