#include "Legend.h"

#include "Mission.h"
#include "Text.h"
#include "WindowsPhoneTorvelGlimo/Tables.h"

#include <fstream>
#include <limits>
#include <sstream>

namespace worldgen {

using WindowsPhoneTorvelGlimo::Tables;

namespace {

unsigned parseSides(const std::string& s, bool& ok)
{
    ok = true;
    if (s == "none")
        return 0;
    unsigned bits = 0;
    for (char c : s) {
        switch (c) {
        case 't':
            bits |= DecorInventory::Top;
            break;
        case 'b':
            bits |= DecorInventory::Bottom;
            break;
        case 'l':
            bits |= DecorInventory::Left;
            break;
        case 'r':
            bits |= DecorInventory::Right;
            break;
        default:
            ok = false;
            return 0;
        }
    }
    return bits;
}

// A wrong top edge is the worst mismatch: the player reads a top rim as "you can stand here".
// A missing bottom rim makes a floating piece look cut off, which reads worse than a side
// rim where the ground runs on, so a ledge of a material without strip pieces becomes a
// row of single blocks; a missing side rim is the smallest fault.
int mismatchCost(unsigned want, unsigned have)
{
    const unsigned missing = want & ~have;
    const unsigned extra = have & ~want;
    auto count = [](unsigned bits, unsigned side) { return (bits & side) ? 1 : 0; };
    using D = DecorInventory;
    return 16 * count(want ^ have, D::Top) + 8 * count(missing, D::Bottom) + 4 * count(extra, D::Bottom) +
           2 * (count(missing, D::Left) + count(missing, D::Right)) +
           3 * (count(extra, D::Left) + count(extra, D::Right));
}

} // namespace

void DecorInventory::load(const std::string& path)
{
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error(path + ": cannot be read");
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> cols;
        std::istringstream cells(line);
        for (std::string c; std::getline(cells, c, '\t');)
            cols.push_back(c);
        if (cols.size() < 3)
            throw DesignError(path, lineNo, "expected sheet, icons and name");
        if (cols[0] != "icons/object-m")
            continue;
        const auto dash = cols[1].find('-');
        const auto first = parseInt(cols[1].substr(0, dash));
        if (!first)
            throw DesignError(path, lineNo, "bad icon number '" + cols[1] + "'");
        const std::string& name = cols[2];
        names_.emplace(name, *first);
        if (cols.size() > 3 && cols[3] == "decoration") {
            const auto last = dash == std::string::npos ? first : parseInt(cols[1].substr(dash + 1));
            if (!last)
                throw DesignError(path, lineNo, "bad icon range '" + cols[1] + "'");
            for (int icon = *first; icon <= *last; ++icon)
                decorations_.insert(icon);
        }
        // material.sides[.extra] with sides made of t/b/l/r or "none"; the
        // partial shapes are not edge tiles and stay out of the choice.
        const auto dot = name.find('.');
        if (dot == std::string::npos || dash != std::string::npos)
            continue;
        const std::string material = name.substr(0, dot);
        std::string rest = name.substr(dot + 1);
        std::string extra;
        if (const auto dot2 = rest.find('.'); dot2 != std::string::npos) {
            extra = rest.substr(dot2 + 1);
            rest = rest.substr(0, dot2);
        }
        bool ok = false;
        const unsigned sides = parseSides(rest, ok);
        // Icon 0 cannot be stored in a world file: 0 reads as an empty cell. A piece the
        // scene draws raised leaves a gap above any unraised piece below it.
        if (ok && *first != 0 && facts::CellDrawLift(*first) == 0)
            materials_[material].push_back({*first, sides, extra});
        if (ok)
            sidesOf_[*first] = sides;
    }
}

int DecorInventory::iconOf(const std::string& name) const
{
    const auto it = names_.find(name);
    return it == names_.end() ? -1 : it->second;
}

void DecorInventory::checkMaterials(const std::string& path) const
{
    // The compiler picks a piece per cell; play must not depend on which one it picks.
    for (const auto& [material, tiles] : materials_) {
        for (const auto& t : tiles) {
            for (int q = 0; q < 16; ++q) {
                if (Tables::IsQuartSolid(t.icon, q % 4, q / 4) != Tables::IsQuartSolid(tiles[0].icon, q % 4, q / 4))
                    throw std::runtime_error(path + ": " + material + " tiles " + std::to_string(tiles[0].icon) +
                                             " and " + std::to_string(t.icon) + " differ in solidity");
            }
        }
    }
}

bool DecorInventory::showsTop(int icon) const
{
    const auto it = sidesOf_.find(icon);
    return it != sidesOf_.end() && (it->second & Top) != 0;
}

int DecorInventory::tileFor(const std::string& material, unsigned exposed, unsigned variant) const
{
    const auto& tiles = materials_.at(material);
    int best = std::numeric_limits<int>::max();
    for (const auto& t : tiles)
        best = std::min(best, mismatchCost(exposed, t.sides));
    std::vector<int> plain, decorated;
    for (const auto& t : tiles) {
        if (mismatchCost(exposed, t.sides) != best)
            continue;
        (t.extra.empty() ? plain : decorated).push_back(t.icon);
    }
    // Mostly plain tiles, now and then a decorated one.
    if (!decorated.empty() && (plain.empty() || variant % 5 == 0))
        return decorated[(variant / 5) % decorated.size()];
    return plain[variant % plain.size()];
}

void Legend::add(const std::string& file, int line, const std::string& text, const DecorInventory& inventory,
                 bool allowMaterials)
{
    const auto eq = text.find(" = ");
    if (eq == std::string::npos)
        throw DesignError(file, line, "legend lines read 'S = value'");
    const std::string symbol = trim(text.substr(0, eq));
    const std::string value = trim(text.substr(eq + 3));
    if (symbol.empty() || symbol.size() > 2)
        throw DesignError(file, line, "a symbol has one or two characters, not '" + symbol + "'");
    LegendEntry entry;
    if (value == "empty") {
        entry.icon = kEmpty;
    } else if (const auto n = parseInt(value)) {
        constexpr int last = facts::kDecorIconCount - 1;
        if (*n < 1 || *n > last)
            throw DesignError(file, line,
                              "icon " + value + " is outside 1 ... " + std::to_string(last) + " (0 reads as empty)");
        entry.icon = *n;
    } else if (allowMaterials && inventory.isMaterial(value)) {
        entry.material = value;
    } else if (allowMaterials && inventory.iconOf(value) > 0) {
        entry.icon = inventory.iconOf(value);
    } else {
        throw DesignError(file, line, "unknown legend value '" + value + "'");
    }
    entries_[symbol] = entry;
}

const LegendEntry* Legend::find(const std::string& symbol) const
{
    const auto it = entries_.find(symbol);
    return it == entries_.end() ? nullptr : &it->second;
}

} // namespace worldgen
