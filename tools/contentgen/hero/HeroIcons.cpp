/*
 * Gathers the hero icons from four groups into one sorted list and supplies the standing poses. A
 * pose is built only when its icon is painted, so one list serves any look.
 */
#include "HeroIcons.h"

#include <algorithm>

namespace contentgen::hero {

IconPaint figure(std::function<GlimoPose(const GlimoLook&)> make)
{
    return [make = std::move(make)](cairo_t* cr, const GlimoLook& look) { drawGlimo(cr, make(look)); };
}

GlimoPose basePose(const GlimoLook& look)
{
    GlimoPose p;
    p.look = look;
    return p;
}

GlimoPose frontPose(const GlimoLook& look)
{
    GlimoPose p = basePose(look);
    p.yaw = 0;
    p.nearArm = {18, 8};
    p.farArm = {18, 8};
    p.nearLeg = {10, 7};
    p.farLeg = {10, 7};
    return p;
}

std::vector<HeroIcon> heroIcons()
{
    std::vector<HeroIcon> icons;
    addFootIcons(icons);
    addRideIcons(icons);
    addGestureIcons(icons);
    addStateIcons(icons);
    // Entries with equal numbers may end up in either order.
    std::sort(icons.begin(), icons.end(), [](const HeroIcon& a, const HeroIcon& b) { return a.icon < b.icon; });
    return icons;
}

} // namespace contentgen::hero
