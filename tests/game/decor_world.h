#pragma once

// Building the worlds the engine's tests run in: emptied grids, objects put into
// slots, and the test bases for the hero, the scene and the world files.

#include "System/Random.h"
#include "WindowsPhoneTorvelGlimo/Decor.h"
#include "WindowsPhoneTorvelGlimo/GameData.h"
#include "WindowsPhoneTorvelGlimo/GameFacts.h"
#include "WindowsPhoneTorvelGlimo/Tables.h"
#include "WindowsPhoneTorvelGlimo/Worlds.h"
#include "WorkingDirectoryTest.h"
#include "pixmap_recorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace TorvelTest {

using WindowsPhoneTorvelGlimo::Decor;
using WindowsPhoneTorvelGlimo::Def;
using WindowsPhoneTorvelGlimo::ObjectType;
using WindowsPhoneTorvelGlimo::TinyPoint;
using WindowsPhoneTorvelGlimo::CellIcon::Empty;

using Grid = Decor::Cellule[Def::MAXCELX][Def::MAXCELY];

// Every cell of the grid holds no tile (a fresh grid holds the solid icon 0).
inline void EmptyGrid(Grid& grid)
{
    for (auto& column : grid) {
        for (auto& cell : column) {
            cell.icon = Empty;
        }
    }
}

// A fresh world engine (too large for the stack of every test) whose main grid is
// empty, so that bullets, boxes and creatures meet only the decor a test puts in.
inline std::unique_ptr<Decor> EmptyWorld()
{
    auto decor = std::make_unique<Decor>();
    EmptyGrid(decor->m_decor);
    return decor;
}

// One moving object put into a slot: a cleared record of the type, standing still
// at pos; the setters chain for what a test needs beyond that.
class ObjectPut {
  public:
    ObjectPut(Decor& decor, int slot, int type, TinyPoint pos) : o(decor.m_moveObject[slot])
    {
        o = Decor::MoveObject{};
        o.type = type;
        o.posStart = o.posEnd = o.posCurrent = pos;
    }

    ObjectPut& Icon(int channel, int icon)
    {
        o.channel = channel;
        o.icon = icon;
        return *this;
    }
    // The icon alone; the sheet stays as it is.
    ObjectPut& Icon(int icon)
    {
        o.icon = icon;
        return *this;
    }
    ObjectPut& Phase(int phase)
    {
        o.phase = phase;
        return *this;
    }
    ObjectPut& Step(int step)
    {
        o.step = step;
        return *this;
    }
    // The ends of its line; it stays where it was put.
    ObjectPut& Ends(TinyPoint start, TinyPoint end)
    {
        o.posStart = start;
        o.posEnd = end;
        return *this;
    }
    // A shuttle from where it was put to end, with its waits and travel times,
    // ready at the start of its line.
    ObjectPut& Shuttle(TinyPoint end, int waitStart, int advance, int waitEnd, int recede)
    {
        o.posEnd = end;
        o.timeStopStart = waitStart;
        o.stepAdvance = advance;
        o.timeStopEnd = waitEnd;
        o.stepRecede = recede;
        o.step = 1;
        return *this;
    }

    operator Decor::MoveObject&() const { return o; }
    Decor::MoveObject& object() const { return o; }

  private:
    Decor::MoveObject& o;
};

inline ObjectPut Put(Decor& decor, int slot, int type, TinyPoint pos)
{
    return ObjectPut(decor, slot, type, pos);
}
inline ObjectPut Put(Decor& decor, int slot, ObjectType type, TinyPoint pos)
{
    return ObjectPut(decor, slot, WindowsPhoneTorvelGlimo::ToInt(type), pos);
}

// A test on a fresh world engine; the decor grid is emptied when asked for.
class DecorWorldTest : public ::testing::Test {
  protected:
    using Decor = WindowsPhoneTorvelGlimo::Decor;
    using Def = WindowsPhoneTorvelGlimo::Def;
    using TinyPoint = WindowsPhoneTorvelGlimo::TinyPoint;
    using ObjectType = WindowsPhoneTorvelGlimo::ObjectType;
    using SoundId = WindowsPhoneTorvelGlimo::SoundId;

    std::unique_ptr<Decor> decor = std::make_unique<Decor>();

    explicit DecorWorldTest(bool emptyGrid = false)
    {
        if (emptyGrid) {
            EmptyGrid(decor->m_decor);
        }
    }

