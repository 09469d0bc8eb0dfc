#pragma once

#include "decor_world.h"
#include "decor_sound_recorder.h"

#include "System/Random.h"

#include <algorithm>
#include <functional>
#include <memory>

namespace TorvelTest {

namespace CellIcon = WindowsPhoneTorvelGlimo::CellIcon;
using WindowsPhoneTorvelGlimo::ObjectType;
using WindowsPhoneTorvelGlimo::SoundId;

// The hero standing in focus on a long floor, with three lives, a fixed random
// source and every sound written down.
class HazardTest : public HeroMotionTest {
  protected:
    static constexpr int StartX = 128;
    SoundRecorder sound;

    HazardTest() { Prepare(); }

    // For tables of cases: a fresh world in the same starting state.
    void Reset()
    {
        decor = EmptyWorld();
        decor->m_dimDecor = TinyPoint(100, 100);
        decor->m_glimoAction = Def::ACTION_STOP;
        decor->m_glimoDir = Def::DIR_RIGHT;
        decor->m_glimoFocus = true;
        decor->m_glimoTransport = -1;
        decor->m_glimoPosHelico = TinyPoint(-1, -1);
        Prepare();
    }

    void Prepare()
    {
        Floor(0, 60);
        sound.calls.clear();
        decor->m_sound = &sound;
        decor->m_random = std::make_unique<System::Random>(7);
        decor->m_glimoPos = TinyPoint(StartX, StandY);
        decor->m_glimoValidPos = decor->m_glimoPos;
        decor->m_nbVies = 3;
        decor->m_voyageIcon = -1;
    }

    // The cell of the hero's own row under his centre line, where most hazards are read.
    TinyPoint HeroCell() const { return {(decor->m_glimoPos.X + 30) / 64, decor->m_glimoPos.Y / 64}; }

    void PutAtHero(int icon)
    {
        const TinyPoint c = HeroCell();
        decor->m_decor[c.X][c.Y].icon = icon;
    }

    // A standing object in the first free slot.
    int PutObject(ObjectType type, TinyPoint pos)
    {
        const int i = decor->MoveObjectFree();
        Put(i, type, pos).Step(1).Icon(Def::CHELEMENT, 0);
        return i;
    }

    void PressAction() { decor->setButtonPressedProperty(Def::ButtonGlyph::PlayAction); }

    // Frames with no steering until done holds; false when it never did.
    bool FramesUntil(const std::function<bool()>& done, int max)
    {
        for (int i = 0; i < max; i++) {
            if (done()) {
                return true;
            }
            Frame();
        }
        return done();
    }

    // The objects of a type now in the slots.
    int CountObjects(ObjectType type) const
    {
        int n = 0;
        for (const auto& o : decor->m_moveObject) {
            n += o.type == static_cast<int>(type) ? 1 : 0;
        }
        return n;
    }

    bool Played(SoundId s) const
    {
        const auto played = sound.Played();
        return std::find(played.begin(), played.end(), static_cast<int>(s)) != played.end();
    }

    static bool IsDeath(int action)
    {
        return action == Def::ACTION_CLEAR1 || (action >= Def::ACTION_CLEAR2 && action <= Def::ACTION_CLEAR8);
    }
};

} // namespace TorvelTest
