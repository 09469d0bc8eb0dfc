#include "SampleWorld.h"

#include "WindowsPhoneTorvelGlimo/Def.h"
#include "WindowsPhoneTorvelGlimo/GameFacts.h"

#include <array>
#include <stdexcept>

namespace Preview {

using WindowsPhoneTorvelGlimo::Def;
using WindowsPhoneTorvelGlimo::ObjectType;
using WindowsPhoneTorvelGlimo::ToInt;

namespace {

// The decor grid drawn row by row, one letter per cell, so the sample can be read
// (and changed) at a glance.
constexpr std::array<const char*, SampleWorld::Rows> layout{{
    "................",
    "................",
    "........{-}.....",
    "....[=]..:......",
    "b..f.......fD...",
    "EEER~~~LR..LEEEE",
    "eeerwwwlr^^leeee",
    "eeerwwwleooeeeee",
    "eeeeEEEeeeeeeeee",
}};

int IconOf(char c)
{
    switch (c) {
    case '.':
        return -1;
    case 'E':
        return 2; // grassy earth, top edge
    case 'L':
        return 3; // top-left corner
    case 'R':
        return 4; // top-right corner
    case 'e':
        return 0; // interior
    case 'l':
        return 5; // left edge
    case 'r':
        return 6; // right edge
    case 'o':
        return 1; // interior
    case '~':
        return 92; // water surface
    case 'w':
        return 91; // deep water
    case '^':
        return 68; // lava
    case '[':
        return 32; // wooden planks, strip ends and middle
    case '=':
        return 33;
    case ']':
        return 34;
    case '{':
        return 225; // grey stone strip
    case '-':
        return 224;
    case '}':
        return 226;
    case ':':
        return 60; // a chain hanging under the stone ledge
    case 'b':
        return 49; // bush
    case 'f':
        return 50; // flowers
    case 'D':
        return 334; // the red key's door
    default:
        throw std::logic_error(std::string("sample world: no icon for '") + c + "'");
    }
}

constexpr int Cell = Def::DIMOBJX;

// An element icon (60 x 60) standing on the top of row j, in column i.
TinyPoint StandingOn(int i, int j)
{
    return TinyPoint(i * Cell + 2, j * Cell - 60);
}

} // namespace

int SampleWorld::DecorAt(int i, int j) const
{
    return i < 0 || i >= Columns || j < 0 || j >= Rows ? -1 : decor[i][j];
}

int SampleWorld::BigDecorAt(int i, int j) const
{
    return i < 0 || i >= Columns || j < 0 || j >= Rows ? -1 : bigDecor[i][j];
}

SampleWorld MakeSampleWorld()
{
    SampleWorld world{};
    for (int j = 0; j < SampleWorld::Rows; ++j) {
        for (int i = 0; i < SampleWorld::Columns; ++i) {
            world.decor[i][j] = IconOf(layout[j][i]);
            world.bigDecor[i][j] = -1;
        }
    }
    // Large pieces stand two cells high on the ground behind the play layer.
    world.bigDecor[0][3] = 20; // round tree
    world.bigDecor[7][3] = 17; // rocks
    world.bigDecor[2][3] = 21; // pine

    const int treasure = ToInt(ObjectType::Treasure);
    world.objects = {
        {treasure, Def::CHELEMENT, 0, StandingOn(4, 3)}, // treasures along the plank
        {treasure, Def::CHELEMENT, 3, StandingOn(5, 3)}, // (each at another turn of its spin)
        {treasure, Def::CHELEMENT, 6, StandingOn(6, 3)},
        {ToInt(ObjectType::Egg), Def::CHELEMENT, 21, StandingOn(9, 2)},       // an egg on the stone ledge
        {ToInt(ObjectType::Creature), Def::CHELEMENT, 14, StandingOn(7, 5)}, // a walking bomb
        {treasure, Def::CHELEMENT, 9, StandingOn(11, 5)},                     // one more treasure by the door
    };
    world.hero = {0, Def::CHGLIMO, 0, TinyPoint(1 * Cell + 16, 5 * Cell - 60)};
    world.scroll = TinyPoint(32, 24);
    world.time = 37;
    world.region = 2;
    world.lives = 3;
    world.treasures = 2;
    world.totalTreasures = 6;
    world.keys = 1;
    return world;
}

} // namespace Preview
