#include "DecorShared.h"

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
    SoundId landing;
    SoundId bump;
};

constexpr Range Sounds(SoundId first, SoundId last)
{
    return {ToInt(first), ToInt(last)};
}

// The sounds of one kind of engine.
struct Engine {
    int start;
    int high;
    int low;
    int stop;
};

constexpr Engine Helicopter{ToInt(SoundId::HelicopterStart), ToInt(SoundId::HelicopterHigh),
                            ToInt(SoundId::HelicopterLow), ToInt(SoundId::HelicopterStop)};
constexpr Engine Wheels{ToInt(SoundId::EngineStart), ToInt(SoundId::EngineHigh), ToInt(SoundId::EngineLow),
                        ToInt(SoundId::EngineStop)};

// The engine a loop number belongs to.
const Engine* EngineOfLoop(int loop)
{
    for (const Engine* e : {&Helicopter, &Wheels}) {
        if (loop == e->high || loop == e->low) {
            return e;
        }
    }
    return nullptr;
}

} // namespace

bool Decor::IsHiddenSilenced(int sound)
{
    using S = SoundId;
    return InRanges(sound,
                    {Sounds(S::Jump, S::LookDown), Sounds(S::LookDownEnd, S::Surface), Sounds(S::Refusal, S::Refusal),
                     Sounds(S::WorldDoor, S::WorldDoor), Sounds(S::GrabBar, S::Bonk), Sounds(S::Whistle, S::Hum),
                     Sounds(S::SmallSplash, S::Mock), Sounds(S::LandWood, S::BumpSnow)});
}

int Decor::SoundEnviron(int sound, int obstacle)
{
    using S = SoundId;
    if (sound != S::Land && sound != S::Bump) {
        return sound;
    }
    // Tried in order: the first family that holds the icon wins.
    static const Material materials[] = {
        // Snow, sand, ice and mossy rock carry part of their edge pieces on icons lent by other
        // materials (the art inventory says which icon plays which piece).
        {{{32, 34}, {41, 43}, {45, 47}, {139, 143}}, S::LandWood, S::BumpWood},
        {{{1, 24}, {28, 28}, {85, 90}, {251, 253}, {256, 256}, {259, 260}, {311, 316}, {324, 329}},
         S::LandEarth,
         S::BumpEarth},
        {{{284, 303}, {338, 338}, {231, 234}, {27, 27}, {37, 37}, {44, 44}}, S::LandIce, S::BumpIce},
        {{{341, 354}, {357, 357}}, S::LandMetal, S::BumpMetal},
        {{{215, 230}}, S::LandStone, S::BumpStone},
        {{{246, 250}, {254, 255}, {257, 258}, {362, 362}}, S::LandSand, S::BumpSand},
        {{{107, 109}, {78, 84}, {25, 26}, {361, 361}}, S::LandSnow, S::BumpSnow},
    };
    for (const Material& m : materials) {
        if (InRanges(obstacle, m.icons)) {
            return ToInt(sound == S::Land ? m.landing : m.bump);
        }
    }
    return sound;
}

void Decor::PlaySound(int sound, TinyPoint pos)
{
    if (m_sound == nullptr || (m_glimoHide && IsHiddenSilenced(sound))) {
        return;
    }
    m_sound->PlayImage(sound, Geometry::Relative(pos, m_posDecor), -1, false);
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
    if (m_sound != nullptr && m_glimoMotorSound != kNoSound) {
        m_sound->PosImage(m_glimoMotorSound, Geometry::Relative(pos, m_posDecor));
    }
}

void Decor::AdaptMotorVehicleSound()
{
    const Engine* engine = nullptr;
    if (m_glimoHelico) {
        engine = &Helicopter;
    } else if (m_glimoJeep || m_glimoOver || m_glimoTank) {
        engine = &Wheels;
    }
    const int n = engine == nullptr ? kNoSound : (m_glimoMotorHigh ? engine->high : engine->low);
    const int old = m_glimoMotorSound;
    if (n == old) {
        return;
    }

    m_glimoMotorSound = n;
    if (m_sound == nullptr) {
        return;
    }
    const TinyPoint p = Geometry::Relative(m_glimoPos, m_posDecor);
    if (old == kNoSound) {
        m_sound->PlayImage(engine->start, p, -1, false);
    } else {
        if (n == kNoSound) {
            // The vehicle is gone: its engine is known only by the loop it left.
            if (const Engine* left = EngineOfLoop(old); left != nullptr) {
                m_sound->PlayImage(left->stop, p, -1, false);
            }
        }
        m_sound->Stop(old);
    }
    if (n != kNoSound) {
        m_sound->PlayImage(n, p, -1, true);
    }
}

} // namespace WindowsPhoneTorvelGlimo
