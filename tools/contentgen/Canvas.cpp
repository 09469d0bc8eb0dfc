/*
 * Draws icon sheets in memory with cairo and writes them as PNG files. A Sheet sizes its Canvas
 * from the layout, and each draw moves the origin to one icon's corner and clips there before the
 * painter runs. Saving reads the finished surface, while saveReview copies the icons from it onto
 * a second, temporary Canvas. Failures to create or write a picture are thrown as exceptions.
 */
#include "Canvas.h"

#include "Font.h"
#include "Paint.h"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace contentgen {

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_))
{
    // cairo_create returns a context even for a failed surface, so one check of the surface after
    // both calls is enough.
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot create a " + std::to_string(width) + "x" + std::to_string(height) + " canvas");
    }
}

Canvas::~Canvas()
{
    // The context holds a reference to the surface and goes first.
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

void Canvas::pixel(int x, int y, unsigned char rgba[4]) const
{
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    // The stride counts bytes, so the row is found before the cast and x then steps in whole
    // pixels. x and y must lie inside the canvas.
    const auto* p = reinterpret_cast<const std::uint32_t*>(data + y * stride) + x;
    const std::uint32_t v = *p;
    const unsigned a = v >> 24;
    // Cairo stores colours multiplied by alpha; this divides it out, rounding to nearest. With
    // alpha 128 and stored 64, (64 * 255 + 64) / 128 gives 128. Alpha 0 would divide by zero, so
    // it yields 0.
    auto unpremul = [a](unsigned c) { return a == 0 ? 0u : (c * 255 + a / 2) / a; };
    rgba[0] = static_cast<unsigned char>(unpremul((v >> 16) & 0xFF));
    rgba[1] = static_cast<unsigned char>(unpremul((v >> 8) & 0xFF));
    rgba[2] = static_cast<unsigned char>(unpremul(v & 0xFF));
    rgba[3] = static_cast<unsigned char>(a);
}

void Canvas::save(const std::filesystem::path& file) const
{
    std::filesystem::create_directories(file.parent_path());
    cairo_surface_flush(surface_);
    if (cairo_surface_write_to_png(surface_, file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

// The canvas is sized from layout_, not from the moved-from parameter, which relies on layout_
// being declared before canvas_.
Sheet::Sheet(SheetLayout layout) : layout_(std::move(layout)), canvas_(layout_.width(), layout_.height()) {}

void Sheet::draw(int icon, const Painter& paint)
{
    draw(icon, layout_.cellW, layout_.cellH, paint);
}

void Sheet::draw(int icon, int w, int h, const Painter& paint)
{
    if (icon < 0 || icon >= layout_.count) {
        throw std::out_of_range(layout_.asset + ": icon " + std::to_string(icon) + " is outside the sheet");
    }
    cairo_t* cr = canvas_.cr();
    cairo_save(cr);
    // With 10 columns, pitch 64 and gap 1, icon 12 is in column 2 of row 1, so its corner is at
    // (131, 66).
    cairo_translate(cr, layout_.cellX(icon), layout_.cellY(icon));
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_clip(cr);
    cairo_new_path(cr);
    paint(cr, w, h);
    cairo_restore(cr);
}

void Sheet::save(const std::filesystem::path& contentRoot) const
{
    canvas_.save(contentRoot / (layout_.asset + ".png"));
}

void Sheet::saveReview(const std::filesystem::path& reviewRoot) const
{
    // Twice the size on a checkerboard, so transparency and edges show.
    const int scale = layout_.pitchX <= 64 ? 2 : 1;
    const int label = 14;
    // The extra 4 leaves 2 pixels on each side. A 64-pixel pitch doubles to 128 and gives a tile
    // 132 wide and 146 high, label strip included.
    const int cw = layout_.pitchX * scale + 4;
    const int ch = layout_.pitchY * scale + label + 4;
    Canvas review(layout_.columns * cw, layout_.rows() * ch);
    cairo_t* cr = review.cr();
    cairo_set_source_rgb(cr, 0.25, 0.25, 0.28);
    cairo_paint(cr);
    cairo_set_font_face(cr, fontFace("DejaVuSans.ttf"));
    cairo_set_font_size(cr, 11);
    for (int i = 0; i < layout_.count; ++i) {
        const double x = (i % layout_.columns) * cw + 2;
        const double y = (i / layout_.columns) * ch + 2;
        paintChecker(cr, x, y + label, layout_.pitchX * scale, layout_.pitchY * scale, {0.55, 0.55, 0.58},
                     {0.7, 0.7, 0.72});
        cairo_save(cr);
        cairo_translate(cr, x, y + label);
        cairo_scale(cr, scale, scale);
        // Set after the scaling, so the offsets are in sheet pixels and icon i's corner lands on
        // the tile's origin. The filter belongs to this new source and has to follow it.
        cairo_set_source_surface(cr, canvas_.surface(), -layout_.cellX(i), -layout_.cellY(i));
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        cairo_rectangle(cr, 0, 0, layout_.pitchX, layout_.pitchY);
        cairo_fill(cr);
        cairo_restore(cr);
        cairo_set_source_rgb(cr, 1, 1, 0.6);
        cairo_move_to(cr, x + 2, y + 11);
        cairo_show_text(cr, std::to_string(i).c_str());
    }
    std::string name = layout_.asset;
    // Flattens the asset path, so "icons/object-m" becomes "icons_object-m.png" directly under
    // reviewRoot.
    for (char& c : name) {
        if (c == '/')
            c = '_';
    }
    review.save(reviewRoot / (name + ".png"));
}

} // namespace contentgen
