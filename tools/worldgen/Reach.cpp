#include "Reach.h"

#include "Check.h"
#include "ObjectTypes.h"

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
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

// The tree's mechanics, each taken at its most generous so that the model only
// refuses what no play can reach. A spring throws the hero higher than his
// jump (and higher still when a lollipop has made him strong), an up-stream
// carries him over its top, a vehicle's speed carries a jump further, and a box
// pushed where he needs it is a step of one cell.
constexpr int kSpringJump = 4;
constexpr int kSpringSide = 4;
// A lollipop's strength: a jump or a spring throw of up to six cells, carried five on.
constexpr int kStrongJump = 6;
constexpr int kStrongLowJump = 2;
constexpr int kStrongSide = 5;
constexpr int kStreamJump = 4;
constexpr int kVehicleSide = 2;
constexpr int kBoxStep = 1;
constexpr int kMaxBoxSteps = 2; // two boxes stacked; more do not stay put
constexpr int kMaxAir = 15;     // the search keeps rise and drift at most this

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
bool deadly(int icon, bool sawsStop = false, bool shielded = false)
{
    return !shielded && (icon == Cell::Lava || icon == Cell::Trap || (icon == Cell::Saw && !sawsStop));
}

// What the hero has picked up or brought along so far, which widens his moves.
// Without `mechanics` the model is the plain one the fall and scenery checks use:
// they measure the decor as drawn, not what a device may open in it.
struct Powers {
    bool mechanics = false;
    int keys = 0;        // key bits 1, 2, 4 as the key doors ask for them
    bool flight = false; // the helicopter, or floating after a wasp's sting
    bool vehicle = false;
    int boxes = 0;
    bool sawsStop = false; // a switch or dynamite can still every saw
    bool shielded = false; // a shield or the drink carries him through lava, saws and traps
    bool strong = false;   // a lollipop's higher jumps
    bool operator==(const Powers&) const = default;
};

// Decor the hero gets through one way or another: timed and drip blocks vanish,
// a plank bridge falls, a treasure door opens once enough treasures are found (the
// model does not count them), a key door with its key. A secret passage is an
// unseen stone to walk on, which only a flying hero passes through.
bool passable(int icon, const Powers& p)
{
    if (icon == Cell::TimedBlock || icon == Cell::Drop || icon == Cell::DropIdle || Cell::BridgeFrames.contains(icon) ||
        Cell::TreasureDoors.contains(icon))
        return true;
    if (icon == Cell::SecretPassage)
        return p.flight;
    return Cell::KeyDoors.contains(icon) && (p.keys & (1 << Cell::KeyDoors.indexOf(icon))) != 0;
}

// The cells of the world the hero's box overlaps well when he is near an object.
std::vector<int> touchCells(const Object& o)
{
    std::vector<int> cells;
    for (int x = (o.posStart.x + 16) / kCell; x <= (o.posStart.x + 47) / kCell; ++x)
        for (int y = (o.posStart.y + 16) / kCell; y <= (o.posStart.y + 47) / kCell; ++y)
            if (inWorld(x, y))
                cells.push_back(index(x, y));
    return cells;
}

// Every cell an object's box passes through on its trip.
std::vector<int> tripCells(const Object& o)
{
    std::set<int> cells;
    const int steps = std::max(std::abs(o.posEnd.x - o.posStart.x), std::abs(o.posEnd.y - o.posStart.y)) / 8 + 1;
    for (int s = 0; s <= steps; ++s) {
        Object at = o;
        at.posStart = {o.posStart.x + (o.posEnd.x - o.posStart.x) * s / steps,
                       o.posStart.y + (o.posEnd.y - o.posStart.y) * s / steps};
        for (int c : touchCells(at))
            cells.insert(c);
    }
    return {cells.begin(), cells.end()};
}

bool isGroundVehicle(int type)
{
    return type == T::ParkedJeep || type == T::ParkedTank || type == T::Skateboard || type == T::ParkedHovercraft;
}

