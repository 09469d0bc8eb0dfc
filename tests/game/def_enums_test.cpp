#include "WindowsPhoneTorvelGlimo/Def.h"

#include <gtest/gtest.h>

#include <vector>

using WindowsPhoneTorvelGlimo::Def;
using Glyph = WindowsPhoneTorvelGlimo::Def::ButtonGlyph;

// The action numbers are stored in mission and game-in-progress files, so a slip
// in the long list would silently change saved games.
TEST(DefActions, AnchorsOfTheNumberingHold)
{
    struct Case {
        int action;
        int number;
    };
    const std::vector<Case> cases = {
        {Def::ACTION_STOP, 1},       {Def::ACTION_JUMP, 4},         {Def::ACTION_ADVANCE, 10},
        {Def::ACTION_PUSH, 14},      {Def::ACTION_TURNNAGE, 20},    {Def::ACTION_BYE, 30},
        {Def::ACTION_JUMPSKATE, 40}, {Def::ACTION_OUF1a, 44},       {Def::ACTION_STOPTANK, 50},
        {Def::ACTION_ELECTRO, 57},   {Def::ACTION_STOPMARCH, 60},   {Def::ACTION_STOPJUMPh, 62},
        {Def::ACTION_RECEDEq, 70},   {Def::ACTION_TELEPORTE, 74},   {Def::ACTION_CLEAR7, 80},
        {Def::ACTION_MOCKERYp, 83},  {Def::ACTION_PUTDYNAMITE, 87},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.action, c.number);
    }
}

TEST(DefGlyphs, CheatButtonsAreConsecutive)
{
    const std::vector<Glyph> cheats = {Glyph::Cheat1, Glyph::Cheat2, Glyph::Cheat3, Glyph::Cheat4, Glyph::Cheat5,
                                       Glyph::Cheat6, Glyph::Cheat7, Glyph::Cheat8, Glyph::Cheat9};
    for (std::size_t i = 0; i < cheats.size(); i++) {
        EXPECT_EQ(static_cast<int>(cheats[i]), 35 + static_cast<int>(i));
    }
}

TEST(DefGlyphs, IsNotOneOfInBothSpellings)
{
    EXPECT_TRUE(Def::isNotOneOf(Glyph::PlayJump, {Glyph::PlayPause, Glyph::PlayDown}));
    EXPECT_FALSE(Def::isNotOneOf(Glyph::PlayDown, {Glyph::PlayPause, Glyph::PlayDown}));
    EXPECT_TRUE(Def::isNotOneOf(Glyph::None, {}));
    EXPECT_TRUE(Def::isNotOneOf(Glyph::Cheat9, Glyph::Cheat1, Glyph::Cheat2));
    EXPECT_FALSE(Def::isNotOneOf(Glyph::Cheat2, Glyph::Cheat1, Glyph::Cheat2));
    EXPECT_FALSE(Def::isNotOneOf(Glyph::None, Glyph::None));
}
