/*
 * Checks how several recordings get text files of their own in one output folder. A name is cut at
 * its first full stop, and where that would join two recordings, at its last one instead. A name
 * that even then meets another recording's text or data file is marked as a clash. The identity
 * function passed in decides which paths are one file.
 */
#include "severalnames.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pathnames.hpp"

namespace tessaro {
namespace {

// The text files several recordings get, and which of them cannot be
// converted because even their whole names are another recording's files.
TEST(NameSeveralOutputs, NamesApartWhatTheFirstFullStopWouldJoin) {
    struct Named {
        std::string quantity;  // file name in D:\out
        // True when the source name was kept up to its last full stop, as run.1.dat gives
        // run.1pv.txt and not runpv.txt.
        bool wholeName;
        bool clashes;
    };
    struct Case {
        std::string what;
        std::vector<std::string> sources;  // in D:\data unless a full path
        std::vector<Named> named;
    };
    // In the last case the trail byte 0x5C equals a backslash but must not be taken for a folder
    // separator.
    const std::vector<Case> cases = {
        {"apart by the first full stop", {"a.dat", "b.1.dat"}, {{"apv.txt", false, false}, {"bpv.txt", false, false}}},
        {"one name by the first full stop: whole names, the third untouched",
         {"run.1.dat", "run.2.dat", "other.dat"},
         {{"run.1pv.txt", true, false}, {"run.2pv.txt", true, false}, {"otherpv.txt", false, false}}},
        {"a name without a second full stop keeps its name, the others move away",
         {"x.dat", "x.y.dat", "x.z.dat"},
         {{"xpv.txt", false, false}, {"x.ypv.txt", true, false}, {"x.zpv.txt", true, false}}},
        {"one whole name too: both clash, the third converts",
         {"run.1.dat", "run.1.bin", "c.dat"},
         {{"run.1pv.txt", true, true}, {"run.1pv.txt", true, true}, {"cpv.txt", false, false}}},
        {"a text file that is another recording's data file",
         {"a.dat", "D:\\out\\apv.txt"},
         {{"apv.txt", false, true}, {"apvpv.txt", false, false}}},
        {"one file by case", {"Run.1.dat", "RUN.2.dat"}, {{"Run.1pv.txt", true, false}, {"RUN.2pv.txt", true, false}}},
        {"a double-byte name ending in a 0x5C trail byte",
         {"\xb1\x5c.1.dat", "\xb1\x5c.2.dat"},
         {{"\xb1\x5c.1pv.txt", true, false}, {"\xb1\x5c.2pv.txt", true, false}}},
    };
    // Letter case does not part two identities, so Run and RUN would share a file.
    const auto identity = [](const std::string& path) { return PathIdentity(path, "C:\\work", IsCp936LeadByte); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> sources;
        // A colon marks a full path, which lets one case place a data file in D:\out, right where
        // another recording's text file would go.
        for (const std::string& source : c.sources)
            sources.push_back(source.find(':') == std::string::npos ? "D:\\data\\" + source : source);
        const std::vector<SeveralOutput> named = NameSeveralOutputs(sources, "D:\\out", identity, IsCp936LeadByte);
        ASSERT_EQ(named.size(), c.named.size());
        for (std::size_t i = 0; i < named.size(); ++i) {
            SCOPED_TRACE(c.sources[i]);
            const std::string quantity = "D:\\out\\" + c.named[i].quantity;
            EXPECT_EQ(named[i].paths.quantityPath, quantity);
            // The 6 characters "pv.txt" give way to "wl.txt", so both text files must share one
            // stem.
            EXPECT_EQ(named[i].paths.wavelengthPath, quantity.substr(0, quantity.size() - 6) + "wl.txt");
            EXPECT_EQ(named[i].wholeName, c.named[i].wholeName);
            EXPECT_EQ(named[i].clashes, c.named[i].clashes);
        }
    }
}

}  // namespace
}  // namespace tessaro
