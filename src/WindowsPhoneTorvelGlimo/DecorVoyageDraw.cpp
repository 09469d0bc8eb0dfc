/*
 * Draws the travelling icon at the point its phase has reached between start and end. The smoking
 * icon also leaves a puff of smoke in the world on each call, even while the icon itself is still
 * hidden.
 */
#include "DecorShared.h"

#include <algorithm>

namespace WindowsPhoneTorvelGlimo {

namespace {

constexpr int SMOKE_DX[6] = {-8, -6, -4, 0, 4, 6};

} // namespace

void Decor::VoyageDraw()
{
    if (m_voyageIcon == -1 || m_voyageTotal == 0) {
        return;
    }
    const bool trail = m_voyageChannel == Def::CHELEMENT && m_voyageIcon == ElementIcon::BurntSmoke;
    // The smoking icon waits on its start point before it sets off.
    const int n = trail ? std::max(m_voyagePhase - 30, 0) : m_voyagePhase;
    const TinyPoint pos(m_voyageStart.X + (m_voyageEnd.X - m_voyageStart.X) * n / m_voyageTotal,
                        m_voyageStart.Y + (m_voyageEnd.Y - m_voyageStart.Y) * n / m_voyageTotal);

    if (m_pixmap != nullptr && (!trail || n != 0)) {
        m_pixmap->HudIcon(m_voyageChannel, m_voyageIcon, pos);
    }
    if (!trail) {
        return;
    }
    int dx = SMOKE_DX[m_random->Next(0, 6)];
    int dy = m_random->Next(-10, 10);
    if (n == 0) {
        dx /= 2;
        dy *= 4;
    }
    // pos is a screen position; adding m_posDecor turns it into the world position that objects
    // use.
    ObjectStart(TinyPoint(pos.X - 34 + m_posDecor.X, pos.Y + m_posDecor.Y + dy), ObjectType::Explosion8, dx);
}

} // namespace WindowsPhoneTorvelGlimo
