/*
 * Builds the gestures: waiting, pulling, losing balance, shaking, fright, eating, drinking and
 * teasing. Most helpers return one of two poses, picked by a flag or a step, that make a small
 * back-and-forth movement when shown in turn. Where the pose is the whole picture, figure wraps it
 * into a painter. Where drops, stars, puffs or an object are added, the painter is written out and
 * calls drawGlimo first, so that the extras lie on top. addGestureIcons collects the painters,
 * which run later with the chosen look.
 */
#include "HeroIcons.h"
#include "HeroPaint.h"

#include <cmath>

namespace contentgen::hero {

namespace {

// Used as it is for icon 232 and with a raised foot for icon 46, so a change here shows in both.
GlimoPose armsCrossed(const GlimoLook& l)
{
    GlimoPose p = basePose(l);
    // The near arm folds across the belly, under the pout; the far one hides behind.
    p.shoulderLift = -0.2;
    p.shoulderShift = 0.15;
    p.nearArm = {70, 10, true, false, Hand::Fist, 120};
    p.farArm.show = false;
    p.brows = 0.7;
    p.mouth = Mouth::Flat;
    p.lookX = -0.2;
    p.lids = 0.3;
    return p;
}

// The callers pass 0 or 1. At 0 the legs are spread to 30 and -30 with the feet down; at 1 they
// have closed to 18 and -20 and the near foot is 1.5 off the ground. The formulas also allow steps
// in between, but the eyes switch at once, above 0.5.
GlimoPose pulling(const GlimoLook& l, double step)
{
    GlimoPose p = basePose(l);
    p.lean = -16;
    // Moved left of the usual place to go with the backward lean, while the arms reach forward to
    // the box.
    p.x = 27;
    p.shoulderShift = 0.55;
    p.shoulderLift = -0.2;
    p.nearArm = {92, 11, true, false, Hand::Fist};
    p.farArm = {84, 11, true, false, Hand::Fist};
    p.nearLeg = {30 - 12 * step, 8};
    p.farLeg = {-30 + 10 * step, 8};
    p.footLift = 1.5 * step;
    p.brows = -0.5;
    p.eyes = step > 0.5 ? Eyes::Squeeze : Eyes::Open;
    p.mouth = Mouth::Teeth;
    return p;
}

// The two poses roughly exchange the arms, 205 and 150 against 150 and 215, which reads as
// windmilling. The second also leans 6 degrees further and stands one pixel further over the edge.
GlimoPose wobbling(const GlimoLook& l, bool first)
{
    GlimoPose p = basePose(l);
    p.lean = first ? 10 : 16;
    p.x = first ? 30 : 31;
    // Windmilling from the back of the ball, clear of the face.
    p.shoulderLift = 0.3;
    p.shoulderShift = -0.35;
    // The decimals matter: in braces an int chosen at run time may not be narrowed to a double, so
    // 205 and 150 without them would not compile. The same holds for the other braced choices in
    // these poses.
    p.nearArm = {first ? 205.0 : 150.0, 10, true, false, Hand::Open};
    p.farArm = {first ? 150.0 : 215.0, 10, true, false, Hand::Open};
    p.nearLeg = {20, 7};
    p.footLift = 3;
    p.eyes = Eyes::Wide;
    p.lookY = 0.9;
    p.lookX = 0.6;
    p.brows = -1;
    p.mouth = Mouth::Wavy;
    return p;
}

// The second pose reverses the sign of the lean, the arms and the cap. The cap tilts against the
// lean, as if it lagged behind the head.
GlimoPose shaking(const GlimoLook& l, bool first)
{
    GlimoPose p = basePose(l);
    p.lean = first ? -9 : 9;
    p.squash = -0.05;
    p.eyes = Eyes::Squeeze;
    p.mouth = Mouth::Wavy;
    p.nearArm = {first ? 60.0 : -60.0, 8, true, false, Hand::Open};
    p.farArm = {first ? -50.0 : 50.0, 8, true, false, Hand::Open};
    p.capTilt = first ? 8 : -8;
    return p;
}

// The hand moves by changing two angles together: the arm drops from 165 to 155 while its bend
// grows from 40 to 60, which keeps the hand near the head.
GlimoPose rubbing(const GlimoLook& l, bool first)
{
    GlimoPose p = basePose(l);
    p.nearArm = {first ? 165.0 : 155.0, 9, true, false, Hand::Open, first ? 40.0 : 60.0};
    p.eyes = Eyes::Squeeze;
    p.brows = -0.8;
    p.mouth = Mouth::Wavy;
    p.capTilt = 12;
    p.capLift = 1;
    return p;
}

// The same method as in rubbing, with a wider sweep: the arm goes from 150 to 135 and the bend
// from 70 to 90. The mouth turns into a smile in the second picture, when the wiping is done.
GlimoPose wiping(const GlimoLook& l, bool first)
{
    GlimoPose p = basePose(l);
    p.nearArm = {first ? 150.0 : 135.0, 9, true, false, Hand::Open, first ? 70.0 : 90.0};
    p.eyes = Eyes::Closed;
    p.mouth = first ? Mouth::Small : Mouth::Smile;
    p.capTilt = 14;
    p.lean = -4;
    return p;
}

// The trembling is small on purpose: one pixel sideways, a few degrees in the legs and one pixel
// in the cap. Eyes, mouth and arms do not change between the two, or it would read as a different
// gesture.
GlimoPose scared(const GlimoLook& l, bool first)
{
    GlimoPose p = basePose(l);
    p.x = first ? 29 : 30;
    p.lean = -10;
    p.eyes = Eyes::Wide;
    p.brows = -1;
    p.mouth = Mouth::Teeth;
    p.nearArm = {115, 8, true, false, Hand::Open, -30};
    p.farArm = {125, 8, true, false, Hand::Open, -30};
    p.nearLeg = {first ? 14.0 : 10.0, 7};
    p.farLeg = {first ? -16.0 : -12.0, 7};
    p.capLift = first ? 2 : 3;
    return p;
}

// The near hand stays at the nose and only its bend changes, by 10; the far arm does the waving,
// between 110 and 125.
GlimoPose mocking(const GlimoLook& l, bool first)
{
    GlimoPose p = basePose(l);
    p.nearArm = {150, 9, true, false, Hand::Open, first ? 75.0 : 85.0};
    p.farArm = {first ? 110.0 : 125.0, 9, true, false, Hand::Open, 30};
    p.mouth = Mouth::Tongue;
    p.eyes = first ? Eyes::Open : Eyes::Happy;
    p.lookX = 0.5;
    p.lean = first ? 4 : 7;
    return p;
}

// The body sways four pixels between 28 and 32. The head is turned on its own through headYaw,
// against the direction of the body, and the eyes follow with a negative lookX.
GlimoPose wiggling(const GlimoLook& l, bool first)
{
    GlimoPose p = basePose(l);
    p.x = first ? 28 : 32;
    p.lean = first ? 10 : 14;
    p.headYaw = -0.6;
    p.lookX = -0.8;
    p.mouth = Mouth::Tongue;
    p.eyes = first ? Eyes::Open : Eyes::Happy;
    p.nearArm = {first ? 160.0 : 140.0, 9, true, false, Hand::Open};
    p.farArm = {-60, 8};
    p.nearLeg = {20, 7};
    p.farLeg = {-20, 7};
    return p;
}

} // namespace

void addGestureIcons(std::vector<HeroIcon>& icons)
{
    // The foot has the angle and lift of the tapping foot in icon 39, so that the two can
    // alternate with the leg in the same place.
    icons.push_back({46, "arms crossed, foot up", figure([](const GlimoLook& l) {
                         GlimoPose p = armsCrossed(l);
                         p.nearLeg.angle = 22;
                         p.footLift = 3.5;
                         return p;
                     })});
    icons.push_back({232, "arms crossed, impatient", figure(armsCrossed)});
    icons.push_back({220, "covering the ears", [](cairo_t* cr, const GlimoLook& l) {
                         GlimoPose p = basePose(l);
                         p.lean = -8;
                         p.x = 27;
                         // A hand over the ear, which sits mid-head in profile.
                         p.shoulderShift = -0.15;
                         // An angle near 180 points straight up, and the length of 12 brings the
                         // hand to the side of the head.
                         p.nearArm = {182, 12, true, false, Hand::Open};
                         p.farArm.show = false;
                         p.eyes = Eyes::Squeeze;
                         p.mouth = Mouth::Teeth;
                         p.brows = -0.6;
                         drawGlimo(cr, p);
                         drop(cr, 14, 16, 1.6, 0.6);
                     }});
    icons.push_back({221, "pulling a box", figure([](const GlimoLook& l) { return pulling(l, 0); })});
    icons.push_back({222, "pulling a box, straining", [](cairo_t* cr, const GlimoLook& l) {
                         drawGlimo(cr, pulling(l, 1));
                         drop(cr, 12, 18, 1.6, 0.5);
                     }});
    icons.push_back({223, "gripping a box", figure([](const GlimoLook& l) {
                         GlimoPose p = basePose(l);
                         p.squash = 0.2;
                         p.y = 39;
                         p.shoulderShift = 0.55;
                         p.nearArm = {90, 9, true, false, Hand::Open};
                         p.farArm = {84, 9, true, false, Hand::Open};
                         p.nearLeg = {40, 6, true, false, Hand::Fist, -70};
                         p.farLeg = {-20, 6, true, false, Hand::Fist, 40};
                         p.mouth = Mouth::Flat;
                         p.brows = 0.3;
                         p.lookX = 0.7;
                         return p;
                     })});
    icons.push_back({224, "skidding to a halt", [](cairo_t* cr, const GlimoLook& l) {
                         GlimoPose p = basePose(l);
                         p.lean = -16;
                         p.x = 28;
                         p.nearLeg = {38, 8};
                         p.farLeg = {20, 8};
                         p.nearArm = {-80, 8, true, false, Hand::Open};
                         p.farArm = {-100, 8, true, false, Hand::Open};
                         p.eyes = Eyes::Wide;
                         p.mouth = Mouth::Teeth;
                         drawGlimo(cr, p);
                         // The dust goes on the right, ahead of the feet that brake with both legs
                         // forward. The puff further out is smaller and fainter.
                         puff(cr, 46, 55, 4.5);
                         puff(cr, 53, 54, 3.2, 0.7);
                     }});
    icons.push_back({225, "wobbling on the edge", figure([](const GlimoLook& l) { return wobbling(l, true); })});
    icons.push_back({226, "wobbling on the edge", figure([](const GlimoLook& l) { return wobbling(l, false); })});
    icons.push_back({227, "waving goodbye", figure([](const GlimoLook& l) {
                         GlimoPose p = basePose(l);
                         p.yaw = 0.15;
                         p.nearArm = {150, 9, true, false, Hand::Open, 20};
                         p.farArm = {20, 8};
                         p.nearLeg = {10, 7};
                         p.farLeg = {10, 7};
                         p.mouth = Mouth::Grin;
                         p.eyes = Eyes::Happy;
                         return p;
                     })});
    for (int k = 0; k < 2; ++k) {
        icons.push_back({228 + k, "shaking the water off", [k](cairo_t* cr, const GlimoLook& l) {
                             drawGlimo(cr, shaking(l, k == 0));
                             // The sign mirrors the drops about the middle of the cell at x 30:
                             // the first lies at 50 in one picture and at 10 in the other. Their
                             // slant changes sign with them.
                             const double s = k == 0 ? 1 : -1;
                             drop(cr, 30 + s * 20, 20, 1.8, s * 1.2);
                             drop(cr, 30 + s * 22, 32, 1.5, s * 1.6);
                             drop(cr, 30 - s * 18, 14, 1.4, -s * 0.9);
                         }});
    }
    for (int k = 0; k < 2; ++k) {
        icons.push_back({230 + k, "rubbing a sore head", [k](cairo_t* cr, const GlimoLook& l) {
                             drawGlimo(cr, rubbing(l, k == 0));
                             // The star jumps from one side of the head to the other, 14 to 46, so
                             // that it seems to circle.
                             star(cr, k == 0 ? 14 : 46, k == 0 ? 10 : 8, 3.2);
                         }});
    }
    for (int k = 0; k < 2; ++k) {
        icons.push_back({233 + k, "wiping the brow", [k](cairo_t* cr, const GlimoLook& l) {
                             drawGlimo(cr, wiping(l, k == 0));
                             // It is one drop in flight: from (50, 18) it goes out and down to
                             // (54, 24) and slants more.
                             drop(cr, k == 0 ? 50 : 54, k == 0 ? 18 : 24, 1.8, k == 0 ? 0.2 : 0.9);
                         }});
    }
    for (int k = 0; k < 2; ++k) {
        icons.push_back({235 + k, "trembling with fright", [k](cairo_t* cr, const GlimoLook& l) {
                             drawGlimo(cr, scared(l, k == 0));
                             drop(cr, k == 0 ? 12 : 13, 18, 1.7, 0);
                             // Two separate strokes, one on each side, inked by a single call.
                             // They shift one pixel together with the body, so their distance from
                             // it stays the same in both pictures.
                             cairo_move_to(cr, k == 0 ? 6 : 7, 30);
                             cairo_line_to(cr, k == 0 ? 3 : 4, 34);
                             cairo_move_to(cr, k == 0 ? 54 : 55, 30);
                             cairo_line_to(cr, k == 0 ? 57 : 58, 34);
                             strokeInk(cr, 1.2);
                         }});
    }
    for (int k = 0; k < 2; ++k) {
        icons.push_back({291 + k, "licking the lollipop", [k](cairo_t* cr, const GlimoLook& l) {
                             GlimoPose p = basePose(l);
                             p.nearArm = {120, 9, true, false, Hand::Fist, 40};
                             p.mouth = k == 0 ? Mouth::Tongue : Mouth::Smile;
                             p.eyes = k == 0 ? Eyes::Open : Eyes::Happy;
                             p.lookX = 0.6;
                             p.lookY = -0.3;
                             drawGlimo(cr, p);
                             // The hand position is worked out from the pose, so this must use the
                             // finished p that was drawn. If the arm or the body is changed later
                             // in the code than this, the lollipop no longer sits in the fist.
                             const GlimoAnchors a = glimoAnchors(p);
                             lollipop(cr, a.nearHandX, a.nearHandY, k == 0 ? 10 : 20);
                         }});
    }
    for (int k = 0; k < 2; ++k) {
        icons.push_back({293 + k, "drinking", [k](cairo_t* cr, const GlimoLook& l) {
                             GlimoPose p = basePose(l);
                             p.lean = k == 0 ? -8 : -14;
                             p.nearArm = {k == 0 ? 125.0 : 140.0, 8, true, false, Hand::Fist, 40};
                             p.mouth = Mouth::Small;
                             p.eyes = k == 0 ? Eyes::Open : Eyes::Closed;
                             p.lookY = -0.4;
                             drawGlimo(cr, p);
                             const GlimoAnchors a = glimoAnchors(p);
                             // The bottle tips a further 20 degrees as the head leans back from -8
                             // to -14 and the arm rises, so the three have to be changed together.
                             bottle(cr, a.nearHandX, a.nearHandY, k == 0 ? -110 : -130);
                         }});
    }
    for (int k = 0; k < 2; ++k) {
        icons.push_back({295 + k, "thumbing the nose", figure([k](const GlimoLook& l) { return mocking(l, k == 0); })});
    }
    for (int k = 0; k < 2; ++k) {
        // These are icons 297 and 298, and k == 0 picks the first pose. The outer painter and the
        // pose function both keep k by value, as they run after the loop.
        icons.push_back({297 + k, "wiggling at a creature behind",
                         figure([k](const GlimoLook& l) { return wiggling(l, k == 0); })});
    }
}

} // namespace contentgen::hero
