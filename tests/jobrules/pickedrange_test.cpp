#include "pickedrange.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessaro {
namespace {

constexpr std::string_view kCurrent = "C:\\work";

// A range picked while the field named a.dat: which later texts of the
// field still name just that, and which send the range back to 0 and 0.
TEST(PickedRange, GoesBackWhenTheFieldNamesOtherRecordings) {
    struct Case {
        std::string picked, now;
        bool reset;
    };
    const std::vector<Case> cases = {
        {"D:\\data\\a.dat", "D:\\data\\a.dat", false},
        {"D:\\data\\a.dat", "\"d:/DATA/a.dat\"", false},
        {"a.dat", "C:\\work\\A.DAT", false},
        {"D:\\data\\a.dat", "D:\\data\\b.dat", true},
        {"D:\\data\\a.dat", "D:\\data\\a.da", true},  // typed key by key
        {"D:\\data\\a.dat", "", true},
        {"D:\\data\\a.dat", "\"D:\\data\\a.dat\" \"D:\\data\\b.dat\"", true},
        {"D:\\data\\a.dat", "D:\\data\\a.*", true},
        {"\"D:\\a.dat\" \"D:\\b.dat\"", "\"d:\\a.dat\" \"d:\\b.dat\"", false},
        {"\"D:\\a.dat\" \"D:\\b.dat\"", "\"D:\\b.dat\" \"D:\\a.dat\"", true},
        {"D:\\data\\*.dat", "D:\\DATA\\*.DAT", false},
        {"D:\\data\\*.dat", "D:\\data\\*.bin", true},
    };
    for (const Case& c : cases) {
        PickedRange range;
        range.Picked(c.picked, kCurrent, IsCp936LeadByte);
        EXPECT_EQ(range.SourceChanged(c.now, kCurrent, IsCp936LeadByte), c.reset) << c.picked << " -> " << c.now;
        // Once back at 0 and 0 there is no picked range left to send back.
        if (c.reset) {
            EXPECT_FALSE(range.SourceChanged("D:\\other.dat", kCurrent, IsCp936LeadByte)) << c.now;
        }
    }
}

TEST(PickedRange, ARangeTheUserTypedStays) {
    PickedRange range;
    EXPECT_FALSE(range.SourceChanged("D:\\b.dat", kCurrent, IsCp936LeadByte)) << "nothing picked yet";
    range.Picked("D:\\a.dat", kCurrent, IsCp936LeadByte);
    range.Forget();
    EXPECT_FALSE(range.SourceChanged("D:\\b.dat", kCurrent, IsCp936LeadByte));
}

}  // namespace
}  // namespace tessaro
