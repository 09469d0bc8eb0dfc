#include "WindowsPhoneTorvelGlimo/Decor.h"
#include "WindowsPhoneTorvelGlimo/Tables.h"

#include <iterator>
#include <span>

namespace WindowsPhoneTorvelGlimo {

namespace {

using Table = std::span<const short>;

// The animation counter wraps well before it could overflow.
constexpr int PHASE_WRAP = 32701;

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
void Once(Decor::MoveObject& o, Table table, int index, int end, int channel)
{
    if (o.phase >= end || index < 0 || index >= static_cast<int>(table.size())) {
        o.type = 0;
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

const PatrolSet* PatrolOf(int type)
{
    static const PatrolSet bulldozer{Tables::table_bulldozer_left, Tables::table_bulldozer_right,
                                     Tables::table_bulldozer_turn2l, Tables::table_bulldozer_turn2r};
    static const PatrolSet fish{Tables::table_poisson_left, Tables::table_poisson_right, Tables::table_poisson_turn2l,
                                Tables::table_poisson_turn2r};
    static const PatrolSet bird{Tables::table_oiseau_left, Tables::table_oiseau_right, Tables::table_oiseau_turn2l,
                                Tables::table_oiseau_turn2r};
    static const PatrolSet wasp{Tables::table_guepe_left, Tables::table_guepe_right, Tables::table_guepe_turn2l,
                                Tables::table_guepe_turn2r};
    static const PatrolSet catcher{Tables::table_creature_left, Tables::table_creature_right,
                                   Tables::table_creature_turn2, Tables::table_creature_turn2};
    static const PatrolSet helicopter{Tables::table_glimoh_left, Tables::table_glimoh_right,
                                      Tables::table_glimoh_turn2l, Tables::table_glimoh_turn2r};
    static const PatrolSet tank{Tables::table_glimot_left, Tables::table_glimot_right, Tables::table_glimot_turn2l,
                                Tables::table_glimot_turn2r};
    switch (type) {
    case 4:
        return &bulldozer;
    case 17:
        return &fish;
    case 20:
        return &bird;
    case 44:
        return &wasp;
    case 54:
        return &catcher;
    case 32:
        return &helicopter;
    case 33:
        return &tank;
    default:
        return nullptr;
    }
}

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
    if (o.type != 32 && o.type != 33) {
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

// The bridge writes its icon into the decor grid so that the hero stands on it
// only while it is shown.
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

void StepBridge(Decor& decor, Decor::MoveObject& o)
{
    const int f = o.phase;
    if (f == 0) {
        decor.PlaySound(72, o.posStart);
    } else if (f == 137) {
        decor.PlaySound(73, o.posStart);
    }
    if (f < 0 || f >= static_cast<int>(std::size(Tables::table_bridge))) {
        o.type = 0;
        return;
    }
    Show(o, Tables::table_bridge[f], Def::CHOBJECT);
    const int x = o.posStart.X / Def::DIMOBJX;
    const int y = o.posStart.Y / Def::DIMOBJY;
    if (o.posStart.X >= 0 && o.posStart.Y >= 0 && x < Def::MAXCELX && y < Def::MAXCELY) {
        decor.m_decor[x][y].icon = o.icon;
    }
}

} // namespace

void Decor::MoveObjectStepIcon(int i)
{
    MoveObject& o = m_moveObject[i];
    const int f = o.phase;

    if (const PatrolSet* set = PatrolOf(o.type)) {
        ShowPatrol(o, *set);
    } else {
        switch (o.type) {
        case 2:
            Show(o, 12 + (f / 2) % 9, Def::CHELEMENT);
            break;
        case 3:
            Show(o, 48 + (f / 2) % 9, Def::CHELEMENT);
            break;
        case 5:
            Show(o, TreasureIcon(f), Def::CHELEMENT);
            break;
        case 6:
            Show(o, 21 + (f / 4) % 8, Def::CHELEMENT);
            break;
        case 7:
            Show(o, 29 + (f / 3) % 8, Def::CHELEMENT);
            break;
        case 8:
            Once(o, Tables::table_explo1, f, 39, Def::CHEXPLO);
            break;
        case 9:
            Once(o, Tables::table_explo2, f, 20, Def::CHEXPLO);
            break;
        case 10:
            Once(o, Tables::table_explo3, f, 20, Def::CHEXPLO);
            break;
        case 11:
            Once(o, Tables::table_explo4, f, 9, Def::CHEXPLO);
            break;
        case 13:
            Show(o, 68, Def::CHELEMENT);
            break;
        case 14:
            Once(o, Tables::table_plouf, (f / 2) % 7, 14, Def::CHOBJECT);
            break;
        case 15:
            Show(o, Loop(Tables::table_blup, f / 2), Def::CHOBJECT);
            break;
        case 16:
            Show(o, 69 + f % 9, Def::CHELEMENT);
            break;
        case 19:
            Show(o, 89, Def::CHELEMENT);
            break;
        case 21:
            Show(o, Loop(Tables::table_cle, f / 3), Def::CHELEMENT);
            break;
        case 23:
            Show(o, 176, Def::CHELEMENT);
            break;
        case 24:
            Show(o, Loop(Tables::table_skate, f), Def::CHELEMENT);
            break;
        case 25:
            Show(o, Loop(Tables::table_shield, f / 2), Def::CHELEMENT);
            break;
        case 26:
            Show(o, Loop(Tables::table_power, f / 2), Def::CHELEMENT);
            break;
        case 27:
            Once(o, Tables::table_magictrack, f % 24, 24, Def::CHELEMENT);
            break;
        case 28:
            Show(o, 167, Def::CHELEMENT);
            break;
        case 29:
            Show(o, 177, Def::CHELEMENT);
            break;
        case 30:
            Show(o, 178, Def::CHELEMENT);
            break;
        case 31:
            Show(o, Loop(Tables::table_charge, f / 2), Def::CHOBJECT);
            break;
        case 34:
            Show(o, Loop(Tables::table_glu, f), Def::CHELEMENT);
            break;
        case 35:
            Once(o, Tables::table_tiplouf, f / 2, 6, Def::CHOBJECT);
            break;
        case 36:
            Once(o, Tables::table_pollution, (f / 2) % 8, 16, Def::CHELEMENT);
            break;
        case 37:
            Once(o, Tables::table_clear, f, 70, Def::CHELEMENT);
            break;
        case 38:
            Once(o, Tables::table_electro, f, 90, f <= 29 ? Def::CHGLIMO2 : Def::CHELEMENT);
            break;
        case 39:
            Once(o, Tables::table_tresortrack, f % 11, 11, Def::CHELEMENT);
            break;
        case 40:
            Show(o, Loop(Tables::table_invert, f / 2), Def::CHELEMENT);
            break;
        case 41:
            Once(o, Tables::table_invertstart, (f / 2) % 8, 16, Def::CHELEMENT);
            break;
        case 42:
            Once(o, Tables::table_invertstop, (f / 2) % 8, 16, Def::CHELEMENT);
            break;
        case 46:
            Show(o, 208, Def::CHELEMENT);
            break;
        case 47:
            o.icon = Loop(Tables::table_chenille, f);
            break;
        case 48:
            o.icon = Loop(Tables::table_chenillei, f);
            break;
        case 49:
            Show(o, Loop(Tables::table_cle1, f / 3), Def::CHELEMENT);
            break;
        case 50:
            Show(o, Loop(Tables::table_cle2, f / 3), Def::CHELEMENT);
            break;
        case 51:
            Show(o, Loop(Tables::table_cle3, f / 3), Def::CHELEMENT);
            break;
        case 52:
            StepBridge(*this, o);
            break;
        case 53:
            Once(o, Tables::table_tentacule, (f / 2) % 45, 90, Def::CHEXPLO);
            break;
        case 55:
            Show(o, 252, Def::CHELEMENT);
            break;
        case 56:
            Once(o, Tables::table_dynamitef, f % 100, 70, Def::CHELEMENT);
            DynamiteBurn(*this, i, f);
            break;
        case 57:
            Once(o, Tables::table_shieldtrack, f % 20, 20, Def::CHELEMENT);
            break;
        case 58:
            if (f >= 20) {
                o.type = 0;
            }
            break;
        case 90:
            Once(o, Tables::table_explo5, f, 12, Def::CHEXPLO);
            break;
        case 91:
            Once(o, Tables::table_explo6, f, 6, Def::CHEXPLO);
            break;
        case 92:
            Once(o, Tables::table_explo7, f, 128, Def::CHEXPLO);
            break;
        case 93:
            Once(o, Tables::table_explo8, f, 5, Def::CHEXPLO);
            break;
        case 96:
            Show(o, Loop(Tables::table_follow1, f), Def::CHELEMENT);
            break;
        case 97:
            Show(o, Loop(Tables::table_follow2, f), Def::CHELEMENT);
            break;
        case 98:
            Once(o, Tables::table_sploutch1, f, 10, Def::CHEXPLO);
            break;
        case 99:
            Once(o, Tables::table_sploutch2, f, 13, Def::CHEXPLO);
            break;
        case 100:
            Once(o, Tables::table_sploutch3, f, 18, Def::CHEXPLO);
            break;
        case 200:
            Show(o, 257 + f % 6, Def::CHGLIMO);
            break;
        case 201:
            Show(o, 257 + f % 6, Def::CHGLIMO1);
            break;
        case 202:
            Show(o, 257 + f % 6, Def::CHGLIMO2);
            break;
        case 203:
            Show(o, 257 + f % 6, Def::CHGLIMO3);
            break;
        default:
            // Lifts, boxes, one-way movers and unknown types keep the icon of the file.
            break;
        }
    }

    o.phase += 1;
    if (o.phase >= PHASE_WRAP) {
        o.phase = 0;
    }

    // Last, because a new bullet may take this slot and push the shooter elsewhere.
    const MoveObject shooter = o;
    if (!IsWaiting(shooter)) {
        return;
    }
    if (shooter.type == 32 && shooter.time == 21) {
        const TinyPoint drop{shooter.posCurrent.X, shooter.posCurrent.Y + 40};
        ObjectStart(drop, 23, 55);
        PlaySound(52, drop);
    }
    if (shooter.type == 33 && (shooter.time == 3 || shooter.time == 21)) {
        const bool leftward = (shooter.posStart.X < shooter.posEnd.X && shooter.step == 1) ||
                              (shooter.posEnd.X < shooter.posStart.X && shooter.step == 3);
        // The first shot leaves while the tank still faces its old way, the
        // second after it has turned.
        const bool shootLeft = (shooter.time == 3) == leftward;
        const TinyPoint muzzle{shooter.posCurrent.X + (shootLeft ? -30 : 30), shooter.posCurrent.Y + 6};
        ObjectStart(muzzle, 23, shootLeft ? -5 : 5);
        PlaySound(52, muzzle);
    }
}

} // namespace WindowsPhoneTorvelGlimo
