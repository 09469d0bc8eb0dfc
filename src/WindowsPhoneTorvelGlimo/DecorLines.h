#pragma once

// What a world file and a saved mission are read with alike: the cell grids and
// the list of moving objects. They differ only where the two formats differ.

#include "DecorShared.h"
#include "WindowsPhoneTorvelGlimo/Worlds.h"

#include <string>

namespace WindowsPhoneTorvelGlimo {

// A world file writes 0 for an empty cell, so icon 0 cannot be placed there; a
// saved mission keeps icon 0 and leaves a missing value empty.
enum class ZeroCell { Empty, IconZero };

void ReadGrid(const Worlds::Lines& lines, int count, const std::string& section, CellGrid& grid, ZeroCell zero);

// Frees every slot, then hands visit(n, type) each object line n in order up to
// the first one without a type: the list ends there, later lines are not looked at.
template <class Visit>
void ReadObjectList(const Worlds::Lines& lines, int count, Decor& decor, Visit visit)
{
    for (Decor::MoveObject& object : decor.m_moveObject) {
        object.type = ToInt(ObjectType::None);
    }
    for (int n = 0; n < Decor::MAXMOVEOBJECT; n++) {
        const int type = Worlds::GetIntField(lines, count, "MoveObject", n, "type");
        if (type == ObjectType::None) {
            break;
        }
        visit(n, type);
    }
}

} // namespace WindowsPhoneTorvelGlimo
