/*
 * Paints a mission into a PNG with cairo, for a designer to look at. Drawing is done in world
 * pixels and one scale on the context shrinks it, so positions from the mission are used
 * unchanged. The painter loads its icon sheets once; each write() makes its own surface, sized to
 * the used part of the world, and paints from back to front: sky, big decor, decor, hints,
 * objects, hero. A sheet that cannot be read or a picture that cannot be written throws.
 */
#include "Preview.h"

#include "WindowsPhoneTorvelGlimo/Tables.h"

#include <cairo.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace worldgen {

namespace {

using WindowsPhoneTorvelGlimo::Tables;

constexpr double kScale = 0.25;

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
struct ContextDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
using Context = std::unique_ptr<cairo_t, ContextDeleter>;

// One icon sheet and how its icons are laid out.
struct Sheet {
    Surface surface;
    int pitch, gap, columns, size;

    Sheet(const std::string& path, int pitch_, int gap_, int columns_, int size_)
        : surface(cairo_image_surface_create_from_png(path.c_str())), pitch(pitch_), gap(gap_), columns(columns_),
          size(size_)
    {
        // cairo returns an error surface rather than null when loading fails, so the status has to
        // be asked.
        if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
            throw std::runtime_error(path + ": cannot be read for the preview");
    }

    // Finds the icon by column and row, with a gap before the first one and between neighbours. On
    // the decor sheet (pitch 64, gap 1, 21 columns) icon 45 is column 3, row 2, so it starts at
    // 196, 131. The whole sheet is shifted to bring that point to x, y, and the clip hides the
    // other icons. A height of 0 means the full size; a negative icon draws nothing.
    void draw(cairo_t* cr, int icon, double x, double y, int height = 0) const
    {
        if (icon < 0)
            return;
        const int h = height ? height : size;
        const double sx = gap + (icon % columns) * (pitch + gap);
        const double sy = gap + (icon / columns) * (pitch + gap);
        cairo_save(cr);
        cairo_rectangle(cr, x, y, size, h);
        cairo_clip(cr);
        cairo_set_source_surface(cr, surface.get(), x - sx, y - sy);
        cairo_paint(cr);
        cairo_restore(cr);
    }
};

const short* trainingTable(int mission)
{
    return Tables::TrainingTableOf(mission).records;
}

// The part of the world the mission uses, plus a margin.
Point usedExtent(const Mission& m)
{
    // A count of columns and rows, never below 10 by 8. Adding 2 covers the cell itself and one
    // more as margin: decor in column 14 gives 16 columns, 0 to 15. The cap at the end keeps loops
    // over it inside the grid.
    Point e{10, 8};
    for (int x = 0; x < kCells; ++x)
        for (int y = 0; y < kCells; ++y)
            if (m.decor[x][y] > 0 || m.bigDecor[x][y] > 0)
                e = {std::max(e.x, x + 2), std::max(e.y, y + 2)};
    for (const auto& o : m.objects)
        e = {std::max({e.x, o.posStart.x / kCell + 2, o.posEnd.x / kCell + 2}),
             std::max({e.y, o.posStart.y / kCell + 2, o.posEnd.y / kCell + 2})};
    return {std::min(e.x, kCells), std::min(e.y, kCells)};
}

void drawHints(cairo_t* cr, const Mission& m, const Point& extent)
{
    // No table means no hints to draw.
    const short* t = trainingTable(m.number);
    if (!t)
        return;
    // Records are six numbers long, and a -1 in first place ends the table. The four read here are
    // first and last column, then first and last row, both ends included, hence the + 1 in the
    // sizes.
    for (int k = 0; t[k * 6] != -1; ++k) {
        const int x1 = t[k * 6], x2 = t[k * 6 + 1], y1 = t[k * 6 + 2], y2 = std::min<int>(t[k * 6 + 3], extent.y);
        cairo_set_source_rgba(cr, 1.0, 0.9, 0.1, k % 2 ? 0.18 : 0.28);
        cairo_rectangle(cr, x1 * kCell, y1 * kCell, (x2 - x1 + 1) * kCell, (y2 - y1 + 1) * kCell);
        cairo_fill(cr);
        // The hint's number as tally marks, five to a row (cairo's toy fonts
        // would pull in fontconfig caches that are never released).
        cairo_set_source_rgb(cr, 0.5, 0.2, 0.0);
        // Hint k gets k + 1 marks: for k = 6, five in the first row and two below. The k % 3 shift
        // sets the marks of successive hints at different heights, so that they stay apart where
        // columns overlap.
        for (int mark = 0; mark <= k; ++mark)
            cairo_rectangle(cr, x1 * kCell + 6 + (mark % 5) * 12, y1 * kCell + 6 + (k % 3) * 48 + (mark / 5) * 12, 8,
                            8);
        cairo_fill(cr);
    }
}

} // namespace

