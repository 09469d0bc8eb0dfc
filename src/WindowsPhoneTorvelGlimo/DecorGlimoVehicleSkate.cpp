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
    GlimoRollOn(f, kTopSpeed, 1.0, kTurnPhase);
}

} // namespace WindowsPhoneTorvelGlimo
