#include "WindowsPhoneTorvelGlimo/Decor.h"

#include <initializer_list>

namespace WindowsPhoneTorvelGlimo {

namespace {

struct Range {
    int first;
    int last;
};

bool InRanges(int value, std::initializer_list<Range> ranges)
{
    for (const Range& r : ranges) {
        if (value >= r.first && value <= r.last) {
            return true;
        }
    }
    return false;
}

// A family of materials with the sounds of landing on it and bumping into it.
struct Material {
    std::initializer_list<Range> icons;
    int landing;
    int bump;
};

constexpr int SOUND_LANDING = 3;
constexpr int SOUND_BUMP = 4;

} // namespace

bool Decor::IsHiddenSilenced(int sound)
{
    return InRanges(sound, {{1, 7}, {20, 25}, {27, 27}, {32, 32}, {34, 40}, {46, 49}, {64, 65}, {78, 91}});
}

int Decor::SoundEnviron(int sound, int obstacle)
{
    if (sound != SOUND_LANDING && sound != SOUND_BUMP) {
        return sound;
    }
    // Tried in order: the first family that holds the icon wins.
    static const Material materials[] = {
        {{{32, 34}, {41, 47}, {139, 143}}, 78, 79},
        {{{1, 28}, {78, 90}, {250, 260}, {311, 316}, {324, 329}}, 80, 81},
        {{{284, 303}, {338, 338}}, 82, 83},
        {{{341, 363}}, 84, 85},
        {{{215, 234}}, 86, 87},
        {{{246, 249}}, 88, 89},
        {{{107, 109}}, 90, 91},
    };
    for (const Material& m : materials) {
        if (InRanges(obstacle, m.icons)) {
            return sound == SOUND_LANDING ? m.landing : m.bump;
        }
    }
    return sound;
}

void Decor::PlaySound(int sound, TinyPoint pos)
{
    if (m_sound == nullptr || (m_glimoHide && IsHiddenSilenced(sound))) {
        return;
    }
    m_sound->PlayImage(sound, TinyPoint(pos.X - m_posDecor.X, pos.Y - m_posDecor.Y), -1, false);
}

void Decor::StopSound(int sound)
{
    if (m_sound != nullptr) {
        m_sound->Stop(sound);
    }
}

void Decor::StopSound()
{
    m_glimoMotorSound = 0;
    if (m_sound != nullptr) {
        m_sound->StopAll();
    }
}

void Decor::StartSound()
{
    AdaptMotorVehicleSound();
}

void Decor::PosSound(TinyPoint pos)
{
    if (m_sound != nullptr && m_glimoMotorSound != 0) {
        m_sound->PosImage(m_glimoMotorSound, TinyPoint(pos.X - m_posDecor.X, pos.Y - m_posDecor.Y));
    }
}

} // namespace WindowsPhoneTorvelGlimo
