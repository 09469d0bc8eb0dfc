#include "HeroIcons.h"

#include <algorithm>

namespace contentgen::hero {

IconPaint figure(std::function<GlimoPose(const GlimoLook&)> make)
{
    return [make = std::move(make)](cairo_t* cr, const GlimoLook& look) { drawGlimo(cr, make(look)); };
}

std::vector<HeroIcon> heroIcons()
{
    std::vector<HeroIcon> icons;
    addFootIcons(icons);
    addRideIcons(icons);
    addGestureIcons(icons);
    addStateIcons(icons);
    std::sort(icons.begin(), icons.end(), [](const HeroIcon& a, const HeroIcon& b) { return a.icon < b.icon; });
    return icons;
}

} // namespace contentgen::hero
