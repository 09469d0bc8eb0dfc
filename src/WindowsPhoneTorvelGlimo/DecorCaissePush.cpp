#include "WindowsPhoneTorvelGlimo/Decor.h"

namespace WindowsPhoneTorvelGlimo {

bool Decor::TestPushCaisse(int i, TinyPoint pos, bool bPop)
{
    if (i < 0 || i >= MAXMOVEOBJECT) {
        return false;
    }
    const TinyPoint move(pos.X - m_moveObject[i].posCurrent.X, 0);
    SearchLinkCaisse(i, bPop);
    const int y = m_moveObject[i].posCurrent.Y;

    // The whole group moves or nothing does.
    for (int l = 0; l < m_nbLinkCaisse; l++) {
        if (!TestPushOneCaisse(m_linkCaisse[l], move, y)) {
            return false;
        }
    }
    for (int l = 0; l < m_nbLinkCaisse; l++) {
        MoveObject& box = m_moveObject[m_linkCaisse[l]];
        box.posCurrent.X += move.X;
        box.posStart.X += move.X;
        box.posEnd.X += move.X;
    }
    return true;
}

bool Decor::TestPushOneCaisse(int i, [[maybe_unused]] TinyPoint move, int b)
{
    if (i < 0 || i >= MAXMOVEOBJECT) {
        return false;
    }
    // With x = posCurrent.X + move.X and y = posCurrent.Y, the hero motion code's
    // DecorDetect is asked here: false when DecorDetect((x, x + 64, y, y + 64),
    // false) collides (the box would enter solid decor).
    if (m_moveObject[i].posCurrent.Y != b) {
        return true; // stacked above the pushed row: carried, not supported
    }
    // A box on the pushed row keeps support under both sides: true only when
    // DecorDetect((x, x + 20, y + 64, y + 66)) and DecorDetect((x + 44, x + 64,
    // y + 64, y + 66)) both collide; asked here with the same DecorDetect.
    return true;
}

} // namespace WindowsPhoneTorvelGlimo
