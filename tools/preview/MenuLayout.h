#pragma once

#include "WindowsPhoneTorvelGlimo/Def.h"
#include "WindowsPhoneTorvelGlimo/GameData.h"
#include "WindowsPhoneTorvelGlimo/IPixmap.h"
#include "WindowsPhoneTorvelGlimo/InputPad.h"
#include "WindowsPhoneTorvelGlimo/MyResource.h"
#include "WindowsPhoneTorvelGlimo/TinyPoint.h"
#include "WindowsPhoneTorvelGlimo/TinyRect.h"

#include <string>

namespace Preview {

using WindowsPhoneTorvelGlimo::Def;
using WindowsPhoneTorvelGlimo::GameData;
using WindowsPhoneTorvelGlimo::InputPad;
using WindowsPhoneTorvelGlimo::IPixmap;
using WindowsPhoneTorvelGlimo::TinyPoint;
using WindowsPhoneTorvelGlimo::TinyRect;

// The texts the menu screens put beside and under their buttons, placed by the
// rectangles of the game's input pad.
class MenuLayout {
  public:
    MenuLayout(IPixmap& pixmap, const InputPad& pad, const GameData& gameData,
               WindowsPhoneTorvelGlimo::MyResource::Language language);

    void DrawTextRightButton(Def::ButtonGlyph glyph, int res) const;
    void DrawTextRightButton(Def::ButtonGlyph glyph, const std::string& text) const;
    void DrawTextUnderButton(Def::ButtonGlyph glyph, int res) const;
    // A player's title, gates and lives right of the player's button.
    void DrawGamerText(Def::ButtonGlyph glyph, int gamer) const;

    // A text of the chosen language with its one {0} filled in.
    std::string Caption(int res, const std::string& argument) const;

  private:
    IPixmap& pixmap;
    const InputPad& pad;
    const GameData& gameData;
    WindowsPhoneTorvelGlimo::MyResource::Language language;
};

// The rectangle of a menu picture (410 x 380 at scale 1) centred at (x, y).
TinyRect PictureAround(double x, double y, double scale);

} // namespace Preview
