#pragma once

// The game's vocabulary: what the numbers stored in world files and passed to
// the sound service mean. The game, the mission compiler, the content generator
// and the tests all name these facts from here, so one number has one name.
// Only the standard library and the plain value types may be used: the tools
// compile this header without SDL.

#include "WindowsPhoneTorvelGlimo/Def.h"
#include "WindowsPhoneTorvelGlimo/TinyPoint.h"
#include "WindowsPhoneTorvelGlimo/TinyRect.h"

#include <cstddef>
#include <string>

namespace WindowsPhoneTorvelGlimo {

// --- Sizes of the world --------------------------------------------------------

inline constexpr int kCellSize = Def::DIMOBJX;
inline constexpr int kWorldCellsX = Def::MAXCELX;
inline constexpr int kWorldCellsY = Def::MAXCELY;
inline constexpr int kWorldPixelsX = kWorldCellsX * kCellSize;
inline constexpr int kWorldPixelsY = kWorldCellsY * kCellSize;
// The solidity of a cell is kept per quarter of it, four by four.
inline constexpr int kQuarterSize = kCellSize / 4;
// Decor icons 0 ... kDecorIconCount - 1 have solidity flags; others count as empty.
inline constexpr int kDecorIconCount = 441;
// Moving-object slots of a world.
inline constexpr int kMoveObjectSlots = 200;

static_assert(Def::DIMOBJX == Def::DIMOBJY, "cells are square");
static_assert(kWorldPixelsX == 6400 && kWorldPixelsY == 6400, "world files address 6400 x 6400 pixels");

// --- Moving-object types ---------------------------------------------------------

// The value of MoveObject::type. World files store these numbers; 0 is a free slot.
enum class ObjectType : int {
    None = 0,
    Lift = 1,
    Creature = 2,
    HangingCreature = 3,
    Bulldozer = 4,
    Treasure = 5,
    Egg = 6,
    Goal = 7,
    Explosion1 = 8,
    Explosion2 = 9,
    Explosion3 = 10,
    Explosion4 = 11,
    Box = 12,
    ParkedHelicopter = 13,
    Splash = 14,
    AirBubble = 15,
    SpinningCreature = 16,
    Fish = 17,
    ParkedJeep = 19,
    Bird = 20,
    GoalKey = 21,
    OneWayMover = 22,
    GlueBullet = 23,
    Skateboard = 24,
    Shield = 25,
    Lollipop = 26,
    PowerSparkle = 27,
    ParkedTank = 28,
    Ammunition = 29,
    Drink = 30,
    Charger = 31,
    EnemyHelicopter = 32,
    EnemyTank = 33,
    Glue = 34,
    SmallSplash = 35,
    ExhaustSmoke = 36,
    Debris = 37,
    ElectrocutedEnemy = 38,
    TreasureSparkle = 39,
    InvertPotion = 40,
    SmallSparkle = 41,
    InvertSparkle = 42,
    Wasp = 44,
    ParkedHovercraft = 46,
    ConveyorRight = 47,
    ConveyorLeft = 48,
    Key1 = 49,
    Key2 = 50,
    Key3 = 51,
    CollapsingBridge = 52,
    Tentacle = 53,
    Catcher = 54,
    Dynamite = 55,
    LitDynamite = 56,
    ShieldTrail = 57,
    HideGhost = 58,
    Explosion5 = 90,
    Explosion6 = 91,
    Explosion7 = 92,
    Explosion8 = 93,
    SleepingFollower = 96,
    ChasingFollower = 97,
    Splash1 = 98,
    Splash2 = 99,
    Splash3 = 100,
    Decoy = 200,
    HarmfulDecoy1 = 201,
    HarmfulDecoy2 = 202,
    HarmfulDecoy3 = 203,
};

constexpr int ToInt(ObjectType t)
{
    return static_cast<int>(t);
}

// MoveObject::type is a stored int; comparing it with a name reads as what it means.
constexpr bool operator==(int type, ObjectType t)
{
    return type == ToInt(t);
}

// --- Screen shakes ---------------------------------------------------------------

// The screen shakes, by their key in the shake table (the stored m_decorAction):
// a blast, a big blast, and the long bounce and sway of the hero blown up like a
// balloon.
enum class ScreenShake : int {
    None = 0,
    Blast = 1,
    BigBlast = 2,
    Balloon = 5,
};

constexpr int ToInt(ScreenShake s)
{
    return static_cast<int>(s);
}

// --- Sounds --------------------------------------------------------------------

// The sound effects by what they are; the value is the sound's number (its
// channel on the sound service and the digits of its file name).
enum class SoundId : int {
    Click = 0,
    Jump = 1,
    Hop = 2,
    Land = 3,
    Bump = 4,
    Turn = 5,
    Teeter = 6,
    LookDown = 7,
    Fall = 8,
    Restart = 9,
    Explosion = 10,
    Treasure = 11,
    Egg = 12,
    TooEarly = 13,
    Win = 14,
    HelicopterStart = 15,
    HelicopterHigh = 16,
    HelicopterStop = 17,
    HelicopterLow = 18,
    LastTreasure = 19,
    LookDownEnd = 20,
    LookUp = 21,
    LeaveWater = 22,
    Splash = 23,
    Bubble = 24,
    Surface = 25,
    Drown = 26,
    Refusal = 27,
    EngineStart = 28,
    EngineHigh = 29,
    EngineStop = 30,
    EngineLow = 31,
    WorldDoor = 32,
    DoorOpen = 33,
    GrabBar = 34,
    LeaveBar = 35,
    HangIdle = 36,
    StandIdle = 37,
    Push = 38,
    Pull = 39,
    Bonk = 40,
    Boing = 41,
    ShieldOn = 42,
    ShieldOff = 43,
    PowerOn = 44,
    PowerOff = 45,
    Whistle = 46,
    Giggle = 47,
    Yawn = 48,
    Hum = 49,
    Lollipop = 50,
    Trap = 51,
    Shot = 52,
    NoBullets = 53,
    Bullets = 54,
    Charged = 55,
    CloudEnd = 56,
    Drink = 57,
    Charge = 58,
    Electrocute = 59,
    Item = 60,
    Lay = 61,
    Hide = 62,
    Unhide = 63,
    SmallSplash = 64,
    Mock = 65,
    Invert = 66,
    InvertEnd = 67,
    Twinkle = 68,
    Crackle = 69,
    Crushed = 70,
    Teleport = 71,
    BridgeCreak = 72,
    BridgeFall = 73,
    Ghost = 74,
    SawCut = 75,
    SwitchOn = 76,
    SwitchOff = 77,
    LandWood = 78,
    BumpWood = 79,
    LandEarth = 80,
    BumpEarth = 81,
    LandIce = 82,
    BumpIce = 83,
    LandMetal = 84,
    BumpMetal = 85,
    LandStone = 86,
    BumpStone = 87,
    LandSand = 88,
    BumpSand = 89,
    LandSnow = 90,
    BumpSnow = 91,
    FollowerWakes = 92,
};

// Every number below this one is a sound; the content generator makes this many.
inline constexpr int kSoundCount = static_cast<int>(SoundId::FollowerWakes) + 1;
static_assert(kSoundCount == 93);

constexpr int ToInt(SoundId s)
{
    return static_cast<int>(s);
}
constexpr bool operator==(int sound, SoundId s)
{
    return sound == ToInt(s);
}

// --- Music ---------------------------------------------------------------------

// The music tracks: the start screen's, then one for every music number the
// worlds name (the twelve worlds and the final mission), each a seamless loop.
inline constexpr int kStartScreenTrack = 0;
inline constexpr int kMusicTrackCount = 14;

// The track a world's music number chooses. Numbers past the last track come
// round again, so a new world always plays one of the tunes.
constexpr int MusicTrackOf(int music)
{
    return music < 1 ? 1 : 1 + (music - 1) % (kMusicTrackCount - 1);
}

// The music's folder in Content and a track's file name in it.
inline constexpr const char* kMusicFolder = "music";
inline std::string MusicFileName(int track)
{
    const char digits[] = {static_cast<char>('0' + track / 10 % 10), static_cast<char>('0' + track % 10), '\0'};
    return std::string("music") + digits + ".ogg";
}

// --- Icon ranges ---------------------------------------------------------------

// An inclusive run of icon numbers on one sheet.
struct IconRange {
    int first;
    int last;

