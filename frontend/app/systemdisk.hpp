// The job's file operations and questions as the dialog carries them out:
// through the system's file calls on paths of any length and through the
// application's message boxes.
#pragma once

#include "jobdisk.hpp"

namespace tessaro {

class SystemDisk : public JobDisk {
public:
    PathFound WhatIsAt(const std::string& path) override;
    std::optional<std::uint64_t> SizeOf(const std::string& path) override;
    bool SameFile(const std::string& a, const std::string& b) override;
    std::optional<std::uint64_t> FileNumberOf(const std::string& path) override;
    void Hold(const std::string& path) override;
    void Release(const std::string& path) override;
    std::string FullPath(const std::string& path) override;
    std::string ParentOf(const std::string& path) override;
    bool RemoveFile(const std::string& path) override;
    bool CreateFolder(const std::string& folder) override;
    bool RemoveEmptyFolder(const std::string& folder) override;
    NewFile CreateEmptyFile(const std::string& path) override;
    MoveResult MoveWithoutReplacing(const std::string& from, const std::string& to) override;
    bool MoveReplacing(const std::string& from, const std::string& to) override;
};

class MessageBoxes : public JobQuestions {
public:
    Answer Ask(const std::string& text, Box box) override;
};

}  // namespace tessaro
