/*
 * Reduces what the data file field names to one comparable key, kept at a pick and compared at
 * later changes, so a respelled path keeps the range.
 */
#include "pickedrange.hpp"

#include "pathnames.hpp"
#include "sources.hpp"

namespace tessaro {

std::string NamedRecordingsKey(std::string_view sourceText, std::string_view currentFolder, LeadBytePredicate isLead) {
    const SourceText read = ReadSourceText(sourceText, isLead);
    // A pattern and a path never share a key: the path is never a wildcard.
    if (read.kind == SourceTextKind::Pattern) return "*" + PathIdentity(read.paths.front(), currentFolder, isLead);
    // Order counts: the same files listed in another order give another key.
    std::string key;
    for (const std::string& path : read.paths) key += PathIdentity(path, currentFolder, isLead) + '\n';
    return key;
}

void PickedRange::Picked(std::string_view sourceText, std::string_view currentFolder, LeadBytePredicate isLead) {
    m_named = NamedRecordingsKey(sourceText, currentFolder, isLead);
}

bool PickedRange::SourceChanged(std::string_view sourceText, std::string_view currentFolder, LeadBytePredicate isLead) {
    // The reset makes the next call return false until a new pick.
    if (!m_named || *m_named == NamedRecordingsKey(sourceText, currentFolder, isLead)) return false;
    m_named.reset();
    return true;
}

}  // namespace tessaro
