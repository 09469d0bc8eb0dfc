#include "DecorShared.h"

#include <algorithm>
#include <iterator>

namespace WindowsPhoneTorvelGlimo {

namespace {

constexpr int BlastSize = Def::DIMEXPLOX;
// A blast reaches the objects whose picture it covers, not their whole cell.
constexpr int ObjectBody = 60;

// Type 18 has no object of its own but is blown away like its neighbours.
constexpr int UnnamedBlastable = 18;

bool IsBlastable(int type)
{
    using T = ObjectType;
    // clang-format off
    static constexpr T blastable[] = {
        T::Creature, T::HangingCreature, T::Bulldozer, T::Egg, T::Box, T::ParkedHelicopter, T::SpinningCreature,
        T::Fish, T::ParkedJeep, T::Bird, T::Skateboard, T::Shield, T::Lollipop, T::ParkedTank, T::Drink,
        T::EnemyHelicopter, T::EnemyTank, T::Glue, T::InvertPotion, T::Wasp, T::ParkedHovercraft,
        T::CollapsingBridge, T::Catcher, T::SleepingFollower, T::ChasingFollower, T::Decoy, T::HarmfulDecoy1,
        T::HarmfulDecoy2, T::HarmfulDecoy3};
    // clang-format on
    return type == UnnamedBlastable ||
           std::any_of(std::begin(blastable), std::end(blastable), [type](T t) { return type == t; });
}

// Saws and drips are the only decor pieces a blast tears away.
bool IsBlastableIcon(int icon)
{
    using namespace CellIcon;
    return icon == Saw || icon == SawStopped || icon == Drop || icon == DropIdle;
}

} // namespace

void Decor::DynamiteStart(int i, int dx, int dy)
{
    if (!ObjectKind::IsSlot(i)) {
        return;
    }
    const TinyPoint s = m_moveObject[i].posStart;
    const TinyPoint c(s.X + dx - 34, s.Y - dy - 34);
    ObjectStart(c, ObjectType::Explosion1, 0);
    if (dx == 0 && dy == 0) {
        // The main blast is heard and shakes the screen hard.
        PlaySound(SoundId::Explosion, c);
        StartShake(ScreenShake::Blast);
    }
    const TinyRect area(c.X, c.X + BlastSize, c.Y, c.Y + BlastSize);

    const TinyPoint first = Grid::CellOf(c);
    for (int cx = first.X; cx <= first.X + 1; cx++) {
        for (int cy = first.Y; cy <= first.Y + 1; cy++) {
            const TinyPoint cel(cx, cy);
            if (IsBlastableIcon(Grid::Icon(m_decor, cel))) {
                ModifDecor(Grid::PixelOf(cel), CellIcon::Empty);
            }
        }
    }

    for (int k = 0; k < MAXMOVEOBJECT; k++) {
        const MoveObject& o = m_moveObject[k];
        if (!IsBlastable(o.type) || !Geometry::Meets(Geometry::CellBox(o.posCurrent, ObjectBody), area)) {
            continue;
        }
        if (o.type == ObjectType::Box) {
            // A box takes the stack it belongs to with it.
            SearchLinkCaisse(k, true);
            for (int l = 0; l < m_nbLinkCaisse; l++) {
                MoveObject& box = m_moveObject[m_linkCaisse[l]];
                double r = m_random->Next(7, 23);
                if (m_random->Next(0, 100) % 2 == 0) {
                    r = -r;
                }
                ByeByeAdd(box.channel, box.icon, box.posCurrent, r, 1.0);
                box.type = ToInt(ObjectType::None);
            }
            UpdateCaisse();
        } else {
            ObjectDelete(o.posCurrent, o.type);
        }
    }

    if (m_glimoFocus && !GlimoProtected() && m_glimoPos.X >= c.X - 29 &&
        m_glimoPos.X <= c.X + 93 && m_glimoPos.Y >= c.Y - 29 && m_glimoPos.Y <= c.Y + 93) {
        GlimoDead(Def::ACTION_CLEAR1, -1);
        m_glimoAir = true;
    }
}

} // namespace WindowsPhoneTorvelGlimo
