#include "HeroReview.h"

#include "Font.h"

#include "WindowsPhoneTorvelGlimo/Tables.h"

#include <string>
#include <utility>
#include <vector>

namespace contentgen::hero {

namespace {

using WindowsPhoneTorvelGlimo::Tables;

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
    return action == 11 || action == 54 || action == 75 || action == 76 || (action == 57 && icon <= 265);
}

struct Row {
    std::string label;
    std::vector<std::pair<int, int>> runs; // icon, frames
};

std::vector<Row> collectRows()
{
    std::vector<Row> rows;
    const int n = static_cast<int>(sizeof(Tables::table_glimo) / sizeof(Tables::table_glimo[0]));
    int i = 0;
    while (i + 2 < n && Tables::table_glimo[i] != 0) {
        const int action = Tables::table_glimo[i];
        const int count = Tables::table_glimo[i + 1];
        if (action > 0 && action < kActions && count > 0) {
            Row row;
            row.label = std::string(kActionNames[action]) + " (" + std::to_string(count) + ")";
            for (int f = 0; f < count && i + 3 + f < n; ++f) {
                const int icon = Tables::table_glimo[i + 3 + f];
                if (fromElementSheet(action, icon))
                    continue;
                if (!row.runs.empty() && row.runs.back().first == icon) {
                    ++row.runs.back().second;
                } else {
                    row.runs.push_back({icon, 1});
                }
            }
            rows.push_back(std::move(row));
        }
        i += count + 3;
    }
    return rows;
}

} // namespace

void saveAnimationReview(const Sheet& sheet, const std::filesystem::path& file)
{
    const auto rows = collectRows();
    const int labelW = 130;
    const int cell = 64;
    const int rowH = cell + 14;
    std::size_t longest = 1;
    for (const auto& r : rows)
        longest = std::max(longest, r.runs.size());
    const int shown = static_cast<int>(std::min<std::size_t>(longest, 40));
    Canvas review(labelW + shown * cell, static_cast<int>(rows.size()) * rowH);
    cairo_t* cr = review.cr();
    cairo_set_source_rgb(cr, 0.42, 0.62, 0.82);
    cairo_paint(cr);
    cairo_set_font_face(cr, fontFace("DejaVuSans.ttf"));
    const SheetLayout& l = sheet.layout();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const double y = static_cast<double>(r) * rowH;
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_set_font_size(cr, 11);
        cairo_move_to(cr, 4, y + 36);
        cairo_show_text(cr, rows[r].label.c_str());
        for (int k = 0; k < shown && k < static_cast<int>(rows[r].runs.size()); ++k) {
            const auto [icon, frames] = rows[r].runs[static_cast<std::size_t>(k)];
            const double x = labelW + k * cell;
            cairo_set_source_rgb(cr, 0.95, 0.95, 0.7);
            cairo_set_font_size(cr, 9);
            cairo_move_to(cr, x + 2, y + 10);
            cairo_show_text(cr, (std::to_string(icon) + " x" + std::to_string(frames)).c_str());
            if (icon < 0 || icon >= l.count)
                continue;
            cairo_save(cr);
            cairo_translate(cr, x + 2, y + 12);
            cairo_set_source_surface(cr, sheet.canvas().surface(), -l.cellX(icon), -l.cellY(icon));
            cairo_rectangle(cr, 0, 0, l.cellW, l.cellH);
            cairo_fill(cr);
            cairo_restore(cr);
        }
    }
    review.save(file);
}

} // namespace contentgen::hero
