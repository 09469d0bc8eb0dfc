/*
 * Keeps the flags that record which doors are open, and takes doors out of the running world. The
 * flags in m_doors are copied from GameData and back again, and in between a win sets one for the
 * next mission or for the world. OpenDoor replaces a door cell by a moving object, and
 * OpenDoorsTresor applies it to doors that depend on the treasure count. IsWorld translates the
 * cell at a position into a door number.
 */
#include "DecorShared.h"
#include "XELO/Logger.h"

#include <string>

namespace WindowsPhoneTorvelGlimo {

namespace {

// The flag of the door that follows the current mission, or a note that the
// mission has none (the main map's "door" 2, a hub's first mission...).
std::string DoorState(const char* operation, int mission, const int* doors)
{
    const int index = mission + 1;
    std::string line = std::string("Decor::") + operation + " mission=" + std::to_string(mission) +
                       " doorIndex=" + std::to_string(index);
    if (DoorFlag::IsIndex(index)) {
        line += " state=" + std::to_string(doors[index]);
    } else {
        line += " out_of_range";
    }
    return line;
}

} // namespace

void Decor::InitializeDoors(GameData* gameData)
{
    if (gameData != nullptr) {
        gameData->GetDoors(m_doors);
    }
    XELO::Logger::Debug(DoorState("InitializeDoors", m_mission, m_doors));
}

void Decor::MemorizeDoors(GameData* gameData)
{
    if (gameData != nullptr) {
        gameData->SetDoors(m_doors);
    }
    XELO::Logger::Debug(DoorState("MemorizeDoors", m_mission, m_doors));
}

void Decor::OpenDoorsWin()
{
    // AdaptDoors reads the same flag as hub mission plus door number: with a hub at 10, winning
    // mission 12 sets flag 13, which opens door 3.
    const int index = m_mission + 1;
    // The final mission has no door after it; its win ends the game instead.
    if (DoorFlag::IsIndex(index)) {
        m_doors[index] = 1;
    }
    XELO::Logger::Debug("Decor::OpenDoorsWin mission=" + std::to_string(m_mission) +
                        " unlockedDoor=" + std::to_string(index));
}

void Decor::OpenGoldsWin()
{
    const int index = WorldOfMission(m_mission) + kKeyWinFlags;
    // The mission is tested as well as the index, since adding kKeyWinFlags could turn a negative
    // mission into a valid index.
    if (m_mission >= 0 && DoorFlag::IsIndex(index)) {
        m_doors[index] = 1;
    }
}

void Decor::DoorsLost()
{
    m_nbVies = 3;
}

int Decor::IsWorld(TinyPoint pos) const
{
    using namespace CellIcon;
    // The cell is looked up at the middle of the hero, not at the corner pos stands for. Both door
    // lookups below give 0 when the icon is not theirs.
    const int icon = Grid::IconAtPixel(m_decor, Geometry::Offset(pos, kHeroHalf, kHeroHalf));
    if (const int world = WorldOfDoor(icon); world != 0) {
        return world;
    }
    if (const int door = HubDoorOf(icon); door != 0) {
        return door;
    }
    if (icon == WayBack) {
        return kWayBackWorld;
    }
    return -1;
}

void Decor::OpenDoor(TinyPoint cel)
{
    if (!Grid::Contains(cel)) {
        return;
    }
    const int icon = m_decor[cel.X][cel.Y].icon;
    // The icon is saved first because the sliding object wears it. The cell is emptied before a
    // slot is sought, so with no slot free the door still opens, only without the slide.
    m_decor[cel.X][cel.Y].icon = CellIcon::Empty;

    const int i = MoveObjectFree();
    if (i == -1) {
        return;
    }
    MoveObject& o = m_moveObject[i];
    o = MoveObject{};
    o.type = ToInt(ObjectType::OneWayMover);
    o.stepAdvance = 50;
    o.stepRecede = 1;
    o.timeStopStart = 0;
    o.timeStopEnd = 0;
    // The door slides up by one cell and is gone.
    o.posStart = Grid::PixelOf(cel);
    o.posEnd = Geometry::Offset(o.posStart, 0, -kCellSize);
    o.posCurrent = o.posStart;
    o.step = 1;
    o.time = 0;
    o.phase = 0;
    o.channel = Def::CHOBJECT;
    o.icon = icon;
    PlaySound(SoundId::DoorOpen, o.posStart);
}

void Decor::OpenDoorsTresor()
{
    for (int x = 0; x < Def::MAXCELX; x++) {
        for (int y = 0; y < Def::MAXCELY; y++) {
            const int icon = m_decor[x][y].icon;
            // The place in the range is the number of treasures needed, counted from 1: with three
            // treasures the first three door icons open and the fourth stays shut.
            if (CellIcon::TreasureDoors.contains(icon) && CellIcon::TreasureDoors.indexOf(icon) + 1 <= m_nbTresor) {
                OpenDoor(TinyPoint(x, y));
            }
        }
    }
}

} // namespace WindowsPhoneTorvelGlimo
