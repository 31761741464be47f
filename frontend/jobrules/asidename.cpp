/*
 * Cuts the path where its extension begins, puts the marker between the halves, and numbers it
 * from the second attempt on.
 */
#include "asidename.hpp"

namespace tessaro {

std::string AsideName(std::string_view path, unsigned attempt, LeadBytePredicate isLead) {
    const std::size_t slash = FindLastChar(path, '\\', isLead);
    const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
    // Searched in the name alone: in "D:\v1.2\run" the folder's full stop starts no extension.
    const std::size_t dot = FindLastChar(path.substr(nameStart), '.', isLead);
    // A leading full stop starts the name, not an extension.
    const std::size_t extension = dot == std::string_view::npos || dot == 0 ? path.size() : nameStart + dot;
    std::string aside(path.substr(0, extension));
    aside += ".earlier";
    if (attempt > 1) aside += "-" + std::to_string(attempt);
    aside += path.substr(extension);
    return aside;
}

}  // namespace tessaro