    constexpr bool contains(int icon) const { return first <= icon && icon <= last; }
    constexpr int size() const { return last - first + 1; }
    // The icon at offset i from the first one.
    constexpr int at(int i) const { return first + i; }
    // The offset of icon in the range (valid only when contains(icon)).
    constexpr int indexOf(int icon) const { return icon - first; }
};

// Decor cells (sheet CHOBJECT), by what they do in the world.
namespace CellIcon {
inline constexpr int Empty = -1;

inline constexpr int Lava = 68;
inline constexpr int DeepWater = 91;
inline constexpr int WaterSurface = 92;
inline constexpr IconRange Water{91, 92};
// Air streams: the first icon of each run pushes, the others only mark the stream.
inline constexpr IconRange Wind{110, 125};
inline constexpr int WindLeft = 110;
inline constexpr int WindRight = 114;
inline constexpr int WindUp = 118;
inline constexpr int WindDown = 122;
// Fans, three frames per direction: left, right, up, down.
inline constexpr IconRange Fans{126, 137};
inline constexpr int FanLeft = 126;
inline constexpr int FanRight = 129;
inline constexpr int FanUp = 132;
inline constexpr int FanDown = 135;
inline constexpr int BarLow = 138;
inline constexpr int BarHigh = 202;
inline constexpr int Spring = 211;
inline constexpr int SecretPassage = 214;
inline constexpr int Lightning = 305;
inline constexpr int LightningSource = 304;
inline constexpr IconRange LightningFlash{305, 307};
inline constexpr IconRange ConveyorFrames{311, 316};
inline constexpr int Crusher = 317;
inline constexpr int TimedBlock = 324;
inline constexpr IconRange Teleporters{330, 333};
// Key doors 1, 2, 3 open with key bits 1, 2, 4.
inline constexpr IconRange KeyDoors{334, 336};
inline constexpr int Bridge = 364;
// A standing plank, then its shaking and falling frames until it is gone.
inline constexpr IconRange BridgeFrames{364, 372};
inline constexpr int Trap = 373;
inline constexpr int Saw = 378;
inline constexpr int SawStopped = 379;
inline constexpr int SwitchOff = 384;
inline constexpr int SwitchOn = 385;
inline constexpr int Drop = 404;
inline constexpr int DropIdle = 410;

// Doors of the world map and the hubs.
inline constexpr IconRange WorldDoors{158, 165};       // worlds 1 ... 8
inline constexpr IconRange WorldDoorsSecond{166, 173}; // their second forms
inline constexpr int WorldDoor9 = 309;
inline constexpr int WorldDoor9Second = 310;
inline constexpr IconRange LateWorldDoors{411, 415};       // worlds 10 ... 14
inline constexpr IconRange LateWorldDoorsSecond{416, 420}; // their second forms
inline constexpr IconRange DoorSigns{174, 181};            // hub doors of missions 1 ... 8
inline constexpr int ClosedMissionDoor = 182;
inline constexpr int GoldDoor = 183;
inline constexpr int WayBack = 184;
// Treasure door n (icon 420 + n) opens once n treasures are found.
inline constexpr IconRange TreasureDoors{421, 440};

// Pieces the scene draws higher than their cell.
inline constexpr IconRange RaisedPieces{107, 109};
inline constexpr int RaisedPost = 157;
} // namespace CellIcon

// A family of decor icons with the sounds of landing on it and bumping into it.
// Any icon of no family plays the plain landing and bump.
struct MaterialSounds {
    static constexpr std::size_t MaxRanges = 8;

