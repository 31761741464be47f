#include "placement.hpp"

#include <algorithm>

namespace quicklook {

ScreenRect PlaceBeside(const ScreenRect& owner, const ScreenRect& work, WindowSize wanted, WindowSize least) {
    const int workWidth = work.Width(), workHeight = work.Height();
    // The room on each side, in the order they are preferred.
    struct Side {
        int roomWidth, roomHeight;
        bool across;  // right or left: the window's top follows the owner's
        bool after;   // right or below: it starts at the owner's far edge
    };
    const Side sides[] = {
        {work.right - owner.right, workHeight, true, true},
        {owner.left - work.left, workHeight, true, false},
        {workWidth, work.bottom - owner.bottom, false, true},
        {workWidth, owner.top - work.top, false, false},
    };
    const Side* best = nullptr;
    long long bestArea = -1;
    bool bestFits = false;
    for (const Side& side : sides) {
        const int width = std::clamp(side.roomWidth, 0, wanted.width);
        const int height = std::clamp(side.roomHeight, 0, wanted.height);
        const bool fits = width >= least.width && height >= least.height;
        const long long area = static_cast<long long>(width) * height;
        if ((fits && !bestFits) || (fits == bestFits && area > bestArea)) {
            best = &side;
            bestArea = area;
            bestFits = fits;
        }
    }
    const int width = std::min(std::max(std::min(best->roomWidth, wanted.width), least.width), workWidth);
    const int height = std::min(std::max(std::min(best->roomHeight, wanted.height), least.height), workHeight);
    // Along the owner's edge from its top or left, kept in the work area;
    // across it at the owner's edge, pushed back in when there is no room.
    const auto along = [](int start, int size, int low, int high) {
        return std::max(low, std::min(start, high - size));
    };
    ScreenRect placed;
    if (best->across) {
        placed.left = along(best->after ? owner.right : owner.left - width, width, work.left, work.right);
        placed.top = along(owner.top, height, work.top, work.bottom);
    } else {
        placed.left = along(owner.left, width, work.left, work.right);
        placed.top = along(best->after ? owner.bottom : owner.top - height, height, work.top, work.bottom);
    }
    placed.right = placed.left + width;
    placed.bottom = placed.top + height;
    return placed;
}

}  // namespace quicklook
