/*
 * Loads a world into the decor: header fields, both cell grids and the object list are stored
 * first, then held to their limits in one pass. A failed or empty read returns false and leaves
 * the decor as InitDecor set it.
 */
#include "DecorLines.h"
#include "WindowsPhoneTorvelGlimo/Worlds.h"

#include <array>
#include <optional>
#include <string>

namespace WindowsPhoneTorvelGlimo {

namespace {

// Catchers always pause this long at both ends of their line.
constexpr int PausingTime = 152;

Decor::MoveObject ReadMoveObject(const Worlds::Lines& lines, int count, int n, int type)
{
    Decor::MoveObject object;
    object.type = type;
    Worlds::GetObjectFields(lines, count, n, object);
    // Comes after the field read, so 152 replaces whatever pauses the file gives a catcher.
    if (type == ObjectType::Catcher) {
        object.timeStopStart = PausingTime;
        object.timeStopEnd = PausingTime;
    }
    return object;
}

} // namespace

bool Decor::Read(int gamer, int rank, bool /*bUser*/)
{
    const std::optional<Worlds::Lines> read = Worlds::ReadWorld(gamer, rank);
    if (!read.has_value()) {
        // ReadLines, which does its own reset, is not reached on this path.
        InitDecor();
        return false;
    }
    return ReadLines(*read);
}

bool Decor::ReadLines(const Worlds::Lines& lines)
{
    InitDecor();
    if (lines.empty()) {
        return false;
    }
    const int count = static_cast<int>(lines.size());

    m_posDecor = Worlds::GetPointField(lines, count, "DescFile", 0, "posDecor");
    m_dimDecor = Worlds::GetPointField(lines, count, "DescFile", 0, "dimDecor");
    m_music = Worlds::GetIntField(lines, count, "DescFile", 0, "music");
    m_region = Worlds::GetIntField(lines, count, "DescFile", 0, "region");
    m_glimoStartPos = Worlds::GetPointField(lines, count, "DescFile", 0, "glimoPos");
    m_glimoStartDir = Worlds::GetIntField(lines, count, "DescFile", 0, "glimoDir");

    ReadGrid(lines, count, "Decor", m_decor, ZeroCell::Empty);
    ReadGrid(lines, count, "BigDecor", m_bigDecor, ZeroCell::Empty);

    // A world file lists its objects slot by slot.
    ReadObjectList(lines, count, *this,
                   [&](int n, int type) { m_moveObject[n] = ReadMoveObject(lines, count, n, type); });
    // Must follow all the reads above, whose values it bounds in place: a region of 1000 becomes
    // 0, while a position too far out moves to the nearest limit.
    HoldWorldValues();
    return true;
}

} // namespace WindowsPhoneTorvelGlimo
