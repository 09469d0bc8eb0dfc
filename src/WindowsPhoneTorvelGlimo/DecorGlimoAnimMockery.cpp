#include "DecorShared.h"

namespace WindowsPhoneTorvelGlimo {

namespace {

// Lava and the crusher: falling past them earns a mocking look back.
bool IsMockedCell(const Decor& decor, TinyPoint p)
{
    const int icon = Grid::IconAtPixel(decor.m_decor, p);
    return icon == CellIcon::Lava || icon == CellIcon::Crusher;
}

// Asked for every object slot at every step, so a switch rather than a list
// walked for each of the two hundred slots.
bool IsMockedType(int type)
{
    using T = ObjectType;
    switch (static_cast<T>(type)) {
    case T::Creature:
    case T::Bulldozer:
    case T::SpinningCreature:
    case T::Bird:
    case T::GlueBullet:
    case T::EnemyHelicopter:
    case T::EnemyTank:
    case T::Wasp:
    case T::Catcher:
    case T::SleepingFollower:
    case T::ChasingFollower:
        return true;
    default:
        return false;
    }
}

} // namespace

int Decor::MockeryDetect(TinyPoint pos) const
{
    if (m_glimoTimeMockery > 0) {
        return 0;
    }
    // Lava or a crusher one or two cells below the falling hero.
    if (m_glimoAir && (IsMockedCell(*this, Geometry::Offset(pos, kHeroHalf, 94)) ||
                       IsMockedCell(*this, Geometry::Offset(pos, kHeroHalf, 158)))) {
        return Def::ACTION_MOCKERYi;
    }
    const TinyRect watch(pos.X, pos.X + 60, pos.Y + 11, pos.Y + (m_glimoAir ? 150 : 60));
    for (const MoveObject& o : m_moveObject) {
        if (!IsMockedType(o.type)) {
            continue;
        }
        const TinyRect box(o.posCurrent.X, o.posCurrent.X + 60, o.posCurrent.Y + 36, o.posCurrent.Y + 60);
        if (!Geometry::Meets(watch, box)) {
            continue;
        }
        if (o.type == ObjectType::Catcher) {
            return Def::ACTION_MOCKERYp;
        }
        const bool behind = m_glimoDir == Def::DIR_RIGHT ? pos.X >= o.posCurrent.X : pos.X < o.posCurrent.X;
        if (behind) {
            return Def::ACTION_MOCKERYi;
        }
        return o.type == ObjectType::Creature ? 0 : Def::ACTION_MOCKERY;
    }
    return 0;
}

void Decor::GlimoMockeryStep()
{
    if (!m_glimoFocus || IsGlimoAnimBusy() || m_glimoSuspend) {
        return;
    }
    const int gesture = MockeryDetect(m_glimoPos);
    if (gesture != 0) {
        m_glimoActionOuf = gesture;
        m_glimoTimeOuf = 0;
    }
}

} // namespace WindowsPhoneTorvelGlimo
