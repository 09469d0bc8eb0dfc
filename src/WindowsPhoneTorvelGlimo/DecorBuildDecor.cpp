#include "DecorShared.h"
#include "WindowsPhoneTorvelGlimo/Tables.h"

namespace WindowsPhoneTorvelGlimo {

namespace {

constexpr int Cell = kCellSize;

// Pieces of the large decor (sheet CHEXPLO) that do not sit on their cell's grid line.
constexpr int BigSeaweed = 203;
constexpr IconRange BigTallPieces{66, 68};
constexpr IconRange BigLowPieces{87, 89};

// The cells one grid pass visits and where the first of them lands on the screen.
struct CellRange {
    int firstColumn;
    int lastColumn;
    int firstRow;
    int lastRow;
    TinyPoint origin;
};

CellRange VisibleCells(TinyPoint p, TinyRect bounds)
{
    const int firstColumn = p.X / Cell;
    const int firstRow = p.Y / Cell;
    return {firstColumn, firstColumn + bounds.getWidthProperty() / Cell + 1, firstRow,
            firstRow + bounds.getHeightProperty() / Cell + 1,
            TinyPoint(bounds.Left - p.X % Cell, bounds.Top - p.Y % Cell)};
}

// The large pieces hang over their cell's edges, so their pass reaches one more
// cell up, left and right; they sit 2 pixels lower than the grid.
CellRange BigDecorCells(TinyPoint p, TinyRect bounds)
{
    CellRange range = VisibleCells(p, bounds);
    range.firstColumn--;
    range.lastColumn++;
    range.firstRow--;
    range.origin.X -= Cell;
    range.origin.Y -= Cell - 2;
    return range;
}

// Calls draw(i, j, icon, position) for every cell of the range inside the grid
// that is not empty.
template <typename Draw> void ForEachCell(const CellGrid& grid, const CellRange& range, Draw draw)
{
    for (int i = range.firstColumn; i <= range.lastColumn; i++) {
        const int x = range.origin.X + (i - range.firstColumn) * Cell;
        for (int j = range.firstRow; j <= range.lastRow; j++) {
            const int icon = Grid::Icon(grid, TinyPoint(i, j));
            if (icon == CellIcon::Empty) {
                continue;
            }
            draw(i, j, icon, TinyPoint(x, range.origin.Y + (j - range.firstRow) * Cell));
        }
    }
}

TinyPoint Raised(TinyPoint pos, int pixels)
{
    return TinyPoint(pos.X, pos.Y - pixels);
}

// Icons drawn by the pass behind the hero or by the animated pass instead of the
// plain grid pass.
bool IsDrawnElsewhere(int v)
{
    using namespace CellIcon;
    switch (v) {
    case Lava:
    case DeepWater:
    case WaterSurface:
    case Lightning:
    case Crusher:
    case TimedBlock:
    case Trap:
    case Saw:
    case SwitchOff:
    case SwitchOn:
    case Drop:
    case DropIdle:
        return true;
    default:
        return Wind.contains(v) || Fans.contains(v);
    }
}

// The drop frames that show a drop about to fall.
constexpr IconRange FallingDropFrames{CellIcon::Drop, 407};

} // namespace

void Decor::BuildBigDecor(TinyPoint p) const
{
    ForEachCell(m_bigDecor, BigDecorCells(p, m_drawBounds), [&](int, int, int icon, TinyPoint pos) {
        if (icon == BigSeaweed) {
            m_pixmap->QuickIcon(Def::CHOBJECT, Tables::table_marine[(m_time / 3) % 11], pos);
            return;
        }
        if (BigTallPieces.contains(icon)) {
            pos = Raised(pos, 13);
        } else if (BigLowPieces.contains(icon)) {
            pos = Raised(pos, 2);
        }
        m_pixmap->QuickIcon(Def::CHEXPLO, icon, pos);
    });
}

void Decor::BuildDecorBehind(TinyPoint p) const
{
    ForEachCell(m_decor, VisibleCells(p, m_drawBounds), [&](int, int, int icon, TinyPoint pos) {
        if (icon == CellIcon::SwitchOff || icon == CellIcon::SwitchOn) {
            m_pixmap->QuickIcon(Def::CHOBJECT, icon, pos);
        }
    });
}

void Decor::BuildDecorMain(TinyPoint p) const
{
    ForEachCell(m_decor, VisibleCells(p, m_drawBounds), [&](int i, int, int v, TinyPoint pos) {
        pos = Raised(pos, CellDrawLift(v));
        if (v == CellIcon::Spring) {
            // Neighbouring springs bounce out of step.
            v = Tables::table_ressort[(m_time / 2 + 7 * i) % 8];
        }
        if (v == CellIcon::SecretPassage && !m_bDrawSecret) {
            return;
        }
        if (IsDrawnElsewhere(v)) {
            return;
        }
        m_pixmap->QuickIcon(Def::CHOBJECT, v, pos);
    });
}

void Decor::BuildDecorAnimated(TinyPoint p)
{
    const int t = m_time;
    ForEachCell(m_decor, VisibleCells(p, m_drawBounds), [&](int i, int j, int v, TinyPoint pos) {
        // Mixing the cell's coordinates keeps neighbouring cells out of step.
        const int h = 13 * i + 7 * j;
        int frame = -1;
        if (v == CellIcon::Lava) {
            frame = Tables::table_decor_lave[(h + t / 2) % 8];
        } else if (v == CellIcon::Trap) {
            frame = m_glimoFocus ? Tables::table_decor_piege1[(h + t / 4) % 16]
                                 : Tables::table_decor_piege2[(h + t / 2) % 4];
        } else if (v == CellIcon::Drop || v == CellIcon::DropIdle) {
            frame = Tables::table_decor_goutte[(h + t / 2) % 48];
            pos = Raised(pos, CellDrawLift(v));
            // The hazard test reads the cell: only a drop about to fall hurts.
            m_decor[i][j].icon = FallingDropFrames.contains(frame) ? CellIcon::Drop : CellIcon::DropIdle;
        } else if (v == CellIcon::Crusher) {
            frame = Tables::table_decor_ecraseur[(t / 3) % 10];
        } else if (v == CellIcon::Saw) {
            frame = Tables::table_decor_scie[(h + t) % 6];
        } else if (v == CellIcon::TimedBlock) {
            frame = Tables::table_decor_temp[(t / 4) % 20];
        } else if (v == CellIcon::WaterSurface) {
            frame = Tables::table_decor_eau1[(h + t / 3) % 6];
        } else if (v == CellIcon::DeepWater) {
            const int s = (17 * i + 13 * j) % 3 + 3;
            frame = Tables::table_decor_eau2[(11 * i + 7 * j + t / s) % 6];
        } else if (v == CellIcon::Lightning) {
            // Lightning shows only while it strikes, flickering between its frames.
            if (BlitzActif(i, j)) {
                frame = m_random->Next(CellIcon::LightningFlash.first, CellIcon::LightningFlash.last + 1);
            }
        } else if (v == CellIcon::WindLeft || v == CellIcon::WindRight || v == CellIcon::WindUp ||
                   v == CellIcon::WindDown) {
            static const short* const streams[] = {Tables::table_decor_ventg, Tables::table_decor_ventd,
                                                   Tables::table_decor_venth, Tables::table_decor_ventb};
            frame = streams[CellIcon::Wind.indexOf(v) / 4][t % 4];
        } else if (v == CellIcon::FanLeft || v == CellIcon::FanRight || v == CellIcon::FanUp ||
                   v == CellIcon::FanDown) {
            static const short* const fans[] = {Tables::table_decor_ventillog, Tables::table_decor_ventillod,
                                                Tables::table_decor_ventilloh, Tables::table_decor_ventillob};
            frame = fans[CellIcon::Fans.indexOf(v) / 3][(t / 2) % 3];
        }
        if (frame != -1) {
            m_pixmap->QuickIcon(Def::CHOBJECT, frame, pos);
        }
    });
}

} // namespace WindowsPhoneTorvelGlimo
