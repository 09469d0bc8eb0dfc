/*
 * Animates sprites that are tossed up, drift sideways while spinning and then drop away. ByeByeAdd
 * appends a sprite to byeByeObjects in world coordinates, ByeByeStep moves each one and erases
 * those that are done, and ByeByeDraw only converts positions and draws. Motion therefore depends
 * on how often ByeByeStep runs, not on drawing.
 */
#include "DecorShared.h"
#include "WindowsPhoneTorvelGlimo/Tables.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace WindowsPhoneTorvelGlimo {

namespace {

constexpr double PhaseRise = 10.0;
constexpr double PhaseEnd = 30.0;

// Moves one sprite by one step; false when it has left for good.
bool ByeByeMove(Decor::ByeByeObject& s)
{
    const double a = s.animationSpeed;
    // The sprite climbs until phase 10 and falls afterwards, fastest far from that point. With a
    // at 0.5, phase 6 lifts it by 0.5 * 8 = 4 pixels and phase 14 lowers it by 4.
    const double q = PhaseRise - s.phase;
    if (q > 0) {
        s.posY -= a * std::pow(q, 1.5);
    } else if (q < 0) {
        s.posY += a * std::pow(-q, 1.5);
    }

    s.posX += a * s.speedX;
    // Clamped at zero so that a speed that is no multiple of a settles instead
    // of flickering around zero and drifting.
    if (s.speedX > 0) {
        s.speedX = std::max(0.0, s.speedX - a);
    } else if (s.speedX < 0) {
        s.speedX = std::min(0.0, s.speedX + a);
    }

    s.rotation += s.rotationSpeed;
    s.phase += a;

    if (s.channel == Def::CHELEMENT && ElementIcon::InvertPotion.contains(s.icon)) {
        s.icon = Tables::table_invert[(static_cast<int>(s.phase) / 2) % 20];
    }
    // Only phase ends a sprite, so animationSpeed must be positive or it stays in the list
    // forever.
    return s.phase <= PhaseEnd;
}

} // namespace

void Decor::ByeByeAdd(int channel, int icon, TinyPoint pos, double rotationSpeed, double animationSpeed)
{
    ByeByeObject s;
    s.channel = channel;
    s.icon = icon;
    s.posX = pos.X;
    s.posY = pos.Y;
    s.rotationSpeed = rotationSpeed;
    s.animationSpeed = animationSpeed;
    // A speed of 10 with animationSpeed 0.5 fades out in 20 steps, after 52.5 pixels.
    s.speedX = m_random->Next(0, 10) + 10;
    if (m_random->Next(0, 1000) % 2 != 0) {
        s.speedX = -s.speedX;
    }
    byeByeObjects.push_back(s);
}

void Decor::ByeByeStep()
{
    for (std::size_t i = 0; i < byeByeObjects.size();) {
        if (ByeByeMove(byeByeObjects[i])) {
            i++;
        } else {
            // The next sprite slides into index i, so i must not advance here.
            byeByeObjects.erase(byeByeObjects.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void Decor::ByeByeDraw(TinyPoint posDecor) const
{
    if (m_pixmap == nullptr) {
        return;
    }
    for (const ByeByeObject& s : byeByeObjects) {
        const TinyPoint at(m_drawBounds.Left + static_cast<int>(s.posX) - posDecor.X,
                           m_drawBounds.Top + static_cast<int>(s.posY) - posDecor.Y);
        m_pixmap->QuickIcon(s.channel, s.icon, at, 1.0, s.rotation);
    }
}

void Decor::ByeByeHelico()
{
    // Needs m_glimoHelico still set, so call it before clearing that flag.
    if (m_glimoHelico) {
        ByeByeAdd(Def::CHELEMENT, ElementIcon::ParkedHelicopter, m_glimoPos, 7.0, 0.5);
    }
}

} // namespace WindowsPhoneTorvelGlimo
