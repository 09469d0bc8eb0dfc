#include "Reach.h"

#include "Check.h"
#include "ObjectTypes.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <unordered_set>

namespace worldgen {

namespace {

namespace Cell = facts::CellIcon;
using T = facts::ObjectType;

// The movement limits the missions README promises designers: a jump rises two
// cells with headroom, one under a low ceiling, and carries the hero three
// columns on (over a two-cell gap).
constexpr int kHighJump = 2;
constexpr int kLowJump = 1;
constexpr int kJumpSide = 3;
// Cells of a fall below the take-off row each allow one column of drift.

int index(int x, int y)
{
    return y * kCells + x;
}

bool inWorld(int x, int y)
{
    return x >= 0 && y >= 0 && x < kCells && y < kCells;
}

// Cells the hero does not enter: they kill him, which is no route (and no trap either:
// a death puts him back). A crusher only flattens him and lightning burns half the
// time, so their cells are a matter of timing, which the model leaves out.
bool deadly(int icon)
{
    return icon == Cell::Lava || icon == Cell::Trap || icon == Cell::Saw;
}

// What the model does not know, by name, for the warning.
std::string beyondModel(const Mission& m)
{
    static const std::set<int> known = {
        facts::ToInt(T::Lift),
        facts::ToInt(T::Treasure),
        facts::ToInt(T::Egg),
        facts::ToInt(T::Goal),
        facts::ToInt(T::GoalKey),
        facts::ToInt(T::Creature),
        facts::ToInt(T::Bulldozer),
        facts::ToInt(T::HangingCreature),
        facts::ToInt(T::SpinningCreature),
        facts::ToInt(T::Fish),
        facts::ToInt(T::Bird),
        facts::ToInt(T::Wasp),
        facts::ToInt(T::EnemyHelicopter),
        facts::ToInt(T::EnemyTank),
    };
    for (const auto& o : m.objects)
        if (!known.count(o.type))
            for (const auto& t : objectTypes())
                if (t.type == o.type)
                    return std::string("a ") + t.name;
    for (int x = 0; x < kCells; ++x)
        for (int y = 0; y < kCells; ++y) {
            const int i = m.decor[x][y];
            if (i == Cell::BarLow || i == Cell::BarHigh)
                return "bars";
            if (i == Cell::Spring)
                return "springs";
            if (i == Cell::SecretPassage)
                return "secret passages";
            if (Cell::Wind.contains(i) || Cell::Fans.contains(i))
                return "air streams";
            if (Cell::Teleporters.contains(i))
                return "teleporters";
            if (Cell::KeyDoors.contains(i))
                return "key doors";
            if (Cell::TreasureDoors.contains(i))
                return "treasure doors";
            if (i == Cell::TimedBlock || i == Cell::Drop || i == Cell::DropIdle)
                return "timed blocks";
            if (Cell::ConveyorFrames.contains(i) || i == Cell::SwitchOff || i == Cell::SwitchOn)
                return "conveyors and switches";
        }
    return {};
}

class Model {
  public:
    // On a map every closed and gold door counts as open, but for the gold doors
    // in shutGold (cell indexes), which stay as solid as their icon.
    explicit Model(const Mission& m, const std::set<int>& shutGold = {})
    {
        free_.assign(kCells * kCells, 0);
        stand_.assign(kCells * kCells, 0);
        decks_.assign(kCells * kCells, {});
        constexpr facts::BoxOffsets box = facts::kHeroBox;
        for (int x = 0; x < kCells; ++x)
            for (int y = 0; y < kCells; ++y) {
                const int icon = m.decor[x][y];
                if (deadly(icon))
                    continue;
                const bool doorOpen = m.isMap() && (icon == Cell::ClosedMissionDoor ||
                                                    (icon == Cell::GoldDoor && !shutGold.count(index(x, y))));
                const int px = x * kCell + facts::kHeroCellOffset.X, py = y * kCell + facts::kHeroCellOffset.Y;
                if (!doorOpen && hitsDecor(m.decor, px + box.left, px + box.right, py + box.top, py + box.bottom))
                    continue;
                free_[index(x, y)] = 1;
                const bool water = Cell::Water.contains(icon);
                stand_[index(x, y)] =
                    water || hitsDecor(m.decor, px + box.left, px + box.right, py + box.bottom, py + box.bottom + 2);
            }
        // A lift's deck is the row above it all along its trip; riding joins its cells.
        for (const auto& o : m.objects) {
            if (o.type != T::Lift)
                continue;
            const int lift = static_cast<int>(lifts_.size());
            lifts_.emplace_back();
            const int steps =
                std::max(std::abs(o.posEnd.x - o.posStart.x), std::abs(o.posEnd.y - o.posStart.y)) / 8 + 1;
            std::set<int> cells;
            for (int s = 0; s <= steps; ++s) {
                const int px = o.posStart.x + (o.posEnd.x - o.posStart.x) * s / steps;
                const int py = o.posStart.y + (o.posEnd.y - o.posStart.y) * s / steps;
                const int y = (py - 1) / kCell;
                for (int x : {px / kCell, (px + kCell - 1) / kCell})
                    if (inWorld(x, y) && free_[index(x, y)])
                        cells.insert(index(x, y));
            }
            for (int c : cells) {
                stand_[c] = 1;
                decks_[c].push_back(lift);
                lifts_[lift].push_back(c);
            }
        }
    }

