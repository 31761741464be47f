// What becomes of a recording's text files: an earlier file the user agreed
// to replace waits aside, beside it, until the new one is known to be whole,
// and is then removed or put back byte for byte.
#pragma once

#include <optional>
#include <string>

#include "files.hpp"

namespace tessaro {

class EarlierFile {
public:
    // Moves the file at path aside under a name of its own (AsideName); none
    // when it cannot be moved.
    static std::optional<EarlierFile> MoveAside(const std::string& path);

    // The new file is whole: the earlier one goes.
    bool Discard() const;
    // The new file is not: it goes, and the earlier one is back under its name.
    bool PutBack() const;

private:
    EarlierFile(platform::FilePath original, platform::FilePath aside)
        : m_original(std::move(original)), m_aside(std::move(aside)) {}
    platform::FilePath m_original;
    platform::FilePath m_aside;
};

}  // namespace tessaro
