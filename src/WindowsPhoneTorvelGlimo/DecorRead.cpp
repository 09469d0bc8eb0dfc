#include "DecorShared.h"
#include "WindowsPhoneTorvelGlimo/Worlds.h"

#include <array>
#include <optional>
#include <string>

namespace WindowsPhoneTorvelGlimo {

namespace {

// Catchers always pause this long at both ends of their line.
constexpr int PausingTime = 152;

// In a world file 0 is an empty cell too, so icon 0 cannot be placed there.
void ReadGrid(const Worlds::Lines& lines, int count, const std::string& section, CellGrid& grid)
{
    std::array<std::optional<int>, Def::MAXCELY> column;
    for (int x = 0; x < Def::MAXCELX; x++) {
        Worlds::GetDecorColumn(lines, count, section, x, column);
        for (int y = 0; y < Def::MAXCELY; y++) {
            const std::optional<int>& value = column[static_cast<std::size_t>(y)];
            grid[x][y].icon = value.has_value() && *value != 0 ? *value : CellIcon::Empty;
        }
    }
}

Decor::MoveObject ReadMoveObject(const Worlds::Lines& lines, int count, int n, int type)
{
    Decor::MoveObject object;
    object.type = type;
    Worlds::GetObjectFields(lines, count, n, object);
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

    ReadGrid(lines, count, "Decor", m_decor);
    ReadGrid(lines, count, "BigDecor", m_bigDecor);

    for (MoveObject& object : m_moveObject) {
        object.type = ToInt(ObjectType::None);
    }
    // The object list ends at the first free slot; later lines are not looked at.
    for (int n = 0; n < MAXMOVEOBJECT; n++) {
        const int type = Worlds::GetIntField(lines, count, "MoveObject", n, "type");
        if (type == ObjectType::None) {
            break;
        }
        m_moveObject[n] = ReadMoveObject(lines, count, n, type);
    }
    HoldWorldValues();
    return true;
}

} // namespace WindowsPhoneTorvelGlimo
