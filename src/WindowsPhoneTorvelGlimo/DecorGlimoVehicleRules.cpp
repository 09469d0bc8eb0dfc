/*
 * Supplies the motion helpers that the vehicle, swim and surf steps share, and picks which of
 * those steps run. GlimoStepSpecial reads the state flags; a step it calls may change
 * m_glimoVitesseX through GlimoAccelerate or, when that reports no input, GlimoBrake, and then
 * adds the speed to f.end. The position itself changes later, in GlimoStepResolve.
 */
#include "DecorShared.h"

#include <algorithm>

namespace WindowsPhoneTorvelGlimo {

namespace {

// A burst picture is 128 pixels wide: its corner lies this far up and left of the hero's.
constexpr int kBurstReach = 34;
// Launch speeds that send a sparkle up, down, right and left.
constexpr int kSparkleSpeeds[] = {-60, 60, 10, -10};

} // namespace

bool Decor::GlimoRiding() const
{
    return HeroStates::Vehicles.Any(*this);
}

// Looks at the cell one row below the object, under its middle; GlimoTakeVehicle lets the hero
// board a floating helicopter without pressing the button.
bool Decor::IsFloatingObject(int i) const
{
    if (!ObjectKind::IsSlot(i)) {
        return false;
    }
    const TinyPoint p = m_moveObject[i].posCurrent;
    // Outside the grid the cell reads as empty: there is nothing to stand on.
    const TinyPoint under((p.X + kCellSize / 2) / kCellSize, p.Y / kCellSize + 1);
    return IsPassIcon(Grid::Icon(m_decor, under));
}

// Moves the speed one step towards k times the input, cut to a whole number, and returns the side
// pushed. With k 8 and input 0.3 the target is 2. A speed already past the target is left alone,
// and callers that brake only on a result of 0 do not slow it either.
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
        // Stops at zero: a speed of 1 with a brake of 2 gives 0, not -1.
        m_glimoVitesseX = std::max(0.0, m_glimoVitesseX - b);
    } else if (m_glimoVitesseX < 0.0) {
        m_glimoVitesseX = std::min(0.0, m_glimoVitesseX + b);
    }
}

void Decor::GlimoRollOn(GlimoFrame& f, double topSpeed, double brake, int turnPhase)
{
    using D = Def;
    if (GlimoAccelerate(topSpeed, 1.0) == 0) {
        GlimoBrake(brake);
    }
    // The speed just gained is thrown away, so the vehicle stands still until the turn ends.
    if (m_glimoAction == D::ACTION_TURN) {
        m_glimoVitesseX = 0.0;
    }
    f.end.X += static_cast<int>(m_glimoVitesseX);

    if (m_glimoAction == D::ACTION_TURN && m_glimoPhase >= turnPhase) {
        GlimoSetAction(D::ACTION_STOP);
        m_glimoDir = m_glimoDir == D::DIR_LEFT ? D::DIR_RIGHT : D::DIR_LEFT;
    }
}

void Decor::GlimoSideCheck(TinyPoint at, int side)
{
    // Tests the place the current speed would lead to, so a blocked speed is dropped before it is
    // added to the position.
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

void Decor::GlimoBurstAtHero(ObjectType type)
{
    ObjectStart(Geometry::Offset(m_glimoPos, -kBurstReach, -kBurstReach), type, 0);
}

void Decor::GlimoSparkles(TinyPoint pos, ObjectType type)
{
    for (const int speed : kSparkleSpeeds) {
        ObjectStart(pos, type, speed);
    }
}

void Decor::GlimoExplodeAtHero(ObjectType type, ScreenShake shake)
{
    GlimoBurstAtHero(type);
    StartShake(shake);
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
    // Leaving comes first, so a machine he has just got off no longer moves him in this frame.
    GlimoStepLeave(f);
    if (m_glimoHelico && (m_glimoFocus || m_glimoAction == Def::ACTION_HELICOGLU)) {
        GlimoStepHelico(f);
    }
    if (m_glimoOver && (m_glimoFocus || m_glimoAction == Def::ACTION_HELICOGLU)) {
        GlimoStepOver(f);
    }
    // Only the two steps above may run without focus, during ACTION_HELICOGLU. Stepping off a
    // skateboard in GlimoStepLeave also ends here, since it takes the focus away.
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
