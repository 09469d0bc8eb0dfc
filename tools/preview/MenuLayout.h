#pragma once

#include "WindowsPhoneTorvelGlimo/Def.h"
#include "WindowsPhoneTorvelGlimo/GameData.h"
#include "WindowsPhoneTorvelGlimo/IPixmap.h"
#include "WindowsPhoneTorvelGlimo/MyResource.h"
#include "WindowsPhoneTorvelGlimo/TinyPoint.h"
#include "WindowsPhoneTorvelGlimo/TinyRect.h"

#include <initializer_list>
#include <string>

namespace Preview {

using WindowsPhoneTorvelGlimo::Def;
using WindowsPhoneTorvelGlimo::GameData;
using WindowsPhoneTorvelGlimo::IPixmap;
using WindowsPhoneTorvelGlimo::TinyPoint;
using WindowsPhoneTorvelGlimo::TinyRect;

// Where the game puts its on-screen buttons and the texts beside them, for the
// screens the preview shows (start, setup and play). Rectangles are in
// drawing-bounds coordinates and scale with the screen height, as the game's own.
class MenuLayout {
  public:
    MenuLayout(IPixmap& pixmap, const GameData& gameData, WindowsPhoneTorvelGlimo::MyResource::Language language);

    // Empty for a glyph the preview does not place.
    TinyRect GetButtonRect(Def::ButtonGlyph glyph) const;
    // The pad's centre in play: left of the screen when the jump button is on the right.
    TinyPoint GetPadCenter() const;

    // Each button as the game draws it, unpressed, in its selected look where a
    // player or a setting is chosen.
    void DrawButtons(std::initializer_list<Def::ButtonGlyph> glyphs) const;
    void DrawTextRightButton(Def::ButtonGlyph glyph, int res) const;
    void DrawTextRightButton(Def::ButtonGlyph glyph, const std::string& text) const;
    void DrawTextUnderButton(Def::ButtonGlyph glyph, int res) const;
    // A player's title, gates and lives right of the player's button.
    void DrawGamerText(Def::ButtonGlyph glyph, int gamer) const;

    // A text of the chosen language with its one {0} filled in.
    std::string Caption(int res, const std::string& argument) const;

  private:
    bool IsSelected(Def::ButtonGlyph glyph) const;

    IPixmap& pixmap;
    const GameData& gameData;
    WindowsPhoneTorvelGlimo::MyResource::Language language;
    TinyRect bounds;
    TinyPoint origin;
};

// The rectangle of a menu picture (410 x 380 at scale 1) centred at (x, y).
TinyRect PictureAround(double x, double y, double scale);

} // namespace Preview
