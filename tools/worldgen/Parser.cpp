/*
 * Turns the text of a mission file into a Mission, stopping at the first mistake with a
 * DesignError that carries file and line. Source loads all lines; parse() then walks them once,
 * taking header lines directly and handing legend, decor and object blocks to readBlock, which
 * moves the walk on to their "end". Decor rows are only collected on that walk. They are turned
 * into icons after it, when the symbol width and both legends are final, and the autotiler then
 * fills in the cells drawn with materials.
 */
#include "Parser.h"

#include "Autotile.h"
#include "ObjectTypes.h"
#include "Text.h"

#include <cmath>
#include <fstream>

namespace worldgen {

namespace {

struct Source {
    std::string file;
    std::vector<std::string> lines;

    // An unreadable file is a plain runtime_error, since there is no line to point at. A carriage
    // return left by Windows line ends is dropped, or each decor row would end in a symbol no
    // legend knows.
    explicit Source(const std::string& path) : file(path)
    {
        std::ifstream in(path);
        if (!in)
            throw std::runtime_error(path + ": cannot be read");
        for (std::string l; std::getline(in, l);) {
            if (!l.empty() && l.back() == '\r')
                l.pop_back();
            lines.push_back(l);
        }
    }
};

// Expects trimmed text: blank lines count as comments, and "//" is recognised only at the very
// start, so a comment cannot follow other text on its line.
bool isComment(const std::string& t)
{
    return t.empty() || t.rfind("//", 0) == 0;
}

// Runs over the lines of a block up to its "end"; returns the index of the "end" line.
template <class F> size_t readBlock(const Source& src, size_t first, const std::string& name, F&& each)
{
    // The callback gets raw lines, comments and blanks included, and decides itself what to skip.
    // The returned index goes back into the caller's loop counter, whose own increment then steps
    // past "end".
    for (size_t i = first; i < src.lines.size(); ++i) {
        if (trim(src.lines[i]) == "end")
            return i;
        each(static_cast<int>(i + 1), src.lines[i]);
    }
    // The index of the first body line, counted from 0, equals the header's line number counted
    // from 1, so the error points at the header.
    throw DesignError(src.file, static_cast<int>(first), "block '" + name + "' has no 'end'");
}

// Moves i from the block's header to its "end" line. New entries join those the legend already
// holds.
void readLegend(const Source& src, size_t& i, Legend& legend, const DecorInventory& inventory, bool materials,
                const std::string& name)
{
    i = readBlock(src, i + 1, name, [&](int line, const std::string& text) {
        if (!isComment(trim(text)))
            legend.add(src.file, line, text, inventory, materials);
    });
}

// A coordinate: "12" and "12.5" are cells, "800p" is pixels.
int parseCoord(const std::string& file, int line, const std::string& s)
{
    if (!s.empty() && s.back() == 'p') {
        // A pixel value that does not parse falls through to the shared error at the bottom.
        if (const auto v = parseInt(s.substr(0, s.size() - 1)))
            return *v;
    } else {
        try {
            size_t used = 0;
            const double cells = std::stod(s, &used);
            // stod also reads "nan", "inf" and huge numbers, which no int can hold.
            constexpr double kFarthestCells = 1e6;
            // Requiring the whole word to be used refuses "12x", which stod would read as 12. The
            // range test has to come before the rounding and the cast to int.
            if (used == s.size() && std::isfinite(cells) && std::fabs(cells) <= kFarthestCells)
                return static_cast<int>(std::lround(cells * kCell));
        } catch (const std::exception&) {
        }
    }
    throw DesignError(file, line, "bad coordinate '" + s + "' (cells like 12 or 12.5, pixels like 800p)");
}

// Reads word k as a whole number; `what` names it in the message, which tells a missing word from
// one that is no number.
int needInt(const std::string& file, int line, const std::vector<std::string>& w, size_t k, const char* what)
{
    if (k >= w.size())
        throw DesignError(file, line, std::string("missing ") + what);
    const auto v = parseInt(w[k]);
    if (!v)
        throw DesignError(file, line, std::string("bad ") + what + " '" + w[k] + "'");
    return *v;
}

Object parseObject(const std::string& file, int line, const std::vector<std::string>& w)
{
    if (w.empty())
        throw DesignError(file, line, "an object line holds no object");
    const ObjectType* kind = findObjectType(w[0]);
    if (!kind)
        throw DesignError(file, line, "unknown object type '" + w[0] + "'");
    // Type, x and y are required; everything after them is optional and may come in any order. If
    // a parameter is repeated, the last one counts.
    if (w.size() < 3)
        throw DesignError(file, line,
                          "an object reads 'type x y [to x y] [speed a r] [wait s e] [icon n] [channel c] [secret]'");
    Object o;
    o.line = line;
    o.type = kind->type;
    o.channel = kind->channel;
    o.icon = kind->icon;
    o.posStart = {parseCoord(file, line, w[1]), parseCoord(file, line, w[2])};
    // An object without "to" ends where it starts, and equal ends are how the preview tells that
    // there is no trip to draw.
    o.posEnd = o.posStart;
    bool moving = false;
    for (size_t k = 3; k < w.size();) {
        const std::string& key = w[k];
        // A "to" with fewer than two words after it fails this test and ends up in the last
        // branch, reported as an unknown parameter.
        if (key == "to" && k + 2 < w.size()) {
            o.posEnd = {parseCoord(file, line, w[k + 1]), parseCoord(file, line, w[k + 2])};
            moving = true;
            k += 3;
        } else if (key == "speed") {
            o.stepAdvance = needInt(file, line, w, k + 1, "trip frames");
            o.stepRecede = needInt(file, line, w, k + 2, "return frames");
            k += 3;
        } else if (key == "wait") {
            o.timeStopStart = needInt(file, line, w, k + 1, "wait at start");
            o.timeStopEnd = needInt(file, line, w, k + 2, "wait at end");
            k += 3;
        } else if (key == "icon") {
            o.icon = needInt(file, line, w, k + 1, "icon");
            k += 2;
        } else if (key == "channel") {
            o.channel = needInt(file, line, w, k + 1, "channel");
            k += 2;
        } else if (key == "secret") {
            o.secret = true;
            k += 1;
        } else {
            throw DesignError(file, line, "unknown object parameter '" + key + "'");
        }
    }
    // Checked after the loop because "speed" may stand before or after "to". A "to" that names the
    // start position again is no trip and needs no frames.
    if (o.stepAdvance < 0 || o.stepRecede < 0)
        throw DesignError(file, line, "trip frames must not be negative");
    if (moving && o.posEnd != o.posStart && (o.stepAdvance == 0 || o.stepRecede == 0))
        throw DesignError(file, line, "a moving object needs trip frames of at least 1 both ways");
    return o;
}

} // namespace

// The shared file may hold nothing but the two kinds of block, and the header must stand alone on
// its line. Only a reference to the inventory is kept, so the inventory must outlive the parser.
Parser::Parser(const DecorInventory& inventory, const std::string& sharedLegend) : inventory_(inventory)
{
    const Source src(sharedLegend);
    for (size_t i = 0; i < src.lines.size(); ++i) {
        const std::string t = trim(src.lines[i]);
        if (isComment(t))
            continue;
        if (t == "legend")
            readLegend(src, i, legend_, inventory_, true, t);
        else if (t == "biglegend")
            readLegend(src, i, bigLegend_, inventory_, false, t);
        else
            throw DesignError(src.file, static_cast<int>(i + 1), "expected a 'legend' or 'biglegend' block");
    }
}

Mission Parser::parse(const std::string& path) const
{
    const Source src(path);
    Mission m;
    m.file = path;
    // Copies, so that symbols a mission adds for itself do not reach the next mission parsed.
    Legend legend = legend_;
    Legend bigLegend = bigLegend_;
    size_t symbolWidth = 1;
    bool haveNumber = false, haveStart = false;
    std::vector<std::pair<int, std::string>> decorRows, bigRows;

    for (size_t i = 0; i < src.lines.size(); ++i) {
        const int line = static_cast<int>(i + 1);
        const std::string t = trim(src.lines[i]);
        if (isComment(t))
            continue;
        const auto w = words(t);
        if (w.empty())
            throw DesignError(src.file, line, "a line with nothing to read");
        const std::string& key = w[0];
        if (key == "mission") {
            m.number = needInt(src.file, line, w, 1, "mission number");
            if (m.number < 1 || m.number > 999)
                throw DesignError(src.file, line, "mission numbers run from 1 to 999");
            haveNumber = true;
        } else if (key == "name") {
            // Cut from the line rather than joined from the words, which keeps the spacing inside
            // the title.
            m.name = trim(t.substr(key.size()));
            m.nameLine = line;
            if (m.name.empty())
                throw DesignError(src.file, line, "name reads 'name Words of the title'");
        } else if (key == "region") {
            m.region = needInt(src.file, line, w, 1, "region");
            if (m.region < 0 || m.region > 9)
                throw DesignError(src.file, line, "only the backgrounds of regions 0 ... 9 exist");
        } else if (key == "music") {
            m.music = needInt(src.file, line, w, 1, "music");
        } else if (key == "cells") {
            const int n = needInt(src.file, line, w, 1, "symbol width");
            if (n != 1 && n != 2)
                throw DesignError(src.file, line, "symbols are one or two characters wide");
            // Holds for both decor grids wherever the line stands, because rows are not cut into
            // symbols until the whole file is read.
            symbolWidth = static_cast<size_t>(n);
        } else if (key == "start") {
            m.startCell = {needInt(src.file, line, w, 1, "start column"), needInt(src.file, line, w, 2, "start row")};
            if (w.size() < 4 || (w[3] != "left" && w[3] != "right"))
                throw DesignError(src.file, line, "start reads 'start x y left|right'");
            m.startFacesLeft = w[3] == "left";
            m.startLine = line;
            haveStart = true;
        } else if (key == "legend") {
            readLegend(src, i, legend, inventory_, true, key);
        } else if (key == "biglegend") {
            readLegend(src, i, bigLegend, inventory_, false, key);
        } else if (key == "decor" || key == "bigdecor") {
            auto& rows = key == "decor" ? decorRows : bigRows;
            // The first row sits right below the header; the reach checks add a cell's y to this
            // to name its source line.
            if (key == "decor")
                m.decorLine = line + 1;
            // Rows are kept untrimmed, as leading spaces are empty columns. Nothing is skipped
            // either: a blank line is an empty row, and a "//" line would be read as symbols.
            i = readBlock(src, i + 1, key, [&](int l, const std::string& text) { rows.emplace_back(l, text); });
        } else if (key == "objects") {
            i = readBlock(src, i + 1, key, [&](int l, const std::string& text) {
                const std::string o = trim(text);
                if (!isComment(o))
                    m.objects.push_back(parseObject(src.file, l, words(o)));
            });
        } else {
            throw DesignError(src.file, line, "unknown header '" + key + "'");
        }
    }
    if (!haveNumber)
        throw DesignError(src.file, 1, "the mission has no 'mission N' line");
    if (!haveStart)
        throw DesignError(src.file, 1, "the mission has no 'start x y left|right' line");

    Autotiler tiler(inventory_);
    auto fill = [&](const std::vector<std::pair<int, std::string>>& rows, const Legend& lg, Grid& grid,
                    Autotiler* materials) {
        // Row numbers count from 0, so the entry at kCells is the first one too many, and its line
        // is reported.
        if (rows.size() > kCells)
            throw DesignError(src.file, rows[kCells].first, "more than 100 rows");
        for (size_t y = 0; y < rows.size(); ++y) {
            const auto& [line, text] = rows[y];
            std::string row = text;
            // Trailing spaces are dropped first so that they do not count towards the row's width.
            while (!row.empty() && row.back() == ' ')
                row.pop_back();
            if (row.size() > kCells * symbolWidth)
                throw DesignError(src.file, line, "row longer than 100 cells");
            // x counts cells, not characters: with two-character symbols, cell 3 is read from
            // characters 6 and 7. A blank symbol or a short row leaves its cells as they were.
            for (size_t x = 0; x * symbolWidth < row.size(); ++x) {
                std::string sym = row.substr(x * symbolWidth, symbolWidth);
                if (sym.find_first_not_of(' ') == std::string::npos)
                    continue;
                const LegendEntry* e = lg.find(sym);
                if (!e)
                    throw DesignError(src.file, line, "unknown symbol '" + sym + "' at column " + std::to_string(x));
                // A material is only marked here, its tile being chosen later by apply(). The big
                // decor passes no autotiler, so its symbols always store their icon.
                if (!e->material.empty() && materials)
                    materials->mark(static_cast<int>(x), static_cast<int>(y), e->material);
                else
                    grid[x][y] = e->icon;
            }
        }
    };
    fill(decorRows, legend, m.decor, &tiler);
    fill(bigRows, bigLegend, m.bigDecor, nullptr);
    // Has to follow the fill, when every material cell is marked, and come before the rim check,
    // which reads the finished tiles. Only the first fault is reported, at the line its row came
    // from.
    tiler.apply(m.decor);
    if (const auto faults = tiler.missingTopRims(m.decor); !faults.empty()) {
        const auto [x, y] = faults.front();
        throw DesignError(src.file, decorRows[y].first,
                          "the ground at cell (" + std::to_string(x) + ", " + std::to_string(y) +
                              ") can be walked on but its tile " + std::to_string(m.decor[x][y]) + " shows no top rim");
    }
    return m;
}

} // namespace worldgen
