/*
 * Builds contact sheets for checking the hero's animations by eye. collectRows turns the flat
 * table_glimo into rows of a name, a label and runs of equal icons; saveAnimationReview paints
 * them with drawRow, first together in one picture and then one picture per row. Pixels are copied
 * from the sheet passed in, so its icons must be drawn before the call, as makeHeroSheet does.
 */
#include "HeroReview.h"

#include "Font.h"

#include "WindowsPhoneTorvelGlimo/Tables.h"

#include <string>
#include <utility>
#include <vector>

namespace contentgen::hero {

namespace {

using WindowsPhoneTorvelGlimo::Tables;

// The position in this list is the action number that table_glimo uses, so 1 gives STOP and 4
// gives JUMP. An entry inserted in the middle would rename every later action and its strip file.
const char* const kActionNames[] = {
    "",          "STOP",          "MARCH",        "TURN",        "JUMP",         "AIR",         "DOWN",
    "UP",        "VERTIGO",       "RECEDE",       "ADVANCE",     "CLEAR1",       "SET",         "WIN",
    "PUSH",      "STOPHELICO",    "MARCHHELICO",  "TURNHELICO",  "STOPNAGE",     "MARCHNAGE",   "TURNNAGE",
    "STOPSURF",  "MARCHSURF",     "TURNSURF",     "DROWN",       "STOPJEEP",     "MARCHJEEP",   "TURNJEEP",
    "STOPPOP",   "POP",           "BYE",          "STOPSUSPEND", "MARCHSUSPEND", "TURNSUSPEND", "JUMPSUSPEND",
    "HIDE",      "JUMPAIE",       "STOPSKATE",    "MARCHSKATE",  "TURNSKATE",    "JUMPSKATE",   "AIRSKATE",
    "TAKESKATE", "DEPOSESKATE",   "OUF1a",        "OUF1b",       "OUF2",         "OUF3",        "OUF4",
    "SUCETTE",   "STOPTANK",      "MARCHTANK",    "TURNTANK",    "FIRETANK",     "GLU",         "DRINK",
    "CHARGE",    "ELECTRO",       "HELICOGLU",    "TURNAIR",     "STOPMARCH",    "STOPJUMP",    "STOPJUMPh",
    "MOCKERY",   "MOCKERYi",      "OUF5",         "BALLOON",     "STOPOVER",     "MARCHOVER",   "TURNOVER",
    "RECEDEq",   "ADVANCEq",      "STOPECRASE",   "MARCHECRASE", "TELEPORTE",    "CLEAR2",      "CLEAR3",
    "CLEAR4",    "CLEAR5",        "CLEAR6",       "CLEAR7",      "CLEAR8",       "SWITCH",      "MOCKERYp",
    "NON",       "SLOWDOWNSKATE", "TAKEDYNAMITE", "PUTDYNAMITE"};
constexpr int kActions = static_cast<int>(sizeof(kActionNames) / sizeof(kActionNames[0]));

// Icons of these records come from the element sheet, drawn elsewhere.
bool fromElementSheet(int action, int icon)
{
    // Action 57 mixes both sources: its icons up to 265 are skipped, while 266 and above are kept.
    return action == 11 || action == 54 || action == 75 || action == 76 || (action == 57 && icon <= 265);
}

struct Row {
    std::string name;
    std::string label;
    std::vector<std::pair<int, int>> runs; // icon, frames
};

std::vector<Row> collectRows()
{
    std::vector<Row> rows;
    const int n = static_cast<int>(sizeof(Tables::table_glimo) / sizeof(Tables::table_glimo[0]));
    int i = 0;
    // A record is the action, the frame count, one value not read here, then the icons. An action
    // of 0 ends the table.
    while (i + 2 < n && Tables::table_glimo[i] != 0) {
        const int action = Tables::table_glimo[i];
        const int count = Tables::table_glimo[i + 1];
        if (action > 0 && action < kActions && count > 0) {
            Row row;
            row.name = kActionNames[action];
            row.label = row.name + " (" + std::to_string(count) + ")";
            // The second condition stops a count that runs past the table from reading beyond its
            // end.
            for (int f = 0; f < count && i + 3 + f < n; ++f) {
                const int icon = Tables::table_glimo[i + 3 + f];
                if (fromElementSheet(action, icon))
                    continue;
                // Frames 5, 5, 5, 6 become {5, 3} and {6, 1}. A skipped icon does not break a run,
                // so equal icons on both sides of it are merged.
                if (!row.runs.empty() && row.runs.back().first == icon) {
                    ++row.runs.back().second;
                } else {
                    row.runs.push_back({icon, 1});
                }
            }
            rows.push_back(std::move(row));
        }
        // Skips the three header values and the icons, also when the record itself was not used.
        i += count + 3;
    }
    return rows;
}

constexpr int kLabelW = 130;
constexpr int kCell = 64;
// The 14 extra pixels hold the caption above the picture: its baseline is at 10 and the picture
// starts at 12.
constexpr int kRowH = kCell + 14;
constexpr std::size_t kOverviewRuns = 40;

void paintBackground(cairo_t* cr)
{
    cairo_set_source_rgb(cr, 0.42, 0.62, 0.82);
    cairo_paint(cr);
    cairo_set_font_face(cr, fontFace("DejaVuSans.ttf"));
}

void drawRow(cairo_t* cr, const Sheet& sheet, const Row& row, double y, int shown)
{
    const SheetLayout& l = sheet.layout();
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_font_size(cr, 11);
    cairo_move_to(cr, 4, y + 36);
    cairo_show_text(cr, row.label.c_str());
    for (int k = 0; k < shown && k < static_cast<int>(row.runs.size()); ++k) {
        const auto [icon, frames] = row.runs[static_cast<std::size_t>(k)];
        const double x = kLabelW + k * kCell;
        cairo_set_source_rgb(cr, 0.95, 0.95, 0.7);
        cairo_set_font_size(cr, 9);
        cairo_move_to(cr, x + 2, y + 10);
        cairo_show_text(cr, (std::to_string(icon) + " x" + std::to_string(frames)).c_str());
        // An icon number outside the sheet keeps its caption but gets no picture, which makes the
        // bad entry visible.
        if (icon < 0 || icon >= l.count)
            continue;
        cairo_save(cr);
        cairo_translate(cr, x + 2, y + 12);
        // The negative offset puts the icon's cell at the translated origin, and the rectangle
        // then lets only that cell through.
        cairo_set_source_surface(cr, sheet.canvas().surface(), -l.cellX(icon), -l.cellY(icon));
        cairo_rectangle(cr, 0, 0, l.cellW, l.cellH);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

} // namespace

void saveAnimationReview(const Sheet& sheet, const std::filesystem::path& file, const std::filesystem::path& stripDir)
{
    const auto rows = collectRows();
    // Starting at 1 leaves room for one column even if no row has runs. With the cap of 40 the
    // picture is at most 130 + 40 * 64 = 2690 pixels wide.
    std::size_t longest = 1;
    for (const auto& r : rows)
        longest = std::max(longest, r.runs.size());
    const int shown = static_cast<int>(std::min<std::size_t>(longest, kOverviewRuns));
    Canvas review(kLabelW + shown * kCell, static_cast<int>(rows.size()) * kRowH);
    paintBackground(review.cr());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        drawRow(review.cr(), sheet, rows[r], static_cast<double>(r) * kRowH, shown);
    }
    review.save(file);
    // One strip per animation, every run of it.
    for (const auto& row : rows) {
        const int runs = std::max<int>(1, static_cast<int>(row.runs.size()));
        Canvas strip(kLabelW + runs * kCell, kRowH);
        paintBackground(strip.cr());
        drawRow(strip.cr(), sheet, row, 0, runs);
        strip.save(stripDir / (row.name + ".png"));
    }
}

} // namespace contentgen::hero
