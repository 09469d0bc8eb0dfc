#pragma once

#include "FrameInput.h"
#include "GamePixmapRecorder.h"
#include "SoundRecorder.h"
#include "WindowsPhoneTorvelGlimo/Decor.h"
#include "WindowsPhoneTorvelGlimo/GameData.h"
#include "WindowsPhoneTorvelGlimo/Worlds.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Replay {

// How a mission ended, as far as a replay can tell.
enum class Outcome {
    Running,
    // The hero reached a goal's win, whatever mission it leads to.
    Won,
    Lost,
    // Any other end: a world door, a hub door or the way back.
    Left,
};

const char* OutcomeName(Outcome outcome);

// Missions played headless the way the game plays them: a drawing service that
// records and answers the world as the game's does, a silent sound service, the
// world's random source seeded, and every step one game frame. Like the game, a
// session keeps one world for all the missions it starts, one after the other.
class Session {
  public:
    explicit Session(std::uint32_t seed);
    // The world holds the addresses of the services below.
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Starts the mission of these world-file lines for the player selected in
    // player, in the same world as the mission before, in the game's order (the
    // visit noted, the world read, the lives and
    // door flags copied in, the doors adapted, the hero placed before the last
    // world's door, the play preparation, the world's sounds), then the first
    // drawn frame.
    void Start(const WindowsPhoneTorvelGlimo::Worlds::Lines& world, int mission,
               const WindowsPhoneTorvelGlimo::GameData& player);

    // One game frame: the pad's steering and keys, the released button, the world
    // step and the scene drawn with the game's drawing bounds (the drawing
    // advances the animation clock and rewrites the drip cells). A mission that
    // has ended is not stepped again, as the game leaves it at once.
    void Step(const FrameInput& input);

    bool Ended() const { return decor->IsTerminated() != 0; }
    // What the game keeps of a mission that has ended: its lives and door flags
    // go into the player's block, which Player() then shows.
    void KeepProgress();
    const WindowsPhoneTorvelGlimo::GameData& Player() const { return gameData; }
    Outcome GetOutcome() const { return outcome; }
    int Steps() const { return steps; }

    // The hero's state on one line; the same world, input and seed always give
    // the same text.
    std::string State() const;

    WindowsPhoneTorvelGlimo::Decor& World() { return *decor; }
    const WindowsPhoneTorvelGlimo::Decor& World() const { return *decor; }
    // What the last step drew and played.
    Hosting::GamePixmapRecorder& Pixmap() { return pixmap; }
    Hosting::SoundRecorder& Sound() { return sound; }

  private:
    Hosting::GamePixmapRecorder pixmap;
    Hosting::SoundRecorder sound;
    WindowsPhoneTorvelGlimo::GameData gameData;
    // Too large for the stack of a caller.
    std::unique_ptr<WindowsPhoneTorvelGlimo::Decor> decor;
    int steps = 0;
    Outcome outcome = Outcome::Running;
};

} // namespace Replay
