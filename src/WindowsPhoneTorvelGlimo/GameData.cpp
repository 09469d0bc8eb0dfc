/*
 * Holds the saved game as one block of bytes: a header with the shared settings, then one record
 * of equal length for each player. The accessors work directly on these bytes, and those for
 * lives, last world and doors go to the record of the player selected in the header. That
 * selection has to stay in range, since it is used to compute addresses without a further check.
 * Changes stay in memory until Write hands the whole block to Worlds, and Read replaces the block
 * in one go or leaves it as it was.
 */
#include "WindowsPhoneTorvelGlimo/GameData.h"

#include "XELO/Logger.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <utility>

namespace WindowsPhoneTorvelGlimo {

namespace {

constexpr int SelectedGamerOffset = 2;
constexpr int SoundsOffset = 3;
constexpr int JumpRightOffset = 4;
constexpr int AutoZoomOffset = 5;
constexpr int AccelActiveOffset = 6;
constexpr int AccelSensitivityOffset = 7;
// This offset and the next count from the start of a player's record, not from the start of the
// block, so they do not clash with the header offsets above.
constexpr int NbViesOffset = 0;
constexpr int LastWorldOffset = 1;
// Door bytes below this are secondary gates, the rest main gates.
constexpr int FirstMainDoor = 180;

// In the order of the offsets above: player 0 is selected, sounds, jump right and auto zoom are
// on, the accelerometer is off, and a sensitivity of 50 reads back as 0.5.
constexpr unsigned char DefaultHeader[] = {1, 1, 0, 1, 1, 1, 0, 50};

} // namespace

GameData::GameData()
{
    // Initialize does not set every byte, and Write saves the whole block, so the rest must have a
    // defined value.
    std::memset(data, 0, sizeof(data));
    Initialize();
}

void GameData::Initialize()
{
    std::copy(std::begin(DefaultHeader), std::end(DefaultHeader), data);
    for (int gamer = 0; gamer < MaxGamer; gamer++) {
        Initialize(gamer);
    }
}

// Gives a record three lives, world 1 and cleared doors. An index out of range is ignored, as it
// would address bytes outside the records.
void GameData::Initialize(int gamer)
{
    if (!IsValidGamer(gamer)) {
        return;
    }
    unsigned char* record = data + GetGamerOffset(gamer);
    record[NbViesOffset] = 3;
    record[LastWorldOffset] = 1;
    std::memset(record + GamerHeaderLength, 0, DoorsLength);
}

// Affects the selected player's record; the settings and the other players stay. Nothing is saved
// until Write is called.
void GameData::Reset()
{
    Initialize(getSelectedGamerProperty());
}

// Player 0 starts right after the header, and each further player GamerLength bytes later. The
// index is not checked here.
int GameData::GetGamerOffset(int gamer)
{
    return SaveHeaderLength + GamerLength * gamer;
}

bool GameData::IsValidGamer(int gamer)
{
    return gamer >= 0 && gamer < MaxGamer;
}

int GameData::getSelectedGamerProperty() const
{
    return data[SelectedGamerOffset];
}

// An index out of range is refused and the old selection stays, because GamerByte relies on it.
void GameData::setSelectedGamerProperty(int gamer)
{
    if (!IsValidGamer(gamer)) {
        XELO::Logger::Warn("GameData: refused selectedGamer=" + std::to_string(gamer));
        return;
    }
    data[SelectedGamerOffset] = static_cast<unsigned char>(gamer);
}

bool GameData::GetFlag(int offset) const
{
    // Exactly 1 means on; any other byte, such as a 2 from a file, reads as off.
    return data[offset] == 1;
}

void GameData::SetFlag(int offset, bool value)
{
    data[offset] = value ? 1 : 0;
}

bool GameData::getSoundsProperty() const
{
    return GetFlag(SoundsOffset);
}
void GameData::setSoundsProperty(bool value)
{
    SetFlag(SoundsOffset, value);
}
bool GameData::getJumpRightProperty() const
{
    return GetFlag(JumpRightOffset);
}
void GameData::setJumpRightProperty(bool value)
{
    SetFlag(JumpRightOffset, value);
}
bool GameData::getAutoZoomProperty() const
{
    return GetFlag(AutoZoomOffset);
}
void GameData::setAutoZoomProperty(bool value)
{
    SetFlag(AutoZoomOffset, value);
}
bool GameData::getAccelActiveProperty() const
{
    return GetFlag(AccelActiveOffset);
}
void GameData::setAccelActiveProperty(bool value)
{
    SetFlag(AccelActiveOffset, value);
}

double GameData::getAccelSensitivityProperty() const
{
    return data[AccelSensitivityOffset] / 100.0;
}

// Stored as whole percent, cut off rather than rounded: 0.5 becomes 50, but 0.29 becomes 28, since
// the product falls just below 29.
void GameData::setAccelSensitivityProperty(double value)
{
    // A NaN from a broken slider reading counts as the lowest sensitivity.
    const double clamped = std::isnan(value) ? 0.0 : std::clamp(value, 0.0, 1.0);
    data[AccelSensitivityOffset] = static_cast<unsigned char>(static_cast<int>(100.0 * clamped));
}

// The selected player's record; Read and setSelectedGamerProperty keep the
// selection within the three records.
unsigned char& GameData::GamerByte(int offset)
{
    return data[getGamerOffsetProperty() + offset];
}
unsigned char GameData::GamerByte(int offset) const
{
    return data[getGamerOffsetProperty() + offset];
}

int GameData::getNbViesProperty() const
{
    return GamerByte(NbViesOffset);
}
void GameData::setNbViesProperty(int value)
{
    // Keeps the low eight bits, so 256 is stored as 0 and -1 reads back as 255.
    GamerByte(NbViesOffset) = static_cast<unsigned char>(value & 0xFF);
}
int GameData::getLastWorldProperty() const
{
    return GamerByte(LastWorldOffset);
}
void GameData::setLastWorldProperty(int value)
{
    GamerByte(LastWorldOffset) = static_cast<unsigned char>(value & 0xFF);
}

int GameData::getGamerOffsetProperty() const
{
    return GetGamerOffset(getSelectedGamerProperty());
}

// The caller's array must have room for DoorsLength ints; each door byte becomes one int.
void GameData::GetDoors(int* doors) const
{
    for (int i = 0; i < DoorsLength; i++) {
        doors[i] = GamerByte(GamerHeaderLength + i);
    }
}

void GameData::SetDoors(const int* doors)
{
    for (int i = 0; i < DoorsLength; i++) {
        GamerByte(GamerHeaderLength + i) = static_cast<unsigned char>(doors[i] & 0xFF);
    }
}

// Works for any player without changing the selection. An invalid index yields three zeros.
void GameData::GetGamerInfo(int gamer, int& nbVies, int& mainDoors, int& secondaryDoors) const
{
    nbVies = 0;
    mainDoors = 0;
    secondaryDoors = 0;
    if (!IsValidGamer(gamer)) {
        return;
    }
    const unsigned char* record = data + GetGamerOffset(gamer);
    nbVies = record[NbViesOffset];
    const unsigned char* doors = record + GamerHeaderLength;
    // Counts the bytes that are exactly 1. Door 179 is the last to count as secondary, door 180
    // the first to count as main.
    secondaryDoors = static_cast<int>(std::count(doors, doors + FirstMainDoor, 1));
    mainDoors = static_cast<int>(std::count(doors + FirstMainDoor, doors + DoorsLength, 1));
}

std::string GameData::Summary() const
{
    return " selectedGamer=" + std::to_string(getSelectedGamerProperty()) +
           " lastWorld=" + std::to_string(getLastWorldProperty());
}

// Returns false, with the block unchanged, when nothing was read or the selected player is out of
// range. The other bytes are not checked.
bool GameData::Read()
{
    // The file is read over a copy, so that a damaged one can be thrown away whole.
    unsigned char loaded[TotalLength];
    // Starting from the current block means that bytes the reader leaves alone keep their present
    // values.
    std::memcpy(loaded, data, sizeof(loaded));
    bool used = Worlds::ReadGameData(loaded, sizeof(loaded));
    if (used && !IsValidGamer(loaded[SelectedGamerOffset])) {
        XELO::Logger::Warn("GameData::Read ignored a damaged file: selectedGamer=" +
                           std::to_string(loaded[SelectedGamerOffset]));
        used = false;
    }
    if (used) {
        std::memcpy(data, loaded, sizeof(loaded));
    }
    XELO::Logger::Debug("GameData::Read loaded=" + std::string(used ? "1" : "0") + Summary());
    return used;
}

bool GameData::Write()
{
    const bool saved = Worlds::WriteGameData(data, sizeof(data), writer_);
    XELO::Logger::Debug("GameData::Write saved=" + std::string(saved ? "1" : "0") + Summary());
    return saved;
}

void GameData::setBlockWriterProperty(BlockWriter writer)
{
    writer_ = std::move(writer);
}

} // namespace WindowsPhoneTorvelGlimo