    bool free(int x, int y) const { return inWorld(x, y) && free_[index(x, y)]; }
    bool stand(int x, int y) const { return inWorld(x, y) && stand_[index(x, y)]; }

    // The standing cells one move (a step, a jump, a fall, a lift ride) leads to from
    // the standing cell c, and every cell the hero passes through on the way.
    void moves(int c, std::vector<int>& lands, std::vector<int>& touched) const
    {
        lands.clear();
        touched.clear();
        const int x = c % kCells, y = c / kCells;
        // Air states: position, rise left, sideways travel left, still rising.
        struct Air {
            int x, y, up, side;
            bool rising;
        };
        std::deque<Air> queue;
        std::unordered_set<int> seen;
        std::unordered_set<int> landSet, touchSet;
        auto push = [&](Air a) {
            const int key = ((index(a.x, a.y) * 4 + a.up) * 4 + a.side) * 2 + (a.rising ? 1 : 0);
            if (seen.insert(key).second)
                queue.push_back(a);
        };
        for (int d : {-1, 1})
            if (free(x + d, y)) {
                if (stand(x + d, y))
                    landSet.insert(index(x + d, y));
                else
                    push({x + d, y, 0, 1, false});
            }
        const int high = free(x, y - 1) ? (free(x, y - 2) ? kHighJump : kLowJump) : 0;
        if (high > 0)
            push({x, y, high, kJumpSide, true});
        for (int lift : decks_[c])
            for (int d : lifts_[lift])
                landSet.insert(d);
        while (!queue.empty()) {
            const Air a = queue.front();
            queue.pop_front();
            touchSet.insert(index(a.x, a.y));
            if (!a.rising && stand(a.x, a.y) && index(a.x, a.y) != c) {
                landSet.insert(index(a.x, a.y));
                continue;
            }
            if (a.rising) {
                if (a.up > 0 && free(a.x, a.y - 1))
                    push({a.x, a.y - 1, a.up - 1, a.side, true});
                push({a.x, a.y, 0, a.side, false});
            } else if (free(a.x, a.y + 1)) {
                // Below the take-off height the fall itself carries him on.
                push({a.x, a.y + 1, 0, a.y + 1 > y ? std::max(a.side, 1) : a.side, false});
            } else if (a.y + 1 >= kCells) {
                continue; // out of the world: a death, not a place
            }
            if (a.side > 0)
                for (int d : {-1, 1})
                    if (free(a.x + d, a.y))
                        push({a.x + d, a.y, a.up, a.side - 1, a.rising});
        }
        landSet.erase(c);
        lands.assign(landSet.begin(), landSet.end());
        touched.assign(touchSet.begin(), touchSet.end());
        touched.push_back(c);
    }

