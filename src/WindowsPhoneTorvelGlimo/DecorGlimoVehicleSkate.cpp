#include "DecorShared.h"

namespace WindowsPhoneTorvelGlimo {

namespace {

constexpr double kTopSpeed = 15.0;
constexpr int kTurnPhase = 14;

} // namespace

// Jumps and falls on the skateboard are the hero's own (the gravity step).
void Decor::GlimoStepSkate(GlimoFrame& f)
{
    using D = Def;
    if (m_glimoVitesseX == 0.0 && m_glimoAction == D::ACTION_MARCH) {
        GlimoSetAction(D::ACTION_STOP);
    }
    if (GlimoAccelerate(kTopSpeed, 1.0) == 0) {
        GlimoBrake(1.0);
    }
    if (m_glimoAction == D::ACTION_TURN) {
        m_glimoVitesseX = 0.0;
    }
    f.end.X += static_cast<int>(m_glimoVitesseX);

    if (m_glimoAction == D::ACTION_TURN && m_glimoPhase >= kTurnPhase) {
        GlimoSetAction(D::ACTION_STOP);
        m_glimoDir = m_glimoDir == D::DIR_LEFT ? D::DIR_RIGHT : D::DIR_LEFT;
    }
}

} // namespace WindowsPhoneTorvelGlimo
