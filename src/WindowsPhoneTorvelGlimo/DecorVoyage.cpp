#include "WindowsPhoneTorvelGlimo/Decor.h"

#include <cstdlib>

namespace WindowsPhoneTorvelGlimo {

namespace {

constexpr int ICON_LIFE_LOST = 48;
constexpr int ICON_EGG = 21;
constexpr int ICON_TREASURE = 6;
constexpr int ICON_DECOY = 108;
constexpr int ICON_DYNAMITE = 252;
constexpr int ICON_AMMUNITION = 177;
constexpr int ICON_SPINNER_FIRST = 230;
constexpr int ICON_SPINNER_LAST = 241;
constexpr int ICON_SMOKE_TRAIL = 40;
constexpr int MAX_LIVES = 10;

// The key bit a travelling key icon gives, 0 when the icon is no key.
int KeyBit(int icon, int channel)
{
    if (channel != Def::CHELEMENT) {
        return 0;
    }
    switch (icon) {
    case 215:
        return 1;
    case 222:
        return 2;
    case 229:
        return 4;
    default:
        return 0;
    }
}

} // namespace

TinyPoint Decor::VoyageGetPosVie(int nbVies)
{
    return TinyPoint(210 + 16 * nbVies, 417);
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
    m_voyageTotal = (std::abs(end.X - start.X) + std::abs(end.Y - start.Y)) / 10;

    auto sound = [this](int n) {
        if (m_sound != nullptr) {
            m_sound->PlayImage(n, m_voyageStart, -1, false);
        }
    };

    if (channel == Def::CHGLIMO && icon == ICON_LIFE_LOST) {
        m_voyageTotal = 40;
        m_nbVies -= 1;
    }
    if (channel == Def::CHBUTTON && icon == ICON_DECOY) {
        sound(60);
    }
    if (channel != Def::CHELEMENT) {
        return;
    }
    if (KeyBit(icon, channel) != 0) {
        sound(11);
        return;
    }
    switch (icon) {
    case ICON_EGG:
        sound(12);
        break;
    case ICON_TREASURE:
        sound(m_totalTresor == m_nbTresor + 1 ? 19 : 11);
        break;
    case ICON_DYNAMITE:
        sound(60);
        break;
    case ICON_AMMUNITION:
        sound(54);
        break;
    case ICON_SPINNER_FIRST:
        m_voyageTotal = 100;
        break;
    case ICON_SMOKE_TRAIL:
        m_voyageTotal = 50;
        break;
    default:
        break;
    }
}

// Applies what the travelling pickup gives, with its arrival sound (0: none).
static int VoyageArrival(Decor& d)
{
    const int icon = d.m_voyageIcon;
    const int channel = d.m_voyageChannel;
    if (channel == Def::CHGLIMO && icon == ICON_LIFE_LOST) {
        d.m_glimoAction = Def::ACTION_STOP;
        d.m_glimoPhase = 0;
        d.m_glimoFocus = true;
        return 9;
    }
    if (channel == Def::CHBUTTON && icon == ICON_DECOY) {
        d.m_glimoPerso += 1;
        return 3;
    }
    if (channel != Def::CHELEMENT) {
        return 0;
    }
    if (int bit = KeyBit(icon, channel); bit != 0) {
        d.m_glimoCle |= bit;
        return 3;
    }
    switch (icon) {
    case ICON_EGG:
        if (d.m_nbVies < MAX_LIVES) {
            d.m_nbVies += 1;
        }
        return 3;
    case ICON_TREASURE:
        d.m_nbTresor += 1;
        d.OpenDoorsTresor();
        return 3;
    case ICON_DYNAMITE:
        d.m_glimoDynamite += 1;
        return 3;
    case ICON_AMMUNITION:
        return 3;
    default:
        return 0;
    }
}

void Decor::VoyageStep()
{
    if (m_voyageIcon == -1) {
        return;
    }
    if (m_voyagePhase >= m_voyageTotal) {
        const int sound = VoyageArrival(*this);
        if (sound != 0 && m_sound != nullptr) {
            m_sound->PlayImage(sound, m_voyageEnd, -1, false);
        }
        m_voyageIcon = -1;
    } else if (m_time % 2 == 0 && m_voyageChannel == Def::CHELEMENT && m_voyageIcon >= ICON_SPINNER_FIRST &&
               m_voyageIcon <= ICON_SPINNER_LAST) {
        m_voyageIcon = m_voyageIcon == ICON_SPINNER_LAST ? ICON_SPINNER_FIRST : m_voyageIcon + 1;
    }
    m_voyagePhase += 1;
}

} // namespace WindowsPhoneTorvelGlimo
