#pragma once

#include "System/Random.h"
#include "WindowsPhoneTorvelGlimo/Decor.h"
#include "WindowsPhoneTorvelGlimo/GameData.h"
#include "WindowsPhoneTorvelGlimo/GameData.h"
#include "WindowsPhoneTorvelGlimo/Tables.h"
#include "pixmap_recorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace TorvelTest {

using WindowsPhoneTorvelGlimo::Decor;

// Also writes down every camera the world asks for.
class CameraRecorder : public PixmapRecorder {
  public:
    struct HotSpot {
        double zoom;
        double x;
        double y;
    };
    std::vector<HotSpot> hotSpots;
    void SetHotSpot(double zoom, double x, double y) override { hotSpots.push_back({zoom, x, y}); }
};

// A bound world emptied down to nothing to draw: both grids empty, no objects,
// no lives and the main map (which shows no treasure panel), scrolled to the
// top-left corner. Each test adds the few things it looks at.
class SceneTest : public ::testing::Test {
  protected:
    std::unique_ptr<Decor> decor = std::make_unique<Decor>();
    CameraRecorder pixmap;
    WindowsPhoneTorvelGlimo::GameData gameData;

    void SetUp() override
    {
        WindowsPhoneTorvelGlimo::Tables::Init();
        ResetWorld();
    }

    // A new world, so that a table of cases starts each case from the same state.
    void ResetWorld()
    {
        decor = std::make_unique<Decor>();
        pixmap.icons.clear();
        pixmap.parts.clear();
        pixmap.chars.clear();
        pixmap.hotSpots.clear();
        decor->Create(nullptr, &pixmap, &gameData);
        for (auto& column : decor->m_decor) {
            for (auto& cell : column) {
                cell.icon = -1;
            }
        }
        for (auto& column : decor->m_bigDecor) {
            for (auto& cell : column) {
                cell.icon = -1;
            }
        }
        for (auto& object : decor->m_moveObject) {
            object.type = 0;
        }
        decor->m_nbVies = 0;
        decor->m_mission = 1;
        decor->m_glimoPos = {2000, 2000}; // well away from what the tests look at
        decor->m_glimoChannel = Def::CHGLIMO;
        decor->m_glimoIcon = 0;
    }

    // The icons drawn through the camera, in call order.
    std::vector<PixmapRecorder::IconCall> SceneIcons() const
    {
        std::vector<PixmapRecorder::IconCall> calls;
        for (const auto& call : pixmap.icons) {
            if (call.useHotSpot) {
                calls.push_back(call);
            }
        }
        return calls;
    }

    std::vector<PixmapRecorder::IconCall> HudIcons() const
    {
        std::vector<PixmapRecorder::IconCall> calls;
        for (const auto& call : pixmap.icons) {
            if (!call.useHotSpot) {
                calls.push_back(call);
            }
        }
        return calls;
    }

    Decor::MoveObject& PutObject(int slot, int type, TinyPoint pos, int channel, int icon)
    {
        Decor::MoveObject& object = decor->m_moveObject[slot];
        object = Decor::MoveObject();
        object.type = type;
        object.posStart = object.posEnd = object.posCurrent = pos;
        object.channel = channel;
        object.icon = icon;
        return object;
    }
};

} // namespace TorvelTest
