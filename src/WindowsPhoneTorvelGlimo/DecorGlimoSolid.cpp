/*
 * Tests boxes against the scenery and frees a hero stuck in it. GlimoRect gives the box for the
 * hero's current state, and DecorDetect checks a box against the map edges, the solid quarters of
 * cells and the crates. The path, wall, ground and adjusting methods build on these two, while the
 * icon tests read the same quarter table directly. DecorDetect leaves the icon it met in
 * m_detectIcon, which the next call overwrites, so a caller must read it first.
 */
#include "DecorShared.h"
#include "WindowsPhoneTorvelGlimo/Tables.h"

#include <cstdlib>

namespace WindowsPhoneTorvelGlimo {

namespace {

constexpr int QuartersPerIcon = 16;

// Icon 324 is a gate that opens for 2 of every 20 four-frame steps.
bool GateOpen(int time)
{
    // Steps 18 and 19 of each 20 are open: times 72 to 79 of every 80.
    return (time / 4) % 20 > 17;
}

bool Overlaps(TinyRect a, TinyRect b)
{
    // Boxes that only share an edge do not overlap: one ending at 64 is clear of one starting at
    // 64.
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

} // namespace

TinyRect Decor::GlimoRect(TinyPoint pos) const
{
    // The values below are in the order left, right, top, bottom. The first state that matches
    // decides the box, so the order of the tests matters.
    const int x = pos.X;
    const int y = pos.Y;
    if (HeroStates::InWater.Any(*this)) {
        // The top edge depends on the action, so a change of action alone can make a swimmer touch
        // a ceiling.
        return {x + 12, x + 48, y + (m_glimoAction == Def::ACTION_STOP ? 5 : 15), y + 50};
    }
    if (HeroStates::Armoured.Any(*this)) {
        return {x + 2, x + 58, y + 10, y + 58};
    }
    if (m_glimoOver) {
        return {x + 2, x + 58, y + 2, y + 58};
    }
    if (m_glimoBalloon) {
        return {x + 10, x + 50, y + 5, y + 58};
    }
    if (m_glimoEcrase) {
        return {x + 5, x + 55, y + 39, y + 58};
    }
    return kHeroBox.at(pos);
}

bool Decor::GlimoIsGround()
{
    if (m_glimoTransport != -1) {
        return false;
    }
    TinyRect rect = GlimoRect(m_glimoPos);
    // A strip one pixel high at the lower edge of the standard box; only its sides come from the
    // current state.
    rect.Top = m_glimoPos.Y + kHeroBox.bottom;
    rect.Bottom = m_glimoPos.Y + kHeroBox.bottom + 1;
    return DecorDetect(rect);
}

bool Decor::DecorDetect(TinyRect rect)
{
    return DecorDetect(rect, true);
}

bool Decor::DecorDetect(TinyRect rect, bool bCaisse)
{
    // Reset first, so a hit on a map edge leaves -1 here: true does not promise an icon.
    m_detectIcon = -1;
    if (rect.Left < 0 || rect.Top < 0) {
        return true;
    }
    if (rect.Right > (m_dimDecor.X == 0 ? Def::LXIMAGE : kWorldPixelsX)) {
        return true;
    }
    // Only states that cannot leave through the bottom see a floor there.
    const bool floored = HeroStates::Floored.Any(*this);
    if (floored && rect.Bottom > (m_dimDecor.Y == 0 ? Def::LYIMAGE : kWorldPixelsY)) {
        return true;
    }
    constexpr int Q = kQuarterSize;
    // The rounded-up end may take in one quarter too many, which Overlaps rejects. With 16-pixel
    // quarters, a right edge of 60 reads up to quarter 4, which starts at 64.
    for (int qy = rect.Top / Q; qy <= (rect.Bottom + Q - 1) / Q; qy++) {
        for (int qx = rect.Left / Q; qx <= (rect.Right + Q - 1) / Q; qx++) {
            const int icon = Grid::Icon(m_decor, TinyPoint(qx / 4, qy / 4));
            if (!Grid::IsDecorIcon(icon)) {
                continue;
            }
            // Flying vehicles pass through the secret passages.
            if (icon == CellIcon::SecretPassage && HeroStates::Flying.Any(*this)) {
                continue;
            }
            if (icon == CellIcon::TimedBlock && GateOpen(m_time)) {
                continue;
            }
            const TinyRect quarter = Geometry::CellBox(TinyPoint(qx * Q, qy * Q), Q);
            // Each icon has 16 entries, four rows of four: qx = 6 and qy = 5 lie in cell (1, 1),
            // row 1, column 2, entry 6 of its icon.
            if (Tables::table_decor_quart[icon * QuartersPerIcon + (qy % 4) * 4 + (qx % 4)] != 0 &&
                Overlaps(quarter, rect)) {
                m_detectIcon = icon;
                return true;
            }
        }
    }
    if (bCaisse) {
        for (int i = 0; i < m_nbRankCaisse; i++) {
            const int rank = m_rankCaisse[i];
            // Ranks that are not slots are skipped, as they cannot index m_moveObject.
            if (!ObjectKind::IsSlot(rank)) {
                continue;
            }
            const MoveObject& box = m_moveObject[rank];
            if (Overlaps(Geometry::CellBox(box.posCurrent), rect)) {
                m_detectIcon = box.icon;
                return true;
            }
        }
    }
    return false;
}

bool Decor::IsPassIcon(int icon) const
{
    if (icon == CellIcon::TimedBlock && GateOpen(m_time)) {
        return true;
    }
    if (!Grid::IsDecorIcon(icon)) {
        return true;
    }
    for (int i = 0; i < QuartersPerIcon; i++) {
        if (Tables::table_decor_quart[icon * QuartersPerIcon + i] != 0) {
            return false;
        }
    }
    return true;
}

bool Decor::IsBlocIcon(int icon) const
{
    // An icon that is solid in only some quarters is refused both here and by IsPassIcon, so the
    // two are not opposites.
    if (!Grid::IsDecorIcon(icon)) {
        return false;
    }
    if (icon == CellIcon::TimedBlock && !GateOpen(m_time)) {
        return true;
    }
    for (int i = 0; i < QuartersPerIcon; i++) {
        if (Tables::table_decor_quart[icon * QuartersPerIcon + i] == 0) {
            return false;
        }
    }
    return true;
}

bool Decor::TestPath(TinyRect rect, TinyPoint start, TinyPoint& end)
{
    const int dx = std::abs(end.X - start.X);
    const int dy = std::abs(end.Y - start.Y);
    // Also keeps length from being 0 in the division below.
    if (dx == 0 && dy == 0) {
        return true;
    }
    // Walk the longer axis one pixel at a time; the other follows the line.
    const bool horizontal = dy < dx;
    const int length = horizontal ? dx : dy;
    const int sign = (horizontal ? end.X - start.X : end.Y - start.Y) > 0 ? 1 : -1;
    const int other = horizontal ? end.Y - start.Y : end.X - start.X;
    TinyPoint last = start;
    for (int i = 0; i <= length; i++) {
        const int along = i * sign;
        // With dx = 10 and dy = 4, step 5 gives 5 * 4 / 10 = 2 pixels across.
        const int across = i * other / length;
        const TinyPoint offset = horizontal ? TinyPoint{along, across} : TinyPoint{across, along};
        // The rect must be the box as it lies at start, because each offset counts from there.
        if (DecorDetect(Geometry::Shifted(rect, offset.X, offset.Y))) {
            // end becomes the last free point, or start itself when the box is blocked from the
            // outset.
            end = last;
            return false;
        }
        last = {start.X + offset.X, start.Y + offset.Y};
    }
    return true;
}

bool Decor::GlimoBloque(TinyPoint pos, int dir)
{
    TinyRect rect = GlimoRect(pos);
    // Tests a band from 20 to 2 pixels above the lower edge, so the floor underfoot does not count
    // as a wall. A dir of 0 tests the full width.
    rect.Top = rect.Bottom - 20;
    rect.Bottom = rect.Bottom - 2;
    if (dir > 0) {
        rect.Left = rect.Right - 2;
    }
    if (dir < 0) {
        rect.Right = rect.Left + 2;
    }
    return DecorDetect(rect);
}

void Decor::GlimoAdjust()
{
    if (!DecorDetect(GlimoRect(m_glimoPos))) {
        return;
    }
    // Each strip is tested against the hero's current box; a loop stops at its
    // first free test, so the hero moves only as far as it must.
    struct Push {
        int dx;
        int dy;
        TinyRect (*strip)(TinyRect box, TinyPoint pos);
    };
    // The pushes run in this order: down from a ceiling, then right and left with strips of
    // standard height, then again with the full height of the current box.
    static constexpr Push pushes[] = {
        {0, 2,
         [](TinyRect r, TinyPoint p) {
             return TinyRect{p.X + kHeroBox.left, p.X + kHeroBox.right, r.Top, r.Top + 2};
         }},
        {2, 0,
         [](TinyRect r, TinyPoint p) {
             return TinyRect{r.Left, r.Left + 2, p.Y + kHeroBox.top, p.Y + kHeroBox.bottom};
         }},
        {-2, 0,
         [](TinyRect r, TinyPoint p) {
             return TinyRect{r.Right - 2, r.Right, p.Y + kHeroBox.top, p.Y + kHeroBox.bottom};
         }},
        {2, 0,
         [](TinyRect r, TinyPoint) {
             return TinyRect{r.Left, r.Left + 2, r.Top, r.Bottom};
         }},
        {-2, 0,
         [](TinyRect r, TinyPoint) {
             return TinyRect{r.Right - 2, r.Right, r.Top, r.Bottom};
         }},
    };
    for (const Push& push : pushes) {
        // At most 50 moves of 2 pixels, so a push ends after 100 pixels even if no free place is
        // found.
        for (int i = 0; i < 50; i++) {
            if (!DecorDetect(push.strip(GlimoRect(m_glimoPos), m_glimoPos))) {
                break;
            }
            m_glimoPos.X += push.dx;
            m_glimoPos.Y += push.dy;
        }
    }
}

bool Decor::IsNormalJump(TinyPoint pos) const
{
    const int x = pos.X + (m_glimoDir == Def::DIR_LEFT ? 17 : 47);
    for (int lift : {32, 96}) {
        // Rows are taken like every cell, by truncating division: up to 63 pixels
        // above the world still reads as row 0, so a hero near the top of an open
        // sky has the full jump.
        const int cy = (pos.Y - lift) / 64;
        // For the upper probe a Y of 40 gives -56 / 64 = 0 and passes, while a Y of 20 gives -76 /
        // 64 = -1 and means the low jump.
        if (cy < 0) {
            return false;
        }
        const TinyPoint cel(x / kCellSize, cy);
        // A cell outside the grid counts as free.
        if (Grid::Contains(cel) && !IsPassIcon(Grid::Icon(m_decor, cel))) {
            return false;
        }
    }
    return true;
}

} // namespace WindowsPhoneTorvelGlimo
