#pragma once
#include "Canvas.h"
#include "Generators.h"

// The sheets of the menus and the on-screen controls, one painter per sheet.
namespace contentgen::ui {

void makeFont(const Output& out);        // icons/text and a sample line for review
void makeButtons(const Output& out);     // icons/button
void makeGauges(const Output& out);      // icons/jauge
void makePad(const Output& out);         // icons/pad
void makeTitle(const Output& out);       // backgrounds/torvelglimo and backgrounds/gear
void makeBackgrounds(const Output& out); // the six menu backgrounds

// A sheet that holds one whole picture.
SheetLayout pictureLayout(const std::string& asset, int w, int h);
// The game's name as a logo, into a 640 x 160 area.
void paintTitle(cairo_t* cr);

// Text-channel pictograms 0 ... 14, drawn into a 32 x 32 cell.
void paintPictogram(cairo_t* cr, int icon);

// Fails loudly when an inventoried icon of the sheet came out empty, or an icon
// listed as blank has ink: the inventory is the contract with the game.
void checkAgainstInventory(const Sheet& sheet, const Output& out);

} // namespace contentgen::ui
