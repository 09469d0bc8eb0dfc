#include "WindowsPhoneTorvelGlimo/Decor.h"
#include "WindowsPhoneTorvelGlimo/Tables.h"

namespace WindowsPhoneTorvelGlimo {

namespace {

constexpr int Cell = Def::DIMOBJX;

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
template <typename Draw>
void ForEachCell(Decor::Cellule (&grid)[Def::MAXCELX][Def::MAXCELY], const CellRange& range, Draw draw)
{
    for (int i = range.firstColumn; i <= range.lastColumn; i++) {
        if (i < 0 || i >= Def::MAXCELX) {
            continue;
        }
        const int x = range.origin.X + (i - range.firstColumn) * Cell;
        for (int j = range.firstRow; j <= range.lastRow; j++) {
            if (j < 0 || j >= Def::MAXCELY || grid[i][j].icon == -1) {
                continue;
            }
            draw(i, j, grid[i][j].icon, TinyPoint(x, range.origin.Y + (j - range.firstRow) * Cell));
        }
    }
}

TinyPoint Raised(TinyPoint pos, int pixels)
{
    return TinyPoint(pos.X, pos.Y - pixels);
}

bool IsInRange(int v, int low, int high)
{
    return v >= low && v <= high;
}

// Icons drawn by the pass behind the hero or by the animated pass instead of the
// plain grid pass.
bool IsDrawnElsewhere(int v)
{
    switch (v) {
    case 68:
    case 91:
    case 92:
    case 305:
    case 317:
    case 324:
    case 373:
    case 378:
    case 384:
    case 385:
    case 404:
    case 410:
        return true;
    default:
        return IsInRange(v, 110, 137);
    }
}

constexpr int IconDripShort = 404;
constexpr int IconDripLong = 410;

} // namespace

void Decor::BuildBigDecor(TinyPoint p)
{
    ForEachCell(m_bigDecor, BigDecorCells(p, m_drawBounds), [&](int, int, int icon, TinyPoint pos) {
        if (icon == 203) {
            m_pixmap->QuickIcon(Def::CHOBJECT, Tables::table_marine[(m_time / 3) % 11], pos);
            return;
        }
        if (IsInRange(icon, 66, 68)) {
            pos = Raised(pos, 13);
        } else if (IsInRange(icon, 87, 89)) {
            pos = Raised(pos, 2);
        }
        m_pixmap->QuickIcon(Def::CHEXPLO, icon, pos);
    });
}

void Decor::BuildDecorBehind(TinyPoint p)
{
    ForEachCell(m_decor, VisibleCells(p, m_drawBounds), [&](int, int, int icon, TinyPoint pos) {
        if (icon == 384 || icon == 385) {
            m_pixmap->QuickIcon(Def::CHOBJECT, icon, pos);
        }
    });
}

void Decor::BuildDecorMain(TinyPoint p)
{
    ForEachCell(m_decor, VisibleCells(p, m_drawBounds), [&](int i, int, int v, TinyPoint pos) {
        if (IsInRange(v, 107, 109) || v == 157) {
            pos = Raised(pos, 7);
        }
        if (v == 211) {
            // Neighbouring springs bounce out of step.
            v = Tables::table_ressort[(m_time / 2 + 7 * i) % 8];
        }
        if (v == 214 && !m_bDrawSecret) {
            return;
        }
        if (v == 364) {
            pos = Raised(pos, 2);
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
        if (v == 68) {
            frame = Tables::table_decor_lave[(h + t / 2) % 8];
        } else if (v == 373) {
            frame = m_glimoFocus ? Tables::table_decor_piege1[(h + t / 4) % 16]
                                 : Tables::table_decor_piege2[(h + t / 2) % 4];
        } else if (v == IconDripShort || v == IconDripLong) {
            frame = Tables::table_decor_goutte[(h + t / 2) % 48];
            pos = Raised(pos, 9);
            // The hazard test reads the cell: only a drop about to fall hurts.
            m_decor[i][j].icon = IsInRange(frame, 404, 407) ? IconDripShort : IconDripLong;
        } else if (v == 317) {
            frame = Tables::table_decor_ecraseur[(t / 3) % 10];
        } else if (v == 378) {
            frame = Tables::table_decor_scie[(h + t) % 6];
        } else if (v == 324) {
            frame = Tables::table_decor_temp[(t / 4) % 20];
        } else if (v == 92) {
            frame = Tables::table_decor_eau1[(h + t / 3) % 6];
        } else if (v == 91) {
            const int s = (17 * i + 13 * j) % 3 + 3;
            frame = Tables::table_decor_eau2[(11 * i + 7 * j + t / s) % 6];
        } else if (v == CellIcon::Lightning) {
            // Lightning shows only while it strikes, flickering between its frames.
            if (BlitzActif(i, j)) {
                frame = m_random->Next(CellIcon::LightningFlash.first, CellIcon::LightningFlash.last + 1);
            }
        } else if (v == 110 || v == 114 || v == 118 || v == 122) {
            static const short* const streams[] = {Tables::table_decor_ventg, Tables::table_decor_ventd,
                                                   Tables::table_decor_venth, Tables::table_decor_ventb};
            frame = streams[(v - 110) / 4][t % 4];
        } else if (v == 126 || v == 129 || v == 132 || v == 135) {
            static const short* const fans[] = {Tables::table_decor_ventillog, Tables::table_decor_ventillod,
                                                Tables::table_decor_ventilloh, Tables::table_decor_ventillob};
            frame = fans[(v - 126) / 3][(t / 2) % 3];
        }
        if (frame != -1) {
            m_pixmap->QuickIcon(Def::CHOBJECT, frame, pos);
        }
    });
}

} // namespace WindowsPhoneTorvelGlimo
