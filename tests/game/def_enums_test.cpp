/*
 * Both forms of isNotOneOf, braced list and loose arguments, must answer true exactly when the
 * first glyph is absent from those that follow.
 */
#include "WindowsPhoneTorvelGlimo/Def.h"

#include <gtest/gtest.h>

#include <vector>

using WindowsPhoneTorvelGlimo::Def;
using Glyph = WindowsPhoneTorvelGlimo::Def::ButtonGlyph;

TEST(DefGlyphs, IsNotOneOfInBothSpellings)
{
    EXPECT_TRUE(Def::isNotOneOf(Glyph::PlayJump, {Glyph::PlayPause, Glyph::PlayDown}));
    EXPECT_FALSE(Def::isNotOneOf(Glyph::PlayDown, {Glyph::PlayPause, Glyph::PlayDown}));
    // An empty list excludes nothing, so even None passes.
    EXPECT_TRUE(Def::isNotOneOf(Glyph::None, {}));
    EXPECT_TRUE(Def::isNotOneOf(Glyph::Cheat9, Glyph::Cheat1, Glyph::Cheat2));
    EXPECT_FALSE(Def::isNotOneOf(Glyph::Cheat2, Glyph::Cheat1, Glyph::Cheat2));
    EXPECT_FALSE(Def::isNotOneOf(Glyph::None, Glyph::None));
}
