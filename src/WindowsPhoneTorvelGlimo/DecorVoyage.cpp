/*
 * Moves a single icon across the display and applies what it gives when it lands. VoyageInit
 * records the path and its length in steps, VoyageStep advances the phase and on arrival has
 * VoyageArrival change the hero's state, and VoyageDraw works out the position from the same
 * fields. An m_voyageIcon of -1 means nothing is travelling. There is one set of voyage fields, so
 * a new voyage first completes the one under way.
 */
#include "DecorShared.h"

#include <algorithm>
#include <cstdlib>

namespace WindowsPhoneTorvelGlimo {

namespace {

// The key bit a travelling key icon gives, 0 when the icon is no key.
int KeyBit(int icon, int channel)
{
    // Icon numbers only have meaning within their channel, so the channel is tested first.
    if (channel != Def::CHELEMENT) {
        return 0;
    }
    switch (icon) {
    case ElementIcon::Key1:
        return 1;
    case ElementIcon::Key2:
        return 2;
    case ElementIcon::Key3:
        return 4;
    default:
        return 0;
    }
}

constexpr int SmokeDx[6] = {-8, -6, -4, 0, 4, 6};

} // namespace

// Heads count from 0: index 3 lies at x = 210 + 16 * 3 = 258. Passing the number of lives gives
// the free place after the row.
TinyPoint Decor::VoyageGetPosVie(int nbVies)
{
    return TinyPoint(LivesPanel::RowLeft + LivesPanel::Step * nbVies, LivesPanel::IconTop);
}

void Decor::VoyageInit(TinyPoint start, TinyPoint end, int icon, int channel)
{
    if (m_voyageIcon != -1) {
        // The pickup still on its way must not be lost.
        m_voyagePhase = m_voyageTotal;
        VoyageStep();
    }

    m_voyageStart = start;
    m_voyageEnd = end;
    m_voyageIcon = icon;
    m_voyageChannel = channel;
    m_voyagePhase = 0;
    // One step per 10 pixels of horizontal plus vertical distance: (100, 100) to (400, 300) takes
    // (300 + 200) / 10 = 50 steps. Some icons below replace this with a fixed length.
    m_voyageTotal = (std::abs(end.X - start.X) + std::abs(end.Y - start.Y)) / 10;

    auto sound = [this](SoundId n) {
        if (m_sound != nullptr) {
            m_sound->PlayImage(n, m_voyageStart, -1, false);
        }
    };

    if (channel == Def::CHGLIMO && icon == HeroIcon::Life) {
        m_voyageTotal = 40;
        // The life is taken at departure; its arrival leaves m_nbVies alone.
        m_nbVies -= 1;
    }
    if (channel == Def::CHBUTTON && icon == kButtonIconDecoy) {
        sound(SoundId::Item);
    }
    if (channel != Def::CHELEMENT) {
        return;
    }
    if (KeyBit(icon, channel) != 0) {
        sound(SoundId::Treasure);
        return;
    }
    switch (icon) {
    case ElementIcon::Egg:
        sound(SoundId::Egg);
        break;
    case ElementIcon::Treasure:
        // m_nbTresor rises only on arrival, so this treasure is not yet in it: with 4 of 5
        // counted, 5 == 4 + 1 picks the last-treasure sound.
        sound(m_totalTresor == m_nbTresor + 1 ? SoundId::LastTreasure : SoundId::Treasure);
        break;
    case ElementIcon::Dynamite:
        sound(SoundId::Item);
        break;
    case ElementIcon::Ammunition:
        sound(SoundId::Bullets);
        break;
    case ElementIcon::Soul.first:
        m_voyageTotal = 100;
        break;
    case ElementIcon::BurntSmoke:
        m_voyageTotal = 50;
        break;
    default:
        break;
    }
}

// Applies what the travelling pickup gives, with its arrival sound (kNoSound: none).
static int VoyageArrival(Decor& d)
{
    const int icon = d.m_voyageIcon;
    const int channel = d.m_voyageChannel;
    // Every pickup lands on the display with the soft landing thump.
    constexpr int Arrived = ToInt(SoundId::Land);
    if (channel == Def::CHGLIMO && icon == HeroIcon::Life) {
        d.m_glimoAction = Def::ACTION_STOP;
        d.m_glimoPhase = 0;
        d.m_glimoFocus = true;
        return ToInt(SoundId::Restart);
    }
    if (channel == Def::CHBUTTON && icon == kButtonIconDecoy) {
        d.m_glimoPerso += 1;
        return Arrived;
    }
    if (channel != Def::CHELEMENT) {
        return kNoSound;
    }
    if (int bit = KeyBit(icon, channel); bit != 0) {
        d.m_glimoCle |= bit;
        return Arrived;
    }
    switch (icon) {
    case ElementIcon::Egg:
        // At the maximum the egg adds no life but still lands with its sound.
        if (d.m_nbVies < MAX_EGG_COUNT) {
            d.m_nbVies += 1;
        }
        return Arrived;
    case ElementIcon::Treasure:
        // Counted before the doors are looked at, so the new total is already in place.
        d.m_nbTresor += 1;
        d.OpenDoorsTresor();
        return Arrived;
    case ElementIcon::Dynamite:
        d.m_glimoDynamite += 1;
        return Arrived;
    case ElementIcon::Ammunition:
        return Arrived;
    default:
        return kNoSound;
    }
}

void Decor::VoyageStep()
{
    if (m_voyageIcon == -1) {
        return;
    }
    if (m_voyagePhase >= m_voyageTotal) {
        const int sound = VoyageArrival(*this);
        if (sound != kNoSound && m_sound != nullptr) {
            m_sound->PlayImage(sound, m_voyageEnd, -1, false);
        }
        m_voyageIcon = -1;
    } else if (m_time % 2 == 0 && m_voyageChannel == Def::CHELEMENT && ElementIcon::Soul.contains(m_voyageIcon)) {
        m_voyageIcon = m_voyageIcon == ElementIcon::Soul.last ? ElementIcon::Soul.first : m_voyageIcon + 1;
    }
    m_voyagePhase += 1;
}

void Decor::VoyageDraw()
{
    // A path shorter than 10 pixels has a total of 0, which would divide by zero below.
    if (m_voyageIcon == -1 || m_voyageTotal == 0) {
        return;
    }
    const bool trail = m_voyageChannel == Def::CHELEMENT && m_voyageIcon == ElementIcon::BurntSmoke;
    // The smoking icon waits on its start point before it sets off.
    const int n = trail ? std::max(m_voyagePhase - 30, 0) : m_voyagePhase;
    // Multiplying before dividing keeps the integer steps even; n / m_voyageTotal alone would stay
    // 0 until the end.
    const TinyPoint pos(m_voyageStart.X + (m_voyageEnd.X - m_voyageStart.X) * n / m_voyageTotal,
                        m_voyageStart.Y + (m_voyageEnd.Y - m_voyageStart.Y) * n / m_voyageTotal);

    if (m_pixmap != nullptr && (!trail || n != 0)) {
        m_pixmap->HudIcon(m_voyageChannel, m_voyageIcon, pos);
    }
    if (!trail) {
        return;
    }
    int dx = SmokeDx[m_random->Next(0, 6)];
    int dy = m_random->Next(-10, 10);
    // During the wait only smoke appears, spread less sideways and four times as far vertically.
    if (n == 0) {
        dx /= 2;
        dy *= 4;
    }
    // The voyage runs in view coordinates; adding m_posDecor turns them into world ones for the
    // object.
    ObjectStart(TinyPoint(pos.X - 34 + m_posDecor.X, pos.Y + m_posDecor.Y + dy), ObjectType::Explosion8, dx);
}

} // namespace WindowsPhoneTorvelGlimo
