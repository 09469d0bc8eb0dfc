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

MenuLayout::MenuLayout(IPixmap& drawing, const GameData& progress, MyResource::Language texts)
    : pixmap(drawing), gameData(progress), language(texts), bounds(drawing.getDrawBoundsProperty()),
      origin(drawing.getOriginProperty())
{
}

TinyRect MenuLayout::GetButtonRect(Glyph glyph) const
{
    const double w = bounds.getWidthProperty();
    const double h = bounds.getHeightProperty();
    const double f = 140.0 * h / 480.0;
    const double g = h / 5.0;
    // The menu column on the left, one button per half of f, counted up from the bottom edge.
    auto leftColumn = [&](double topSteps, double bottomSteps) {
        return Edges(20, 20 + 0.5 * f, (h - 20) - topSteps * f, (h - 20) - bottomSteps * f);
    };
    const bool jumpRight = gameData.getJumpRightProperty();
    const TinyRect rightColumn = Edges(w - 1.2 * g, w - 0.2 * g, 0, 0);
    const TinyRect leftPlayColumn = Edges(0.2 * g, 1.2 * g, 0, 0);
    auto inColumn = [&](const TinyRect& column, double top, double bottom) {
        return TinyRect(column.Left, column.Right, static_cast<int>(top), static_cast<int>(bottom));
    };
    switch (glyph) {
    case Glyph::InitGamerA:
        return leftColumn(2.1, 1.6);
    case Glyph::InitGamerB:
        return leftColumn(1.6, 1.1);
    case Glyph::InitGamerC:
        return leftColumn(1.1, 0.6);
    case Glyph::InitSetup:
    case Glyph::SetupAccel:
        return Edges(20, 20 + 0.5 * f, (h - 20) - 0.5 * f, h - 20);
    case Glyph::InitPlay:
        return Edges((w - 20) - f, w - 20, (h - 40) - f, h - 40);
    case Glyph::SetupSounds:
        return leftColumn(2, 1.5);
    case Glyph::SetupJump:
        return leftColumn(1.5, 1);
    case Glyph::SetupZoom:
        return leftColumn(1, 0.5);
    case Glyph::SetupReset:
        return Edges(450, 450 + 0.5 * f, (h - 20) - 2 * f, (h - 20) - 1.5 * f);
    case Glyph::SetupReturn:
        return Edges((w - 20) - 0.8 * f, w - 20, (h - 20) - 0.8 * f, h - 20);
    case Glyph::PlayPause:
        return Edges(w - 0.7 * g, w - 0.2 * g, 0.2 * g, 0.7 * g);
    case Glyph::PlayJump:
        return inColumn(jumpRight ? rightColumn : leftPlayColumn, h - 1.2 * g, h - 0.2 * g);
    case Glyph::PlayAction:
        return inColumn(jumpRight ? rightColumn : leftPlayColumn, h - 2.6 * g, h - 1.6 * g);
    case Glyph::PlayDown:
        return inColumn(jumpRight ? leftPlayColumn : rightColumn, h - 1.2 * g, h - 0.2 * g);
    default:
        return TinyRect();
    }
}

TinyPoint MenuLayout::GetPadCenter() const
{
    const int h = bounds.getHeightProperty();
    const int x = gameData.getJumpRightProperty() ? 100 : bounds.getWidthProperty() - 100;
    return TinyPoint(x, h - 100);
}

bool MenuLayout::IsSelected(Glyph glyph) const
{
    switch (glyph) {
    case Glyph::InitGamerA:
        return gameData.getSelectedGamerProperty() == 0;
    case Glyph::InitGamerB:
        return gameData.getSelectedGamerProperty() == 1;
    case Glyph::InitGamerC:
        return gameData.getSelectedGamerProperty() == 2;
    case Glyph::SetupSounds:
        return gameData.getSoundsProperty();
    case Glyph::SetupJump:
        return gameData.getJumpRightProperty();
    case Glyph::SetupZoom:
        return gameData.getAutoZoomProperty();
    case Glyph::SetupAccel:
        return gameData.getAccelActiveProperty();
    default:
        return false;
    }
}

void MenuLayout::DrawButtons(std::initializer_list<Glyph> glyphs) const
{
    for (Glyph glyph : glyphs) {
        pixmap.DrawInputButton(GetButtonRect(glyph), glyph, false, IsSelected(glyph));
    }
}

// The text routines add the origin back, while button rectangles are already in
// drawing-bounds coordinates: hence the subtractions below.
void MenuLayout::DrawTextRightButton(Glyph glyph, const std::string& text) const
{
    const TinyRect r = GetButtonRect(glyph);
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
    const TinyRect r = GetButtonRect(glyph);
    const std::string& text = MyResource::LoadString(res, language);
    Text::DrawTextCenter(pixmap, TinyPoint((r.Left + r.Right) / 2 - origin.X, r.Bottom - origin.Y + 2), text, 0.7);
}

void MenuLayout::DrawGamerText(Glyph glyph, int gamer) const
{
    const TinyRect r = GetButtonRect(glyph);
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
