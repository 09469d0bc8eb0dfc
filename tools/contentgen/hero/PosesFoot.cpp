/*
 * Builds the poses for the hero on foot: standing, walking, jumping, ducking and pushing. Each
 * pose starts from basePose or frontPose, or from a helper here that does so itself, and then
 * overrides what differs. addFootIcons only appends numbers, descriptions and painters; the
 * painting happens later, when makeHeroSheet calls each painter with a look. Numbers must be
 * within 0 to 334 and used once, and an icon and its mirror partner must not both be drawn, or
 * drawnSet throws.
 */
#include "HeroIcons.h"
#include "HeroPaint.h"

#include <cmath>

namespace contentgen::hero {

namespace {

// One step of the walk; phase runs once round the cycle over the six icons.
GlimoPose walk(const GlimoLook& l, double phase)
{
    // The near leg swings forward while cos(t) is positive, since that is when sin(t) grows. The
    // lift and the bend use the same cosine, so a foot is raised only on its way forward and stays
    // down on its way back. The far leg runs half a cycle behind. At phase 1/6 the near leg is at
    // about 40 degrees with its foot lifted 2.75; at 2/6 it has the same angle, but now the far
    // foot is lifted.
    GlimoPose p = basePose(l);
    const double t = phase * 2 * kPi;
    // He covers 8 pixels a frame: small steps read as sliding, so the legs open wide,
    // the swinging foot lifts clear, the arms swing against the legs and the body
    // rises two pixels as the legs pass each other.
    p.nearLeg.angle = 46 * std::sin(t);
    p.farLeg.angle = -46 * std::sin(t);
    p.nearLeg.length = p.farLeg.length = 8;
    p.footLift = 5.5 * std::max(0.0, std::cos(t));
    p.farFootLift = 5.5 * std::max(0.0, -std::cos(t));
    p.nearLeg.bend = -35 * std::max(0.0, std::cos(t));
    p.farLeg.bend = -35 * std::max(0.0, -std::cos(t));
    // The minus sign sets the near arm against the near leg: at phase 1/6 the leg is at about 40
    // and the arm at about -58.
    p.nearArm.angle = -10 - 55 * std::sin(t);
    p.farArm.angle = 10 + 55 * std::sin(t);
    // A smaller y is higher on the picture. He is at 32.5 with the legs together and at 33.5 in
    // the four open frames. The absolute value gives two rises per cycle, one for each step.
    p.y = 34.5 - 2.0 * std::abs(std::cos(t));
    p.lean = 8;
    p.squash = -0.02 * std::cos(2 * t); // taller at the top of the bob, so it adds to the rise
    return p;
}

// A depth of 0 is a slight bend and 1 a full squat. Body, legs and knees follow the same number,
// so that the feet stay near the ground as he sinks: at depth 1 the body is 6 lower and the legs
// are 3 shorter than at depth 0. The knees bend in opposite directions.
GlimoPose crouch(const GlimoLook& l, double depth)
{
    GlimoPose p = basePose(l);
    p.squash = 0.06 + 0.14 * depth;
    p.y = 36 + 6 * depth;
    p.nearLeg = {40 * depth, 7 - 3 * depth, true, false, Hand::Fist, -60 * depth};
    p.farLeg = {-30 * depth, 7 - 3 * depth, true, false, Hand::Fist, 50 * depth};
    p.nearArm = {30 + 20 * depth, 7};
    p.farArm = {40, 7};
    p.lookY = 0.9;
    p.lookX = 0.3;
    p.mouth = Mouth::Small;
    return p;
}

// Reuses the walk for the legs, the bob and the foot lifts, and replaces the arms, which must stay
// on the box instead of swinging.
GlimoPose pushing(const GlimoLook& l, double phase)
{
    GlimoPose p = walk(l, phase);
    p.lean = 16;
    p.x = 31;
    // Hands flat on the box at belly height, under the gritted teeth.
    p.shoulderShift = 0.55;
    p.shoulderLift = -0.2;
    p.nearArm = {100, 9, true, false, Hand::Open};
    p.farArm = {92, 9, true, false, Hand::Open};
    // Subtracting keeps the step cycle and only moves its centre back, so 40 and -40 become about
    // 26 and -54. A plain assignment would freeze the legs.
    p.nearLeg.angle -= 14;
    p.farLeg.angle -= 14;
    p.brows = -0.4;
    p.mouth = Mouth::Teeth;
    p.lookX = 0.6;
    return p;
}

} // namespace

void addFootIcons(std::vector<HeroIcon>& icons)
{
    icons.push_back({0, "stand", figure([](const GlimoLook& l) { return basePose(l); })});
    icons.push_back({1, "turn, three quarters", figure([](const GlimoLook& l) {
                         GlimoPose p = basePose(l);
                         p.yaw = 0.5;
                         p.nearArm.angle = 5;
                         p.farArm.angle = 5;
                         return p;
                     })});
    icons.push_back({2, "front", figure(frontPose)});
    // The walk fills icons 5 to 10. The phase stops at 5/6 because phase 1 would repeat the first
    // picture. The division needs 6.0, as integers would give 0 for every frame, and i is captured
    // by value because the painter runs after the loop has ended.
    for (int i = 0; i < 6; ++i) {
        icons.push_back({5 + i, "walk", figure([i](const GlimoLook& l) { return walk(l, i / 6.0); })});
    }
    // Jump: gather, squat, spring.
    icons.push_back({17, "jump gather", figure([](const GlimoLook& l) {
                         // The braced values below replace whole limbs, so nothing of the arms set
                         // by crouch remains, while its legs, squash and height do.
                         GlimoPose p = crouch(l, 0.4);
                         p.lookY = -0.2;
                         p.nearArm = {-50, 8};
                         p.farArm = {-40, 8};
                         p.mouth = Mouth::Flat;
                         return p;
                     })});
    icons.push_back({18, "jump squat", figure([](const GlimoLook& l) {
                         GlimoPose p = crouch(l, 0.9);
                         p.lookY = -0.5;
                         p.nearArm = {-70, 8};
                         p.farArm = {-60, 8};
                         p.brows = 0.4;
                         // A puff of effort: at this size clenched teeth read as a grey block.
                         p.mouth = Mouth::Open;
                         p.mouthSize = 0.7;
                         return p;
                     })});
    icons.push_back({19, "jump spring", figure([](const GlimoLook& l) {
                         GlimoPose p = basePose(l);
                         p.squash = -0.14;
                         p.y = 31;
                         p.nearArm = {150, 9};
                         p.farArm = {140, 9};
                         // These two lines have the last word on the near arm, which ends at angle
                         // 195 and length 11. The far arm keeps the 140 and 9 given above.
                         p.nearArm.angle = 195;
                         p.nearArm.length = 11;
                         p.nearLeg = {-10, 9};
                         p.farLeg = {-20, 9};
                         p.lookY = -0.6;
                         p.mouth = Mouth::Grin;
                         return p;
                     })});
    icons.push_back({23, "stand, blinking", figure([](const GlimoLook& l) {
                         GlimoPose p = basePose(l);
                         p.eyes = Eyes::Closed;
                         return p;
                     })});
    icons.push_back({25, "front, grinning at the player", figure([](const GlimoLook& l) {
                         GlimoPose p = frontPose(l);
                         p.mouth = Mouth::Grin;
                         p.nearArm = {30, 8, true, false, Hand::Open};
                         return p;
                     })});
    icons.push_back({26, "air, going up", figure([](const GlimoLook& l) {
                         GlimoPose p = basePose(l);
                         p.squash = -0.08;
                         p.y = 30;
                         p.nearArm = {160, 9, true, false, Hand::Open};
                         p.farArm = {130, 9};
                         p.nearArm.angle = 195;
                         p.nearArm.length = 11;
                         p.nearLeg = {-25, 7, true, false, Hand::Fist, -40};
                         p.farLeg = {10, 7, true, false, Hand::Fist, -50};
                         p.lookY = -0.4;
                         p.mouth = Mouth::Grin;
                         return p;
                     })});
    // Falling differs from rising by eyes that look down, a positive lookY, and by the cap lifting
    // off the head.
    icons.push_back({27, "air, falling", figure([](const GlimoLook& l) {
                         GlimoPose p = basePose(l);
                         p.y = 30;
                         p.nearArm = {125, 9, true, false, Hand::Open};
                         p.farArm = {150, 9, true, false, Hand::Open};
                         p.nearLeg = {20, 8};
                         p.farLeg = {-15, 8};
                         p.lookY = 0.7;
                         p.eyes = Eyes::Wide;
                         p.mouth = Mouth::Open;
                         p.mouthSize = 0.8;
                         p.capLift = 2;
                         return p;
                     })});
    icons.push_back({30, "yawning and stretching", figure([](const GlimoLook& l) {
                         GlimoPose p = basePose(l);
                         p.squash = -0.08;
                         p.y = 33;
                         p.eyes = Eyes::Closed;
                         p.mouth = Mouth::Open;
                         p.mouthSize = 1.3;
                         p.nearArm = {165, 9};
                         p.farArm = {150, 9};
                         p.nearArm.angle = 195;
                         p.nearArm.length = 11;
                         p.lean = -4;
                         return p;
                     })});
    icons.push_back({32, "front, eyes shut, content", figure([](const GlimoLook& l) {
                         GlimoPose p = frontPose(l);
                         p.eyes = Eyes::Closed;
                         p.mouth = Mouth::Grin;
                         return p;
                     })});
    // Depths are 0.35, 0.68 and 1.01, so he sinks by about the same amount from one icon to the
    // next, and the last goes a hair beyond the full squat.
    for (int i = 0; i < 3; ++i) {
        icons.push_back({33 + i, "duck", figure([i](const GlimoLook& l) { return crouch(l, 0.35 + 0.33 * i); })});
    }
    icons.push_back({39, "tapping the foot", figure([](const GlimoLook& l) {
                         GlimoPose p = basePose(l);
                         p.nearLeg.angle = 22;
                         p.footLift = 3.5;
                         p.mouth = Mouth::Flat;
                         p.lookY = -0.3;
                         return p;
                     })});
    icons.push_back({44, "looking up", figure([](const GlimoLook& l) {
                         GlimoPose p = basePose(l);
                         p.lean = -14;
                         p.x = 29;
                         p.lookY = -1;
                         p.lookX = 0.2;
                         p.mouth = Mouth::Small;
                         p.nearArm = {-35, 8};
                         return p;
                     })});
    // Icons 49 to 54 use the same six phases as the walk, so a change to walk also changes these.
    for (int i = 0; i < 6; ++i) {
        icons.push_back({49 + i, "push", figure([i](const GlimoLook& l) { return pushing(l, i / 6.0); })});
    }
    // Stretched more than the spring of icon 19, with a squash of -0.16 against -0.14, and with
    // nearly the same arms, so that the two follow on from each other.
    icons.push_back({169, "air, leaving the ground", figure([](const GlimoLook& l) {
                         GlimoPose p = basePose(l);
                         p.squash = -0.16;
                         p.y = 30;
                         p.nearArm = {170, 9};
                         p.farArm = {160, 9};
                         p.nearArm.angle = 195;
                         p.nearArm.length = 11;
                         p.nearLeg = {-5, 9};
                         p.farLeg = {-15, 9};
                         p.lookY = -0.8;
                         p.mouth = Mouth::Grin;
                         return p;
                     })});
    // At the top the squash stays as basePose has it, between the stretched rise and the fall, and
    // the legs are tucked up by their bends.
    icons.push_back({170, "air, at the top", figure([](const GlimoLook& l) {
                         GlimoPose p = basePose(l);
                         p.y = 30;
                         p.nearArm = {100, 9, true, false, Hand::Open};
                         p.farArm = {110, 9, true, false, Hand::Open};
                         p.nearLeg = {30, 7, true, false, Hand::Fist, -60};
                         p.farLeg = {-10, 7, true, false, Hand::Fist, -40};
                         p.mouth = Mouth::Grin;
                         return p;
                     })});
}

} // namespace contentgen::hero
