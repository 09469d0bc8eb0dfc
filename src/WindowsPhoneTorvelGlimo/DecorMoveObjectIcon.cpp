#include "DecorShared.h"
#include "WindowsPhoneTorvelGlimo/Tables.h"

#include <array>
#include <iterator>
#include <span>

namespace WindowsPhoneTorvelGlimo {

namespace {

using Table = std::span<const short>;

// The animation counter wraps well before it could overflow.
constexpr int PhaseWrap = 32701;

int Loop(Table table, int index)
{
    const int length = static_cast<int>(table.size());
    int k = index % length;
    if (k < 0) {
        k += length;
    }
    return table[k];
}

void Show(Decor::MoveObject& o, int icon, int channel)
{
    o.icon = icon;
    o.channel = channel;
}

// A sequence played once: the object vanishes when its counter reaches end. A
// counter outside the table (a damaged saved record) ends it as well, rather than
// reading past the table.
void PlayOnce(Decor::MoveObject& o, Table table, int index, int end, int channel)
{
    if (o.phase >= end || index < 0 || index >= static_cast<int>(table.size())) {
        o.type = ToInt(ObjectType::None);
        return;
    }
    Show(o, table[index], channel);
}

struct PatrolSet {
    Table left;
    Table right;
    Table turnLeft;
    Table turnRight;
};

// The patrol follows the line state: turn, walk, turn back, walk back. Which way
// each leg faces depends on the direction of the first trip.
void ShowPatrol(Decor::MoveObject& o, const PatrolSet& set)
{
    const bool firstTripLeft = o.posEnd.X < o.posStart.X;
    const Table& outward = firstTripLeft ? set.left : set.right;
    const Table& homeward = firstTripLeft ? set.right : set.left;
    const Table& turnOut = firstTripLeft ? set.turnLeft : set.turnRight;
    const Table& turnHome = firstTripLeft ? set.turnRight : set.turnLeft;
    const Table* table = nullptr;
    switch (o.step) {
    case 1:
        table = &turnOut;
        break;
    case 2:
        table = &outward;
        break;
    case 3:
        table = &turnHome;
        break;
    case 4:
        table = &homeward;
        break;
    default:
        return;
    }
    o.icon = Loop(*table, o.time);
    // The enemy vehicles keep the sheet of their file.
    if (o.type != ObjectType::EnemyHelicopter && o.type != ObjectType::EnemyTank) {
        o.channel = Def::CHELEMENT;
    }
}

bool IsWaiting(const Decor::MoveObject& o)
{
    return o.step == 1 || o.step == 3;
}

int TreasureIcon(int f)
{
    const int f3 = f / 3;
    return f3 % 22 <= 10 ? f3 % 11 : 11 - f3 % 11;
}

// The lit dynamite goes off in a main blast and then in scattered secondary ones.
void DynamiteBurn(Decor& decor, int i, int f)
{
    struct Blast {
        int phase;
        int dx;
        int dy;
    };
    static constexpr Blast blasts[] = {{50, 0, 0},    {53, -100, 8}, {55, 80, 10},   {56, -15, -100}, {59, 20, 70},
                                       {62, 30, -50}, {64, -40, 30}, {67, -180, 10}, {69, 200, -10}};
    for (const Blast& b : blasts) {
        if (b.phase == f) {
            decor.DynamiteStart(i, b.dx, b.dy);
        }
    }
}

// The bridge writes its icon into the decor grid so that the hero stands on it
// only while it is shown.
void StepBridge(Decor& decor, Decor::MoveObject& o)
{
    const int f = o.phase;
    if (f == 0) {
        decor.PlaySound(SoundId::BridgeCreak, o.posStart);
    } else if (f == 137) {
        decor.PlaySound(SoundId::BridgeFall, o.posStart);
    }
    if (f < 0 || f >= static_cast<int>(std::size(Tables::table_bridge))) {
        o.type = ToInt(ObjectType::None);
        return;
    }
    Show(o, Tables::table_bridge[f], Def::CHOBJECT);
    if (Grid::ContainsPixel(o.posStart)) {
        Grid::SetIcon(decor.m_decor, Grid::CellOf(o.posStart), o.icon);
    }
}

// How one type chooses its icon, with f its animation counter:
// - Cycle: first + (f / divisor) mod frames, a run of consecutive icons (frames 1: a still icon);
// - Loop: table[(f / divisor) mod its length], played over and over;
// - Once: table[f / divisor, taken mod wrap when wrap is not 0], played once: the
//   object is gone when f reaches end;
// - Patrol: the patrol set, following the line state;
// - Special: a rule of its own.
// A channel of KeepChannel leaves the sheet of the file.
enum class Anim { Cycle, Loop, Once, Patrol, Special };
constexpr int KeepChannel = 0;

struct IconRule {
    ObjectType type;
    Anim anim;
    int channel;
    int divisor = 1;
    Table table = {};
    int first = 0;
    int frames = 1;
    int wrap = 0;
    int end = 0;
    const PatrolSet* patrol = nullptr;
    void (*special)(Decor& decor, int i, Decor::MoveObject& o, int f) = nullptr;
};

IconRule Cycle(ObjectType type, IconRange icons, int divisor, int channel)
{
    IconRule r{type, Anim::Cycle, channel, divisor};
    r.first = icons.first;
    r.frames = icons.size();
    return r;
}

IconRule Still(ObjectType type, int icon, int channel)
{
    return Cycle(type, IconRange{icon, icon}, 1, channel);
}

IconRule Looped(ObjectType type, Table table, int divisor, int channel)
{
    IconRule r{type, Anim::Loop, channel, divisor};
    r.table = table;
    return r;
}

IconRule Once(ObjectType type, Table table, int divisor, int wrap, int end, int channel)
{
    IconRule r{type, Anim::Once, channel, divisor};
    r.table = table;
    r.wrap = wrap;
    r.end = end;
    return r;
}

IconRule Patrol(ObjectType type, const PatrolSet& set)
{
    IconRule r{type, Anim::Patrol, KeepChannel};
    r.patrol = &set;
    return r;
}

IconRule Special(ObjectType type, void (*rule)(Decor&, int, Decor::MoveObject&, int))
{
    IconRule r{type, Anim::Special, KeepChannel};
    r.special = rule;
    return r;
}

// Types above this have no rule: they keep the icon of the file.
constexpr int LastRuledType = ToInt(ObjectType::HarmfulDecoy3);

const IconRule* IconRuleOf(int type)
{
    using T = ObjectType;
    using Tb = Tables;
    constexpr int E = Def::CHELEMENT;
    constexpr int O = Def::CHOBJECT;
    constexpr int X = Def::CHEXPLO;
    static const PatrolSet bulldozer{Tb::table_bulldozer_left, Tb::table_bulldozer_right, Tb::table_bulldozer_turn2l,
                                     Tb::table_bulldozer_turn2r};
    static const PatrolSet fish{Tb::table_poisson_left, Tb::table_poisson_right, Tb::table_poisson_turn2l,
                                Tb::table_poisson_turn2r};
    static const PatrolSet bird{Tb::table_oiseau_left, Tb::table_oiseau_right, Tb::table_oiseau_turn2l,
                                Tb::table_oiseau_turn2r};
    static const PatrolSet wasp{Tb::table_guepe_left, Tb::table_guepe_right, Tb::table_guepe_turn2l,
                                Tb::table_guepe_turn2r};
    static const PatrolSet catcher{Tb::table_creature_left, Tb::table_creature_right, Tb::table_creature_turn2,
                                   Tb::table_creature_turn2};
    static const PatrolSet helicopter{Tb::table_glimoh_left, Tb::table_glimoh_right, Tb::table_glimoh_turn2l,
                                      Tb::table_glimoh_turn2r};
    static const PatrolSet tank{Tb::table_glimot_left, Tb::table_glimot_right, Tb::table_glimot_turn2l,
                                Tb::table_glimot_turn2r};

    // Lifts, boxes, one-way movers and unknown types have no rule and keep the
    // icon of the file.
    static const IconRule rules[] = {
        Patrol(T::Bulldozer, bulldozer),
        Patrol(T::Fish, fish),
        Patrol(T::Bird, bird),
        Patrol(T::Wasp, wasp),
        Patrol(T::Catcher, catcher),
        Patrol(T::EnemyHelicopter, helicopter),
        Patrol(T::EnemyTank, tank),
        Cycle(T::Creature, ElementIcon::CreatureFrames, 2, E),
        Cycle(T::HangingCreature, ElementIcon::HangingCreatureFrames, 2, E),
        Special(T::Treasure,
                [](Decor&, int, Decor::MoveObject& o, int f) { Show(o, TreasureIcon(f), Def::CHELEMENT); }),
        Cycle(T::Egg, ElementIcon::EggFrames, 4, E),
        Cycle(T::Goal, ElementIcon::GoalFrames, 3, E),
        Once(T::Explosion1, Tb::table_explo1, 1, 0, 39, X),
        Once(T::Explosion2, Tb::table_explo2, 1, 0, 20, X),
        Once(T::Explosion3, Tb::table_explo3, 1, 0, 20, X),
        Once(T::Explosion4, Tb::table_explo4, 1, 0, 9, X),
        Still(T::ParkedHelicopter, ElementIcon::ParkedHelicopter, E),
        Once(T::Splash, Tb::table_plouf, 2, 7, 14, O),
        Looped(T::AirBubble, Tb::table_blup, 2, O),
        Cycle(T::SpinningCreature, ElementIcon::SpinningCreatureFrames, 1, E),
        Still(T::ParkedJeep, ElementIcon::ParkedJeep, E),
        Looped(T::GoalKey, Tb::table_cle, 3, E),
        Still(T::GlueBullet, ElementIcon::GlueBullet, E),
        Looped(T::Skateboard, Tb::table_skate, 1, E),
        Looped(T::Shield, Tb::table_shield, 2, E),
        Looped(T::Lollipop, Tb::table_power, 2, E),
        Once(T::PowerSparkle, Tb::table_magictrack, 1, 24, 24, E),
        Still(T::ParkedTank, ElementIcon::ParkedTank, E),
        Still(T::Ammunition, ElementIcon::Ammunition, E),
        Still(T::Drink, ElementIcon::Drink, E),
        Looped(T::Charger, Tb::table_charge, 2, O),
        Looped(T::Glue, Tb::table_glu, 1, E),
        Once(T::SmallSplash, Tb::table_tiplouf, 2, 0, 6, O),
        Once(T::ExhaustSmoke, Tb::table_pollution, 2, 8, 16, E),
        Once(T::Debris, Tb::table_clear, 1, 0, 70, E),
        // Still in the hero's likeness at first, then its remains on the element sheet.
        Special(T::ElectrocutedEnemy,
                [](Decor&, int, Decor::MoveObject& o, int f) {
                    PlayOnce(o, Tables::table_electro, f, 90, f <= 29 ? Def::CHGLIMO2 : Def::CHELEMENT);
                }),
        Once(T::TreasureSparkle, Tb::table_tresortrack, 1, 11, 11, E),
        Looped(T::InvertPotion, Tb::table_invert, 2, E),
        Once(T::SmallSparkle, Tb::table_invertstart, 2, 8, 16, E),
        Once(T::InvertSparkle, Tb::table_invertstop, 2, 8, 16, E),
        Still(T::ParkedHovercraft, ElementIcon::ParkedHovercraft, E),
        Looped(T::ConveyorRight, Tb::table_chenille, 1, KeepChannel),
        Looped(T::ConveyorLeft, Tb::table_chenillei, 1, KeepChannel),
        Looped(T::Key1, Tb::table_cle1, 3, E),
        Looped(T::Key2, Tb::table_cle2, 3, E),
        Looped(T::Key3, Tb::table_cle3, 3, E),
        Special(T::CollapsingBridge, [](Decor& d, int, Decor::MoveObject& o, int) { StepBridge(d, o); }),
        Once(T::Tentacle, Tb::table_tentacule, 2, 45, 90, X),
        Still(T::Dynamite, ElementIcon::Dynamite, E),
        Special(T::LitDynamite,
                [](Decor& d, int i, Decor::MoveObject& o, int f) {
                    PlayOnce(o, Tables::table_dynamitef, f % 100, 70, Def::CHELEMENT);
                    DynamiteBurn(d, i, f);
                }),
        Once(T::ShieldTrail, Tb::table_shieldtrack, 1, 20, 20, E),
        // The ghost keeps its picture and fades (the scene drawing does that).
        Special(T::HideGhost,
                [](Decor&, int, Decor::MoveObject& o, int f) {
                    if (f >= 20) {
                        o.type = ToInt(ObjectType::None);
                    }
                }),
        Once(T::Explosion5, Tb::table_explo5, 1, 0, 12, X),
        Once(T::Explosion6, Tb::table_explo6, 1, 0, 6, X),
        Once(T::Explosion7, Tb::table_explo7, 1, 0, 128, X),
        Once(T::Explosion8, Tb::table_explo8, 1, 0, 5, X),
        Looped(T::SleepingFollower, Tb::table_follow1, 1, E),
        Looped(T::ChasingFollower, Tb::table_follow2, 1, E),
        Once(T::Splash1, Tb::table_sploutch1, 1, 0, 10, X),
        Once(T::Splash2, Tb::table_sploutch2, 1, 0, 13, X),
        Once(T::Splash3, Tb::table_sploutch3, 1, 0, 18, X),
        // Each kind of decoy is drawn from its own hero sheet.
        Cycle(T::Decoy, HeroIcon::Decoy, 1, Def::CHGLIMO),
        Cycle(T::HarmfulDecoy1, HeroIcon::Decoy, 1, Def::CHGLIMO1),
        Cycle(T::HarmfulDecoy2, HeroIcon::Decoy, 1, Def::CHGLIMO2),
        Cycle(T::HarmfulDecoy3, HeroIcon::Decoy, 1, Def::CHGLIMO3),
    };
    static const std::array<const IconRule*, LastRuledType + 1> byType = [] {
        std::array<const IconRule*, LastRuledType + 1> index{};
        for (const IconRule& rule : rules) {
            index[static_cast<std::size_t>(ToInt(rule.type))] = &rule;
        }
        return index;
    }();
    if (type < 0 || type > LastRuledType) {
        return nullptr;
    }
    return byType[static_cast<std::size_t>(type)];
}

void ApplyIconRule(Decor& decor, int i, Decor::MoveObject& o, const IconRule& rule)
{
    const int f = o.phase;
    const int channel = rule.channel == KeepChannel ? o.channel : rule.channel;
    switch (rule.anim) {
    case Anim::Cycle:
        Show(o, rule.first + (f / rule.divisor) % rule.frames, channel);
        break;
    case Anim::Loop:
        Show(o, Loop(rule.table, f / rule.divisor), channel);
        break;
    case Anim::Once: {
        const int index = rule.wrap != 0 ? (f / rule.divisor) % rule.wrap : f / rule.divisor;
        PlayOnce(o, rule.table, index, rule.end, channel);
        break;
    }
    case Anim::Patrol:
        ShowPatrol(o, *rule.patrol);
        break;
    case Anim::Special:
        rule.special(decor, i, o, f);
        break;
    }
}

} // namespace

void Decor::MoveObjectStepIcon(int i)
{
    MoveObject& o = m_moveObject[i];
    if (const IconRule* rule = IconRuleOf(o.type)) {
        ApplyIconRule(*this, i, o, *rule);
    }

    o.phase += 1;
    if (o.phase >= PhaseWrap) {
        o.phase = 0;
    }

    // Last, because a new bullet may take this slot and push the shooter elsewhere.
    const MoveObject shooter = o;
    if (!IsWaiting(shooter)) {
        return;
    }
    if (shooter.type == ObjectType::EnemyHelicopter && shooter.time == 21) {
        const TinyPoint drop{shooter.posCurrent.X, shooter.posCurrent.Y + 40};
        ObjectStart(drop, ObjectType::GlueBullet, 55);
        PlaySound(SoundId::Shot, drop);
    }
    if (shooter.type == ObjectType::EnemyTank && (shooter.time == 3 || shooter.time == 21)) {
        const bool leftward = (shooter.posStart.X < shooter.posEnd.X && shooter.step == 1) ||
                              (shooter.posEnd.X < shooter.posStart.X && shooter.step == 3);
        // The first shot leaves while the tank still faces its old way, the
        // second after it has turned.
        const bool shootLeft = (shooter.time == 3) == leftward;
        const TinyPoint muzzle{shooter.posCurrent.X + (shootLeft ? -30 : 30), shooter.posCurrent.Y + 6};
        ObjectStart(muzzle, ObjectType::GlueBullet, shootLeft ? -5 : 5);
        PlaySound(SoundId::Shot, muzzle);
    }
}

} // namespace WindowsPhoneTorvelGlimo
