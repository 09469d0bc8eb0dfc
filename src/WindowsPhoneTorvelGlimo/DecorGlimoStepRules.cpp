#include "DecorShared.h"

namespace WindowsPhoneTorvelGlimo {

namespace {

// One row ends an action once its phase reaches the given count and starts the next one. With
// focus true the player gets control back; with false m_glimoFocus stays as it was.
struct TimedEnd {
    int action;
    int phase;
    int next;
    bool focus;
};

// Actions that end by themselves after a fixed number of frames.
constexpr TimedEnd timedEnds[] = {
    {Def::ACTION_JUMPAIE, 30, Def::ACTION_STOP, true},      {Def::ACTION_STOPMARCH, 3, Def::ACTION_STOP, false},
    {Def::ACTION_STOPJUMP, 5, Def::ACTION_STOP, false},     {Def::ACTION_STOPJUMPh, 2, Def::ACTION_AIR, false},
    {Def::ACTION_VERTIGO, 16, Def::ACTION_RECEDE, false},   {Def::ACTION_RECEDE, 3, Def::ACTION_STOP, false},
    {Def::ACTION_TAKEDYNAMITE, 18, Def::ACTION_STOP, true}, {Def::ACTION_PUTDYNAMITE, 26, Def::ACTION_STOP, true},
    {Def::ACTION_SWITCH, 10, Def::ACTION_STOP, true},       {Def::ACTION_NON, 18, Def::ACTION_STOP, true},
};

} // namespace

void Decor::GlimoStepWind(GlimoFrame& f)
{
    if (m_glimoTransport != -1 || HeroStates::Wheeled.Any(*this) || !m_glimoFocus) {
        return;
    }
    const int icon = Grid::IconAtPixel(m_decor, Geometry::Offset(m_glimoPos, kHeroHalf, kHeroHalf));
    if (!CellIcon::Wind.contains(icon)) {
        return;
    }
    switch (icon) {
    case CellIcon::WindLeft:
        f.end.X -= 9;
        break;
    case CellIcon::WindRight:
        f.end.X += 9;
        break;
    case CellIcon::WindUp:
        f.end.Y -= 20;
        break;
    case CellIcon::WindDown:
        f.end.Y += 20;
        break;
    default:
        break;
    }
    m_glimoVent = true;
    TestPath(kHeroBox.at(m_glimoPos), m_glimoPos, f.end);
}

void Decor::GlimoStepTimedEnds()
{
    for (const TimedEnd& end : timedEnds) {
        if (m_glimoAction != end.action || m_glimoPhase < end.phase) {
            continue;
        }
        GlimoSetAction(end.next);
        if (end.focus) {
            m_glimoFocus = true;
        }
        if (end.action == Def::ACTION_STOPJUMPh) {
            m_glimoVitesseY = -12.0;
            m_glimoAir = true;
        }
        if (end.action == Def::ACTION_RECEDE) {
            m_glimoActionOuf = 0;
        }
        break;
    }
    const bool wheels = HeroStates::Wheeled.Any(*this);
    if (m_glimoAction == Def::ACTION_ADVANCE && m_glimoPhase >= (wheels ? 10 : 5)) {
        GlimoSetAction(Def::ACTION_STOP);
    }
}

void Decor::GlimoStepResolve(GlimoFrame& f)
{
    const TinyPoint start = m_glimoPos;
    const TinyPoint target = f.end;
    const TinyRect box = GlimoRect(start);
    TinyPoint end = target;
    TestPath(box, start, end);
    // Stuck means that movement was wanted on the axis and none at all was granted; a shortened
    // move does not count.
    const auto stuckX = [&] { return end.X == start.X && target.X != start.X; };
    const auto stuckY = [&] { return end.Y == start.Y && target.Y != start.Y; };
    // A blocked axis must not stop the hero from sliding along the other.
    const auto retry = [&](TinyPoint toward) {
        // Each retry starts again from the same start and box and replaces the earlier result, so
        // the tests further down judge the newest end.
        end = toward;
        TestPath(box, start, end);
    };
    if ((f.airStart || f.tookOff) && stuckX()) {
        // From (100, 100) toward (109, 120) with X blocked, the second attempt aims at (100, 120),
        // and the hero keeps falling along the wall.
        retry({start.X, target.Y});
    }
    if (m_glimoVent && stuckY()) {
        retry({target.X, start.Y});
    }
    if (m_glimoTransport != -1 && stuckX()) {
        retry({start.X, target.Y});
    }
    if (GlimoInVehicle()) {
        if (stuckX()) {
            retry({start.X, target.Y});
        } else if (stuckY()) {
            retry({target.X, start.Y});
        }
    }
    f.end = end;
    m_glimoPos = end;
}

void Decor::GlimoStepVertigo(GlimoFrame& f)
{
    using D = Def;
    const int a = m_glimoAction;
    if (!m_glimoFocus || m_glimoAir) {
        return;
    }
    const bool flying = HeroStates::Flying.Any(*this);
    const bool wheels = HeroStates::Wheeled.Any(*this);
    const auto freeStrip = [&](int left, int right) {
        return !DecorDetect(TinyRect{m_glimoPos.X + left, m_glimoPos.X + right, m_glimoPos.Y + kHeroBox.bottom,
                                     m_glimoPos.Y + kHeroBox.bottom + 2});
    };
    if (wheels) {
        if (a != D::ACTION_STOP || m_glimoTransport != -1) {
            return;
        }
        const bool wide = HeroStates::Armoured.Any(*this);
        f.vertigoLeft = wide ? freeStrip(2, 18) : freeStrip(12, 19);
        f.vertigoRight = wide ? freeStrip(42, 58) : freeStrip(41, 48);
        if (f.vertigoLeft != f.vertigoRight) {
            GlimoSetAction(D::ACTION_ADVANCE);
        }
        return;
    }
    if (!(GlimoOnFoot() || flying) ||
        !(a == D::ACTION_STOP || a == D::ACTION_STOPMARCH || a == D::ACTION_UP || a == D::ACTION_DOWN)) {
        return;
    }
    if (m_glimoTransport != -1) {
        // On a carrier its edges count, not the decor under it.
        AscenseurVertigo(m_glimoTransport, f.vertigoLeft, f.vertigoRight);
    } else {
        f.vertigoLeft = freeStrip(24, 26);
        f.vertigoRight = freeStrip(34, 36);
    }
    const bool frontOnly = (m_glimoDir == D::DIR_LEFT && f.vertigoLeft && !f.vertigoRight) ||
                           (m_glimoDir == D::DIR_RIGHT && f.vertigoRight && !f.vertigoLeft);
    if (frontOnly) {
        // A belt carries the hero off its end: he steps back instead of teetering.
        if (flying || AscenseurShift(m_glimoTransport)) {
            GlimoSetAction(D::ACTION_RECEDE);
        } else {
            PlaySound(SoundId::Teeter, m_glimoPos);
            GlimoSetAction(D::ACTION_VERTIGO);
        }
    } else if (f.vertigoLeft || f.vertigoRight) {
        if (!flying) {
            PlaySound(SoundId::Teeter, m_glimoPos);
        }
        GlimoSetAction(D::ACTION_ADVANCE);
    }
}

void Decor::GlimoStepSafe(const GlimoFrame& f)
{
    const bool flying = HeroStates::Flying.Any(*this);
    bool safe = m_glimoFocus && !m_glimoAir && HeroStates::Reshaped.None(*this) && !m_glimoShield && !m_glimoHide &&
                !f.vertigoLeft && !f.vertigoRight && m_glimoTransport == -1;
    // On foot, not falling is not enough either: a wind at the edge of a ledge can
    // hold the hero over the void, and a restart there drops him into it again
    // before he has control.
    safe = safe && (!(flying || GlimoOnFoot()) || GlimoIsGround());
    // A restart point must stay harmless whatever the frame: a restart that
    // kills again at once would lose the mission in a loop the player cannot
    // break.
    const TinyPoint p = m_glimoPos;
    safe = safe && IsRestartPlace(p) && IsTeleporte(p) == -1 && !IsBalleTraj(p) && !IsMoveTraj(p);
    if (!safe) {
        return;
    }
    if (m_glimoFifoNb > 0) {
        m_glimoValidPos = m_glimoFifoPos[0];
    }
    GlimoAddFifo(m_glimoPos);
}

} // namespace WindowsPhoneTorvelGlimo