  private:
    std::vector<char> free_, stand_;
    std::vector<std::vector<int>> decks_; // per cell, the lifts whose deck it is
    std::vector<std::vector<int>> lifts_; // per lift, its deck cells
};

// A place the hero must get to, with the cells that count as touching it.
struct Target {
    std::string what;
    int line = 0;
    bool isGoal = false;
    std::vector<int> cells;
};

std::vector<Target> targetsOf(const Mission& m)
{
    std::vector<Target> targets;
    for (const auto& o : m.objects) {
        const bool goal = isGoalType(o.type);
        // A secret is worth hiding only where the hero can get to it.
        if (!goal && o.type != T::Treasure && !o.secret)
            continue;
        Target t{goal ? "goal" : (o.secret ? "secret" : "treasure"), o.line, goal, {}};
        // The hero picks an object up when their boxes overlap well inside its cell.
        for (int x = (o.posStart.x + 16) / kCell; x <= (o.posStart.x + 47) / kCell; ++x)
            for (int y = (o.posStart.y + 16) / kCell; y <= (o.posStart.y + 47) / kCell; ++y)
                if (inWorld(x, y))
                    t.cells.push_back(index(x, y));
        targets.push_back(t);
    }
    if (m.isMap())
        for (int x = 0; x < kCells; ++x)
            for (int y = 0; y < kCells; ++y)
                if (facts::IsMapDoor(m.decor[x][y]) || m.decor[x][y] == Cell::ClosedMissionDoor)
                    targets.push_back({"door", m.decorLine + y, true, {index(x, y)}});
    return targets;
}

std::string cellName(int c)
{
    // Appended piece by piece: g++ 12 reports a false overlap for "(" + string at -O3.
    std::string name = "(";
    name += std::to_string(c % kCells);
    name += ", ";
    name += std::to_string(c / kCells);
    name += ")";
    return name;
}

// Every move from every standing cell, and where the hero gets from one start.
struct Moves {
    std::vector<std::vector<int>> lands, back;
    std::vector<std::vector<int>> touchedBy; // per cell, the standing cells whose moves touch it

    explicit Moves(const Model& model)
    {
        const int n = kCells * kCells;
        lands.resize(n);
        back.resize(n);
        touchedBy.resize(n);
        std::vector<int> l, t;
        for (int c = 0; c < n; ++c) {
            if (!model.stand(c % kCells, c / kCells))
                continue;
            model.moves(c, l, t);
            lands[c] = l;
            for (int d : l)
                back[d].push_back(c);
            for (int d : t)
                touchedBy[d].push_back(c);
        }
    }

    static std::vector<char> search(const std::vector<int>& from, const std::vector<std::vector<int>>& edges)
    {
        std::vector<char> seen(kCells * kCells, 0);
        std::deque<int> queue;
        for (int c : from)
            if (!seen[c]) {
                seen[c] = 1;
                queue.push_back(c);
            }
        while (!queue.empty()) {
            const int c = queue.front();
            queue.pop_front();
            for (int d : edges[c])
                if (!seen[d]) {
                    seen[d] = 1;
                    queue.push_back(d);
                }
        }
        return seen;
    }