    ObjectPut Put(int slot, int type, TinyPoint pos) { return TorvelTest::Put(*decor, slot, type, pos); }
    ObjectPut Put(int slot, ObjectType type, TinyPoint pos) { return TorvelTest::Put(*decor, slot, type, pos); }
    void SetCell(int x, int y, int icon) { decor->m_decor[x][y].icon = icon; }
};

// A test on a world engine whose decor grid is empty.
class EmptyWorldTest : public DecorWorldTest {
  protected:
    EmptyWorldTest() : DecorWorldTest(true) {}
};

// --- World files -------------------------------------------------------------

// Also writes down which backgrounds it was asked to load.
class BackgroundRecorder : public PixmapRecorder {
  public:
    std::vector<std::string> backgrounds;
    void BackgroundCache(const std::string& name) override { backgrounds.push_back(name); }
};

// A world engine in the test's own working directory, where the test writes its
// worlds/worldNNN.txt.
class DecorFileTest : public WorkingDirectoryTest {
  protected:
    std::unique_ptr<Decor> decor = std::make_unique<Decor>();

    static void PutWorld(int rank, const std::string& text)
    {
        PutText(WindowsPhoneTorvelGlimo::Worlds::GetWorldFilename(0, rank), text);
    }
};

// The lines of a grid block: the section line, then column x from columns[x] or,
// past the given columns, from filler.
inline std::string GridBlock(const std::string& section, const std::vector<std::string>& columns,
                             const std::string& filler = "")
{
    std::string text = section + ":\n";
    for (std::size_t x = 0; x < Def::MAXCELX; x++) {
        text += (x < columns.size() ? columns[x] : filler) + "\n";
    }
    return text;
}

// --- The hero ----------------------------------------------------------------

// An empty scrolling world with a hero standing still, in focus, facing right.
class HeroMotionTest : public EmptyWorldTest {
  protected:
    static constexpr int FloorRow = 10;
    static constexpr int StandY = FloorRow * 64 - 64 + Decor::GLIMOOFFY;

    HeroMotionTest() { StandHero(); }

    // Tests that start over with a fresh world call it again.
    void StandHero()
    {
        decor->m_dimDecor = TinyPoint(100, 100);
        decor->m_glimoAction = Def::ACTION_STOP;
        decor->m_glimoDir = Def::DIR_RIGHT;
        decor->m_glimoFocus = true;
        decor->m_glimoTransport = -1;
        decor->m_glimoPosHelico = TinyPoint(-1, -1);
    }

    // Solid cells (icon 0) from column first to last on one row.
    void Floor(int first, int last, int row = FloorRow)
    {
        for (int x = first; x <= last; x++) {
            SetCell(x, row, 0);
        }
    }

    // One frame as the game runs it: the pad, the hero, and the phase clock that
    // the icon choice advances after the hero's step.
    void Frame(double speedX = 0.0, double speedY = 0.0, int keys = 0)
    {
        decor->SetSpeedX(speedX);
        decor->SetSpeedY(speedY);
        decor->KeyChange(keys);
        decor->m_glimoTransport = -1;
        decor->m_glimoVector = TinyPoint(0, 0);
        decor->GlimoStep();
    }
};

// A freshly initialised world with the hero standing, facing right, at a spot
// far from the edges of the grid.
class HeroAnimTest : public DecorWorldTest {
  protected:
    void SetUp() override
    {
        decor->InitDecor();
        decor->m_glimoPos = TinyPoint(640, 640);
        decor->m_glimoLastPos = decor->m_glimoPos;
        decor->m_glimoDir = Def::DIR_RIGHT;
        decor->m_glimoAction = Def::ACTION_STOP;
        decor->m_glimoPhase = 0;
        decor->m_glimoFocus = true;
    }

    // The icon and channel drawn for action at phase.
    std::pair<int, int> Draw(int action, int phase)
    {
        decor->m_glimoAction = action;
        decor->m_glimoPhase = phase;
        decor->GlimoSearchIcon();
        return {decor->m_glimoIcon, decor->m_glimoChannel};
    }
};

// --- The scene -----------------------------------------------------------------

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
class SceneTest : public DecorWorldTest {
  protected:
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
        EmptyGrid(decor->m_decor);
        EmptyGrid(decor->m_bigDecor);
        for (auto& object : decor->m_moveObject) {
            object.type = WindowsPhoneTorvelGlimo::ToInt(ObjectType::None);
        }
        decor->m_nbVies = 0;
        decor->m_mission = WindowsPhoneTorvelGlimo::kMainMapMission;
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
};

} // namespace TorvelTest
