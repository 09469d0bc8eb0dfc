#include "Generators.h"
#include "HeroIcons.h"
#include "HeroReview.h"
#include "WalkReview.h"
#include "Youpie.h"

#include "WindowsPhoneTorvelGlimo/Tables.h"

#include <cairo.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace contentgen {

namespace {

using WindowsPhoneTorvelGlimo::Tables;

constexpr int kHeroIcons = 335;

SheetLayout heroLayout(const std::string& asset)
{
    SheetLayout l;
    l.asset = asset;
    l.cellW = l.cellH = l.pitchX = l.pitchY = 60;
    l.gap = 0;
    l.columns = 16;
    l.count = kHeroIcons;
    return l;
}

// Every icon is either drawn, or the flipped partner of a drawn one, or a
// blank that maps to itself; anything else means the pictures and the game's
// mirror table disagree, which would show as a wrong picture in play.
std::vector<int> drawnSet(const std::vector<hero::HeroIcon>& icons)
{
    std::vector<int> drawn(kHeroIcons, 0);
    for (const auto& icon : icons) {
        if (icon.icon < 0 || icon.icon >= kHeroIcons || drawn[icon.icon]) {
            throw std::logic_error("hero icon " + std::to_string(icon.icon) + " is drawn twice or out of range");
        }
        drawn[icon.icon] = 1;
    }
    for (int i = 0; i < kHeroIcons; ++i) {
        const int m = Tables::table_mirror[i];
        if (m < 0 || m >= kHeroIcons || Tables::table_mirror[m] != i) {
            throw std::logic_error("the hero mirror table is not its own inverse at " + std::to_string(i));
        }
        if (m != i && drawn[i] && drawn[m]) {
            throw std::logic_error("hero icons " + std::to_string(i) + " and " + std::to_string(m) +
                                   " are both drawn, though one is the other's mirror");
        }
    }
    return drawn;
}

// Copies the cell of `from` into the cell of `to`, left to right reversed.
void flipCell(Sheet& sheet, int from, int to)
{
    cairo_surface_t* s = sheet.canvas().surface();
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    const SheetLayout& l = sheet.layout();
    for (int y = 0; y < l.cellH; ++y) {
        const auto* src = reinterpret_cast<const std::uint32_t*>(data + (l.cellY(from) + y) * stride) + l.cellX(from);
        auto* dst = reinterpret_cast<std::uint32_t*>(data + (l.cellY(to) + y) * stride) + l.cellX(to);
        for (int x = 0; x < l.cellW; ++x) {
            dst[x] = src[l.cellW - 1 - x];
        }
    }
    cairo_surface_mark_dirty(s);
}

// While hanging idle the game swaps these icons for their partners before it
// mirrors a left-facing picture; the partners map to themselves, so they hold
// the flipped picture outright.
constexpr int kHangingFlips[][2] = {{143, 145}, {151, 146}, {144, 158}};

void makeHeroSheet(const Output& out, const std::string& asset, const hero::GlimoLook& look,
                   const std::vector<hero::HeroIcon>& icons, const std::vector<int>& drawn)
{
    Sheet sheet(heroLayout(asset));
    for (const auto& icon : icons) {
        sheet.draw(icon.icon, [&](cairo_t* cr, int, int) { icon.paint(cr, look); });
    }
    for (int i = 0; i < kHeroIcons; ++i) {
        const int m = Tables::table_mirror[i];
        if (m != i && drawn[m])
            flipCell(sheet, m, i);
    }
    for (const auto& f : kHangingFlips) {
        flipCell(sheet, f[0], f[1]);
    }
    sheet.save(out.content);
    sheet.saveReview(out.review);
    const std::string name = sheet.layout().asset.substr(6); // without "icons/"
    hero::saveAnimationReview(sheet, out.review / (name + "_animations.png"), out.review / (name + "-strips"));
    // The walk frames live on the first hero sheet only.
    if (name == "glimo")
        hero::saveWalkReview(sheet, out.review / "glimo-walk-20fps.gif", out.review / "glimo-walk-20fps.png");
}

} // namespace

void makeHero(const Output& out)
{
    const auto icons = hero::heroIcons();
    const auto drawn = drawnSet(icons);
    makeHeroSheet(out, "icons/glimo", hero::heroLook(), icons, drawn);
    makeHeroSheet(out, "icons/glimo1", hero::shadowLook(), icons, drawn);
    hero::makeYoupie(out);
}

} // namespace contentgen
