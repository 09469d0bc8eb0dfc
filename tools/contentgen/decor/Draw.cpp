/*
 * Draws text as a path, stroked in ink and then filled, so that the fill hides the inner half of
 * the 3-pixel stroke.
 */
#include "decor/Draw.h"

#include "Font.h"

namespace contentgen::decor {

void label(cairo_t* cr, const std::string& text, double cx, double cy, double size, Rgb c)
{
    cairo_save(cr);
    cairo_set_font_face(cr, fontFace("DejaVuSans-Bold.ttf"));
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    // Centres the visible ink, not the advance width: the bearings are the offset from the text
    // origin to the ink box.
    cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
    cairo_text_path(cr, text.c_str());
    setColor(cr, style::kInk);
    cairo_set_line_width(cr, 3);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    setColor(cr, c);
    cairo_fill(cr);
    cairo_restore(cr);
}

} // namespace contentgen::decor
