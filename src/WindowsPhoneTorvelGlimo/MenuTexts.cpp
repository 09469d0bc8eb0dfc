/*
 * Places and draws the texts of the menu screens: labels beside or under buttons, a player's
 * summary, centred titles and lines, and the winning screen. Positions are worked out from button
 * rectangles or drawing bounds, brought into the coordinates of the text routines, and passed to
 * Text with a fixed size for each kind of text. Caption supplies the wording for those texts that
 * carry a value, by loading a resource and filling in its argument.
 */
#include "WindowsPhoneTorvelGlimo/MenuTexts.h"

#include "System/String.h"
#include "WindowsPhoneTorvelGlimo/Helper.h"
#include "WindowsPhoneTorvelGlimo/Text.h"

#include <vector>

namespace WindowsPhoneTorvelGlimo::MenuTexts {

namespace {

constexpr double ButtonTextSize = 0.7;
constexpr double GamerDetailSize = 0.45;
constexpr double TitleTextSize = 1.4;
constexpr double LineTextSize = 0.9;
// The dark plate of the pad sheet, stretched over the screen for the fade.
constexpr int ShadeIcon = 15;
constexpr double DarkestShade = 0.85;

// The y given here counts in drawing-bounds coordinates like the x it computes, so the origin is
// taken off both.
void ScreenCentred(IPixmap& pixmap, const std::string& text, int y, double size)
{
    const TinyPoint origin = pixmap.getOriginProperty();
    const TinyRect bounds = pixmap.getDrawBoundsProperty();
    Text::DrawTextCenter(pixmap, TinyPoint((bounds.Left + bounds.Right) / 2 - origin.X, y - origin.Y), text, size);
}

} // namespace

// The text routines add the origin back, while button rectangles are already in
// drawing-bounds coordinates: hence the subtractions below.
void RightOfButton(IPixmap& pixmap, TinyRect button, const std::string& text)
{
    const TinyPoint origin = pixmap.getOriginProperty();
    const int x = button.Right - origin.X + 10;
    const int middle = (button.Top + button.Bottom) / 2 - origin.Y;
    const std::vector<std::string> lines = System::String::Split(text, '\n');
    // Exactly two lines are set apart around the button's middle, 20 above and 4 below, thus 24
    // from one to the next. A text with any other number of lines goes to Text in one piece.
    if (lines.size() == 2) {
        Text::DrawText(pixmap, TinyPoint(x, middle - 20), lines[0], ButtonTextSize);
        Text::DrawText(pixmap, TinyPoint(x, middle + 4), lines[1], ButtonTextSize);
    } else {
        Text::DrawText(pixmap, TinyPoint(x, middle - 8), text, ButtonTextSize);
    }
}

void UnderButton(IPixmap& pixmap, TinyRect button, const std::string& text)
{
    const TinyPoint origin = pixmap.getOriginProperty();
    Text::DrawTextCenter(pixmap, TinyPoint((button.Left + button.Right) / 2 - origin.X, button.Bottom - origin.Y + 2),
                         text, ButtonTextSize);
}

void GamerSummary(IPixmap& pixmap, TinyRect button, const GameData& gameData, int gamer, MyResource::Language language)
{
    const TinyPoint origin = pixmap.getOriginProperty();
    int nbVies = 0;
    int mainDoors = 0;
    int secondaryDoors = 0;
    gameData.GetGamerInfo(gamer, nbVies, mainDoors, secondaryDoors);
    const int x = button.Right - origin.X + 5;
    const int top = button.Top - origin.Y;
    Text::DrawText(pixmap, TinyPoint(x, top + 3), Caption(MyResource::TX_GAMER_TITLE, GamerLetter(gamer), language),
                   ButtonTextSize);
    Text::DrawText(pixmap, TinyPoint(x, top + 25),
                   Caption(MyResource::TX_GAMER_MDOORS, std::to_string(mainDoors), language), GamerDetailSize);
    Text::DrawText(pixmap, TinyPoint(x, top + 39),
                   Caption(MyResource::TX_GAMER_SDOORS, std::to_string(secondaryDoors), language), GamerDetailSize);
    Text::DrawText(pixmap, TinyPoint(x, top + 53),
                   Caption(MyResource::TX_GAMER_LIFES, std::to_string(nbVies), language), GamerDetailSize);
}

void ScreenTitle(IPixmap& pixmap, const std::string& text, int y)
{
    ScreenCentred(pixmap, text, y, TitleTextSize);
}

void ScreenLine(IPixmap& pixmap, const std::string& text, int y)
{
    ScreenCentred(pixmap, text, y, LineTextSize);
}

void WinMoment(IPixmap& pixmap, double fade, int taken, int total, MyResource::Language language)
{
    // The shade is drawn before the texts so that they stay bright on top of it. At a fade of 1
    // its opacity is 0.85, so the scene still shows through a little; at 0.5 it is 0.425.
    pixmap.DrawIcon(Def::CHPAD, ShadeIcon, pixmap.getDrawBoundsProperty(), DarkestShade * fade, false);
    ScreenTitle(pixmap, MyResource::LoadString(MyResource::TX_SCREEN_WON, language), ScreenTitleTop);
    // With a total of 0 there is no count to show, and the line is left out rather than reading
    // 0/0.
    if (total > 0) {
        const std::string count = std::to_string(taken) + "/" + std::to_string(total);
        ScreenLine(pixmap, Caption(MyResource::TX_SCREEN_TREASURES, count, language), ScreenTitleTop + ScreenLineGap);
    }
}

std::string Caption(int res, const std::string& argument, MyResource::Language language)
{
    // The argument takes the place of {0} in the loaded text, so a resource used here needs that
    // placeholder to show it.
    return Helper::formatString(MyResource::LoadString(res, language), {argument});
}

std::string GamerLetter(int gamer)
{
    // Players count from 0: 0 gives A and 2 gives C.
    return std::string(1, static_cast<char>('A' + gamer));
}

} // namespace WindowsPhoneTorvelGlimo::MenuTexts