    template <std::size_t N>
    constexpr MaterialSounds(const IconRange (&ranges)[N], SoundId landingSound, SoundId bumpSound)
        : count(N), landing(landingSound), bump(bumpSound)
    {
        static_assert(N <= MaxRanges, "a family of more icon ranges than MaxRanges");
        for (std::size_t i = 0; i < N; i++) {
            icons[i] = ranges[i];
        }
    }

    constexpr bool contains(int icon) const
    {
        for (std::size_t i = 0; i < count; i++) {
            if (icons[i].contains(icon)) {
                return true;
            }
        }
        return false;
    }

    IconRange icons[MaxRanges]{};
    std::size_t count;
    SoundId landing;
    SoundId bump;
};

// Tried in order: the first family that holds an icon gives its sounds. Snow,
// sand, ice and mossy rock carry part of their edge pieces on icons lent by other
// materials (the art inventory says which icon plays which piece).
inline constexpr MaterialSounds kMaterialSounds[] = {
    {{{32, 34}, {41, 43}, {45, 47}, {139, 143}}, SoundId::LandWood, SoundId::BumpWood},
    {{{1, 24}, {28, 28}, {85, 90}, {251, 253}, {256, 256}, {259, 260}, {311, 316}, {324, 329}},
     SoundId::LandEarth,
     SoundId::BumpEarth},
    {{{284, 303}, {338, 338}, {231, 234}, {27, 27}, {37, 37}, {44, 44}}, SoundId::LandIce, SoundId::BumpIce},
    {{{341, 354}, {357, 357}}, SoundId::LandMetal, SoundId::BumpMetal},
    {{{215, 230}}, SoundId::LandStone, SoundId::BumpStone},
    {{{246, 250}, {254, 255}, {257, 258}, {362, 362}}, SoundId::LandSand, SoundId::BumpSand},
    {{{107, 109}, {78, 84}, {25, 26}, {361, 361}}, SoundId::LandSnow, SoundId::BumpSnow},
};

// The world a world door leads to, in either of its two forms; 0 for any other icon.
constexpr int WorldOfDoor(int icon)
{
    using namespace CellIcon;
    if (WorldDoors.contains(icon)) {
        return 1 + WorldDoors.indexOf(icon);
    }
    if (WorldDoorsSecond.contains(icon)) {
        return 1 + WorldDoorsSecond.indexOf(icon);
    }
    if (icon == WorldDoor9 || icon == WorldDoor9Second) {
        return 9;
    }
    if (LateWorldDoors.contains(icon)) {
        return 10 + LateWorldDoors.indexOf(icon);
    }
    if (LateWorldDoorsSecond.contains(icon)) {
        return 10 + LateWorldDoorsSecond.indexOf(icon);
    }
    return 0;
}
static_assert(WorldOfDoor(158) == 1 && WorldOfDoor(173) == 8 && WorldOfDoor(310) == 9 && WorldOfDoor(420) == 14);
static_assert(WorldOfDoor(174) == 0 && WorldOfDoor(-1) == 0);

// How many pixels higher than its cell the scene draws a decor icon.
constexpr int CellDrawLift(int icon)
{
    using namespace CellIcon;
    if (RaisedPieces.contains(icon) || icon == RaisedPost) {
        return 7;
    }
    if (icon == Bridge) {
        return 2;
    }
    if (icon == Drop || icon == DropIdle) {
        return 9;
    }
    return 0;
}

// Pictures of the animated elements (sheet CHELEMENT) that the rules recognise.
namespace ElementIcon {
inline constexpr int BurntSmoke = 40;
inline constexpr int ParkedHelicopter = 68;
inline constexpr int ParkedJeep = 89;
inline constexpr int ParkedTank = 167;
inline constexpr int GlueBullet = 176;
inline constexpr int Ammunition = 177;
inline constexpr int Drink = 178;
inline constexpr int ParkedHovercraft = 208;
inline constexpr int Dynamite = 252;
// The still pictures of the three keys, in key-bit order (1, 2, 4).
inline constexpr int Key1 = 215;
inline constexpr int Key2 = 222;
inline constexpr int Key3 = 229;
inline constexpr IconRange InvertPotion{187, 194};
// A soul rising from the hero turns through these.
inline constexpr IconRange Soul{230, 241};
// Animations that run through consecutive pictures.
inline constexpr IconRange CreatureFrames{12, 20};
inline constexpr IconRange EggFrames{21, 28};
inline constexpr IconRange GoalFrames{29, 36};
inline constexpr IconRange HangingCreatureFrames{48, 56};
inline constexpr IconRange SpinningCreatureFrames{69, 77};
// The treasure and the egg as they travel to the display.
inline constexpr int Treasure = 6;
// The treasure seen face-on, the first of its turning frames: the display's gem.
inline constexpr int TreasureFaceOn = 0;
inline constexpr int Egg = EggFrames.first;
inline constexpr int Goal = GoalFrames.first;
} // namespace ElementIcon

// Pictures of the hero's sheets (CHGLIMO and its second sheet).
namespace HeroIcon {
inline constexpr int StandRight = 0;
inline constexpr int StandLeft = 4;
// A life, on the display and travelling away when one is used.
inline constexpr int Life = 48;
// The decoy's frames, one sheet per kind of decoy.
inline constexpr IconRange Decoy{257, 262};
} // namespace HeroIcon

// The decoy as the display counts it (sheet CHBUTTON).
inline constexpr int kButtonIconDecoy = 108;

// Missions 11 ... 14 teach the game and show hints.
inline constexpr int kFirstTrainingMission = 11;
inline constexpr int kLastTrainingMission = 14;
// The main map, whose doors lead to the worlds' hubs (mission 10 x world).
inline constexpr int kMainMapMission = 1;
// The last mission of the game; winning it ends the game.
inline constexpr int kFinalMission = 199;
// Door flags: flag w x 10 + k opens mission door k of world w; flag
// kKeyWinFlags + w records that world w was won on its key goal.
inline constexpr int kKeyWinFlags = 180;

// The mission tree. The main map's world doors lead to the hubs, mission 10 x w
// for world w; door sign k (1 ... 8) of a hub leads to its mission hub + k, and
// its way back to the main map. The final mission belongs to no world.
inline constexpr int kMissionsPerWorld = 10;
constexpr int WorldOfMission(int mission)
{
    return mission / kMissionsPerWorld;
}
constexpr int HubOfWorld(int world)
{
    return world * kMissionsPerWorld;
}
constexpr int HubOfMission(int mission)
{
    return HubOfWorld(WorldOfMission(mission));
}
constexpr bool IsHubMission(int mission)
{
    return mission % kMissionsPerWorld == 0;
}
// The main map and the hubs: their doors lead on, and they hold no treasure to find.
constexpr bool IsMapMission(int mission)
{
    return mission == kMainMapMission || IsHubMission(mission);
}
constexpr bool IsTrainingMission(int mission)
{
    return mission >= kFirstTrainingMission && mission <= kLastTrainingMission;
}
// The number k of a hub's door sign; 0 for any other icon.
constexpr int HubDoorOf(int icon)
{
    return CellIcon::DoorSigns.contains(icon) ? 1 + CellIcon::DoorSigns.indexOf(icon) : 0;
}
constexpr int MissionOfHubDoor(int hub, int door)
{
    return hub + door;
}
// Every door of the maps: the world doors, the hubs' door signs and their way back.
constexpr bool IsMapDoor(int icon)
{
    return WorldOfDoor(icon) != 0 || HubDoorOf(icon) != 0 || icon == CellIcon::WayBack;
}
// What the world engine reports for a hub's way back, told apart from a world and a door sign.
inline constexpr int kWayBackWorld = 199;
static_assert(HubOfMission(47) == 40 && WorldOfMission(47) == 4 && MissionOfHubDoor(HubOfWorld(4), 7) == 47);
static_assert(IsMapMission(kMainMapMission) && IsMapMission(120) && !IsMapMission(121) && !IsMapMission(kFinalMission));

// --- The hero ------------------------------------------------------------------

// Offsets of a box from the top-left corner of a 60 x 60 hero icon.
struct BoxOffsets {
    int left;
    int right;
    int top;
    int bottom;

