#pragma once
#include "Canvas.h"
#include "Inventory.h"

#include <string>
#include <vector>

namespace contentgen::decor {

// The decor sheet's geometry: 64-pixel icons with a one-pixel gap and border.
SheetLayout decorLayout();

// The inventory lines of the decor sheet, checked to cover every icon once.
std::vector<InventoryEntry> decorEntries(const std::vector<InventoryEntry>& inventory);

// Draws every icon of the sheet from its inventory line.
void paintDecorSheet(Sheet& sheet, const std::vector<InventoryEntry>& entries);

// Review pictures: a strip per animation and a small sample level.
void writeStrips(const Sheet& sheet, const std::filesystem::path& review);
void writeContactSheets(const Sheet& sheet, const std::filesystem::path& review);
void writeSampleScenes(const Sheet& sheet, const std::filesystem::path& review);

} // namespace contentgen::decor
