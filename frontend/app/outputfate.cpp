#include "outputfate.hpp"

#include <utility>

#include "ansicodepage.hpp"
#include "asidename.hpp"
#include "filemoves.hpp"

namespace tessaro {

namespace {

// Enough names for every earlier file a folder could hold of one result.
constexpr unsigned kAsideAttempts = 1000;

}  // namespace

std::optional<EarlierFile> EarlierFile::MoveAside(const std::string& path) {
    platform::FilePath original(path);
    if (!original.Valid()) return std::nullopt;
    const std::string full = original.Shown();
    for (unsigned attempt = 1; attempt <= kAsideAttempts; ++attempt) {
        platform::FilePath aside(AsideName(full, attempt, platform::IsAnsiLeadByte));
        // The rename never replaces: a name taken by anything is passed over.
        switch (platform::MoveWithoutReplacing(original, aside)) {
        case platform::MoveResult::Moved:
            return EarlierFile(std::move(original), std::move(aside));
        case platform::MoveResult::NameTaken:
            continue;
        case platform::MoveResult::Failed:
            return std::nullopt;
        }
    }
    return std::nullopt;
}

bool EarlierFile::Discard() const { return platform::RemoveFile(m_aside); }

bool EarlierFile::PutBack() const {
    // In one step over the new file, where the converter left one.
    if (platform::WhatIsAt(m_original) == platform::PathFinds::File && platform::MoveReplacing(m_aside, m_original))
        return true;
    return platform::MoveWithoutReplacing(m_aside, m_original) == platform::MoveResult::Moved;
}

}  // namespace tessaro