struct PreviewPainter::Sheets {
    Sheet decor, element, explo;
    // The hero's sheet holds the decoys, its shadow twin the enemy vehicles.
    Sheet hero, shadow;

    explicit Sheets(const std::string& contentDir)
        : decor(contentDir + "/icons/object-m.png", 64, 1, 21, 64),
          element(contentDir + "/icons/element.png", 60, 0, 16, 60),
          explo(contentDir + "/icons/explo.png", 144, 0, 10, 144), hero(contentDir + "/icons/glimo.png", 60, 0, 16, 60),
          shadow(contentDir + "/icons/glimo1.png", 60, 0, 16, 60)
    {
    }
};

PreviewPainter::PreviewPainter(const std::string& contentDir) : sheets_(std::make_unique<Sheets>(contentDir)) {}

// Defined here because destroying the pointer needs the complete Sheets type, which the header
// only declares.
PreviewPainter::~PreviewPainter() = default;

void PreviewPainter::write(const Mission& m, const std::string& pngPath) const
{
    // Names bind by position, so this list must follow the order in which Sheets declares its
    // members; as all are of one type, a swap would still compile.
    const auto& [decor, element, explo, hero, shadow] = *sheets_;
    const Point extent = usedExtent(m);
    Surface out(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(extent.x * kCell * kScale),
                                           static_cast<int>(extent.y * kCell * kScale)));
    Context cr(cairo_create(out.get()));
    cairo_t* c = cr.get();
    cairo_scale(c, kScale, kScale);
    // A sky tinted by region, so the regions can be told apart at a glance.
    cairo_set_source_rgb(c, 0.55 + 0.04 * m.region, 0.75, 0.95 - 0.05 * m.region);
    // The parser allows regions 0 to 9, which takes red from 0.55 up to 0.91 and blue from 0.95
    // down to 0.50.
    cairo_paint(c);
    // Big icons are larger than a cell and spill over the cells to the right and below. The table
    // gives the height to show, its index held to at most 99.
    for (int x = 0; x < extent.x; ++x)
        for (int y = 0; y < extent.y; ++y)
            if (m.bigDecor[x][y] > 0)
                explo.draw(c, m.bigDecor[x][y], x * kCell, y * kCell,
                           Tables::table_explo_size[std::min(m.bigDecor[x][y], 99)]);
    for (int x = 0; x < extent.x; ++x)
        for (int y = 0; y < extent.y; ++y)
            decor.draw(c, m.decor[x][y], x * kCell, y * kCell);
    drawHints(c, m, extent);
    for (const auto& o : m.objects) {
        // The trip runs between the centres of the two positions and is drawn first, so the
        // object's icon lies over its start.
        if (o.posEnd != o.posStart) {
            cairo_set_source_rgba(c, 0.9, 0.1, 0.6, 0.8);
            cairo_set_line_width(c, 8);
            cairo_move_to(c, o.posStart.x + 32, o.posStart.y + 32);
            cairo_line_to(c, o.posEnd.x + 32, o.posEnd.y + 32);
            cairo_stroke(c);
        }
        // The channel chooses the sheet. Icons of 60 pixels move in by 2 to sit centred in a
        // 64-pixel square; objects on other channels get a plain 48-pixel square, moved in by 8.
        if (o.channel == facts::Def::CHELEMENT)
            element.draw(c, o.icon, o.posStart.x + 2, o.posStart.y + 2);
        else if (o.channel == facts::Def::CHOBJECT)
            decor.draw(c, o.icon, o.posStart.x, o.posStart.y);
        else if (o.channel == facts::Def::CHGLIMO)
            hero.draw(c, o.icon, o.posStart.x + 2, o.posStart.y + 2);
        else if (o.channel == facts::Def::CHGLIMO1)
            shadow.draw(c, o.icon, o.posStart.x + 2, o.posStart.y + 2);
        else {
            cairo_set_source_rgb(c, 0.3, 0.0, 0.4);
            cairo_rectangle(c, o.posStart.x + 8, o.posStart.y + 8, 48, 48);
            cairo_fill(c);
        }
    }
    const Point h = m.heroStart();
    cairo_set_source_rgb(c, 1.0, 0.1, 0.1);
    cairo_set_line_width(c, 8);
    constexpr facts::BoxOffsets box = facts::kHeroBox;
    cairo_rectangle(c, h.x + box.left, h.y + box.top, box.right - box.left, box.bottom - box.top);
    cairo_stroke(c);
    // A triangle whose tip is at the left or right edge of the 60-pixel icon, pointing the way the
    // hero faces.
    cairo_move_to(c, h.x + (m.startFacesLeft ? 0 : 60), h.y + 30);
    cairo_line_to(c, h.x + 30, h.y + 18);
    cairo_line_to(c, h.x + 30, h.y + 42);
    cairo_close_path(c);
    cairo_fill(c);
    cairo_surface_flush(out.get());
    if (cairo_surface_write_to_png(out.get(), pngPath.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(pngPath + ": cannot be written");
}

} // namespace worldgen
