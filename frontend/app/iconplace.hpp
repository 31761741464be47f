// Where the minimised dialog draws its icon: centred in the client area,
// in signed 32-bit arithmetic with the halving truncated toward zero.
#pragma once

namespace tessaro {

struct IconPosition {
    int x = 0;
    int y = 0;
};

constexpr IconPosition CentredIconPosition(int clientWidth, int clientHeight, int iconWidth, int iconHeight) {
    return {(clientWidth - iconWidth + 1) / 2, (clientHeight - iconHeight + 1) / 2};
}

}  // namespace tessaro
