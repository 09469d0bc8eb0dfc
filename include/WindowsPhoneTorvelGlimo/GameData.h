#pragma once

#include "WindowsPhoneTorvelGlimo/Worlds.h"

#include <string>

namespace WindowsPhoneTorvelGlimo {

// The player progress and settings block, kept whole in memory and written whole
// to the file "TorvelGlimo" of the per-user storage after every change.
//
// Layout: bytes 0 and 1 are always 1; 2 selected player; 3 sound effects; 4 jump
// button on the right; 5 automatic zoom; 6 tilt steering; 7 tilt sensitivity x 100;
// 8-9 reserved; then three player records of 210 bytes at 10, 220 and 430: lives,
// last world, 8 reserved bytes and 200 door bytes (0-179 secondary gates,
// 180-199 main gates; 1 is open).
class GameData {
  public:
    static constexpr int SaveHeaderLength = 10;
    static constexpr int GamerHeaderLength = 10;
    static constexpr int DoorsLength = 200;
    static constexpr int GamerLength = 210;
    static constexpr int MaxGamer = 3;
    static constexpr int TotalLength = 640;

    // How the block is put into the file; tests substitute a writer that fails part-way.
    using BlockWriter = Worlds::BlockWriter;

    unsigned char data[TotalLength];

    GameData();

    void Initialize();
    // Lives 3, last world 1, every door closed; the reserved bytes stay.
    void Initialize(int gamer);
    // Forgets the progress of the selected player only.
    void Reset();

    static int GetGamerOffset(int gamer);

    int getSelectedGamerProperty() const;
    // Only players 0 ... MaxGamer - 1 can be selected; other values are refused.
    void setSelectedGamerProperty(int gamer);
    bool getSoundsProperty() const;
    void setSoundsProperty(bool value);
    bool getJumpRightProperty() const;
    void setJumpRightProperty(bool value);
    bool getAutoZoomProperty() const;
    void setAutoZoomProperty(bool value);
    bool getAccelActiveProperty() const;
    void setAccelActiveProperty(bool value);
    double getAccelSensitivityProperty() const;
    // Clamped to 0 ... 1 and kept in hundredths, truncated.
    void setAccelSensitivityProperty(double value);
    int getNbViesProperty() const;
    void setNbViesProperty(int value);
    int getLastWorldProperty() const;
    void setLastWorldProperty(int value);
    int getGamerOffsetProperty() const;

    // The 200 door bytes of the selected player, as ints.
    void GetDoors(int* doors) const;
    void SetDoors(const int* doors);
    // Lives and open doors of any player.
    void GetGamerInfo(int gamer, int& nbVies, int& mainDoors, int& secondaryDoors) const;

    // Loads the file over the block; a missing, unreadable or damaged file leaves
    // the block as it was. Returns whether the file was used.
    bool Read();
    // Saves the block; returns whether it reached the disk. A failed save leaves
    // the previous file in place.
    bool Write();

    // An empty writer puts the block in with one write.
    void setBlockWriterProperty(BlockWriter writer);

  private:
    static bool IsValidGamer(int gamer);
    bool GetFlag(int offset) const;
    void SetFlag(int offset, bool value);
    unsigned char& GamerByte(int offset);
    unsigned char GamerByte(int offset) const;
    std::string Summary() const;

    BlockWriter writer_;
};

} // namespace WindowsPhoneTorvelGlimo