// The moves beyond walking, jumping and lifts that this mission offers, by name, so
// that a refusal says what the model tried.
std::string mechanicsOf(const Mission& m)
{
    std::set<std::string> names;
    for (const auto& o : m.objects) {
        if (o.type == T::ParkedHelicopter)
            names.insert("the helicopter's flight");
        else if (o.type == T::Wasp)
            names.insert("a wasp's sting (floating)");
        else if (isGroundVehicle(o.type))
            names.insert("vehicles");
        else if (o.type == T::Box)
            names.insert("boxes as steps");
        else if (o.type == T::Key1 || o.type == T::Key2 || o.type == T::Key3)
            names.insert("keys");
        else if (o.type == T::Dynamite)
            names.insert("dynamite");
        else if (o.type == T::Shield || o.type == T::Drink)
            names.insert("the shield and the drink");
        else if (o.type == T::Lollipop)
            names.insert("the lollipop's jumps");
        else if (o.type == T::ConveyorRight || o.type == T::ConveyorLeft)
            names.insert("belts");
    }
    for (int x = 0; x < kCells; ++x)
        for (int y = 0; y < kCells; ++y) {
            const int i = m.decor[x][y];
            if (i == Cell::BarLow || i == Cell::BarHigh)
                names.insert("bars");
            else if (i == Cell::Spring)
                names.insert("springs");
            else if (i == Cell::SecretPassage)
                names.insert("secret passages");
            else if (Cell::Wind.contains(i) || Cell::Fans.contains(i))
                names.insert("air streams");
            else if (Cell::Teleporters.contains(i))
                names.insert("teleporters");
            else if (Cell::KeyDoors.contains(i))
                names.insert("key doors");
            else if (Cell::TreasureDoors.contains(i))
                names.insert("treasure doors");
            else if (i == Cell::TimedBlock || i == Cell::Drop || i == Cell::DropIdle)
                names.insert("vanishing blocks");
            else if (Cell::Water.contains(i))
                names.insert("swimming");
            else if (i == Cell::SwitchOff || i == Cell::SwitchOn)
                names.insert("switches");
        }
    std::string text = "walking, jumps, lifts";
    for (const std::string& n : names)
        text += ", " + n;
    return text;
}

