// Where the quick look opens beside the dialog, on the dialog's screen.
#include "placement.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quicklook {
namespace {

bool Overlap(const ScreenRect& a, const ScreenRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}
bool Within(const ScreenRect& inner, const ScreenRect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

TEST(PlaceBeside, BesideTheDialogWhereTheMostFits) {
    const WindowSize wanted{960, 640}, least{456, 182};
    const ScreenRect screen{0, 0, 1920, 1080};
    struct Case {
        std::string what;
        ScreenRect owner, work, want;
    };
    const std::vector<Case> cases = {
        {"room to the right", {100, 200, 560, 468}, screen, {560, 200, 1520, 840}},
        {"room to the left only", {1300, 500, 1760, 768}, screen, {340, 440, 1300, 1080}},
        {"a centred dialog on a small screen: below", {282, 250, 742, 518}, {0, 0, 1024, 768}, {64, 518, 1024, 768}},
        {"at the bottom of a small screen: above", {282, 490, 742, 758}, {0, 0, 1024, 768}, {64, 0, 1024, 490}},
        // A second screen right of the first, its work area above a taskbar.
        {"on the dialog's own screen", {2000, 100, 2460, 368}, {1920, 0, 3840, 1040}, {2460, 100, 3420, 740}},
    };
    for (const Case& c : cases) {
        const ScreenRect placed = PlaceBeside(c.owner, c.work, wanted, least);
        EXPECT_EQ(placed, c.want) << c.what;
        EXPECT_FALSE(Overlap(placed, c.owner)) << c.what;
        EXPECT_TRUE(Within(placed, c.work)) << c.what;
    }
}

TEST(PlaceBeside, NoSideWithRoomKeepsItOnTheScreen) {
    // A dialog that fills the screen but for a strip: the window takes its
    // least size there, over part of the dialog, never off the screen.
    const ScreenRect work{0, 0, 800, 600};
    const ScreenRect placed = PlaceBeside({100, 50, 780, 560}, work, {960, 640}, {456, 182});
    EXPECT_TRUE(Within(placed, work));
    EXPECT_GE(placed.Width(), 456);
    EXPECT_GE(placed.Height(), 182);
}

}  // namespace
}  // namespace quicklook
