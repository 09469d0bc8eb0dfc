/*
 * Fits the fixed-size game image into a window and converts points drawn under a zoom into
 * positions relative to the image's corner.
 */
#include "WindowsPhoneTorvelGlimo/PlayArea.h"

#include "WindowsPhoneTorvelGlimo/Def.h"

#include <algorithm>

namespace WindowsPhoneTorvelGlimo {

PlayArea PlayArea::OnScreen(double width, double height)
{
    PlayArea area;
    // The smaller ratio keeps the whole image visible; the space left on the other axis is split
    // evenly.
    area.zoom = std::min(width / Def::LXIMAGE, height / Def::LYIMAGE);
    area.originX = (width - area.zoom * Def::LXIMAGE) / 2;
    area.originY = (height - area.zoom * Def::LYIMAGE) / 2;
    return area;
}

TinyRect PlayArea::DrawBounds(double width, double height)
{
    if (width == 0 || height == 0) {
        return TinyRect();
    }
    // A 1600 by 800 window has ratio 2, so the height stays LYIMAGE and the width becomes twice
    // that.
    if (width / height >= 4.0 / 3.0) {
        return TinyRect(0, static_cast<int>(width / height * Def::LYIMAGE), 0, Def::LYIMAGE);
    }
    return TinyRect(0, Def::LXIMAGE, 0, static_cast<int>(height / width * Def::LXIMAGE));
}

TinyPoint PlayArea::Origin() const
{
    return TinyPoint(static_cast<int>(originX), static_cast<int>(originY));
}

TinyPoint HotSpot::ToHud(TinyPoint pos, const PlayArea& area) const
{
    if (zoom == 0) {
        return pos;
    }
    // Undoes the zoom about this fixed point, then subtracts the image's origin.
    const int hx = static_cast<int>(x);
    const int hy = static_cast<int>(y);
    return TinyPoint(static_cast<int>((pos.X - hx) / zoom) + hx - static_cast<int>(area.originX),
                     static_cast<int>((pos.Y - hy) / zoom) + hy - static_cast<int>(area.originY));
}

} // namespace WindowsPhoneTorvelGlimo