class Model {
  public:
    // On a map every closed and gold door counts as open, but for the gold doors
    // in shutGold (cell indexes), which stay as solid as their icon.
    explicit Model(const Mission& m, const std::set<int>& shutGold = {}, const Powers& powers = {})
    {
        free_.assign(kCells * kCells, 0);
        stand_.assign(kCells * kCells, 0);
        hold_.assign(kCells * kCells, 0);
        rise_.assign(kCells * kCells, 0);
        decks_.assign(kCells * kCells, {});
        Grid open = m.decor;
        if (powers.mechanics)
            for (auto& column : open)
                for (int& icon : column)
                    if (passable(icon, powers))
                        icon = kEmpty;
        constexpr facts::BoxOffsets box = facts::kHeroBox;
        for (int x = 0; x < kCells; ++x)
            for (int y = 0; y < kCells; ++y) {
                const int icon = open[x][y];
                if (deadly(icon, powers.sawsStop, powers.shielded))
                    continue;
                const bool doorOpen = m.isMap() && (icon == Cell::ClosedMissionDoor ||
                                                    (icon == Cell::GoldDoor && !shutGold.count(index(x, y))));
                const int px = x * kCell + facts::kHeroCellOffset.X, py = y * kCell + facts::kHeroCellOffset.Y;
                if (!doorOpen && hitsDecor(open, px + box.left, px + box.right, py + box.top, py + box.bottom))
                    continue;
                free_[index(x, y)] = 1;
                const bool water = Cell::Water.contains(icon);
                // A vanishing block still carries him until it goes, so footing is read
                // on the decor as drawn.
                stand_[index(x, y)] =
                    water || hitsDecor(m.decor, px + box.left, px + box.right, py + box.bottom, py + box.bottom + 2);
                if (!powers.mechanics)
                    continue;
                // Where he swims, wades through lava under a shield, hangs from a bar,
                // floats in a stream or flies, he can stay and move every way.
                const bool held = water || (powers.shielded && icon == Cell::Lava) || icon == Cell::BarLow ||
                                  icon == Cell::BarHigh || Cell::Wind.contains(icon) || powers.flight ||
                                  (y > 0 && (m.decor[x][y - 1] == Cell::BarLow || m.decor[x][y - 1] == Cell::BarHigh));
                if (held)
                    stand_[index(x, y)] = hold_[index(x, y)] = 1;
                if (Cell::Wind.contains(icon))
                    rise_[index(x, y)] = kStreamJump;
                if (y + 1 < kCells && m.decor[x][y + 1] == Cell::Spring)
                    rise_[index(x, y)] = powers.strong ? kStrongJump : kSpringJump;
            }
        mechanics_ = powers.mechanics;
        if (powers.mechanics) {
            const int step = std::min(powers.boxes, kMaxBoxSteps) * kBoxStep;
            jumpUp_ = (powers.strong ? kStrongJump : kHighJump) + step;
            lowUp_ = (powers.strong ? kStrongLowJump : kLowJump) + step;
            side_ =
                (powers.strong ? kStrongSide : kJumpSide) + (powers.vehicle ? kVehicleSide : 0) + (step > 0 ? 1 : 0);
        }
        // A lift's deck is the row above it all along its trip; riding joins its cells.
        // A belt or a box is a deck that stays (a pushed box is counted as a step).
        for (const auto& o : m.objects) {
            const bool deck = o.type == T::ConveyorRight || o.type == T::ConveyorLeft || o.type == T::Box;
            if (o.type != T::Lift && !(deck && powers.mechanics))
                continue;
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
            link(cells);
        }
        // A teleporter hangs over the cell where he steps in, and he comes out standing
        // under another of the same icon: all of them are one ride.
        if (powers.mechanics) {
            std::map<int, std::set<int>> teleports;
            for (int x = 0; x < kCells; ++x)
                for (int y = 0; y + 1 < kCells; ++y)
                    if (Cell::Teleporters.contains(m.decor[x][y]) && free_[index(x, y + 1)]) {
                        hold_[index(x, y + 1)] = stand_[index(x, y + 1)] = 1;
                        teleports[m.decor[x][y]].insert(index(x, y + 1));
                    }
            for (const auto& [icon, cells] : teleports)
                link(cells);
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
            a.up = std::min(a.up, kMaxAir);
            a.side = std::min(a.side, kMaxAir);
            const int key =
                ((index(a.x, a.y) * (kMaxAir + 1) + a.up) * (kMaxAir + 1) + a.side) * 2 + (a.rising ? 1 : 0);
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
        const int boost = rise_[c];
        const int high = free(x, y - 1) ? std::max(free(x, y - 2) ? jumpUp_ : lowUp_, boost) : 0;
        if (high > 0)
            push({x, y, high, std::max(side_, boost == kSpringJump ? kSpringSide : 0), true});
        // Held where he is, he may also let himself sink or drop.
        if (hold_[c])
            push({x, y, 0, 1, false});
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
        // A ride starts from where he stands; with the tree's mechanics, from anywhere
        // his move passes too (a jump onto a passing lift, a fall through a teleporter).
        touchSet.insert(c);
        for (int t : touchSet)
            if (t == c || mechanics_)
                for (int group : decks_[t])
                    for (int d : groups_[group])
                        landSet.insert(d);
        landSet.erase(c);
        lands.assign(landSet.begin(), landSet.end());
        touched.assign(touchSet.begin(), touchSet.end());
    }

  private:
    // Cells joined by a ride: stepping on one of them takes him to any other.
    void link(const std::set<int>& cells)
    {
        const int group = static_cast<int>(groups_.size());
        groups_.emplace_back();
        for (int c : cells) {
            stand_[c] = 1;
            decks_[c].push_back(group);
            groups_[group].push_back(c);
        }
    }

    std::vector<char> free_, stand_, hold_;
    std::vector<int> rise_; // per cell, a throw higher than his jump (springs, up-streams)
    bool mechanics_ = false;
    int jumpUp_ = kHighJump, lowUp_ = kLowJump, side_ = kJumpSide;
    std::vector<std::vector<int>> decks_;  // per cell, the rides it belongs to
    std::vector<std::vector<int>> groups_; // per ride (a lift's deck, a teleporter family), its cells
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
        // The hero picks an object up when their boxes overlap well inside its cell.
        targets.push_back({goal ? "goal" : (o.secret ? "secret" : "treasure"), o.line, goal, touchCells(o)});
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

void checkReach(const Mission& m)
{
    if (m.number == facts::kMainMapMission)
        checkGoldDoors(m);
    const std::vector<Target> targets = targetsOf(m);
    const int n = kCells * kCells;
    const auto search = &Moves::search;
    const int start = index(m.startCell.x, m.startCell.y);
    // What the hero can get widens where he can go, which may bring more within
    // reach: searched again until nothing new is picked up. Once got, a vehicle, a box
    // or a key counts everywhere, which only makes the model more generous.
    Powers powers;
    powers.mechanics = true;
    for (const auto& o : m.objects)
        powers.sawsStop = powers.sawsStop || o.type == T::Dynamite;
    for (const auto& column : m.decor)
        for (int icon : column)
            powers.sawsStop = powers.sawsStop || icon == Cell::SwitchOff || icon == Cell::SwitchOn;
    std::unique_ptr<Moves> moves;
    std::vector<char> reached;
    for (;;) {
        moves = std::make_unique<Moves>(Model(m, {}, powers));
        reached = search({start}, moves->lands);
        Powers got = powers;
        got.boxes = 0;
        for (const auto& o : m.objects) {
            if (!moves->touches(reached, o.type == T::Wasp ? tripCells(o) : touchCells(o)))
                continue;
            if (o.type == T::ParkedHelicopter || o.type == T::Wasp)
                got.flight = true;
            else if (isGroundVehicle(o.type))
                got.vehicle = true;
            else if (o.type == T::Box)
                ++got.boxes;
            else if (o.type == T::Shield || o.type == T::Drink)
                got.shielded = true;
            else if (o.type == T::Lollipop)
                got.strong = true;
            else if (o.type == T::Key1 || o.type == T::Key2 || o.type == T::Key3)
                got.keys |= 1 << (o.type - facts::ToInt(T::Key1));
        }
        if (got == powers)
            break;
        powers = got;
    }
    const Moves& graph = *moves;
    const auto& touchedBy = graph.touchedBy;
    const auto& back = graph.back;

    std::vector<std::pair<int, std::string>> problems; // source line, what is wrong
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
        // A hazard a shield only holds off for a while ends in a death, which is a way out.
        for (int c = 0; c < n; ++c)
            if (reached[c] && !toGoal[c] && !deadly(m.decor[c % kCells][c / kCells])) {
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
    if (!problems.empty())
        throw DesignError(m.file, problems.front().first,
                          problems.front().second + " (moves considered: " + mechanicsOf(m) + ")");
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
