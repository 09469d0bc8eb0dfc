#pragma once
#include "GlimoFigure.h"

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

namespace contentgen::hero {

// One drawn picture of a hero sheet: the right-facing (or facing-less) icon;
// its left-facing partner is made by flipping, following the game's mirror table.
using IconPaint = std::function<void(cairo_t* cr, const GlimoLook& look)>;
struct HeroIcon {
    int icon;
    std::string name;
    IconPaint paint;
};

// A pose drawn as it is.
IconPaint figure(std::function<GlimoPose(const GlimoLook&)> make);

// The plain standing pose of a look, where every pose starts.
GlimoPose basePose(const GlimoLook& look);
// Standing face on to the viewer, arms and feet a little apart.
GlimoPose frontPose(const GlimoLook& look);

void addFootIcons(std::vector<HeroIcon>& icons);    // standing, walking, jumping, idle gestures
void addRideIcons(std::vector<HeroIcon>& icons);    // vehicles, water and the bar
void addGestureIcons(std::vector<HeroIcon>& icons); // idle gestures, props, mocking
void addStateIcons(std::vector<HeroIcon>& icons);   // protections, pains, deaths, teleport

// Every drawn icon of the hero sheet, in icon order.
std::vector<HeroIcon> heroIcons();

} // namespace contentgen::hero
