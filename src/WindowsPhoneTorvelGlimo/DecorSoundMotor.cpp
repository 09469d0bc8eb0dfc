#include "WindowsPhoneTorvelGlimo/Decor.h"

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

constexpr Engine HELICO{15, 16, 18, 17};
constexpr Engine WHEELS{28, 29, 31, 30};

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
    const int n = engine == nullptr ? 0 : (m_glimoMotorHigh ? engine->high : engine->low);
    const int old = m_glimoMotorSound;
    if (n == old) {
        return;
    }

    m_glimoMotorSound = n;
    if (m_sound == nullptr) {
        return;
    }
    const TinyPoint p(m_glimoPos.X - m_posDecor.X, m_glimoPos.Y - m_posDecor.Y);
    if (old == 0) {
        m_sound->PlayImage(engine->start, p, -1, false);
    } else {
        if (n == 0) {
            // The vehicle is gone: its engine is known only by the loop it left.
            if (const Engine* left = EngineOfLoop(old); left != nullptr) {
                m_sound->PlayImage(left->stop, p, -1, false);
            }
        }
        m_sound->Stop(old);
    }
    if (n != 0) {
        m_sound->PlayImage(n, p, -1, true);
    }
}

} // namespace WindowsPhoneTorvelGlimo
