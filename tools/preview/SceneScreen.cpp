// A frame of play: the sample corner of a mission put into the game's world engine,
// drawn by the engine's own scene pass, with the input pad's controls over it.

#include "SampleWorld.h"
#include "Screens.h"

#include "WindowsPhoneTorvelGlimo/Decor.h"

namespace Preview {

namespace {

using WindowsPhoneTorvelGlimo::Decor;
using WindowsPhoneTorvelGlimo::Def;
using WindowsPhoneTorvelGlimo::TinyRect;

// A mission on which the head-up display shows its treasure panel: neither the
// world map nor a hub, and no training hints.
constexpr int SampleMission = 21;

void PutSampleWorld(Decor& decor, const SampleWorld& world, TinyRect bounds)
{
    for (auto& column : decor.m_decor) {
        for (auto& cell : column) {
            cell.icon = -1;
        }
    }
    for (auto& column : decor.m_bigDecor) {
        for (auto& cell : column) {
            cell.icon = -1;
        }
    }
    for (int i = 0; i < SampleWorld::Columns; ++i) {
        for (int j = 0; j < SampleWorld::Rows; ++j) {
            decor.m_decor[i][j].icon = world.DecorAt(i, j);
            decor.m_bigDecor[i][j].icon = world.BigDecorAt(i, j);
        }
    }
    for (auto& object : decor.m_moveObject) {
        object.type = 0;
    }
    int slot = 0;
    for (const SceneSprite& sprite : world.objects) {
        Decor::MoveObject& object = decor.m_moveObject[slot++];
        object = Decor::MoveObject();
        object.type = sprite.type;
        object.posStart = object.posEnd = object.posCurrent = sprite.pos;
        object.channel = sprite.channel;
        object.icon = sprite.icon;
    }
    decor.m_glimoPos = world.hero.pos;
    decor.m_glimoChannel = world.hero.channel;
    decor.m_glimoIcon = world.hero.icon;
    decor.m_posDecor = world.scroll;
    decor.m_time = world.time;
    decor.m_region = world.region;
    decor.m_mission = SampleMission;
    decor.m_nbVies = world.lives;
    decor.m_nbTresor = world.treasures;
    decor.m_totalTresor = world.totalTreasures;
    decor.m_glimoCle = world.keys;
    decor.setDrawBoundsProperty(bounds);
}

} // namespace

void DrawSceneScreen(Stage& stage)
{
    PutSampleWorld(stage.decor, MakeSampleWorld(), stage.pixmap.getDrawBoundsProperty());
    stage.decor.LoadImages();
    // No clear first: the scene's background tiles cover the whole drawing area.
    stage.decor.Build();
    stage.pad.setPhaseProperty(Def::Phase::Play);
    stage.pad.Draw();
}

} // namespace Preview
