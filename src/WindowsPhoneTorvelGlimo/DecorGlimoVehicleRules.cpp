#include "WindowsPhoneTorvelGlimo/Decor.h"

#include <algorithm>

namespace WindowsPhoneTorvelGlimo {

bool Decor::GlimoRiding() const
{
    return m_glimoHelico || m_glimoOver || m_glimoJeep || m_glimoTank || m_glimoSkate;
}

bool Decor::IsFloatingObject(int i) const
{
    if (i < 0 || i >= MAXMOVEOBJECT) {
        return false;
    }
    const TinyPoint p = m_moveObject[i].posCurrent;
    const int cx = (p.X + kCellSize / 2) / kCellSize;
    const int cy = p.Y / kCellSize + 1;
    // Outside the grid there is nothing to stand on.
    if (p.X + kCellSize / 2 < 0 || p.Y < 0 || cx >= kWorldCellsX || cy >= kWorldCellsY) {
        return true;
    }
    return IsPassIcon(m_decor[cx][cy].icon);
}

int Decor::GlimoAccelerate(double k, double step)
{
    const double s = m_glimoSpeedX;
    if (s < 0.0) {
        if (static_cast<int>(k * s) < m_glimoVitesseX) {
            m_glimoVitesseX -= step;
        }
        return -1;
    }
    if (s > 0.0) {
        if (m_glimoVitesseX < static_cast<int>(k * s)) {
            m_glimoVitesseX += step;
        }
        return 1;
    }
    return 0;
}

void Decor::GlimoBrake(double b)
{
    if (m_glimoVitesseX > 0.0) {
        m_glimoVitesseX = std::max(0.0, m_glimoVitesseX - b);
    } else if (m_glimoVitesseX < 0.0) {
        m_glimoVitesseX = std::min(0.0, m_glimoVitesseX + b);
    }
}

void Decor::GlimoSideCheck(TinyPoint at, int side)
{
    if (side != 0 && GlimoBloque(TinyPoint(at.X + static_cast<int>(m_glimoVitesseX), at.Y), side)) {
        m_glimoVitesseX = 0.0;
    }
}

void Decor::GlimoKeepAction(int action)
{
    // Set every frame by the vehicle rules: restarting the phase each time would
    // freeze the animation on its first picture.
    if (m_glimoAction != action) {
        GlimoSetAction(action);
    }
}

void Decor::GlimoExplodeAtHero(ObjectType type, int shake)
{
    ObjectStart(TinyPoint(m_glimoPos.X - 34, m_glimoPos.Y - 34), type, 0);
    m_decorAction = shake;
    m_decorPhase = 0;
    GlimoStopEngines();
}

void Decor::GlimoShowTimer()
{
    m_jauges[1].SetLevel(m_glimoTimeShield);
    m_jauges[1].SetHide(false);
}

void Decor::GlimoHideTimer()
{
    m_jauges[1].SetHide(true);
}

void Decor::GlimoStepSpecial(GlimoFrame& f)
{
    GlimoStepLeave(f);
    if (m_glimoHelico && (m_glimoFocus || m_glimoAction == Def::ACTION_HELICOGLU)) {
        GlimoStepHelico(f);
    }
    if (m_glimoOver && (m_glimoFocus || m_glimoAction == Def::ACTION_HELICOGLU)) {
        GlimoStepOver(f);
    }
    if (!m_glimoFocus) {
        return;
    }
    if (m_glimoBalloon) {
        GlimoStepBalloon(f);
    }
    if (m_glimoEcrase) {
        GlimoStepEcrase(f);
    }
    if (m_glimoJeep) {
        GlimoStepJeep(f);
    }
    if (m_glimoTank) {
        GlimoStepTank(f);
    }
    if (m_glimoSkate) {
        GlimoStepSkate(f);
    }
    if (m_glimoNage) {
        GlimoStepNage(f);
    }
    if (m_glimoSurf) {
        GlimoStepSurf(f);
    }
    if (m_glimoSuspend) {
        GlimoStepSuspend(f);
    }
    GlimoStepLay(f);
}

} // namespace WindowsPhoneTorvelGlimo
