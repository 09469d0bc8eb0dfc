#pragma once
#include <cairo.h>

#include <filesystem>
#include <functional>
#include <string>

namespace contentgen {

// An ARGB picture drawn with cairo and saved as PNG.
class Canvas {
  public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Straight (non-premultiplied) RGBA of one pixel, for checks and review.
    void pixel(int x, int y, unsigned char rgba[4]) const;
    // Writes the PNG, creating the folders on the way.
    void save(const std::filesystem::path& file) const;

  private:
    int width_;
    int height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// The geometry of one icon sheet: icon n sits at column n % columns and row
// n / columns, at (gap + column * (pitchX + gap), gap + row * (pitchY + gap)).
struct SheetLayout {
    std::string asset; // e.g. "icons/object-m", without extension
    int cellW = 0;     // drawn icon size
    int cellH = 0;
    int pitchX = 0; // grid pitch (usually the cell size)
    int pitchY = 0;
    int gap = 0; // separating lines and border
    int columns = 0;
    int count = 0; // number of icons the sheet holds

    int rows() const { return (count + columns - 1) / columns; }
    int width() const { return gap + columns * (pitchX + gap); }
    int height() const { return gap + rows() * (pitchY + gap); }
    int cellX(int icon) const { return gap + (icon % columns) * (pitchX + gap); }
    int cellY(int icon) const { return gap + (icon / columns) * (pitchY + gap); }
};

// A sheet of icons; draw() hands the painter a context whose origin is the
// icon's top-left corner and which is clipped to the icon's cell.
class Sheet {
  public:
    explicit Sheet(SheetLayout layout);

    const SheetLayout& layout() const { return layout_; }
    Canvas& canvas() { return canvas_; }
    const Canvas& canvas() const { return canvas_; }

    using Painter = std::function<void(cairo_t* cr, int w, int h)>;
    void draw(int icon, const Painter& paint);
    // Draws with a cell of its own size (the explosion sheet's icons differ in size).
    void draw(int icon, int w, int h, const Painter& paint);

    void save(const std::filesystem::path& contentRoot) const;
    // An enlarged overview with every icon's number, for people to look at.
    void saveReview(const std::filesystem::path& reviewRoot) const;

  private:
    SheetLayout layout_;
    Canvas canvas_;
};

} // namespace contentgen
