/*
 * Renders PNG pictures for inspection by eye and only reads the finished sheet. writeStrips() lays
 * out the frames of each listed animation table, writeContactSheets() pages through the sheet by
 * icon number, and writeSampleScenes() sets tiles into small levels through drawScene(). All three
 * copy icons with blitIcon(), so they show the sheet's own pixels. Each picture gets a canvas of
 * its own, and the three can run in any order.
 */
#include "Font.h"
#include "Paint.h"
#include "decor/DecorSheet.h"
#include "hero/GlimoFigure.h"
#include "regions/Regions.h"

#include "WindowsPhoneTorvelGlimo/GameFacts.h"
#include "WindowsPhoneTorvelGlimo/Tables.h"

#include <algorithm>
#include <string>
#include <vector>

// Review pictures of the decor: every animation as a strip of its frames, and
// little levels built from the tiles over a region background, to judge how
// tiles join and how well the play layer reads.
namespace contentgen::decor {
namespace {

using WindowsPhoneTorvelGlimo::Tables;

// A view of a frame table: frames points into the table and owns nothing, so the table must
// outlive it. A negative frame stands for an empty step.
struct Animation {
    const char* name;
    const short* frames;
    int count;
};

// Takes the array by reference, so N comes from its type and the count follows when a table grows.
// A plain pointer would not compile.
template <size_t N> Animation anim(const char* name, const short (&t)[N])
{
    return {name, t, static_cast<int>(N)};
}

// Copies icon `icon` of the sheet to (x, y) of cr.
void blitIcon(cairo_t* cr, const Sheet& sheet, int icon, double x, double y)
{
    const SheetLayout& l = sheet.layout();
    cairo_save(cr);
    cairo_rectangle(cr, x, y, l.cellW, l.cellH);
    // Without the clip the paint below would cover the canvas with the neighbouring icons too.
    // cairo_restore lifts it again for the next icon.
    cairo_clip(cr);
    // The whole sheet is shifted until the icon's corner lies on (x, y): an icon at cellX 130
    // drawn at x 1 puts the sheet's left edge at -129.
    cairo_set_source_surface(cr, sheet.canvas().surface(), x - l.cellX(icon), y - l.cellY(icon));
    cairo_paint(cr);
    cairo_restore(cr);
}

// The two-tone ground makes transparent parts of an icon visible.
void checker(cairo_t* cr, double x, double y)
{
    paintChecker(cr, x, y, 64, 64, {0.55, 0.55, 0.6}, {0.7, 0.7, 0.72});
}

} // namespace

void writeStrips(const Sheet& sheet, const std::filesystem::path& review)
{
    const std::vector<Animation> list = {
        anim("decor_lave", Tables::table_decor_lave),
        anim("decor_piege1", Tables::table_decor_piege1),
        anim("decor_piege2", Tables::table_decor_piege2),
        anim("decor_goutte", Tables::table_decor_goutte),
        anim("decor_ecraseur", Tables::table_decor_ecraseur),
        anim("decor_scie", Tables::table_decor_scie),
        anim("decor_temp", Tables::table_decor_temp),
        anim("decor_eau1", Tables::table_decor_eau1),
        anim("decor_eau2", Tables::table_decor_eau2),
        anim("decor_ventillog", Tables::table_decor_ventillog),
        anim("decor_ventillod", Tables::table_decor_ventillod),
        anim("decor_ventilloh", Tables::table_decor_ventilloh),
        anim("decor_ventillob", Tables::table_decor_ventillob),
        anim("decor_ventg", Tables::table_decor_ventg),
        anim("decor_ventd", Tables::table_decor_ventd),
        anim("decor_venth", Tables::table_decor_venth),
        anim("decor_ventb", Tables::table_decor_ventb),
        anim("marine", Tables::table_marine),
        anim("ressort", Tables::table_ressort),
        anim("bridge", Tables::table_bridge),
        anim("chenille", Tables::table_chenille),
        anim("chenillei", Tables::table_chenillei),
        anim("charge", Tables::table_charge),
        anim("plouf", Tables::table_plouf),
        anim("tiplouf", Tables::table_tiplouf),
        anim("blup", Tables::table_blup),
    };
    const int perRow = 24;
    for (const Animation& a : list) {
        // Short animations get a strip only as wide as they need, long ones wrap. With 30 frames
        // cols is 24, and rows is 53 / 24 = 2, so the last six still get a row.
        const int cols = std::min(a.count, perRow);
        const int rows = (a.count + perRow - 1) / perRow;
        // A slot is 66 by 80: a 64-pixel icon with one pixel to spare on each side, and 14 pixels
        // above it for the number.
        Canvas strip(cols * 66, rows * 80);
        cairo_t* cr = strip.cr();
        cairo_set_source_rgb(cr, 0.25, 0.25, 0.28);
        cairo_paint(cr);
        cairo_set_font_face(cr, fontFace("DejaVuSans.ttf"));
        cairo_set_font_size(cr, 10);
        for (int k = 0; k < a.count; ++k) {
            const double x = (k % perRow) * 66 + 1;
            const double y = (k / perRow) * 80 + 14;
            checker(cr, x, y);
            // An empty step keeps its checker and number, so the slots still match the table's
            // positions.
            if (a.frames[k] >= 0)
                blitIcon(cr, sheet, a.frames[k], x, y);
            cairo_set_source_rgb(cr, 1, 1, 0.6);
            cairo_move_to(cr, x + 2, y - 3);
            cairo_show_text(cr, std::to_string(a.frames[k]).c_str());
        }
        strip.save(review / "decor-strips" / (std::string(a.name) + ".png"));
    }
}

void writeContactSheets(const Sheet& sheet, const std::filesystem::path& review)
{
    // The icons at their real size, a few rows per page, numbered.
    const SheetLayout& l = sheet.layout();
    const int perPage = l.columns * 4;
    // Pages hold four rows; a count of zero writes none. With 10 columns and 95 icons, page 2 has
    // n = 15 and its canvas is two rows high.
    for (int page = 0; page * perPage < l.count; ++page) {
        const int n = std::min(perPage, l.count - page * perPage);
        Canvas c(l.columns * 66, ((n + l.columns - 1) / l.columns) * 80);
        cairo_t* cr = c.cr();
        cairo_set_source_rgb(cr, 0.25, 0.25, 0.28);
        cairo_paint(cr);
        cairo_set_font_face(cr, fontFace("DejaVuSans.ttf"));
        cairo_set_font_size(cr, 10);
        for (int k = 0; k < n; ++k) {
            const int icon = page * perPage + k;
            const double x = (k % l.columns) * 66 + 1;
            const double y = (k / l.columns) * 80 + 14;
            checker(cr, x, y);
            blitIcon(cr, sheet, icon, x, y);
            cairo_set_source_rgb(cr, 1, 1, 0.6);
            cairo_move_to(cr, x + 2, y - 3);
            cairo_show_text(cr, std::to_string(icon).c_str());
        }
        c.save(review / "decor-contact" / ("page" + std::to_string(page) + ".png"));
    }
}

namespace {

// One level picture. Cells are 64 pixels, so ten columns fill the 640-pixel canvas, and the eighth
// row, starting at y 448, shows only its upper half.
struct Scene {
    const char* name;
    int region;
    std::vector<std::vector<int>> rows; // icon per cell, -1 empty
    int heroX, heroY;                   // hero cell: stands on the row below
};

void drawScene(const Sheet& sheet, const Scene& s, const std::filesystem::path& file)
{
    Canvas canvas(640, 480);
    cairo_t* cr = canvas.cr();
    // The background tiled from an odd offset, so its joins show in the view.
    Canvas bg(regions::kWidth, regions::kHeight);
    regions::paintRegion(s.region, bg);
    // One tile starts at (-250, -170) and the next at (389, 309), so a vertical and a horizontal
    // join cross inside the view.
    for (int ty = -1; ty <= 1; ++ty) {
        for (int tx = -1; tx <= 1; ++tx) {
            cairo_set_source_surface(cr, bg.surface(), -250 + tx * 639, -170 + ty * 479);
            cairo_paint(cr);
        }
    }
    // Rows go from top to bottom, so an icon lifted out of its cell paints over the row above
    // instead of being covered by it.
    for (size_t j = 0; j < s.rows.size(); ++j) {
        for (size_t i = 0; i < s.rows[j].size(); ++i) {
            const int icon = s.rows[j][i];
            // An empty cell has no icon to copy, and the secret marker is left out of the scenes.
            if (icon < 0 || icon == WindowsPhoneTorvelGlimo::CellIcon::SecretPassage)
                continue;
            blitIcon(cr, sheet, icon, i * 64.0, j * 64.0 - WindowsPhoneTorvelGlimo::CellDrawLift(icon));
        }
    }
    // The hero comes last and so stands in front of the tiles. Cell (4, 4) puts his origin at
    // (258, 262); the restore removes the shift.
    cairo_save(cr);
    cairo_translate(cr, s.heroX * 64 + 2, s.heroY * 64 + 6);
    hero::GlimoPose pose;
    hero::drawGlimo(cr, pose);
    cairo_restore(cr);
    canvas.save(file);
}

} // namespace

void writeSampleScenes(const Sheet& sheet, const std::filesystem::path& review)
{
    // A short name for an empty cell, so the grids below can be read as pictures of the levels.
    const int _ = -1;
    // The two numbers after each grid are heroX and heroY. Rows may have any length, as
    // drawScene() asks each vector for its size.
    const std::vector<Scene> scenes = {
        {"meadow",
         2,
         {{_, _, _, _, _, _, _, _, _, _},
          {_, _, _, _, _, _, 40, 38, 39, _},
          {_, 3, 2, 23, 4, _, _, _, _, _},
          {_, 16, 1, 1, 18, _, _, _, _, _},
          {_, _, 21, 19, _, _, 32, 33, 34, _},
          {49, 22, 50, _, 53, _, _, _, _, 211},
          {2, 2, 2, 24, 2, 92, 92, 2, 2, 2},
          {1, 1, 1, 1, 1, 91, 91, 1, 1, 1}},
         4,
         4},
        {"factory",
         6,
         {{346, 341, 341, 341, 341, 304, 341, 341, 341, 345},
          {346, 138, 138, 138, _, 305, _, 317, _, 345},
          {346, _, _, _, _, _, _, _, _, 345},
          {346, _, _, 355, 330, _, 311, 311, 311, 345},
          {129, 114, 114, 354, _, _, _, _, 110, 126},
          {346, _, 384, 354, _, _, 378, _, _, 345},
          {342, 342, 342, 357, 347, 374, 342, 342, 342, 342},
          {341, 341, 341, 341, 341, 341, 341, 341, 341, 341}},
         1,
         5},
        {"caves",
         3,
         {{215, 215, 221, 221, 221, 221, 221, 215, 215, 215},
          {215, 223, 410, _, 404, _, _, 222, 215, 215},
          {220, _, _, _, _, _, _, _, 219, 215},
          {220, _, 324, 324, _, 364, 364, 364, 225, 226},
          {220, _, _, _, _, _, _, _, _, _},
          {220, 56, _, 182, 175, _, 335, _, 158, _},
          {229, 217, 216, 216, 187, 187, 68, 68, 188, 190},
          {215, 215, 215, 215, 186, 186, 186, 186, 186, 186}},
         2,
         5},
        {"ice",
         4,
         {{_, _, _, _, _, _, _, _, _, _},
          {_, _, 338, 338, 338, _, _, _, _, _},
          {_, _, _, 59, _, _, _, 248, 249, _},
          {_, _, _, _, _, _, 255, 250, 250, 255},
          {_, 79, 78, 80, _, _, _, _, _, _},
          {_, 25, 84, 26, _, _, _, _, 57, _},
          {78, 84, 84, 26, 92, 92, 92, 246, 246, 246},
          {84, 84, 84, 26, 91, 91, 91, 247, 247, 247}},
         2,
         3},
        {"night",
         7,
         {{_, _, _, _, _, _, _, _, _, _},
          {_, _, _, _, _, _, 388, 387, 389, _},
          {_, 146, 145, 147, _, _, 393, 392, 394, _},
          {_, 148, 144, 149, _, _, _, _, _, _},
          {_, 151, 150, 152, _, 261, 261, _, _, _},
          {_, _, _, _, _, 262, 262, _, 51, _},
          {145, 145, 145, 68, 68, 262, 262, 261, 261, 261},
          {144, 144, 144, 144, 144, 283, 262, 262, 262, 262}},
         7,
         5},
    };
    for (const Scene& s : scenes) {
        // The scene's name becomes part of the file name, so two scenes of the same name would
        // write to one file.
        drawScene(sheet, s, review / ("decor-scene-" + std::string(s.name) + ".png"));
    }
}

} // namespace contentgen::decor
