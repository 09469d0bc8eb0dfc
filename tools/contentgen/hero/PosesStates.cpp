/*
 * Registers the icons for the figure's special states by appending a number, a label and a drawing
 * callback for each frame to the caller's vector. Nothing is painted here; that happens when a
 * callback is later run with a cairo context and a look. A callback usually takes its pose from
 * frontPose, changes some fields according to its frame k, and then either returns the pose
 * through figure() or paints it with drawGlimo among effects of its own. Effects painted before
 * drawGlimo end up behind the figure, and those painted after it lie in front.
 */
#include "HeroIcons.h"
#include "HeroPaint.h"

#include <cmath>

namespace contentgen::hero {

namespace {

Rgb mix(Rgb a, Rgb b)
{
    return {(a.r + b.r) / 2, (a.g + b.g) / 2, (a.b + b.b) / 2};
}

// Frame k runs from 0 to 2: p.y goes 34, 30, 26, which is upward because y grows downward. Frame 0
// crouches with a positive squash and keeps the legs from frontPose; the airborne frames stretch
// him and bend the legs.
GlimoPose cheer(const GlimoLook& l, int k)
{
    GlimoPose p = frontPose(l);
    p.y = 34 - 4 * k;
    p.squash = k == 0 ? 0.1 : -0.06 * k;
    p.nearArm = {150.0 + 8 * k, 9, true, false, Hand::Open};
    p.farArm = {150.0 + 8 * k, 9, true, false, Hand::Open};
    p.mouth = Mouth::Grin;
    p.mouthSize = 1.2;
    p.eyes = k == 2 ? Eyes::Happy : Eyes::Open;
    p.lookY = -0.3;
    if (k > 0) {
        p.nearLeg = {25, 6, true, false, Hand::Fist, -40};
        p.farLeg = {25, 6, true, false, Hand::Fist, -40};
    }
    return p;
}

// The figure cut in two by a saw: the halves part and fade.
void cutApart(cairo_t* cr, const GlimoLook& l, int stage)
{
    GlimoPose p = frontPose(l);
    p.eyes = Eyes::Wide;
    p.brows = -1;
    p.mouth = Mouth::Open;
    p.capLift = stage == 0 ? 3 : 0;
    // stage runs from 0 to 10, so t covers 0 to 1. The gap grows evenly but the drop with the
    // square of t, like a fall: each half is 7 aside and 4 down at stage 5, 14 aside and 16 down
    // at stage 10.
    const double t = stage / 10.0;
    const double gap = 14 * t;
    const double drop = 16 * t * t;
    // Opaque through stage 5, then 0.17 less per stage: 0.83 at stage 6, 0.15 at stage 10.
    const double alpha = stage < 6 ? 1.0 : 1.0 - (stage - 5) * 0.17;
    // The whole figure is drawn twice, each time clipped to one side. A cairo clip can only
    // shrink, so without the restore the second half would also be cut by the first one's clip.
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        cairo_translate(cr, side * gap, drop);
        // These three calls turn the half about (30, 34) instead of the origin. The sign of side
        // makes the halves tip away from each other, by up to 0.5 radians. The clip path comes
        // after them, so the cut edge turns along.
        cairo_translate(cr, 30, 34);
        cairo_rotate(cr, side * t * 0.5);
        cairo_translate(cr, -30, -34);
        // The cut runs slightly slanted through the middle.
        cairo_move_to(cr, 31, -5);
        cairo_line_to(cr, 29, 65);
        cairo_line_to(cr, side < 0 ? -5 : 65, 65);
        cairo_line_to(cr, side < 0 ? -5 : 65, -5);
        cairo_close_path(cr);
        cairo_clip(cr);
        GlimoPose half = p;
        half.alpha = alpha;
        drawGlimo(cr, half);
        cairo_restore(cr);
    }
    if (stage == 0) {
        cairo_move_to(cr, 31, 12);
        cairo_line_to(cr, 29, 58);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    }
    for (int k = 0; k < 3; ++k) {
        // 2.1 radians is about a third of a turn, which spreads the three stars round a flat
        // ellipse; each stage turns the ring by 0.6 and lifts it by one unit.
        const double a = stage * 0.6 + k * 2.1;
        star(cr, 30 + std::cos(a) * 18, 12 + std::sin(a) * 6 - stage, 2.4 + (k == 0 ? 0.8 : 0));
    }
}

} // namespace

