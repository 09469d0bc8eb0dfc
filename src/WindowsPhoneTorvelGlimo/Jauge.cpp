/*
 * Draws a gauge as an empty bar with a partial fill laid over it, both cut from the same sheet.
 * The setters store a value and raise m_bRedraw only if it changed, and Draw uses up that flag
 * when redraws are minimized. Create comes first and leaves the gauge hidden, so nothing shows
 * until SetHide(false).
 */
#include "WindowsPhoneTorvelGlimo/Jauge.h"
#include "WindowsPhoneTorvelGlimo/IPixmap.h"

#include "XELO/Logger.h"

#include <algorithm>
#include <string>

namespace WindowsPhoneTorvelGlimo {

namespace {

// The fill is 114 pixels at level 100, plus the 6-pixel rounded end of the sheet's fill rows.
constexpr int FillSpan = 114;
constexpr int FillCap = 6;

} // namespace

bool Jauge::Create(IPixmap* pixmap, ISound* sound, TinyPoint pos, JaugeMode mode, bool bMinimizeRedraw)
{
    m_pixmap = pixmap;
    m_sound = sound;
    m_pos = pos;
    m_mode = mode;
    m_bMinimizeRedraw = bMinimizeRedraw;
    m_bHide = true;
    m_dim = TinyPoint(Def::DIMJAUGEX, Def::DIMJAUGEY);
    m_level = 0;
    m_bRedraw = true;
    return true;
}

void Jauge::SetLevel(int level)
{
    // Out-of-range levels are held to 0 ... 100, which keeps the fill inside its bar.
    level = std::clamp(level, 0, 100);
    if (level != m_level) {
        m_level = level;
        m_bRedraw = true;
    }
}

void Jauge::SetMode(JaugeMode mode)
{
    if (mode != m_mode) {
        m_mode = mode;
        m_bRedraw = true;
    }
}

void Jauge::SetHide(bool bHide)
{
    if (bHide != m_bHide) {
        m_bHide = bHide;
        m_bRedraw = true;
    }
}

void Jauge::Draw()
{
    if (m_pixmap == nullptr) {
        return;
    }
    if (m_bMinimizeRedraw && !m_bRedraw) {
        return;
    }
    // Cleared even while hidden; showing the gauge again raises it through SetHide.
    m_bRedraw = false;
    if (m_bHide) {
        return;
    }

    // Integer division: level 50 gives 57 and level 1 gives 1, so only level 0 has no fill.
    const int filledWidth = m_level * FillSpan / 100;
    const int mode = static_cast<int>(m_mode);
    XELO::Logger::Debug("Jauge::Draw: level=" + std::to_string(m_level) + ", mode=" + std::to_string(mode) +
                            ", filledWidth=" + std::to_string(filledWidth) + ", zoom=" + std::to_string(m_zoom) +
                            ", pos=(" + std::to_string(m_pos.X) + "," + std::to_string(m_pos.Y) + ")",
                        XELO::LogCategory::APPLICATION);

    m_pixmap->DrawPart(Def::CHJAUGE, m_pos, TinyRect(0, Def::DIMJAUGEX, 0, Def::DIMJAUGEY), m_zoom);
    if (filledWidth < 1) {
        return;
    }
    // TinyRect takes left, right, top, bottom. The mode selects the row of the sheet, and level 50
    // reads columns 0 to 63.
    const TinyRect fill(0, filledWidth + FillCap, mode * Def::DIMJAUGEY, mode * Def::DIMJAUGEY + Def::DIMJAUGEY);
    XELO::Logger::Debug("Jauge::Draw fill rect: L=" + std::to_string(fill.Left) + " T=" + std::to_string(fill.Top) +
                            " R=" + std::to_string(fill.Right) + " B=" + std::to_string(fill.Bottom),
                        XELO::LogCategory::APPLICATION);
    m_pixmap->DrawPart(Def::CHJAUGE, m_pos, fill, m_zoom);
}

} // namespace WindowsPhoneTorvelGlimo
