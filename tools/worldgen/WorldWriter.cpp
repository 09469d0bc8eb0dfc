#include "WorldWriter.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace worldgen {

namespace {

void point(std::ostringstream& out, const char* name, Point p)
{
    out << name << '=' << p.x << ';' << p.y << ' ';
}
void field(std::ostringstream& out, const char* name, int v)
{
    out << name << '=' << v << ' ';
}

void grid(std::ostringstream& out, const char* section, const Grid& g)
{
    out << section << ":\n";
    for (int x = 0; x < kCells; ++x) {
        for (int y = 0; y < kCells; ++y) {
            if (y)
                out << ',';
            // An empty element reads as an empty cell; 0 would too, but says less.
            if (g[x][y] > 0)
                out << g[x][y];
        }
        out << '\n';
    }
}

} // namespace

std::string worldFileName(int mission)
{
    char name[32];
    std::snprintf(name, sizeof name, "world%03d.txt", mission);
    return name;
}

std::string worldText(const Mission& m)
{
    std::ostringstream out;
    const Point start = m.heroStart();
    // The first view centres the hero, clamped to the world like the game's camera.
    const Point view{std::clamp(start.x + 30 - 320, 0, kCells * kCell - 640),
                     std::clamp(start.y + 30 - 240, 0, kCells * kCell - 480)};
    out << "DescFile: ";
    point(out, "posDecor", view);
    point(out, "dimDecor", {m.fullWidth ? kCells : 0, m.fullHeight ? kCells : 0});
    field(out, "music", m.music);
    field(out, "region", m.region);
    point(out, "glimoPos", start);
    field(out, "glimoDir", m.startFacesLeft ? 1 : 2);
    out << '\n';
    grid(out, "Decor", m.decor);
    grid(out, "BigDecor", m.bigDecor);
    for (size_t n = 0; n < m.objects.size(); ++n) {
        const Object& o = m.objects[n];
        out << "MoveObject: ";
        field(out, "index", static_cast<int>(n));
        field(out, "type", o.type);
        field(out, "stepAdvance", o.stepAdvance);
        field(out, "stepRecede", o.stepRecede);
        field(out, "timeStopStart", o.timeStopStart);
        field(out, "timeStopEnd", o.timeStopEnd);
        point(out, "posStart", o.posStart);
        point(out, "posEnd", o.posEnd);
        point(out, "posCurrent", o.posStart);
        field(out, "step", 1);
        field(out, "time", 0);
        field(out, "phase", 0);
        field(out, "channel", o.channel);
        field(out, "icon", o.icon);
        out << '\n';
    }
    return out.str();
}

} // namespace worldgen
