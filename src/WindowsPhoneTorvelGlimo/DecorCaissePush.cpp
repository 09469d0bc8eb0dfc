#include "DecorShared.h"

namespace WindowsPhoneTorvelGlimo {

bool Decor::TestPushCaisse(int i, TinyPoint pos, bool bPop)
{
    if (!ObjectKind::IsSlot(i)) {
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

bool Decor::TestPushOneCaisse(int i, TinyPoint move, int b)
{
    if (!ObjectKind::IsSlot(i)) {
        return false;
    }
    const int x = m_moveObject[i].posCurrent.X + move.X;
    const int y = m_moveObject[i].posCurrent.Y;
    // Only the decor stops a box here: the other boxes of the stack move with it.
    if (DecorDetect(Geometry::CellBox(TinyPoint(x, y)), false)) {
        return false;
    }
    if (y != b) {
        return true; // stacked above the pushed row: carried, not supported
    }
    // A box on the pushed row is never pushed over a hole: both sides keep support.
    return DecorDetect(TinyRect(x, x + 20, y + 64, y + 66)) && DecorDetect(TinyRect(x + 44, x + 64, y + 64, y + 66));
}

} // namespace WindowsPhoneTorvelGlimo
