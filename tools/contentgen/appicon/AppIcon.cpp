// The picture desktops show for the installed game: the hero facing the player
// on a rounded sky tile, drawn with the same figure code as the game's sheets.
// It is drawn once as vectors and rendered at each size the icon theme asks
// for, so every size and the scalable picture show the same figure.

#include "Generators.h"
#include "Paint.h"
#include "Style.h"
#include "hero/GlimoFigure.h"

#include <cairo-svg.h>

#include <stdexcept>
#include <string>

namespace contentgen {

namespace {

// The design size; the other sizes are this drawing scaled.
constexpr int IconSize = 128;
// What the hicolor theme and the desktops look up; the window icon is one of them.
constexpr int ThemeSizes[] = {48, 64, 128, 256};
constexpr int WindowIconSize = 64;
// The figure is drawn in the 60 x 60 cell of the hero sheets; this scale and
// centre make it fill the tile from the cap to the shoes.
constexpr double FigureScale = 2.4;
constexpr double FigureCentreX = 64;
constexpr double FigureCentreY = 68;

void roundedTile(cairo_t* cr, double size, double radius)
{
    cairo_new_sub_path(cr);
    cairo_arc(cr, size - radius, radius, radius, -kPi / 2, 0);
    cairo_arc(cr, size - radius, size - radius, radius, 0, kPi / 2);
    cairo_arc(cr, radius, size - radius, radius, kPi / 2, kPi);
    cairo_arc(cr, radius, radius, radius, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void drawAppIcon(cairo_t* cr)
{
    roundedTile(cr, IconSize - 4, 22);
    cairo_save(cr);
    cairo_translate(cr, 2, 2);
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, IconSize);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.45, 0.75, 1.0);
    cairo_pattern_add_color_stop_rgb(sky, 0.72, 0.70, 0.88, 1.0);
    cairo_pattern_add_color_stop_rgb(sky, 0.73, style::kGrass.r, style::kGrass.g, style::kGrass.b);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.26, 0.60, 0.20);
    cairo_set_source(cr, sky);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(sky);
    strokeInk(cr, 3);
    cairo_restore(cr);

    hero::GlimoPose pose;
    pose.yaw = 0;
    pose.mouth = hero::Mouth::Grin;
    pose.eyes = hero::Eyes::Open;
    pose.nearArm = hero::Limb{-150, 8, true, false, hero::Hand::Open};
    pose.farArm = hero::Limb{150, 8, true, false, hero::Hand::Open};
    cairo_save(cr);
    cairo_scale(cr, FigureScale, FigureScale);
    cairo_translate(cr, FigureCentreX / FigureScale - pose.x, FigureCentreY / FigureScale - pose.y);
    hero::drawGlimo(cr, pose);
    cairo_restore(cr);
}

void savePng(int size, const std::filesystem::path& file)
{
    Canvas canvas(size, size);
    cairo_scale(canvas.cr(), static_cast<double>(size) / IconSize, static_cast<double>(size) / IconSize);
    drawAppIcon(canvas.cr());
    canvas.save(file);
}

void saveSvg(const std::filesystem::path& file)
{
    std::filesystem::create_directories(file.parent_path());
    cairo_surface_t* surface = cairo_svg_surface_create(file.c_str(), IconSize, IconSize);
    cairo_t* cr = cairo_create(surface);
    drawAppIcon(cr);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    const cairo_status_t status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + file.string() + ": " + cairo_status_to_string(status));
    }
}

} // namespace

void makeAppIcon(const Output& out, const std::filesystem::path& themeDir)
{
    savePng(WindowIconSize, out.content / "window" / "icon.png");
    if (themeDir.empty()) {
        return;
    }
    for (const int size : ThemeSizes) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        savePng(size, themeDir / folder / "apps" / "torvel-glimo.png");
    }
    saveSvg(themeDir / "scalable" / "apps" / "torvel-glimo.svg");
}

} // namespace contentgen
