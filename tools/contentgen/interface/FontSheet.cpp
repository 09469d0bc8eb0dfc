#include "Font.h"
#include "FontTables.h"
#include "InterfaceSheets.h"
#include "UiPaint.h"

#include <cmath>

namespace contentgen::ui {

namespace {

constexpr int kCell = 32;
constexpr double kBaseline = 23.5;
constexpr double kFontSize = 24.0;
constexpr double kOutline = 1.5; // dark rim around every letter, so it reads on any background

SheetLayout fontLayout()
{
    SheetLayout l;
    l.asset = "icons/text";
    l.cellW = l.cellH = l.pitchX = l.pitchY = kCell;
    l.gap = 0;
    l.columns = 16;
    l.count = 128;
    return l;
}

std::string utf8(char32_t c)
{
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

// One letter, white with a dark rim, squeezed sideways when needed so that all
// of its ink stays inside its advance width.
void paintLetter(cairo_t* cr, char32_t c, int advance)
{
    const std::string text = utf8(c);
    cairo_set_font_face(cr, fontFace("DejaVuSans-Bold.ttf"));
    cairo_set_font_size(cr, kFontSize);
    // Unhinted outlines: the same shape wherever the letter lands, so the measure below holds.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    // Measure the outline itself: hinted text metrics can be a pixel off.
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_text_path(cr, text.c_str());
    double x1, y1, x2, y2;
    cairo_path_extents(cr, &x1, &y1, &x2, &y2);
    cairo_new_path(cr);
    if (x2 <= x1) {
        return;
    }
    // Ink may cover [0.25, advance + 0.75]: the last column is the one-pixel gap the pen adds.
    const double room = advance + 0.5 - 2 * kOutline;
    const double squeeze = std::min(1.0, room / (x2 - x1));
    const double centre = (advance + 1.0) / 2.0;
    cairo_save(cr);
    cairo_translate(cr, centre - (x1 + x2) / 2 * squeeze, kBaseline);
    cairo_scale(cr, squeeze, 1.0);
    cairo_move_to(cr, 0, 0);
    cairo_text_path(cr, text.c_str());
    cairo_restore(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColor(cr, style::kInk);
    cairo_set_line_width(cr, 2 * kOutline);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, kBaseline - 17, 0, kBaseline + 5);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.86, 0.90, 0.98);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

char32_t letterOf(int icon)
{
    if (icon >= 15 && icon <= 29) {
        return kFontAccents[icon - 15];
    }
    return static_cast<char32_t>(icon);
}

// A line of text laid out exactly as the game does, scaled like DrawChar scales icons.
double sampleLine(cairo_t* cr, const Canvas& font, const std::string& text, double x, double y, double size)
{
    for (char32_t c : decodeUtf8(text)) {
        const int icon = fontIcon(c);
        const int s = static_cast<int>(kCell * size);
        cairo_save(cr);
        cairo_translate(cr, std::floor(x), y);
        cairo_scale(cr, s / double(kCell), s / double(kCell));
        cairo_set_source_surface(cr, font.surface(), -(icon % 16) * kCell, -(icon / 16) * kCell);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_rectangle(cr, 0, 0, kCell, kCell);
        cairo_fill(cr);
        cairo_restore(cr);
        x += static_cast<int>((kFontWidth[icon] + 1) * size);
    }
    return x;
}

void saveSample(const Canvas& font, const Output& out)
{
    using namespace std::string_literals;
    const std::string lines[] = {
        "Torvel Glimo : Player A  Main gates : 3/12  Glimo : 7"s,
        "R\xC3\xA9glages : Bruitages, Acc\xC3\xA9l\xC3\xA9rom\xC3\xA8tre, for\xC3\xAAt, gar\xC3\xA7on, o\xC3\xB9, No\xC3\xABl,"s,
        "\xC3\xAEle, na\xC3\xAF"
        "f, t\xC3\xB4t, d\xC3\xBB, \xC3\xA0 droite, m\xC3\xA2t, \xC3\xBC\xC3\xA4\xC3\xB6 #@$%&*()[]{}?!"s,
        "Press Right \x00 and Jump \x08. Take it with \t, pull with \x03 \x0c \n"s,
        "Use \x04 \x02 \x06 \x05 \x07 to direct. Tilt the phone \x0b \x0d \x0e bullet"s,
    };
    const double sizes[] = {1.0, 0.7, 0.45};
    Canvas sheet(900, 560);
    cairo_t* cr = sheet.cr();
    // Three backdrops: the hint panel, a bright sky and grass, as the texts meet them in the game.
    const Rgb backs[] = {{0.12, 0.14, 0.24}, {0.55, 0.78, 0.98}, style::kGrass};
    for (int b = 0; b < 3; ++b) {
        setColor(cr, backs[b]);
        cairo_rectangle(cr, 0, b * 560 / 3.0, 900, 560 / 3.0 + 1);
        cairo_fill(cr);
    }
    double y = 6;
    for (double size : sizes) {
        for (const std::string& line : lines) {
            sampleLine(cr, font, line, 6, y, size);
            y += 34 * size + 2;
        }
        y += 8;
    }
    sheet.save(out.review / "icons_text_sample.png");
}

} // namespace

void makeFont(const Output& out)
{
    Sheet sheet(fontLayout());
    for (int icon = 0; icon < 128; ++icon) {
        if (icon <= 14 && icon != 1) {
            sheet.draw(icon, [&](cairo_t* cr, int, int) { paintPictogram(cr, icon); });
        } else if (icon >= 15 && kFontWidth[icon] > 0 && icon != 32) {
            sheet.draw(icon, [&](cairo_t* cr, int, int) { paintLetter(cr, letterOf(icon), kFontWidth[icon]); });
        }
    }
    checkAgainstInventory(sheet, out);
    sheet.save(out.content);
    sheet.saveReview(out.review);
    saveSample(sheet.canvas(), out);
}

} // namespace contentgen::ui
