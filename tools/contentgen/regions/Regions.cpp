/*
 * Keeps one table that ties a region number to a name and a painter, and renders it to PNG files.
 * makeRegions walks the numbers in order, paints a fresh canvas for each and saves it twice, once
 * as the content asset and once as a review copy.
 */
#include "regions/Regions.h"
#include "Generators.h"
#include "regions/Scenery.h"

#include <cstdio>
#include <stdexcept>

namespace contentgen {
namespace regions {
namespace {

// A row's position in kRegions is its region number, so inserting or reordering rows renumbers the
// regions and their asset files.
struct Region {
    const char* name;
    void (*paint)(Canvas&);
};

// Region numbers are the ones world files name in their "region" field.
constexpr Region kRegions[] = {
    {"sky", paintSky},         {"forest", paintForest}, {"meadow", paintMeadow},
    {"caves", paintCaves},     {"ice", paintIce},       {"desert", paintDesert},
    {"factory", paintFactory}, {"night", paintNight},   {"underwater", paintUnderwater},
    {"volcano", paintVolcano},
};

} // namespace

int regionCount()
{
    return static_cast<int>(std::size(kRegions));
}

std::string regionName(int region)
{
    if (region < 0 || region >= regionCount())
        throw std::out_of_range("no region " + std::to_string(region));
    return kRegions[region].name;
}

void paintRegion(int region, Canvas& canvas)
{
    if (region < 0 || region >= regionCount())
        throw std::out_of_range("no region " + std::to_string(region));
    kRegions[region].paint(canvas);
}

std::string assetName(int region)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "backgrounds/decor%03d", region);
    return buf;
}

} // namespace regions

void makeRegions(const Output& out)
{
    for (int r = 0; r < regions::regionCount(); ++r) {
        Canvas canvas(regions::kWidth, regions::kHeight);
        regions::paintRegion(r, canvas);
        const std::string asset = regions::assetName(r);
        canvas.save(out.content / (asset + ".png"));
        // The review copy drops the folder and adds the name: region 3 is saved as
        // "decor003-caves.png".
        canvas.save(out.review / "regions" /
                    (asset.substr(asset.find('/') + 1) + "-" + regions::regionName(r) + ".png"));
    }
}

} // namespace contentgen
