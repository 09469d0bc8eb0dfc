/*
 * State tests and conversions that the hero's other steps share, covering protection, engine
 * sounds, screen positions and the electric field.
 */
#include "DecorShared.h"

namespace WindowsPhoneTorvelGlimo {

bool Decor::GlimoProtected() const
{
    return m_glimoShield || m_glimoHide || m_bSuperGlimo;
}

void Decor::GlimoStopEngines()
{
    for (const SoundId s : {SoundId::HelicopterHigh, SoundId::HelicopterLow, SoundId::EngineHigh, SoundId::EngineLow}) {
        StopSound(s);
    }
}

TinyPoint Decor::WorldToHud(TinyPoint world)
{
    const TinyPoint screen(world.X - m_posDecor.X, world.Y - m_posDecor.Y);
    // Without a drawing service (tests, replays) the screen is not zoomed.
    return m_pixmap != nullptr ? m_pixmap->HotSpotToHud(screen) : screen;
}

// The field reaches far beyond the hero. With m_glimoPos.X at 100 it spans 44 to 216, so an enemy
// at X 10, whose box spans 26 to 54, is caught if the heights also match.
bool Decor::GlimoElectro(TinyPoint p) const
{
    if (!m_glimoCloud) {
        return false;
    }
    const TinyRect enemy(p.X + 16, p.X + 44, p.Y + 11, p.Y + 58);
    const TinyRect field(m_glimoPos.X - 56, m_glimoPos.X + 116, m_glimoPos.Y - 29, m_glimoPos.Y + 98);
    return Geometry::Meets(enemy, field);
}

} // namespace WindowsPhoneTorvelGlimo