    constexpr TinyRect at(TinyPoint p) const { return {p.X + left, p.X + right, p.Y + top, p.Y + bottom}; }
};

// The hero's collision box on foot; vehicles and states use boxes of their own.
inline constexpr BoxOffsets kHeroBox{12, 48, 11, 58};
// The narrower body that pickups and decoys touch.
inline constexpr BoxOffsets kHeroBodyBox{16, 44, 11, 58};
// The hero's icon is this wide and high; his centre is half of it in.
inline constexpr int kHeroSize = Def::DIMGLIMOX;
inline constexpr int kHeroHalf = Def::DIMGLIMOX / 2;
// A hero standing on a cell's top edge stands this far into his own cell.
inline constexpr TinyPoint kHeroCellOffset{2, 6};
// A steered hero whose position falls below this line has fallen out of the world.
inline constexpr int kFallOutY = 6305;

// A hero whose ground goes falls from this speed; each frame he moves down by
// kFallPixelsPerSpeed times his speed, and the speed grows by kFallGravity up
// to the limit (a jump starts with a speed of its own and falls the same way).
inline constexpr double kFallFirstSpeed = 1.0;
inline constexpr double kFallGravity = 2.0;
inline constexpr double kFallSpeedLimit = 20.0;
inline constexpr double kFallPixelsPerSpeed = 2.0;

// The frames a hero who steps off an edge at height fromY falls before his
// position passes toY.
constexpr int FallFrames(int fromY, int toY)
{
    double y = fromY;
    double speed = kFallFirstSpeed;
    int frames = 0;
    while (y <= toY) {
        y += kFallPixelsPerSpeed * speed;
        if (speed < kFallSpeedLimit) {
            speed += kFallGravity;
        }
        frames++;
    }
    return frames;
}

} // namespace WindowsPhoneTorvelGlimo
