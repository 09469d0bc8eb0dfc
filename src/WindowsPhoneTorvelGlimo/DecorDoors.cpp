#include "WindowsPhoneTorvelGlimo/Decor.h"
#include "WindowsPhoneTorvelGlimo/Def.h"
#include "XELO/Logger.h"

#include <string>

namespace WindowsPhoneTorvelGlimo {

namespace {

bool IsDoorIndex(int index)
{
    return index >= 0 && index < Decor::m_doorsLength;
}

// The flag of the door that follows the current mission, or a note that the
// mission has none (the main map's "door" 2, a hub's first mission...).
std::string DoorState(const char* operation, int mission, const int* doors)
{
    const int index = mission + 1;
    std::string line = std::string("Decor::") + operation + " mission=" + std::to_string(mission) +
                       " doorIndex=" + std::to_string(index);
    if (IsDoorIndex(index)) {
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
    const int index = m_mission + 1;
    // The final mission has no door after it; its win ends the game instead.
    if (IsDoorIndex(index)) {
        m_doors[index] = 1;
    }
    XELO::Logger::Debug("Decor::OpenDoorsWin mission=" + std::to_string(m_mission) +
                        " unlockedDoor=" + std::to_string(index));
}

void Decor::OpenGoldsWin()
{
    const int index = m_mission / 10 + 180;
    if (m_mission >= 0 && IsDoorIndex(index)) {
        m_doors[index] = 1;
    }
}

void Decor::DoorsLost()
{
    m_nbVies = 3;
}

int Decor::IsWorld(TinyPoint pos) const
{
    const int x = pos.X + 30;
    const int y = pos.Y + 30;
    if (x < 0 || y < 0 || x / 64 >= Def::MAXCELX || y / 64 >= Def::MAXCELY) {
        return -1;
    }
    const int icon = m_decor[x / 64][y / 64].icon;
    if (icon >= 158 && icon <= 165) {
        return icon - 157;
    }
    if (icon >= 166 && icon <= 173) {
        return icon - 165;
    }
    if (icon == 309 || icon == 310) {
        return 9;
    }
    if (icon >= 411 && icon <= 415) {
        return icon - 401;
    }
    if (icon >= 416 && icon <= 420) {
        return icon - 406;
    }
    if (icon >= 174 && icon <= 181) {
        return icon - 173;
    }
    if (icon == 184) {
        return 199;
    }
    return -1;
}

void Decor::OpenDoor(TinyPoint cel)
{
    if (cel.X < 0 || cel.Y < 0 || cel.X >= Def::MAXCELX || cel.Y >= Def::MAXCELY) {
        return;
    }
    const int icon = m_decor[cel.X][cel.Y].icon;
    m_decor[cel.X][cel.Y].icon = -1;

    const int i = MoveObjectFree();
    if (i == -1) {
        return;
    }
    MoveObject& o = m_moveObject[i];
    o = MoveObject{};
    o.type = 22;
    o.stepAdvance = 50;
    o.stepRecede = 1;
    o.timeStopStart = 0;
    o.timeStopEnd = 0;
    o.posStart = TinyPoint(cel.X * 64, cel.Y * 64);
    o.posEnd = TinyPoint(cel.X * 64, cel.Y * 64 - 64);
    o.posCurrent = o.posStart;
    o.step = 1;
    o.time = 0;
    o.phase = 0;
    o.channel = Def::CHOBJECT;
    o.icon = icon;
    PlaySound(33, o.posStart);
}

void Decor::OpenDoorsTresor()
{
    for (int x = 0; x < Def::MAXCELX; x++) {
        for (int y = 0; y < Def::MAXCELY; y++) {
            const int icon = m_decor[x][y].icon;
            if (icon >= 421 && icon <= 440 && icon - 420 <= m_nbTresor) {
                OpenDoor(TinyPoint(x, y));
            }
        }
    }
}

} // namespace WindowsPhoneTorvelGlimo
