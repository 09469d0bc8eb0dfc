#include "DecorShared.h"

#include <cstdlib>

namespace WindowsPhoneTorvelGlimo {

int Decor::AscenseurDetect(TinyRect rect, TinyPoint oldpos, TinyPoint newpos) const
{
    if (m_glimoTimeNoAsc != 0) {
        return -1;
    }
    const int dy = newpos.Y - oldpos.Y;
    const int a = std::abs(dy);
    // A fast move is tested every 30 pixels back along its way, so a fall
    // cannot step over a platform only 16 pixels thick.
    const int steps = a < 30 ? 0 : a / 30;
    const int s = dy >= 0 ? 30 : -30;

    for (int i = 0; i < MAXMOVEOBJECT; i++) {
        const MoveObject& o = m_moveObject[i];
        if (!ObjectKind::IsCarrier(o.type)) {
            continue;
        }
        const TinyRect strip = ObjectKind::CarrierTop(o.posCurrent);
        for (int k = steps; k >= 0; k--) {
            if (Geometry::Meets(Geometry::Shifted(rect, 0, -s * k), strip)) {
                return i;
            }
        }
    }
    return -1;
}

void Decor::AscenseurVertigo(int i, bool& bVertigoLeft, bool& bVertigoRight)
{
    bVertigoLeft = false;
    bVertigoRight = false;
    if (!ObjectKind::IsSlot(i)) {
        return;
    }
    const int x = m_moveObject[i].posCurrent.X;
    bVertigoLeft = m_glimoPos.X + 24 < x;
    bVertigoRight = x + 28 < m_glimoPos.X;
    if (AscenseurShift(i) && (bVertigoLeft || bVertigoRight)) {
        // A belt drags the hero off the other end, and no carrier catches him
        // again for a moment.
        bVertigoLeft = !bVertigoLeft;
        bVertigoRight = !bVertigoRight;
        m_glimoTimeNoAsc = 10;
    }
}

bool Decor::AscenseurShift(int i) const
{
    if (!ObjectKind::IsSlot(i)) {
        return false;
    }
    return CellIcon::ConveyorFrames.contains(m_moveObject[i].icon);
}

} // namespace WindowsPhoneTorvelGlimo
