#include "WindowsPhoneTorvelGlimo/Decor.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

// World files and saved missions come from outside and the world step trusts
// what they hold: a count bounds a loop over a fixed array, an index picks a
// slot, positions and timers enter sums and products. Everything read is held
// here, once, to what the game itself can produce, so that no later step can
// index outside an array or overflow an int.

namespace WindowsPhoneTorvelGlimo {

namespace {

// Far enough around the world for every position the game produces, including
// the fall of more than 1000 pixels below the world that loses the mission;
// near enough to int's limits that sums and products of positions stay far
// from them.
constexpr int PositionMargin = 2048;
// Timers, phases and counts: more than any mission runs for (a day of frames
// is 1 728 000), small enough that adding two never overflows.
constexpr int CounterLimit = 1 << 24;
// The region names its background "decor" + three digits.
constexpr int HighestRegion = 999;
constexpr int HighestChannel = Def::CHGEAR;
// No sheet has this many icons; beyond it an icon number means nothing.
constexpr int IconLimit = 10000;
constexpr int MaxBullets = 10;
constexpr int MaxLives = 10;
constexpr int HighestKeyBits = 7;
constexpr int MaxAir = 100;
constexpr int FifoCapacity = 10;
constexpr int HighestAction = Def::ACTION_PUTDYNAMITE;
// Faster than any fall or launch the game gives the hero, per frame.
constexpr double SpeedLimit = 256.0;
// A travel crosses the screen at 10 pixels per frame at most this long.
constexpr int VoyageLimit = 4096;

int Hold(int value, int low, int high)
{
    return std::clamp(value, low, high);
}

// A value outside [low, high] becomes fallback: for codes, where the nearest
// valid value would mean something else.
int HoldCode(int value, int low, int high, int fallback)
{
    return value < low || value > high ? fallback : value;
}

// Counters that index tables through a modulo or count frames up from 0.
int HoldCounter(int value)
{
    return Hold(value, 0, CounterLimit);
}

// Numbers whose sign may mean something (a wait, a mission number, a music
// number nothing plays): only kept away from int's limits.
int HoldAmount(int value)
{
    return Hold(value, -CounterLimit, CounterLimit);
}

int HoldIcon(int value)
{
    return Hold(value, -1, IconLimit);
}

int HoldChannel(int value)
{
    return HoldCode(value, 0, HighestChannel, 0);
}

TinyPoint HoldPosition(TinyPoint p)
{
    return TinyPoint(Hold(p.X, -PositionMargin, kWorldPixelsX + PositionMargin),
                     Hold(p.Y, -PositionMargin, kWorldPixelsY + PositionMargin));
}

// Displacements and offsets: never more than the world in either direction.
TinyPoint HoldOffset(TinyPoint p)
{
    return TinyPoint(Hold(p.X, -kWorldPixelsX, kWorldPixelsX), Hold(p.Y, -kWorldPixelsY, kWorldPixelsY));
}

// Held before it is ever converted: NaN and infinities give 0.
double HoldSpeed(double value)
{
    if (!std::isfinite(value)) {
        return 0.0;
    }
    return std::clamp(value, -SpeedLimit, SpeedLimit);
}

// 0, which an absent field reads as, is kept: it faces like DIR_RIGHT.
int HoldDirection(int dir)
{
    return HoldCode(dir, 0, Def::DIR_RIGHT, 0);
}

void HoldGrid(Decor::Cellule (&grid)[Def::MAXCELX][Def::MAXCELY])
{
    for (auto& column : grid) {
        for (Decor::Cellule& cell : column) {
            cell.icon = HoldIcon(cell.icon);
        }
    }
}

// Keeps the entries of a slot list that name a slot, in their order; returns
// how many there are.
int HoldSlotList(int count, int (&list)[Decor::MAXMOVEOBJECT], int length)
{
    const int used = Hold(count, 0, length);
    int kept = 0;
    for (int i = 0; i < used; i++) {
        if (list[i] >= 0 && list[i] < Decor::MAXMOVEOBJECT) {
            list[kept++] = list[i];
        }
    }
    return kept;
}

// Each field of an object held by the rule the field list gives it.
struct ObjectFieldHolder {
    void operator()(const char*, std::int32_t& value, ObjectFieldHold hold) const
    {
        switch (hold) {
        case ObjectFieldHold::Amount:
            value = HoldAmount(value);
            break;
        case ObjectFieldHold::Counter:
            value = HoldCounter(value);
            break;
        case ObjectFieldHold::Channel:
            value = HoldChannel(value);
            break;
        case ObjectFieldHold::Icon:
            value = HoldIcon(value);
            break;
        case ObjectFieldHold::Position:
            throw std::logic_error("a position held as a number");
        }
    }
    void operator()(const char*, TinyPoint& value, ObjectFieldHold hold) const
    {
        if (hold != ObjectFieldHold::Position) {
            throw std::logic_error("a number held as a position");
        }
        value = HoldPosition(value);
    }
};

} // namespace

void Decor::HoldObjectValues(MoveObject& o)
{
    o.type = HoldCode(o.type, 0, IconLimit, 0);
    VisitObjectFields(o, ObjectFieldHolder{});
}

void Decor::HoldWorldValues()
{
    m_posDecor = HoldPosition(m_posDecor);
    m_dimDecor = HoldOffset(m_dimDecor);
    m_music = HoldAmount(m_music);
    m_region = HoldCode(m_region, 0, HighestRegion, 0);
    m_glimoStartPos = HoldPosition(m_glimoStartPos);
    m_glimoStartDir = HoldDirection(m_glimoStartDir);
    HoldGrid(m_decor);
    HoldGrid(m_bigDecor);
    for (MoveObject& object : m_moveObject) {
        HoldObjectValues(object);
    }
}

void Decor::HoldSavedValues()
{
    HoldWorldValues();

    m_term = HoldAmount(m_term);
    m_time = HoldCounter(m_time);

    m_glimoPos = HoldPosition(m_glimoPos);
    m_glimoValidPos = HoldPosition(m_glimoValidPos);
    m_glimoAction = HoldCode(m_glimoAction, 0, HighestAction, Def::ACTION_STOP);
    m_glimoDir = HoldDirection(m_glimoDir);
    m_glimoPhase = HoldCounter(m_glimoPhase);
    m_glimoVitesseX = HoldSpeed(m_glimoVitesseX);
    m_glimoVitesseY = HoldSpeed(m_glimoVitesseY);
    m_glimoIcon = HoldIcon(m_glimoIcon);
    m_glimoSec = HoldCode(m_glimoSec, 0, Def::SEC_HIDE, 0);
    m_glimoChannel = HoldCode(m_glimoChannel, 0, HighestChannel, Def::CHGLIMO);
    m_glimoVector = HoldOffset(m_glimoVector);
    m_glimoTransport = HoldCode(m_glimoTransport, -1, MAXMOVEOBJECT - 1, -1);
    m_glimoPosHelico = HoldPosition(m_glimoPosHelico);
    m_glimoPosMagic = HoldPosition(m_glimoPosMagic);
    m_glimoBullet = Hold(m_glimoBullet, 0, MaxBullets);
    m_glimoCle = HoldCode(m_glimoCle, 0, HighestKeyBits, 0);
    m_glimoPerso = HoldAmount(m_glimoPerso);
    m_glimoDynamite = HoldAmount(m_glimoDynamite);
    m_glimoNoBarre = HoldAmount(m_glimoNoBarre);
    m_glimoTimeShield = HoldAmount(m_glimoTimeShield);
    m_glimoTimeFire = HoldAmount(m_glimoTimeFire);
    m_glimoTimeNoAsc = HoldAmount(m_glimoTimeNoAsc);
    m_glimoTimeOuf = HoldAmount(m_glimoTimeOuf);
    m_glimoActionOuf = HoldCode(m_glimoActionOuf, 0, HighestAction, 0);
    m_glimoFifoNb = Hold(m_glimoFifoNb, 0, FifoCapacity);
    m_glimoLevel = Hold(m_glimoLevel, 0, MaxAir);

    m_mission = HoldAmount(m_mission);
    m_nbVies = Hold(m_nbVies, 0, MaxLives);
    m_nbTresor = HoldAmount(m_nbTresor);
    m_totalTresor = HoldAmount(m_totalTresor);
    m_goalPhase = HoldAmount(m_goalPhase);
    m_scrollPoint = HoldPosition(m_scrollPoint);
    m_scrollAdd = HoldOffset(m_scrollAdd);

    m_voyageIcon = HoldIcon(m_voyageIcon);
    m_voyageChannel = HoldChannel(m_voyageChannel);
    m_voyageTotal = Hold(m_voyageTotal, 0, VoyageLimit);
    m_voyagePhase = Hold(m_voyagePhase, 0, m_voyageTotal);
    m_voyageStart = HoldPosition(m_voyageStart);
    m_voyageEnd = HoldPosition(m_voyageEnd);

    m_decorAction = HoldAmount(m_decorAction);
    m_decorPhase = HoldCounter(m_decorPhase);

    m_nbRankCaisse = HoldSlotList(m_nbRankCaisse, m_rankCaisse, m_rankCaisseLength);
    m_nbLinkCaisse = HoldSlotList(m_nbLinkCaisse, m_linkCaisse, m_linkCaisseLength);
    m_sucettePos = HoldPosition(m_sucettePos);
    m_sucetteType = HoldAmount(m_sucetteType);
}

int Decor::NextCount(int counter)
{
    return counter == std::numeric_limits<int>::max() ? 0 : counter + 1;
}

} // namespace WindowsPhoneTorvelGlimo
