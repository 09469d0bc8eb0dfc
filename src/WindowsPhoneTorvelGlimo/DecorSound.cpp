/*
 * Sends the world's sounds to m_sound, placed relative to the view corner m_posDecor, and keeps
 * one engine loop in step with the hero's vehicle. m_glimoMotorSound names the current loop:
 * AdaptMotorVehicleSound compares it with the loop wanted and acts only on a difference, PosSound
 * moves it, and stopping all sounds clears it so that StartSound can begin afresh. Without an
 * m_sound nothing is heard, but the loop number is still kept up to date.
 */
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

constexpr Range Sounds(SoundId first, SoundId last)
{
    return {ToInt(first), ToInt(last)};
}

// The sounds of one kind of engine.
struct Engine {
    // start and stop are played once; high and low are loops, chosen by m_glimoMotorHigh.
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
    // The ranges follow the numeric order of SoundId and include both ends, so a sound added
    // between two ends is muted too while the hero hides.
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
    // The first material containing the obstacle decides; with no match the plain sound is kept.
    for (const MaterialSounds& m : kMaterialSounds) {
        if (m.contains(obstacle)) {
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
    // Has to be forgotten along with the loop, otherwise AdaptMotorVehicleSound would find no
    // change and leave a running vehicle silent.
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
    // n differs from old, so here n is a real loop and engine is not null.
    if (old == kNoSound) {
        m_sound->PlayImage(engine->start, p, -1, false);
    } else {
        if (n == kNoSound) {
            // The vehicle is gone: its engine is known only by the loop it left.
            if (const Engine* left = EngineOfLoop(old); left != nullptr) {
                m_sound->PlayImage(left->stop, p, -1, false);
            }
        }
        // A change between high and low comes straight here: the loops are swapped with no start
        // or stop sound.
        m_sound->Stop(old);
    }
    if (n != kNoSound) {
        m_sound->PlayImage(n, p, -1, true);
    }
}

} // namespace WindowsPhoneTorvelGlimo
