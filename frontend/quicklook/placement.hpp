// Where the quick look opens: beside the dialog, on the dialog's screen, so
// that the range fields it writes stay in sight.
#pragma once

namespace quicklook {

// A rectangle in screen pixels, right and bottom excluded.
struct ScreenRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool operator==(const ScreenRect&) const = default;
};

struct WindowSize {
    int width = 0, height = 0;
};

// A window of up to `wanted` and at least `least` beside `owner` within the
// work area: right of it, left of it, below or above, wherever the most of
// the wanted size fits. Where no side has room for the least size, the side
// with the most room, the window kept within the work area (over a part of
// the owner).
ScreenRect PlaceBeside(const ScreenRect& owner, const ScreenRect& work, WindowSize wanted, WindowSize least);

}  // namespace quicklook
