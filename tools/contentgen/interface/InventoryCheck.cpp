/*
 * Compares the painted cells of a sheet with the inventory entries that name its asset, and throws
 * at the first mismatch.
 */
#include "InterfaceSheets.h"
#include "UiPaint.h"

#include <stdexcept>
#include <string>

namespace contentgen::ui {

void checkAgainstInventory(const Sheet& sheet, const Output& out)
{
    // Without an inventory there is nothing to compare, so the sheet passes unchecked.
    if (out.inventory == nullptr) {
        return;
    }
    const SheetLayout& l = sheet.layout();
    for (const InventoryEntry& e : *out.inventory) {
        if (e.sheet != l.asset) {
            continue;
        }
        for (int icon = e.first; icon <= e.last; ++icon) {
            if (icon < 0 || icon >= l.count) {
                throw std::runtime_error(l.asset + ": inventoried icon " + std::to_string(icon) +
                                         " is not on the sheet");
            }
            const bool ink = anyInk(sheet.canvas().surface(), l.cellX(icon), l.cellY(icon), l.cellW, l.cellH);
            const bool blank = e.role == "blank";
            // Equal flags are the error: both true is a blank cell with ink, both false is a
            // wanted icon left empty.
            if (ink == blank) {
                throw std::runtime_error(l.asset + ": icon " + std::to_string(icon) + " (" + e.name + ") is " +
                                         (ink ? "drawn but listed as blank" : "listed but empty"));
            }
        }
    }
}

} // namespace contentgen::ui