// Appends without clearing the vector. The number ranges sit close together, with 276 to 284 lying
// between the balloon's 270 and 285, so a group cannot simply grow by a frame without checking its
// neighbours.
void addStateIcons(std::vector<HeroIcon>& icons)
{
    for (int k = 0; k < 3; ++k) {
        // k is captured by value because the callback is kept and runs after the loop variable is
        // gone.
        icons.push_back({41 + k, "cheering", figure([k](const GlimoLook& l) { return cheer(l, k); })});
    }
    icons.push_back({48, "a life (small head for the status line)", [](cairo_t* cr, const GlimoLook& l) {
                         // A dark plate behind the head keeps the row readable over water and
                         // sky alike; lives sit 16 pixels apart, so the plates join into one bar.
                         roundedRect(cr, 0.8, 22, 14.2, 19, 3.5);
                         cairo_set_source_rgba(cr, 0.07, 0.09, 0.20, 0.82);
                         cairo_fill_preserve(cr);
                         cairo_set_line_width(cr, 1.2);
                         cairo_set_source_rgba(cr, 0.80, 0.88, 1.0, 0.9);
                         cairo_stroke(cr);
                         GlimoPose p = frontPose(l);
                         // A radius of 6.6 about x = 7.6 spans 1.0 to 14.2, which fits inside the
                         // plate's 0.8 to 15.0.
                         p.radius = 6.6;
                         p.x = 7.6;
                         p.y = 31;
                         p.nearArm.show = p.farArm.show = p.nearLeg.show = p.farLeg.show = false;
                         p.blush = false;
                         drawGlimo(cr, p);
                     }});
    for (int k = 0; k < 2; ++k) {
        icons.push_back({253 + k, "dizzy after a bump", [k](cairo_t* cr, const GlimoLook& l) {
                             GlimoPose p = frontPose(l);
                             p.eyes = Eyes::Spiral;
                             p.mouth = Mouth::Wavy;
                             p.lean = k == 0 ? -5 : 5;
                             p.capTilt = k == 0 ? 10 : -10;
                             drawGlimo(cr, p);
                             for (int j = 0; j < 3; ++j) {
                                 // 2.09 is about a third of a turn and 1.05 half of that, so the
                                 // second frame puts its stars midway between those of the first.
                                 const double a = k * 1.05 + j * 2.09;
                                 star(cr, 30 + std::cos(a) * 15, 9 + std::sin(a) * 4, 3);
                             }
                         }});
    }
    for (int k = 0; k < 2; ++k) {
        icons.push_back({255 + k, "squashed flat", figure([k](const GlimoLook& l) {
                             GlimoPose p = frontPose(l);
                             p.squash = 0.5;
                             p.y = 49;
                             p.radius = 16;
                             p.eyes = Eyes::Open;
                             p.lookX = k == 0 ? -0.5 : 0.5;
                             p.mouth = Mouth::Wavy;
                             p.nearArm = {80, 5, true, false, Hand::Open};
                             p.farArm = {80, 5, true, false, Hand::Open};
                             // The limb members not given here take their defaults; they do not
                             // keep what frontPose set.
                             p.nearLeg = {60, 3};
                             p.farLeg = {60, 3};
                             p.footLift = k == 0 ? 2 : 0;
                             p.farFootLift = k == 0 ? 0 : 2;
                             p.capTilt = k == 0 ? 6 : -6;
                             return p;
                         })});
    }
    // The decoy: a stuffed Glimo on a spring that bobs about.
    for (int k = 0; k < 6; ++k) {
        icons.push_back({257 + k, "decoy", [k](cairo_t* cr, const GlimoLook& l) {
                             // Six frames make one full swing in steps of 60 degrees. Lean follows
                             // the sine and height the cosine, so frames 1 and 2 share a lean of
                             // about 7.8 but sit at 30.75 and 29.25.
                             const double t = k * 2 * kPi / 6;
                             cairo_move_to(cr, 30, 58);
                             for (int j = 1; j <= 8; ++j) {
                                 // The spring zigzags 5 units either side and climbs 1.6 per step,
                                 // from 58 to 45.2. The sway is multiplied by j, so the foot stays
                                 // put while the top moves by about 2 units.
                                 cairo_line_to(cr, 30 + ((j % 2) ? 5 : -5) + std::sin(t) * j * 0.3, 58 - j * 1.6);
                             }
                             setColor(cr, style::kMetal);
                             cairo_set_line_width(cr, 2);
                             // The path has to survive this stroke, because strokeInk then draws a
                             // thin dark line along the same coil.
                             cairo_stroke_preserve(cr);
                             strokeInk(cr, 0.8);
                             GlimoPose p = frontPose(l);
                             p.y = 30 + std::cos(t) * 1.5;
                             p.lean = 9 * std::sin(t);
                             p.nearLeg.show = p.farLeg.show = false;
                             p.nearArm = {120 + 30 * std::sin(t), 8, true, false, Hand::Open};
                             p.farArm = {120 - 30 * std::sin(t), 8, true, false, Hand::Open};
                             p.mouth = Mouth::Tongue;
                             p.eyes = Eyes::Happy;
                             drawGlimo(cr, p);
                             // Stitches tell it is a dummy.
                             for (int j = 0; j < 3; ++j) {
                                 const double x = 24 + j * 6 + p.lean * 0.1;
                                 cairo_move_to(cr, x - 1.5, 46 - 1.5);
                                 cairo_line_to(cr, x + 1.5, 46 + 1.5);
                             }
                             strokeInk(cr, 1.0);
                         }});
    }
    for (int k = 0; k < 3; ++k) {
        icons.push_back({263 + k, "charged with electricity", [k](cairo_t* cr, const GlimoLook& l) {
                             GlimoPose p = frontPose(l);
                             p.eyes = k == 1 ? Eyes::Squeeze : Eyes::Wide;
                             p.mouth = Mouth::Teeth;
                             p.capLift = 3 + k;
                             p.nearArm = {120.0 + 10 * k, 9, true, false, Hand::Open};
                             p.farArm = {130.0 - 10 * k, 9, true, false, Hand::Open};
                             p.nearLeg = {20, 7};
                             p.farLeg = {20, 7};
                             twinkle(cr, 30, 34, 26, {0.6, 0.8, 1.0}, 0.8);
                             drawGlimo(cr, p);
                             for (int j = 0; j < 4; ++j) {
                                 // Four sparks a quarter turn apart, moved on by 0.8 radians per
                                 // frame. The outer end is 0.3 radians ahead of the inner one,
                                 // which slants each spark.
                                 const double a = k * 0.8 + j * kPi / 2;
                                 spark(cr, 30 + std::cos(a) * 14, 34 + std::sin(a) * 14, 30 + std::cos(a + 0.3) * 27,
                                       34 + std::sin(a + 0.3) * 25);
                             }
                         }});
    }
    for (int k = 0; k < 2; ++k) {
        icons.push_back({266 + k, "electrocuted", [k](cairo_t* cr, const GlimoLook& l) {
                             GlimoPose p = frontPose(l);
                             p.eyes = Eyes::Cross;
                             p.mouth = Mouth::Teeth;
                             p.capLift = 5;
                             p.nearArm = {140, 9, true, false, Hand::Open};
                             p.farArm = {140, 9, true, false, Hand::Open};
                             p.nearLeg = {25, 8};
                             p.farLeg = {25, 8};
                             // A bright flash, then a dark one in which the ribs show.
                             if (k == 0) {
                                 p.look.body = shade(mix(l.body, {1, 1, 0.5}), 0.45);
                                 // Shaded from the body colour set just above, so the order
                                 // matters: swapped, the belly would miss the flash.
                                 p.look.belly = shade(p.look.body, 0.5);
                             } else {
                                 p.look.body = shade(mix(l.body, {0.2, 0.3, 0.8}), -0.55);
                                 p.look.belly = shade(p.look.body, 0.2);
                                 p.look.eyeWhite = {0.9, 0.95, 1.0};
                             }
                             drawGlimo(cr, p);
                             if (k == 1) {
                                 // Ribs show through in the dark flash.
                                 for (int j = 0; j < 3; ++j) {
                                     // The ribs must follow drawGlimo or the body would cover
                                     // them. Control points 2 units below the ends make each rib
                                     // sag by 1.5 in the middle.
                                     cairo_move_to(cr, 22, 41 + j * 4);
                                     cairo_curve_to(cr, 26, 43 + j * 4, 34, 43 + j * 4, 38, 41 + j * 4);
                                 }
                                 cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
                                 cairo_set_line_width(cr, 1.4);
                                 cairo_stroke(cr);
                             }
                             for (int j = 0; j < 3; ++j) {
                                 const double a = k * 1.0 + j * 2.1;
                                 spark(cr, 30 + std::cos(a) * 12, 32 + std::sin(a) * 12, 30 + std::cos(a) * 27,
                                       32 + std::sin(a) * 26);
                             }
                         }});
    }
    // The numbers are not consecutive, so they come from a table while k remains the frame index:
    // k = 3 is icon 285 and the last quarter of the cycle.
    const int balloonIcons[4] = {268, 269, 270, 285};
    for (int k = 0; k < 4; ++k) {
        icons.push_back({balloonIcons[k], "blown up like a balloon", figure([k](const GlimoLook& l) {
                             GlimoPose p = frontPose(l);
                             const double t = k * kPi / 2;
                             p.radius = 23;
                             p.y = 32 + 1.5 * std::sin(t);
                             p.squash = 0.04 * std::cos(t);
                             p.nearArm = {90 + 10 * std::sin(t), 4, true, false, Hand::Open};
                             p.farArm = {90 - 10 * std::sin(t), 4, true, false, Hand::Open};
                             p.nearLeg = {15, 3};
                             p.farLeg = {15, 3};
                             p.eyes = Eyes::Wide;
                             p.mouth = Mouth::Small;
                             p.mouthSize = 0.8;
                             p.brows = -0.6;
                             return p;
                         })});
    }
    // Waiting to come back: a faint figure with twinkles circling it.
    for (int k = 0; k < 9; ++k) {
        icons.push_back({276 + k, "coming back", [k](cairo_t* cr, const GlimoLook& l) {
                             const double t = k * 2 * kPi / 9;
                             GlimoPose p = frontPose(l);
                             // Opacity swings about 0.35 and stays between 0.2 and 0.5, so he does
                             // not look solid in any frame.
                             p.alpha = 0.35 + 0.15 * std::sin(t);
                             p.eyes = Eyes::Closed;
                             drawGlimo(cr, p);
                             for (int j = 0; j < 3; ++j) {
                                 // The twinkles stand 120 degrees apart and turn 40 per frame, so
                                 // after three frames each has reached the next one's place. The
                                 // last argument below ranges from 1.0 at the right of the ring to
                                 // 0.2 at the left.
                                 const double a = t + j * 2 * kPi / 3;
                                 twinkle(cr, 30 + std::cos(a) * 22, 34 + std::sin(a) * 9, 4.5, {1, 1, 0.8},
                                         0.6 + 0.4 * std::cos(a));
                             }
                         }});
    }
    // Beaming away: a column of light that thins him out.
    for (int k = 0; k < 4; ++k) {
        icons.push_back({286 + k, "teleporting", [k](cairo_t* cr, const GlimoLook& l) {
                             cairo_pattern_t* g = cairo_pattern_create_linear(12, 0, 48, 0);
                             cairo_pattern_add_color_stop_rgba(g, 0, 0.6, 0.9, 1, 0);
                             cairo_pattern_add_color_stop_rgba(g, 0.5, 0.8, 0.95, 1, 0.55 - 0.08 * k);
                             cairo_pattern_add_color_stop_rgba(g, 1, 0.6, 0.9, 1, 0);
                             cairo_set_source(cr, g);
                             // The column narrows about x = 30 from 36 units to 18. The gradient
                             // keeps its span of 12 to 48, so later frames show only its denser
                             // middle.
                             cairo_rectangle(cr, 12 + 3 * k, 0, 36 - 6 * k, 60);
                             cairo_fill(cr);
                             // cairo_set_source took its own reference; without this call the one
                             // from creation would leak each time the icon is drawn.
                             cairo_pattern_destroy(g);
                             // Frames 0 to 2 lift, stretch and fade him, with opacity 1.0, 0.7 and
                             // 0.4; frame 3 is light and twinkles alone.
                             if (k < 3) {
                                 GlimoPose p = frontPose(l);
                                 p.squash = -0.12 * k;
                                 p.y = 34 - 3 * k;
                                 p.alpha = 1.0 - 0.3 * k;
                                 p.eyes = k == 0 ? Eyes::Wide : Eyes::Closed;
                                 p.mouth = Mouth::Small;
                                 drawGlimo(cr, p);
                             }
                             for (int j = 0; j < 5; ++j) {
                                 // Each frame moves the twinkles 7 units down, and fmod brings
                                 // them back in at the top: j = 4 in frame 1 gives 61, which
                                 // becomes 5.
                                 const double y = std::fmod(10 + j * 11 + k * 7, 56.0);
                                 twinkle(cr, 22 + ((j * 7) % 16), y, 3 + (j % 2), {1, 1, 1}, 0.9);
                             }
                         }});
    }
    // Eleven frames match the stages 0 to 10 of cutApart; at stage 11 its opacity would already be
    // below zero.
    for (int k = 0; k < 11; ++k) {
        icons.push_back({324 + k, "cut in two by a saw", [k](cairo_t* cr, const GlimoLook& l) { cutApart(cr, l, k); }});
    }
}

} // namespace contentgen::hero
