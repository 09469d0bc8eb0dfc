#pragma once

#include "decor_world.h"
#include "decor_sound_recorder.h"

#include <algorithm>
#include <vector>

namespace TorvelTest {

using WindowsPhoneTorvelGlimo::ObjectType;
using WindowsPhoneTorvelGlimo::SoundId;
using WindowsPhoneTorvelGlimo::ToInt;
using WindowsPhoneTorvelGlimo::CellIcon::DeepWater;
using WindowsPhoneTorvelGlimo::CellIcon::WaterSurface;

// The empty world of the hero motion tests with a floor on row 10 from column 0
// to 30, stepped as the game steps it: the objects, the hero and the engine
// sound (MoveStep), then the clock that the drawing advances.
class VehicleWorldTest : public HeroMotionTest {
  protected:
    SoundRecorder sound;

    VehicleWorldTest()
    {
        decor->m_sound = &sound;
        Floor(0, 30);
        decor->m_glimoPos = TinyPoint(128, StandY);
    }

    void Step(double speedX = 0.0, double speedY = 0.0, int keys = 0, bool action = false)
    {
        decor->SetSpeedX(speedX);
        decor->SetSpeedY(speedY);
        decor->KeyChange(keys);
        // The game hands over the button released in this update, or none.
        decor->setButtonPressedProperty(action ? Def::ButtonGlyph::PlayAction : Def::ButtonGlyph::None);
        decor->MoveStep();
        decor->m_time++;
    }

    void Steps(int n, double speedX = 0.0, double speedY = 0.0, int keys = 0)
    {
        for (int i = 0; i < n; i++) {
            Step(speedX, speedY, keys);
        }
    }

    int Put(ObjectType type, TinyPoint pos) { return decor->ObjectStart(pos, type, 0); }

    // The slots holding objects of one type, in slot order.
    std::vector<int> Slots(ObjectType type) const
    {
        std::vector<int> slots;
        for (int i = 0; i < Decor::MAXMOVEOBJECT; i++) {
            if (decor->m_moveObject[i].type == ToInt(type)) {
                slots.push_back(i);
            }
        }
        return slots;
    }

    int Count(ObjectType type) const { return static_cast<int>(Slots(type).size()); }

    int TimesPlayed(SoundId s) const
    {
        const std::vector<int> played = sound.Played();
        return static_cast<int>(std::count(played.begin(), played.end(), ToInt(s)));
    }

    // Water cells: the surface line on row surface, deep water below it down to row bottom.
    void Water(int first, int last, int surface, int bottom)
    {
        for (int x = first; x <= last; x++) {
            decor->m_decor[x][surface].icon = WaterSurface;
            for (int y = surface + 1; y <= bottom; y++) {
                decor->m_decor[x][y].icon = DeepWater;
            }
        }
    }
};

} // namespace TorvelTest
