#pragma once

namespace WindowsPhoneTorvelGlimo {

class Decor;
class GameData;

// What starting and ending a mission do to the world and to the player's
// progress block, in the game's order. The shell runs these around reading the
// world file and writing the block; the tools that play the game headless run
// the very same steps, so a replayed game moves through the tree as a played one.
class MissionFlow {
  public:
    MissionFlow() = delete;

    // Before the world is read: any mission but the main map records its world as
    // the player's last one (the main map then puts the hero before its door).
    static void NoteVisit(GameData& gameData, int mission);
    // After the world is read: images, the mission and the player's lives, the
    // door flags copied in and the doors adapted, the hero placed before the last
    // world's door, the play preparation and the world's sounds.
    static void Begin(Decor& decor, GameData& gameData, int mission);
    // When a mission has ended: its lives and door flags back into the block
    // (which the shell then writes).
    static void Keep(Decor& decor, GameData& gameData);
};

} // namespace WindowsPhoneTorvelGlimo
