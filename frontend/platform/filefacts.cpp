/*
 * Compares file indexes first; the remaining facts matter only when the volume numbers differ.
 */
#include "filefacts.hpp"

namespace platform {

bool SameFile(const FileFacts& a, const FileFacts& b) {
    if (a.index != b.index) return false;
    if (a.volume == b.volume) return true;
    return a.size == b.size && a.written == b.written && a.created == b.created && a.links == b.links;
}

}  // namespace platform
