/*
 * Fills a cell grid from one section of lines, a column at a time. A missing value becomes
 * CellIcon::Empty, as does 0 under ZeroCell::Empty; any other icon is stored as read, with no
 * range check here.
 */
#include "DecorLines.h"

#include <array>
#include <optional>

namespace WindowsPhoneTorvelGlimo {

void ReadGrid(const Worlds::Lines& lines, int count, const std::string& section, CellGrid& grid, ZeroCell zero)
{
    std::array<std::optional<int>, Def::MAXCELY> column;
    for (int x = 0; x < Def::MAXCELX; x++) {
        Worlds::GetDecorColumn(lines, count, section, x, column);
        for (int y = 0; y < Def::MAXCELY; y++) {
            const std::optional<int>& value = column[static_cast<std::size_t>(y)];
            const bool empty = !value.has_value() || (zero == ZeroCell::Empty && *value == 0);
            grid[x][y].icon = empty ? CellIcon::Empty : *value;
        }
    }
}

} // namespace WindowsPhoneTorvelGlimo
