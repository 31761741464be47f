// The facts of a data file that every check passes: a recording of four
// channels and 100 records on disk.
#pragma once

#include <string>

#include "startgate.hpp"

namespace tessaro::testing {

inline SourceFacts WellSource() {
    SourceFacts source;
    source.found = PathFound::File;
    source.fileNumber = 0;
    source.open = OpenAnswer::OnDisk;
    std::string head(kRecordingHeaderSize, '\0');
    head[0] = 'K';
    head[1] = 'V';
    head[35] = 1;
    head[36] = 2;
    head[97] = 4;
    source.header = RecordingHeader(head);
    source.size = kRecordingHeaderSize + 100 * 40;
    return source;
}

}  // namespace tessaro::testing
