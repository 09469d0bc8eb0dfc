#pragma once
#include "Canvas.h"
#include "Generators.h"

#include <string>
#include <vector>

// The two sheets of moving things: "icons/element" (60 x 60 cells) and
// "icons/explo" (144-pixel grid, each icon its own size).
namespace contentgen::elements {

SheetLayout elementLayout();
SheetLayout exploLayout();
// Drawn size of an explosion-sheet icon: its height from the game's table,
// its width never under 128.
int exploHeight(int icon);
int exploWidth(int icon);
// Draws one explosion-sheet icon clipped to its own size.
void drawExplo(Sheet& sheet, int icon, const Sheet::Painter& paint);

void paintCreatures(Sheet& sheet);
void paintVehicles(Sheet& sheet);
void paintItems(Sheet& sheet);
void paintPickups(Sheet& sheet);
void paintEffects(Sheet& sheet);
void paintExplosions(Sheet& sheet);
void paintBigDecor(Sheet& sheet);

// One animation laid out frame by frame (blank frames stay empty) for review.
struct Strip {
    std::string name;
    std::vector<int> frames;
};
std::vector<Strip> elementStrips();
std::vector<Strip> exploStrips();
void saveStrips(const Sheet& sheet, const std::vector<Strip>& strips, const std::filesystem::path& reviewRoot);

} // namespace contentgen::elements
