/*
 * Places menu texts by asking the input pad for a button's rectangle and passing it, with the
 * text, to the game's own MenuTexts helpers. Text numbers are first looked up in the language
 * chosen at construction.
 */
#include "MenuLayout.h"

#include "WindowsPhoneTorvelGlimo/MenuTexts.h"
#include "WindowsPhoneTorvelGlimo/MyResource.h"

namespace Preview {

namespace MenuTexts = WindowsPhoneTorvelGlimo::MenuTexts;
using WindowsPhoneTorvelGlimo::MyResource;
using Glyph = Def::ButtonGlyph;

namespace {

// Every edge is worked out in doubles and truncated on its own.
TinyRect Edges(double left, double right, double top, double bottom)
{
    // The cast cuts toward zero, so a size can lose a pixel: edges -2.5 and 202.5 become -2 and
    // 202, 204 wide instead of 205.
    return TinyRect(static_cast<int>(left), static_cast<int>(right), static_cast<int>(top), static_cast<int>(bottom));
}

} // namespace

MenuLayout::MenuLayout(IPixmap& drawing, const InputPad& inputPad, const GameData& progress,
                       MyResource::Language texts)
    : pixmap(drawing), pad(inputPad), gameData(progress), language(texts)
{
}

void MenuLayout::DrawTextRightButton(Glyph glyph, const std::string& text) const
{
    MenuTexts::RightOfButton(pixmap, pad.GetButtonRect(glyph), text);
}

void MenuLayout::DrawTextRightButton(Glyph glyph, int res) const
{
    DrawTextRightButton(glyph, MyResource::LoadString(res, language));
}

void MenuLayout::DrawTextUnderButton(Glyph glyph, int res) const
{
    MenuTexts::UnderButton(pixmap, pad.GetButtonRect(glyph), MyResource::LoadString(res, language));
}

void MenuLayout::DrawGamerText(Glyph glyph, int gamer) const
{
    MenuTexts::GamerSummary(pixmap, pad.GetButtonRect(glyph), gameData, gamer, language);
}

TinyRect PictureAround(double x, double y, double scale)
{
    // Centre (468, 280) at scale 1 gives left 263, right 673, top 90, bottom 470.
    return Edges(x - scale * 205, x + scale * 205, y - scale * 190, y + scale * 190);
}

std::string MenuLayout::Caption(int res, const std::string& argument) const
{
    return MenuTexts::Caption(res, argument, language);
}

} // namespace Preview
