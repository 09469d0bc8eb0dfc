/*
 * Turns the inventory into the finished decor sheet. makeDecor lays out the sheet, lets
 * decorEntries pick out and check its inventory lines, and has paintDecorSheet draw them, ground
 * lines as tiles and the others through a painter found by name. Saving and the review pictures
 * come last, since they need the painted sheet. A bad range, a gap, an overlap or an unknown name
 * throws before anything is saved.
 */
#include "Generators.h"
#include "decor/DecorSheet.h"
#include "decor/Ground.h"
#include "decor/Painters.h"

#include "WindowsPhoneTorvelGlimo/GameFacts.h"

#include <stdexcept>
#include <string>

namespace contentgen {
namespace decor {

// Selects this sheet's inventory lines and opens the error messages.
constexpr const char* kAsset = "icons/object-m";
constexpr int kIcons = WindowsPhoneTorvelGlimo::kDecorIconCount;

SheetLayout decorLayout()
{
    SheetLayout l;
    l.asset = kAsset;
    l.cellW = l.cellH = 64;
    l.pitchX = l.pitchY = 64;
    l.gap = 1;
    l.columns = 21;
    l.count = kIcons;
    return l;
}

std::vector<InventoryEntry> decorEntries(const std::vector<InventoryEntry>& inventory)
{
    std::vector<InventoryEntry> out;
    std::vector<int> seen(kIcons, 0);
    for (const InventoryEntry& e : inventory) {
        if (e.sheet != kAsset)
            continue;
        // Both ends of the range are inclusive. This test must come before the counting, which
        // uses them as indexes into seen.
        if (e.first < 0 || e.last >= kIcons || e.first > e.last) {
            throw std::runtime_error(std::string(kAsset) + ": bad icon range in the inventory for '" + e.name + "'");
        }
        for (int i = e.first; i <= e.last; ++i)
            ++seen[i];
        out.push_back(e);
    }
    for (int i = 0; i < kIcons; ++i) {
        if (seen[i] != 1) {
            throw std::runtime_error(std::string(kAsset) + ": icon " + std::to_string(i) + " is listed " +
                                     std::to_string(seen[i]) + " times in the inventory");
        }
    }
    return out;
}

Painter findPainter(const std::string& name)
{
    // The first family to return a painter wins, so the order decides if two know the same name.
    for (auto family : {fluidPainter, machinePainter, doorPainter, propPainter}) {
        if (Painter p = family(name))
            return p;
    }
    return nullptr;
}

void paintDecorSheet(Sheet& sheet, const std::vector<InventoryEntry>& entries)
{
    for (const InventoryEntry& e : entries) {
        // Blank icons still need an inventory line, or the check in decorEntries would report them
        // as gaps.
        if (e.role == "blank")
            continue;
        if (e.role == "ground") {
            for (int i = e.first; i <= e.last; ++i) {
                const GroundTile tile = groundTile(e.name, i);
                sheet.draw(i, [&](cairo_t* cr, int, int) { paintGround(cr, tile); });
            }
            continue;
        }
        const Painter p = findPainter(e.name);
        if (!p) {
            throw std::runtime_error(std::string(kAsset) + ": no painter for '" + e.name + "'");
        }
        for (int i = e.first; i <= e.last; ++i) {
            // The painter gets the position within its line and the icon number on the sheet: in a
            // line for 40 ... 43, icon 42 is frame 2.
            sheet.draw(i, [&](cairo_t* cr, int, int) { p(cr, i - e.first, i); });
        }
    }
}

} // namespace decor

void makeDecor(const Output& out)
{
    Sheet sheet(decor::decorLayout());
    decor::paintDecorSheet(sheet, decor::decorEntries(*out.inventory));
    sheet.save(out.content);
    sheet.saveReview(out.review);
    decor::writeStrips(sheet, out.review);
    decor::writeContactSheets(sheet, out.review);
    decor::writeSampleScenes(sheet, out.review);
}

} // namespace contentgen
