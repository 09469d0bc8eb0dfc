#include "WorldWriter.h"

#include "WindowsPhoneTorvelGlimo/Worlds.h"

#include <algorithm>
#include <filesystem>

namespace worldgen {

namespace {

using WindowsPhoneTorvelGlimo::TinyPoint;
using WindowsPhoneTorvelGlimo::Worlds;

TinyPoint tiny(Point p)
{
    return TinyPoint(p.x, p.y);
}

// A placed object as the game first sees it: at its start, on the first step of its trip.
WindowsPhoneTorvelGlimo::MoveObjectRecord record(const Object& o)
{
    WindowsPhoneTorvelGlimo::MoveObjectRecord r;
    r.type = o.type;
    r.stepAdvance = o.stepAdvance;
    r.stepRecede = o.stepRecede;
    r.timeStopStart = o.timeStopStart;
    r.timeStopEnd = o.timeStopEnd;
    r.posStart = tiny(o.posStart);
    r.posEnd = tiny(o.posEnd);
    r.posCurrent = r.posStart;
    r.step = 1;
    r.time = 0;
    r.phase = 0;
    r.channel = o.channel;
    r.icon = o.icon;
    return r;
}

void grid(const char* section, const Grid& g)
{
    Worlds::WriteGridSection(section);
    for (int x = 0; x < kCells; ++x) {
        // An empty element reads as an empty cell; 0 would too, but says less.
        int column[kCells];
        for (int y = 0; y < kCells; ++y)
            column[y] = g[x][y] > 0 ? g[x][y] : kEmpty;
        Worlds::WriteDecorField(column, kCells);
    }
}

} // namespace

std::string worldFileName(int mission)
{
    return std::filesystem::path(Worlds::GetWorldFilename(0, mission)).filename().string();
}

// The game's own field writers, so that the compiler and the game cannot
// disagree on how a field is spelt.
std::string worldText(const Mission& m)
{
    const Point start = m.heroStart();
    // The first view centres the hero, clamped to the world like the game's camera.
    const Point view{std::clamp(start.x + 30 - 320, 0, kCells * kCell - 640),
                     std::clamp(start.y + 30 - 240, 0, kCells * kCell - 480)};
    Worlds::WriteClear();
    Worlds::WriteSection("DescFile");
    Worlds::WritePointField("posDecor", tiny(view));
    Worlds::WritePointField("dimDecor", TinyPoint(m.fullWidth ? kCells : 0, m.fullHeight ? kCells : 0));
    Worlds::WriteIntField("music", m.music);
    Worlds::WriteIntField("region", m.region);
    Worlds::WritePointField("glimoPos", tiny(start));
    Worlds::WriteIntField("glimoDir", m.startFacesLeft ? 1 : 2);
    Worlds::WriteEndSection();
    grid("Decor", m.decor);
    grid("BigDecor", m.bigDecor);
    for (size_t n = 0; n < m.objects.size(); ++n) {
        Worlds::WriteObjectSection(static_cast<int>(n), record(m.objects[n]));
    }
    return Worlds::GetWriteString();
}

} // namespace worldgen
