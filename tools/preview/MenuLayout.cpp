#include "MenuLayout.h"

#include "WindowsPhoneTorvelGlimo/Helper.h"
#include "WindowsPhoneTorvelGlimo/MyResource.h"
#include "WindowsPhoneTorvelGlimo/Text.h"

#include "System/String.h"

#include <vector>

namespace Preview {

using WindowsPhoneTorvelGlimo::Helper;
using WindowsPhoneTorvelGlimo::MyResource;
using WindowsPhoneTorvelGlimo::Text;
using Glyph = Def::ButtonGlyph;

namespace {

// Every edge is worked out in doubles and truncated on its own.
TinyRect Edges(double left, double right, double top, double bottom)
{
    return TinyRect(static_cast<int>(left), static_cast<int>(right), static_cast<int>(top), static_cast<int>(bottom));
}

} // namespace

MenuLayout::MenuLayout(IPixmap& pixmap, const InputPad& pad, const GameData& gameData, MyResource::Language language)
    : pixmap(pixmap), pad(pad), gameData(gameData), language(language), origin(pixmap.getOriginProperty())
{
}

// The text routines add the origin back, while button rectangles are already in
// drawing-bounds coordinates: hence the subtractions below.
void MenuLayout::DrawTextRightButton(Glyph glyph, const std::string& text) const
{
    const TinyRect r = pad.GetButtonRect(glyph);
    const int x = r.Right - origin.X + 10;
    const int middle = (r.Top + r.Bottom) / 2 - origin.Y;
    const std::vector<std::string> lines = System::String::Split(text, '\n');
    if (lines.size() == 2) {
        Text::DrawText(pixmap, TinyPoint(x, middle - 20), lines[0], 0.7);
        Text::DrawText(pixmap, TinyPoint(x, middle + 4), lines[1], 0.7);
    } else {
        Text::DrawText(pixmap, TinyPoint(x, middle - 8), text, 0.7);
    }
}

void MenuLayout::DrawTextRightButton(Glyph glyph, int res) const
{
    DrawTextRightButton(glyph, MyResource::LoadString(res, language));
}

void MenuLayout::DrawTextUnderButton(Glyph glyph, int res) const
{
    const TinyRect r = pad.GetButtonRect(glyph);
    const std::string& text = MyResource::LoadString(res, language);
    Text::DrawTextCenter(pixmap, TinyPoint((r.Left + r.Right) / 2 - origin.X, r.Bottom - origin.Y + 2), text, 0.7);
}

void MenuLayout::DrawGamerText(Glyph glyph, int gamer) const
{
    const TinyRect r = pad.GetButtonRect(glyph);
    int nbVies = 0;
    int mainDoors = 0;
    int secondaryDoors = 0;
    gameData.GetGamerInfo(gamer, nbVies, mainDoors, secondaryDoors);
    const int x = r.Right - origin.X + 5;
    const int top = r.Top - origin.Y;
    const std::string letter(1, static_cast<char>('A' + gamer));
    Text::DrawText(pixmap, TinyPoint(x, top + 3), Caption(MyResource::TX_GAMER_TITLE, letter), 0.7);
    Text::DrawText(pixmap, TinyPoint(x, top + 25), Caption(MyResource::TX_GAMER_MDOORS, std::to_string(mainDoors)),
                   0.45);
    Text::DrawText(pixmap, TinyPoint(x, top + 39), Caption(MyResource::TX_GAMER_SDOORS, std::to_string(secondaryDoors)),
                   0.45);
    Text::DrawText(pixmap, TinyPoint(x, top + 53), Caption(MyResource::TX_GAMER_LIFES, std::to_string(nbVies)), 0.45);
}

TinyRect PictureAround(double x, double y, double scale)
{
    return Edges(x - scale * 205, x + scale * 205, y - scale * 190, y + scale * 190);
}

std::string MenuLayout::Caption(int res, const std::string& argument) const
{
    return Helper::formatString(MyResource::LoadString(res, language), {argument});
}

} // namespace Preview
