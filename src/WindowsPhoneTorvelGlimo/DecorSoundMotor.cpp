/*
 * Keeps one looping vehicle sound in step with the vehicle flags. The wanted loop is worked out on
 * each call and compared with m_glimoMotorSound, so nothing happens while both agree. A difference
 * plays a start sound when there was no loop before, a stop sound when there is none now, and ends
 * the old loop before the new one begins.
 */
#include "DecorShared.h"

#include <initializer_list>

namespace WindowsPhoneTorvelGlimo {

namespace {

// The sounds of one kind of engine.
struct Engine {
    int start;
    int high;
    int low;
    int stop;
};

constexpr Engine HELICO{ToInt(SoundId::HelicopterStart), ToInt(SoundId::HelicopterHigh), ToInt(SoundId::HelicopterLow),
                        ToInt(SoundId::HelicopterStop)};
constexpr Engine WHEELS{ToInt(SoundId::EngineStart), ToInt(SoundId::EngineHigh), ToInt(SoundId::EngineLow),
                        ToInt(SoundId::EngineStop)};

// The engine a loop number belongs to.
const Engine* EngineOfLoop(int loop)
{
    for (const Engine* e : {&HELICO, &WHEELS}) {
        if (loop == e->high || loop == e->low) {
            return e;
        }
    }
    return nullptr;
}

} // namespace

void Decor::AdaptMotorVehicleSound()
{
    const Engine* engine = nullptr;
    if (m_glimoHelico) {
        engine = &HELICO;
    } else if (m_glimoJeep || m_glimoOver || m_glimoTank) {
        engine = &WHEELS;
    }
    // m_glimoMotorHigh alone can change n, which swaps the loops without a start or stop sound.
    const int n = engine == nullptr ? kNoSound : (m_glimoMotorHigh ? engine->high : engine->low);
    const int old = m_glimoMotorSound;
    if (n == old) {
        return;
    }

    // Stored before the null check, so the state follows the vehicle even when there is no sound
    // service.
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
