#include "WindowsPhoneTorvelGlimo/Decor.h"
#include "WindowsPhoneTorvelGlimo/Misc.h"

#include <cstdlib>

namespace WindowsPhoneTorvelGlimo {

namespace {

bool IsCarrier(int type)
{
    return type == 1 || type == 47 || type == 48;
}

bool Meets(TinyRect a, TinyRect b)
{
    TinyRect dst;
    return Misc::IntersectRect(dst, a, b);
}

TinyRect ShiftedY(TinyRect r, int dy)
{
    return TinyRect(r.Left, r.Right, r.Top + dy, r.Bottom + dy);
}

} // namespace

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
        if (!IsCarrier(o.type)) {
            continue;
        }
        const TinyRect strip(o.posCurrent.X, o.posCurrent.X + 64, o.posCurrent.Y, o.posCurrent.Y + 16);
        for (int k = steps; k >= 0; k--) {
            if (Meets(ShiftedY(rect, -s * k), strip)) {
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
    if (i < 0 || i >= MAXMOVEOBJECT) {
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
    if (i < 0 || i >= MAXMOVEOBJECT) {
        return false;
    }
    const int icon = m_moveObject[i].icon;
    return icon >= 311 && icon <= 316;
}

} // namespace WindowsPhoneTorvelGlimo
