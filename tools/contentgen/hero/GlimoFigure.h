#pragma once
#include "Style.h"

#include <cairo.h>

namespace contentgen::hero {

// Colours of one version of the figure: the hero himself and his shadow twin
// (the harmful decoys and the enemy pilots) share every line and differ only here.
struct GlimoLook {
    Rgb body = style::kGlimoBody;
    Rgb belly = style::kGlimoBelly;
    Rgb cap = style::kGlimoCap;
    Rgb shoe = style::kGlimoShoe;
    Rgb eyeWhite = style::kEyeWhite;
    Rgb pupil = style::kPupil;
    Rgb cheek{1.0, 0.45, 0.40};
    double browsAlways = 0; // a permanent frown (> 0) for the twin
};

GlimoLook heroLook();
GlimoLook shadowLook();

enum class Eyes { Open, Closed, Happy, Wide, Cross, Spiral, Squeeze };
enum class Mouth { Smile, Grin, Open, Frown, Flat, Tongue, Wavy, Teeth, Small, None };
enum class Hand { Fist, Open, Thumb };

// A limb hangs from the body: angle in degrees from straight down, positive
// toward the facing side (for a front view: away from the body's middle).
struct Limb {
    double angle = 0;
    double length = 8;
    bool show = true;
    bool inFront = false; // arms only: drawn over the body even when far
    Hand hand = Hand::Fist;
    double bend = 0;     // degrees the forearm or shin turns further (positive = same way)
    bool behind = false; // arms only: drawn behind the body even when near (reaching overhead)
};

// Everything that makes one picture of Glimo; every pose of every sheet is
// one of these, so the character looks the same everywhere. The figure is
// drawn facing right (yaw 1) or toward the viewer (yaw 0); left-facing
// pictures are flipped copies.
struct GlimoPose {
    double x = 30; // body centre in the 60 x 60 cell
    double y = 34;
    double radius = 17;
    double squash = 0;  // > 0 flatter and wider, < 0 taller and thinner
    double lean = 0;    // degrees, positive tips the top toward the facing side
    double yaw = 1;     // 1 profile to the right, 0 toward the viewer
    double headYaw = 2; // the face alone turned (looking back: negative); 2 = with the body
    double lookX = 0;   // pupils, -1 ... 1 (positive = toward the facing side / down)
    double lookY = 0;
    double lids = 0; // 0 open ... 1 shut
    Eyes eyes = Eyes::Open;
    double brows = 0; // -1 worried ... 1 cross; 0 none
    Mouth mouth = Mouth::Smile;
    double mouthSize = 1;
    bool cap = true;
    double capTilt = 0; // degrees, positive pushes it back
    double capLift = 0; // pixels above its seat (a startled hop)
    bool blush = true;
    Limb nearArm{-22, 7};
    Limb farArm{20, 7};
    Limb nearLeg{8, 7};
    Limb farLeg{-8, 7};
    double shoulderLift = 0;  // raises both shoulders, in body radii (arms reaching overhead)
    double shoulderShift = 0; // moves both shoulders toward the facing side, in body radii
    double footLift = 0;      // raises the near foot (tapping, walking)
    double farFootLift = 0;
    double alpha = 1;
    GlimoLook look = heroLook();
};

// Draws the figure into the cell whose top-left corner is cairo's origin.
void drawGlimo(cairo_t* cr, const GlimoPose& pose);

// Points of the drawn body, for props held or worn by the figure.
struct GlimoAnchors {
    double nearHandX, nearHandY;
    double farHandX, farHandY;
    double mouthX, mouthY;
    double topX, topY; // top of the head (above the cap)
};
GlimoAnchors glimoAnchors(const GlimoPose& pose);

} // namespace contentgen::hero
