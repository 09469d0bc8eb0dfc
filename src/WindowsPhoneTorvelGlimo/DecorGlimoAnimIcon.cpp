/*
 * Turns the hero's current action into the icon drawn for this frame, along with its sheet, tilt
 * and sounds. GlimoSearchIcon drives it: GlimoAnimAction translates the action for the hero's
 * vehicle or state, the result and the phase pick the icon, and a left-facing hero gets a mirrored
 * one. The translation also moves the stored swimming angle, so an extra call in a frame would
 * turn the body faster. The phase advances last, after the sounds and the icon have been taken
 * from its old value.
 */
#include "DecorShared.h"
#include "WindowsPhoneTorvelGlimo/Tables.h"

#include <cmath>
#include <cstdlib>

namespace WindowsPhoneTorvelGlimo {

namespace {

struct Remap {
    int from;
    int to;
};

// The first matching row wins, and an action without a row comes back unchanged, so a table lists
// just the actions a state redraws.
template <std::size_t N> int Apply(const Remap (&table)[N], int action)
{
    for (const Remap& r : table) {
        if (r.from == action) {
            return r.to;
        }
    }
    return action;
}

constexpr Remap WindRemap[] = {{Def::ACTION_STOP, Def::ACTION_VERTIGO}, {Def::ACTION_MARCH, Def::ACTION_PUSH}};
constexpr Remap HelicoRemap[] = {{Def::ACTION_STOP, Def::ACTION_STOPHELICO},
                                 {Def::ACTION_ADVANCE, Def::ACTION_STOPHELICO},
                                 {Def::ACTION_RECEDE, Def::ACTION_STOPHELICO},
                                 {Def::ACTION_MARCH, Def::ACTION_MARCHHELICO},
                                 {Def::ACTION_TURN, Def::ACTION_TURNHELICO}};
constexpr Remap OverRemap[] = {{Def::ACTION_STOP, Def::ACTION_STOPOVER},
                               {Def::ACTION_ADVANCE, Def::ACTION_STOPOVER},
                               {Def::ACTION_RECEDE, Def::ACTION_STOPOVER},
                               {Def::ACTION_MARCH, Def::ACTION_MARCHOVER},
                               {Def::ACTION_TURN, Def::ACTION_TURNOVER}};
constexpr Remap JeepRemap[] = {{Def::ACTION_STOP, Def::ACTION_STOPJEEP},
                               {Def::ACTION_MARCH, Def::ACTION_MARCHJEEP},
                               {Def::ACTION_ADVANCE, Def::ACTION_MARCHJEEP},
                               {Def::ACTION_TURN, Def::ACTION_TURNJEEP}};
constexpr Remap TankRemap[] = {{Def::ACTION_STOP, Def::ACTION_STOPTANK},
                               {Def::ACTION_MARCH, Def::ACTION_MARCHTANK},
                               {Def::ACTION_ADVANCE, Def::ACTION_MARCHTANK},
                               {Def::ACTION_TURN, Def::ACTION_TURNTANK}};
constexpr Remap SkateRemap[] = {
    {Def::ACTION_STOP, Def::ACTION_STOPSKATE},     {Def::ACTION_MARCH, Def::ACTION_MARCHSKATE},
    {Def::ACTION_ADVANCE, Def::ACTION_MARCHSKATE}, {Def::ACTION_TURN, Def::ACTION_TURNSKATE},
    {Def::ACTION_TURNAIR, Def::ACTION_TURNSKATE},  {Def::ACTION_JUMP, Def::ACTION_JUMPSKATE},
    {Def::ACTION_AIR, Def::ACTION_AIRSKATE}};
constexpr Remap NageRemap[] = {{Def::ACTION_STOP, Def::ACTION_STOPNAGE},
                               {Def::ACTION_MARCH, Def::ACTION_MARCHNAGE},
                               {Def::ACTION_TURN, Def::ACTION_TURNNAGE}};
constexpr Remap SurfRemap[] = {{Def::ACTION_STOP, Def::ACTION_STOPSURF}, {Def::ACTION_MARCH, Def::ACTION_MARCHSURF}};
constexpr Remap SuspendRemap[] = {{Def::ACTION_STOP, Def::ACTION_STOPSUSPEND},
                                  {Def::ACTION_MARCH, Def::ACTION_MARCHSUSPEND},
                                  {Def::ACTION_TURN, Def::ACTION_TURNSUSPEND},
                                  {Def::ACTION_JUMP, Def::ACTION_JUMPSUSPEND}};
// Turning shows the march icons here. This table is applied last, so it sees the action only if no
// earlier table has replaced it.
constexpr Remap EcraseRemap[] = {{Def::ACTION_STOP, Def::ACTION_STOPECRASE},
                                 {Def::ACTION_MARCH, Def::ACTION_MARCHECRASE},
                                 {Def::ACTION_TURN, Def::ACTION_MARCHECRASE}};

int Sign(int v)
{
    // Each comparison counts as 0 or 1, so 7 gives 1 - 0 = 1, -7 gives 0 - 1 = -1 and 0 gives 0.
    return (v > 0) - (v < 0);
}

// The swimmer's body angle for a movement direction: 0 is head up.
int SwimAngle(int dx, int dy)
{
    if (dx == 0 && dy == 0) {
        return 0;
    }
    // Y grows downwards, so a negative dy is a rise. Left and right give the same angle, 45 for
    // both (1, -1) and (-1, -1); the caller applies the facing side.
    if (dy < 0) {
        return dx == 0 ? 0 : 45;
    }
    if (dy == 0) {
        return 90;
    }
    return dx == 0 ? 180 : 135;
}

// The electrocuted hero is drawn from the element sheet up to this icon.
constexpr int LastElementElectroIcon = 265;
// Element-sheet poses facing right with a left-facing twin four icons later.
constexpr IconRange ElementPosesRight{168, 171};
// Icon 169, for example, becomes 173 when the hero faces left.
constexpr int ElementPosesMirrorShift = 4;

// Needs the icon as well as the action, because the electrocution changes sheets part way: 265
// still comes from the element sheet, 266 from the hero's own. The icon must therefore be looked
// up first.
bool IsElementAction(int action, int icon)
{
    switch (action) {
    case Def::ACTION_CLEAR1:
    case Def::ACTION_GLU:
    case Def::ACTION_CLEAR2:
    case Def::ACTION_CLEAR3:
        return true;
    case Def::ACTION_ELECTRO:
        return icon <= LastElementElectroIcon;
    default:
        return false;
    }
}

// These hanging poses have their own left-facing drawings, mirrored after that.
constexpr Remap HangingLeftPoses[] = {{144, 158}, {143, 145}, {151, 146}};

// Taken from the array itself, so the bounds test in GlimoSearchIcon follows the table when it
// grows.
constexpr int MirrorSize = static_cast<int>(sizeof(Tables::table_mirror) / sizeof(Tables::table_mirror[0]));

} // namespace

int Decor::GlimoDrawnDir() const
{
    if (!m_glimoInvert) {
        return m_glimoDir;
    }
    return m_glimoDir == Def::DIR_LEFT ? Def::DIR_RIGHT : Def::DIR_LEFT;
}

// The tests run in a fixed order and each works on the result of the one before, so when several
// states hold, the earlier table decides and later ones match only what it left alone. The hero's
// real action is not changed, but the rotation fields are.
int Decor::GlimoAnimAction(int action)
{
    int a = action;
    if (m_glimoVent && HeroStates::Flying.None(*this)) {
        a = Apply(WindRemap, a);
    }
    if (m_glimoHelico) {
        a = Apply(HelicoRemap, a);
        // The lean follows the speed and is cut towards zero: a speed of 3.7 gives 7.4, stored as
        // 7.
        m_glimoRealRotation = static_cast<int>(2.0 * m_glimoVitesseX);
    }
    if (m_glimoOver) {
        a = Apply(OverRemap, a);
    }
    if (m_glimoJeep) {
        a = Apply(JeepRemap, a);
    }
    if (m_glimoTank) {
        a = Apply(TankRemap, a);
    }
    if (m_glimoSkate) {
        a = Apply(SkateRemap, a);
        // Skating with no steering but still faster than 5 shows the braking icons; at exactly 5
        // the march icons stay. Testing the translated action covers both MARCH and ADVANCE.
        if (a == Def::ACTION_MARCHSKATE && m_glimoSpeedX == 0.0 && std::abs(m_glimoVitesseX) > 5.0) {
            a = Def::ACTION_SLOWDOWNSKATE;
        }
    }
    const bool right = GlimoDrawnDir() == Def::DIR_RIGHT;
    if (m_glimoNage) {
        a = Apply(NageRemap, a);
        int target = 90;
        if (a != Def::ACTION_TURNNAGE) {
            // The 15 is added to the swimming angle, so straight up aims at 15, sideways at 105,
            // and a hero who has not moved at 15. A turn keeps the plain 90.
            target = SwimAngle(Sign(m_glimoPos.X - m_glimoLastPos.X), Sign(m_glimoPos.Y - m_glimoLastPos.Y)) + 15;
        }
        m_glimoLogicRotation = Misc::Approach(m_glimoLogicRotation, target, 10);
        const int sway = static_cast<int>(20.0 * std::sin(m_time / 6.0));
        // Angles count from head up while the drawing lies sideways, hence the 90. A stored 105
        // gives 15 facing right and -15 facing left, before the sway. The sway stays out of the
        // stored angle, or it would build up from frame to frame.
        m_glimoRealRotation = (right ? m_glimoLogicRotation - 90 : 90 - m_glimoLogicRotation) + sway;
    }
    if (m_glimoSurf) {
        a = Apply(SurfRemap, a);
        // Swimming and surfing share this angle, so a hero who comes up to the surface eases back
        // to level instead of snapping.
        m_glimoLogicRotation = Misc::Approach(m_glimoLogicRotation, 0, 10);
        m_glimoRealRotation = m_glimoLogicRotation + static_cast<int>(10.0 * std::sin(m_time / 10.0));
        if (a == Def::ACTION_TURN) {
            a = Def::ACTION_TURNSURF;
        }
    }
    if (m_glimoSuspend) {
        a = Apply(SuspendRemap, a);
    }
    // The balloon overrides whatever the earlier states chose.
    if (m_glimoBalloon) {
        a = Def::ACTION_BALLOON;
    }
    if (m_glimoEcrase) {
        a = Apply(EcraseRemap, a);
    }
    return a;
}

// Expects the translated action, so a hero standing in a vehicle does not breathe as if on foot.
// The phase is folded into the loop: standing at phase 455 gives 455 % 330 = 125, which sounds.
int Decor::GlimoFrameSound(int action, int phase)
{
    // The breaths of the long idle loops, by frame of the loop.
    static constexpr int StopFrames[] = {125, 129, 135, 139, 215, 219, 225, 229,
                                         235, 239, 245, 249, 255, 259, 265, 269};
    static constexpr int SuspendFrames[] = {118, 230, 278};
    auto within = [](const auto& frames, int f) {
        for (int v : frames) {
            if (v == f) {
                return true;
            }
        }
        return false;
    };
    if (action == Def::ACTION_STOP && phase >= 0 && within(StopFrames, phase % 330)) {
        return ToInt(SoundId::StandIdle);
    }
    if (action == Def::ACTION_STOPSUSPEND && phase >= 0 && within(SuspendFrames, phase % 328)) {
        return ToInt(SoundId::HangIdle);
    }
    return kNoSound;
}

void Decor::GlimoSearchIcon()
{
    const int a = GlimoAnimAction(m_glimoAction);

    if (const int sound = GlimoFrameSound(a, m_glimoPhase); sound != kNoSound) {
        PlaySound(sound, m_glimoPos);
    }
    // One splash request every 12 phases, phase 0 included.
    if ((a == Def::ACTION_STOPSURF || a == Def::ACTION_MARCHSURF) && m_glimoSurf && m_glimoPhase % 12 == 0) {
        MoveObjectTiplouf(m_glimoPos);
    }

    int p = m_glimoPhase;
    const double steer = std::abs(m_glimoSpeedX);
    // A gentle tilt walks slowly, so the legs slow down with it.
    if (!m_glimoHelico && steer > 0.1 && steer < 0.75) {
        // Just the local copy is halved: phases 10 and 11 both show frame 5, while the sounds and
        // splashes above keep to the full phase.
        p /= 2;
    }

    int icon = Tables::GlimoIcon(a, p);
    const int channel = IsElementAction(a, icon) ? Def::CHELEMENT : Def::CHGLIMO;

    if (GlimoDrawnDir() == Def::DIR_LEFT) {
        if (channel == Def::CHGLIMO) {
            if (a == Def::ACTION_STOPSUSPEND) {
                icon = Apply(HangingLeftPoses, icon);
            }
            // An icon outside the mirror table, negative ones included, is kept as it is rather
            // than read out of bounds.
            if (icon >= 0 && icon < MirrorSize) {
                icon = Tables::table_mirror[icon];
            }
        } else if (ElementPosesRight.contains(icon)) {
            icon += ElementPosesMirrorShift;
        }
    }

    m_glimoIcon = icon;
    m_glimoChannel = channel;
    m_glimoPhase = NextCount(m_glimoPhase);
}

} // namespace WindowsPhoneTorvelGlimo
