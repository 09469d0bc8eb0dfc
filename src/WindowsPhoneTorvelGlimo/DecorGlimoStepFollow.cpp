/*
 * Moves the camera after the hero and remembers where he has recently been. GlimoScrollFollow
 * pulls m_scrollPoint toward him, and GetPosDecor turns that centre into the top left corner of
 * the view, held inside the world. GlimoAddFifo keeps a bounded list of positions, oldest first.
 */
#include "DecorShared.h"
#include <iterator>

#include <algorithm>
#include <cstdlib>

namespace WindowsPhoneTorvelGlimo {

namespace {

int ViewStart(int centre, int size, bool scrolls, int worldPixels)
{
    if (!scrolls) {
        return 0;
    }
    int start = std::max(centre - size / 2, 0);
    // The upper limit is applied last, so it wins over the zero above when the view is larger than
    // the world.
    return std::min(start, worldPixels - size);
}

} // namespace

TinyPoint Decor::GetPosDecor(TinyPoint pos) const
{
    const int w = m_drawBounds.Right - m_drawBounds.Left;
    const int h = m_drawBounds.Bottom - m_drawBounds.Top;
    return {ViewStart(pos.X, w, m_dimDecor.X != 0, kWorldPixelsX),
            ViewStart(pos.Y, h, m_dimDecor.Y != 0, kWorldPixelsY)};
}

void Decor::GlimoAddFifo(TinyPoint pos)
{
    const int capacity = static_cast<int>(std::size(m_glimoFifoPos));
    // A count from a damaged game file must not index outside the list.
    m_glimoFifoNb = std::clamp(m_glimoFifoNb, 0, capacity);
    if (m_glimoFifoNb > 0 && m_glimoFifoPos[m_glimoFifoNb - 1] == pos) {
        return;
    }
    if (m_glimoFifoNb < capacity) {
        m_glimoFifoPos[m_glimoFifoNb++] = pos;
        return;
    }
    // When the list is full the oldest entry is dropped; copying forward is valid because the
    // destination starts before the source.
    std::copy(m_glimoFifoPos + 1, m_glimoFifoPos + capacity, m_glimoFifoPos);
    m_glimoFifoPos[capacity - 1] = pos;
}

void Decor::GlimoScrollFollow()
{
    const TinyPoint target{m_glimoPos.X + m_scrollAdd.X + kHeroHalf, m_glimoPos.Y + m_scrollAdd.Y + kHeroHalf};
    const int dx = std::abs(m_scrollPoint.X - target.X);
    const int dy = std::abs(m_scrollPoint.Y - target.Y);
    // Far behind, the camera catches up faster so the hero never leaves the view.
    int step = 8;
    if (dx > 160) {
        // With dx 240 and dy 120 the step is 80 / 4 + 8 = 28, then 10 more, and both axes use 38.
        step = (dx - 160) / 4 + 8;
    }
    if (dy > 80) {
        step += (dy - 80) / 4;
    }
    m_scrollPoint.X = Misc::Approach(m_scrollPoint.X, target.X, step);
    m_scrollPoint.Y = Misc::Approach(m_scrollPoint.Y, target.Y, step);
    if (m_glimoAction != Def::ACTION_CLEAR2 && m_glimoAction != Def::ACTION_CLEAR3) {
        m_posDecor = GetPosDecor(m_scrollPoint);
    }
}

} // namespace WindowsPhoneTorvelGlimo
