// A range that the quick look wrote into the range fields belongs to what
// the data file field named when it was picked: once the field names other
// recordings (typed, browsed, dropped or handed over), the range fields go
// back to 0 and 0. A range the user typed is the user's and stays.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ansichars.hpp"

namespace tessaro {

// What the data file field's text names, in one spelling: each path of one
// or a list, and a pattern, as PathIdentity spells them. Two texts that name
// the same recordings give the same key.
std::string NamedRecordingsKey(std::string_view sourceText, std::string_view currentFolder, LeadBytePredicate isLead);

class PickedRange {
public:
    // The range fields now hold a range picked while the field held sourceText.
    void Picked(std::string_view sourceText, std::string_view currentFolder, LeadBytePredicate isLead);
    // The range fields hold no picked range any more: the user typed one,
    // or all records were asked for.
    void Forget() { m_named.reset(); }
    // The data file field now holds sourceText: true when the range fields
    // are to go back to 0 and 0 (the range is then forgotten).
    bool SourceChanged(std::string_view sourceText, std::string_view currentFolder, LeadBytePredicate isLead);

private:
    std::optional<std::string> m_named;  // the key of what the field named at the pick
};

}  // namespace tessaro
