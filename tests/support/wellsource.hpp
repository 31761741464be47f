// The facts of a data file that every check passes: a recording of four
// channels and 100 records on disk.
#pragma once

#include "headerbytes.hpp"
#include "startgate.hpp"

namespace tessaro::testing {

inline SourceFacts WellSource() {
    SourceFacts source;
    source.found = PathFound::File;
    source.fileNumber = 0;
    source.open = OpenAnswer::OnDisk;
    source.header = RecordingHeader(HeaderBytes(1, 2, 4));
    source.size = kRecordingHeaderSize + 100 * 40;
    return source;
}

}  // namespace tessaro::testing
