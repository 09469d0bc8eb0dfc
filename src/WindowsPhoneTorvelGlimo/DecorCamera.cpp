#include "DecorShared.h"
#include "WindowsPhoneTorvelGlimo/Tables.h"

#include <algorithm>

namespace WindowsPhoneTorvelGlimo {

namespace {

// The shake offsets of the table are in units of three pixels.
constexpr int ShakeScale = 3;
constexpr int ZoomHoldSteps = 30;
constexpr double RunningZoom = 1.3;
constexpr double ZoomStep = 1.0 / 30.0;
constexpr double CentreStep = 10.0;

// A shaken scroll position must not show anything outside the world; a world
// without extent on an axis never scrolls on it.
int ClampScroll(int value, int view, int extent, int worldPixels)
{
    const int maximum = extent == 0 ? 0 : worldPixels - view;
    return std::min(std::max(value, 0), maximum);
}

double Approach(double current, double target, double step)
{
    if (current < target) {
        current = std::min(current + step, target);
    }
    if (current > target) {
        current = std::max(current - step, target);
    }
    return current;
}

} // namespace

void Decor::StartShake(ScreenShake shake)
{
    m_decorAction = ToInt(shake);
    m_decorPhase = 0;
}

TinyPoint Decor::DecorNextAction()
{
    if (m_decorAction == ToInt(ScreenShake::None) || m_bPause != 0) {
        return m_posDecor;
    }
    const Tables::DecorActionRecord record = Tables::FindDecorAction(m_decorAction);
    if (record.pairs == nullptr) {
        return m_posDecor;
    }
    if (m_decorPhase < 0 || m_decorPhase >= record.steps) {
        m_decorAction = ToInt(ScreenShake::None);
        return m_posDecor;
    }
    const int dx = record.pairs[m_decorPhase * 2];
    const int dy = record.pairs[m_decorPhase * 2 + 1];
    const int x =
        ClampScroll(m_posDecor.X + ShakeScale * dx, m_drawBounds.getWidthProperty(), m_dimDecor.X, kWorldPixelsX);
    const int y =
        ClampScroll(m_posDecor.Y + ShakeScale * dy, m_drawBounds.getHeightProperty(), m_dimDecor.Y, kWorldPixelsY);
    m_decorPhase++;
    return TinyPoint(x, y);
}

void Decor::MoveHotSpot()
{
    const bool autoZoom = m_gameData != nullptr && m_gameData->getAutoZoomProperty();
    bool zoom = m_glimoSpeedX != 0.0 && m_glimoFocus && !m_glimoHelico && !m_glimoPower && autoZoom;

    // The zoom lingers a while after the hero stops running, but a jump or a fall
    // drops it at once so that he is not lost off the enlarged view.
    if (zoom) {
        m_hotSpotOutLag = ZoomHoldSteps;
    } else if (m_hotSpotOutLag > 0) {
        if (!m_glimoFocus || m_glimoSpeedY != 0.0) {
            m_hotSpotOutLag = 0;
        } else {
            m_hotSpotOutLag -= 1;
        }
        zoom = m_hotSpotOutLag > 0;
    }

    if (zoom) {
        m_hotSpotFinalZoom = RunningZoom;
        // The camera centres on the middle of the hero.
        m_hotSpotFinalX = m_glimoPos.X - m_posDecor.X + kHeroHalf;
        m_hotSpotFinalY = m_glimoPos.Y - m_posDecor.Y + kHeroHalf;
    } else {
        m_hotSpotFinalZoom = 1.0;
        m_hotSpotFinalX = m_drawBounds.getWidthProperty() / 2;
        m_hotSpotFinalY = m_drawBounds.getHeightProperty() / 2;
    }

    m_hotSpotStepZoom = ZoomStep;
    m_hotSpotStepX = CentreStep;
    m_hotSpotStepY = CentreStep;
    m_hotSpotCurrentZoom = Approach(m_hotSpotCurrentZoom, m_hotSpotFinalZoom, m_hotSpotStepZoom);
    m_hotSpotCurrentX = Approach(m_hotSpotCurrentX, m_hotSpotFinalX, m_hotSpotStepX);
    m_hotSpotCurrentY = Approach(m_hotSpotCurrentY, m_hotSpotFinalY, m_hotSpotStepY);

    if (m_pixmap != nullptr) {
        m_pixmap->SetHotSpot(m_hotSpotCurrentZoom, m_hotSpotCurrentX, m_hotSpotCurrentY);
    }
}

} // namespace WindowsPhoneTorvelGlimo
