// Room for any one record line, scratch bytes included: a count byte gives
// at most 127 channels.
#pragma once

#include <cstddef>

#include "recordline.hpp"

namespace convtest {

inline constexpr std::size_t kMaxRecordLine = lambrec::RecordLinesRoom(1, 127);

}  // namespace convtest