    // Whether a hero who got to the reached cells touches any of these cells.
    bool touches(const std::vector<char>& reached, const std::vector<int>& cells) const
    {
        for (int c : cells)
            for (int s : touchedBy[c])
                if (reached[s])
                    return true;
        return false;
    }
};

} // namespace

void checkGoldDoors(const Mission& m)
{
    // The game opens one gold door per key won, each time the first still shut in
    // this order: rows from the bottom up, in a row from right to left.
    std::vector<int> golds;
    for (int y = kCells - 1; y >= 0; --y)
        for (int x = kCells - 1; x >= 0; --x)
            if (m.decor[x][y] == Cell::GoldDoor)
                golds.push_back(index(x, y));
    if (golds.empty())
        return;
    std::map<int, std::vector<int>> worldDoors; // world -> its door cells
    for (int x = 0; x < kCells; ++x)
        for (int y = 0; y < kCells; ++y)
            if (const int w = facts::WorldOfDoor(m.decor[x][y]); w > 0)
                worldDoors[w].push_back(index(x, y));
    std::vector<int> goal;
    for (const Target& t : targetsOf(m))
        if (t.isGoal && t.what == "goal")
            goal.insert(goal.end(), t.cells.begin(), t.cells.end());
    const auto goldName = [&](size_t k) {
        static const char* const suffix[] = {"st", "nd", "rd"};
        return "the gold door at cell " + cellName(golds[k]) + ", the " + std::to_string(k + 1) +
               (k < 3 ? suffix[k] : "th") + " to open,";
    };
    const auto goldLine = [&](size_t k) { return m.decorLine + golds[k] / kCells; };
    // With the first `open` gold doors open, worlds 1 ... open + 1 are reachable and
    // no other; the goal only once every gold door is open.
    for (size_t open = 0; open <= golds.size(); ++open) {
        const std::set<int> shut(golds.begin() + static_cast<std::ptrdiff_t>(open), golds.end());
        const Model model(m, shut);
        const Moves graph(model);
        const std::vector<char> reached = Moves::search({index(m.startCell.x, m.startCell.y)}, graph.lands);
        for (const auto& [world, cells] : worldDoors) {
            const bool should = world <= static_cast<int>(open) + 1;
            if (graph.touches(reached, cells) == should)
                continue;
            if (should && world == 1)
                throw DesignError(m.file, m.startLine, "world 1 cannot be reached with every gold door shut");
            if (should) // the door ahead of it opened, and the world is still out of reach
                throw DesignError(m.file, goldLine(open - 1),
                                  goldName(open - 1) + " does not lead to world " + std::to_string(world));
            throw DesignError(m.file, goldLine(static_cast<size_t>(world) - 2),
                              "world " + std::to_string(world) + " can be reached with only " + std::to_string(open) +
                                  " gold doors open: " + goldName(static_cast<size_t>(world) - 2) +
                                  " does not guard it");
        }
        if (!goal.empty() && graph.touches(reached, goal) != (open == golds.size()))
            throw DesignError(m.file, goldLine(golds.size() - 1),
                              open == golds.size()
                                  ? goldName(golds.size() - 1) + " does not lead to the goal"
                                  : "the goal can be reached with only " + std::to_string(open) +
                                        " gold doors open: " + goldName(golds.size() - 1) + " does not guard it");
    }
}

std::vector<std::string> checkReach(const Mission& m)
{
    if (m.number == facts::kMainMapMission)
        checkGoldDoors(m);
    const Model model(m);
    const std::vector<Target> targets = targetsOf(m);
    const int n = kCells * kCells;
    const Moves graph(model);
    const auto& touchedBy = graph.touchedBy;
    const auto search = &Moves::search;
    const auto& back = graph.back;
    const std::vector<char> reached = search({index(m.startCell.x, m.startCell.y)}, graph.lands);

    std::vector<std::pair<int, std::string>> problems;
    std::vector<int> goalSides;
    for (const Target& target : targets) {
        bool got = false;
        for (int c : target.cells)
            for (int s : touchedBy[c]) {
                got = got || reached[s];
                if (target.isGoal)
                    goalSides.push_back(s);
            }
        if (!got)
            problems.emplace_back(target.line, "the " + target.what + " at cell " + cellName(target.cells.front()) +
                                                   " cannot be reached from the start");
    }
    // Maps are left through their doors: any door will do there, so no place traps.
    if (!m.isMap()) {
        // When the model cannot finish the mission at all, every place would count as a
        // trap; it then asks for less: that the hero can still get back to the start.
        bool goalReached = false;
        for (int c : goalSides)
            goalReached = goalReached || reached[c];
        std::vector<int> safe = goalSides;
        if (!goalReached)
            safe.push_back(index(m.startCell.x, m.startCell.y));
        const std::vector<char> toGoal = search(safe, back);
        int first = -1, stuck = 0;
        for (int c = 0; c < n; ++c)
            if (reached[c] && !toGoal[c]) {
                first = first < 0 ? c : first;
                ++stuck;
            }
        if (first >= 0)
            problems.emplace_back(m.decorLine + first / kCells,
                                  "the hero can get to cell " + cellName(first) +
                                      (stuck > 1 ? " (and " + std::to_string(stuck - 1) + " more)" : std::string()) +
                                      (goalReached ? " and no longer reach the goal from there"
                                                   : " and neither reach the goal nor get back to the start"));
    }
    std::vector<std::string> warnings;
    if (problems.empty())
        return warnings;
    const std::string beyond = beyondModel(m);
    if (beyond.empty())
        throw DesignError(m.file, problems.front().first, problems.front().second);
    for (const auto& [line, what] : problems)
        warnings.push_back(m.file + ":" + std::to_string(line) + ": warning: " + what +
                           " by walking, jumps and lifts; the mission uses " + beyond +
                           ", which its solution replay has to prove");
    return warnings;
}

DeadlyFall longestDeadlyFall(const Mission& m)
{
    const Model model(m);
    const auto fallTo = [](int row, int toY) { return facts::FallFrames(row * kCell + facts::kHeroCellOffset.Y, toY); };
    DeadlyFall longest;
    for (int x = 0; x < kCells; ++x)
        for (int y = 0; y < kCells; ++y) {
            if (!model.stand(x, y) || Cell::Water.contains(m.decor[x][y]))
                continue;
            for (int c : {x - 1, x + 1}) {
                if (!model.free(c, y) || model.stand(c, y))
                    continue;
                int frames = 0;
                for (int r = y + 1;; ++r) {
                    if (r >= kCells) {
                        frames = fallTo(y, facts::kFallOutY);
                        break;
                    }
                    if (!model.free(c, r)) {
                        // Lava kills once the hero's head is in its cell.
                        if (deadly(m.decor[c][r]))
                            frames = fallTo(y, r * kCell - 1);
                        break;
                    }
                    if (model.stand(c, r))
                        break;
                }
                if (frames > longest.frames)
                    longest = {frames, {x, y}};
            }
        }
    return longest;
}

void checkFalls(const Mission& m)
{
    const DeadlyFall fall = longestDeadlyFall(m);
    if (fall.frames > kLongestDeadlyFall)
        throw DesignError(m.file, m.decorLine + fall.edge.y,
                          "walking off the edge at cell (" + std::to_string(fall.edge.x) + ", " +
                              std::to_string(fall.edge.y) + ") the hero falls " + std::to_string(fall.frames) +
                              " frames before he dies, more than " + std::to_string(kLongestDeadlyFall) +
                              ": sit the mission lower in the world or put lava or water under the drop");
}

void checkScenery(const Mission& m, const DecorInventory& inventory)
{
    const Model model(m);
    for (int y = 0; y < kCells; ++y)
        for (int x = 0; x < kCells; ++x)
            if (inventory.isDecoration(m.decor[x][y]) && model.stand(x, y))
                throw DesignError(m.file, m.decorLine + y,
                                  "the scenery at cell (" + std::to_string(x) + ", " + std::to_string(y) +
                                      ") stands where the hero walks and would hide him; move it off the path");
}

} // namespace worldgen
