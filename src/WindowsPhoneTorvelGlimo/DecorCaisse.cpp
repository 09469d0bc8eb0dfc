#include "DecorShared.h"

#include <algorithm>

namespace WindowsPhoneTorvelGlimo {

namespace {

// Boxes that touch count as one group, so each square is grown by one pixel.
bool CaissesLinked(TinyPoint a, TinyPoint b)
{
    return Geometry::Meets(TinyRect(a.X - 1, a.X + kCellSize, a.Y - 1, a.Y + kCellSize),
                           TinyRect(b.X - 1, b.X + kCellSize, b.Y - 1, b.Y + kCellSize));
}

// Only boxes at the pushed one's height or above move with it; a pop keeps to
// the column above it.
bool MayFollow(TinyPoint box, TinyPoint pushed, bool bPop)
{
    if (box.Y > pushed.Y) {
        return false;
    }
    return !bPop || (box.X >= pushed.X - 32 && box.X <= pushed.X + 32);
}

} // namespace

void Decor::UpdateCaisse()
{
    m_nbRankCaisse = 0;
    for (int i = 0; i < MAXMOVEOBJECT; i++) {
        if (m_moveObject[i].type == ObjectType::Box) {
            m_rankCaisse[m_nbRankCaisse++] = i;
        }
    }
}

bool Decor::AddLinkCaisse(int rank)
{
    int* end = m_linkCaisse + m_nbLinkCaisse;
    if (std::find(m_linkCaisse, end, rank) != end || m_nbLinkCaisse >= m_linkCaisseLength) {
        return false;
    }
    m_linkCaisse[m_nbLinkCaisse++] = rank;
    return true;
}

void Decor::SearchLinkCaisse(int rank, bool bPop)
{
    m_nbLinkCaisse = 0;
    if (!ObjectKind::IsSlot(rank)) {
        return;
    }
    const TinyPoint b = m_moveObject[rank].posCurrent;
    AddLinkCaisse(rank);

    bool added = true;
    while (added) {
        added = false;
        // The list grows inside the pass and the new entries are visited too.
        for (int l = 0; l < m_nbLinkCaisse; l++) {
            const int k = m_linkCaisse[l];
            const TinyPoint pk = m_moveObject[k].posCurrent;
            if (!MayFollow(pk, b, bPop)) {
                continue;
            }
            for (int r = 0; r < m_nbRankCaisse; r++) {
                const int m = m_rankCaisse[r];
                const TinyPoint pm = m_moveObject[m].posCurrent;
                if (m == k || !MayFollow(pm, b, bPop) || !CaissesLinked(pk, pm)) {
                    continue;
                }
                added = AddLinkCaisse(m) || added;
            }
        }
    }
}

int Decor::CaisseInFront() const
{
    const TinyPoint p(m_glimoDir == Def::DIR_LEFT ? m_glimoPos.X - 16 : m_glimoPos.X + 76, m_glimoPos.Y);
    for (int r = 0; r < m_nbRankCaisse; r++) {
        const int i = m_rankCaisse[r];
        const TinyPoint box = m_moveObject[i].posCurrent;
        if (p.X > box.X && p.X <= box.X + 63 && p.Y > box.Y && p.Y <= box.Y + 63) {
            return i;
        }
    }
    return -1;
}

int Decor::CaisseGetMove(int max) const
{
    // Every two extra boxes cost one pixel per step; a push starts slowly.
    int v = std::max(1, max - (m_nbLinkCaisse - 1) / 2);
    if (m_glimoPower) {
        v *= 2;
    }
    if (m_glimoPhase < 20) {
        v = std::max(1, v * m_glimoPhase / 20);
    }
    return v;
}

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
