#pragma once

#include "WindowsPhoneTorvelGlimo/GameData.h"
#include "WindowsPhoneTorvelGlimo/IPixmap.h"
#include "WindowsPhoneTorvelGlimo/MyResource.h"
#include "WindowsPhoneTorvelGlimo/TinyRect.h"

#include <string>

namespace WindowsPhoneTorvelGlimo {

// Where the menu screens put their texts around a button, for the game and for
// the preview tool that composes the same screens in either language.
namespace MenuTexts {

// One line, or two split at '\n', right of the button and centred on its height.
void RightOfButton(IPixmap& pixmap, TinyRect button, const std::string& text);
void UnderButton(IPixmap& pixmap, TinyRect button, const std::string& text);
// A player's title, gates and lives right of the player's button.
void GamerSummary(IPixmap& pixmap, TinyRect button, const GameData& gameData, int gamer, MyResource::Language language);
// The top of the words of the screens that end a mission, and the step to the line under them.
inline constexpr int ScreenTitleTop = 24;
inline constexpr int ScreenLineGap = 56;
// A screen's title, large and centred across the screen, its top at y.
void ScreenTitle(IPixmap& pixmap, const std::string& text, int y);
// A line under a screen's title, centred the same way.
void ScreenLine(IPixmap& pixmap, const std::string& text, int y);
// A won mission's moment over the scene: the screen darkening as `fade` goes
// from 0 to 1, the words, and the treasures taken of the mission's (none shown
// when it has none).
void WinMoment(IPixmap& pixmap, double fade, int taken, int total, MyResource::Language language);
// A text of the language with its one {0} filled in.
std::string Caption(int res, const std::string& argument, MyResource::Language language);
// "A", "B" or "C".
std::string GamerLetter(int gamer);

} // namespace MenuTexts

} // namespace WindowsPhoneTorvelGlimo
