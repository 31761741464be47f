#include "datafile.hpp"

namespace lambrec {

HeaderCheck DataFileHeader::Check() const {
    // Only the first two characters of the magic are significant.
    if (b_[0] != kMagic[0] || b_[1] != kMagic[1]) return HeaderCheck::WrongMagic;
    return StartsAsAcceptedHeader(b_, kHeaderSize) ? HeaderCheck::Accepted : HeaderCheck::WrongVersion;
}

}  // namespace lambrec
