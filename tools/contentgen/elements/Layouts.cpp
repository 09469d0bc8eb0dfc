/*
 * Fixes the cell layouts of the element and explosion sheets, and sizes explosion pictures from a
 * table before drawing them.
 */
#include "ElementSheets.h"
#include "WindowsPhoneTorvelGlimo/Tables.h"

#include <algorithm>

namespace contentgen::elements {

SheetLayout elementLayout()
{
    // 289 icons: the last ones are the shield's trail (279 ... 288).
    return SheetLayout{"icons/element", 60, 60, 60, 60, 0, 16, 289};
}

SheetLayout exploLayout()
{
    return SheetLayout{"icons/explo", 144, 144, 144, 144, 0, 10, 100};
}

int exploHeight(int icon)
{
    return WindowsPhoneTorvelGlimo::Tables::table_explo_size[icon];
}

// At least 128 wide: a table size of 100 gives 128, one of 140 gives 140.
int exploWidth(int icon)
{
    return std::max(exploHeight(icon), 128);
}

void drawExplo(Sheet& sheet, int icon, const Sheet::Painter& paint)
{
    sheet.draw(icon, exploWidth(icon), exploHeight(icon), paint);
}

} // namespace contentgen::elements
