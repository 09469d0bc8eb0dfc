/*
 * Builds the pictures of the hero in vehicles, in water, on boards and on the bar. The helpers
 * return painters that hold copies of their parameters; a painter builds the pose from the look it
 * is given and draws it with its vehicle or surroundings. Yaw is shared throughout: 1 is the side
 * view, 0 faces the viewer, and values between make the turns. Phases run from 0 towards 1 over
 * one cycle. addRideIcons ties these painters to icon numbers and picks the phases.
 */
#include "HeroIcons.h"
#include "HeroPaint.h"
#include "Vehicles.h"

#include <cmath>

namespace contentgen::hero {

namespace {

// Smaller than the figure on foot and with both hands forward to the controls. The vehicle is not
// drawn here; the caller hands the pose to a vehicle's draw function.
GlimoPose pilot(const GlimoLook& l, double yaw, double y)
{
    GlimoPose p = basePose(l);
    p.yaw = yaw;
    p.y = y;
    p.radius = 15;
    p.nearArm = {75, 8, true, false, Hand::Fist, -20};
    p.farArm = {70, 8, true, false, Hand::Fist, -20};
    p.mouth = Mouth::Grin;
    return p;
}

using RideDraw = void (*)(cairo_t*, const GlimoPose&, const Ride&);

// The parameters are copied into the painter because it runs long after this call has returned.
// The bounce is used twice: subtracted from y it lifts the driver, and passed on in Ride it
// reaches the vehicle, so that both can move together.
IconPaint ride(RideDraw draw, double yaw, double phase, double y, double bounce = 0, bool firing = false,
               Mouth mouth = Mouth::Grin)
{
    return [=](cairo_t* cr, const GlimoLook& l) {
        GlimoPose p = pilot(l, yaw, y - bounce);
        // The jeep's driver sits back from the windscreen.
        if (draw == drawJeep)
            p.x -= 5 * yaw;
        p.mouth = mouth;
        // Firing changes only the eyes and the cap here; a clenched mouth has to be asked for
        // through the mouth parameter, as icon 251 does.
        if (firing) {
            p.eyes = Eyes::Squeeze;
            p.capTilt = 10;
        }
        draw(cr, p, Ride{yaw, phase, bounce, firing});
    };
}

// The swimmer is drawn lying on his front, head first to the right; the game
// turns the picture with the direction of the stroke.
IconPaint swimmer(double armPhase, double kick, double yaw, double turn)
{
    return [=](cairo_t* cr, const GlimoLook& l) {
        // The figure is posed upright and then turned about the middle of the cell. With a turn of
        // 90 the head points right, with 0 he stands upright. The bubbles are drawn outside this
        // block, so they are not turned with him.
        rotated(cr, 30, 30, turn * kPi / 180, [&] {
            GlimoPose p = basePose(l);
            p.yaw = yaw;
            p.y = 31;
            p.radius = 16;
            const double a = armPhase * 2 * kPi;
            // The arms mirror each other around 95: when one is at 165 the other is at 25. The
            // legs do the same around 8, but follow kick, so they can beat at another pace than
            // the arms.
            p.nearArm = {95 + 70 * std::cos(a), 9, true, false, Hand::Open};
            p.farArm = {95 - 70 * std::cos(a), 9, true, false, Hand::Open};
            p.nearLeg = {8 + 18 * std::sin(kick * 2 * kPi), 7};
            p.farLeg = {8 - 18 * std::sin(kick * 2 * kPi), 7};
            p.mouth = Mouth::Small;
            p.lookY = -0.6;
            drawGlimo(cr, p);
        });
        bubble(cr, 8 + 3 * armPhase, 14 - 4 * armPhase, 2.2);
        bubble(cr, 12 - 2 * kick, 24 + 3 * kick, 1.5);
    };
}

IconPaint hanging(double swing, double yaw, Eyes eyes, Mouth mouth, double lids, double lift = 0)
{
    return [=](cairo_t* cr, const GlimoLook& l) {
        GlimoPose p = basePose(l);
        p.yaw = yaw;
        // The lift is taken from the height and from the arm length alike, so the hands stay on
        // the bar while the body rises. With a lift of 3 the body is at 23 and the profile reach
        // is 14 instead of 17; with 6 they are 20 and 11.
        p.y = 26 - lift;
        // In profile the arms reach up behind the head, so the face stays clear.
        const bool overhead = yaw >= 0.5;
        p.shoulderLift = overhead ? 0.8 : 0;
        const double reach = overhead ? 17 - lift : 13 - lift;
        p.nearArm = {178, reach, true, false, Hand::Fist, lift > 0 ? 20.0 : 0.0, overhead};
        p.farArm = {172, reach, true, false, Hand::Fist, lift > 0 ? 20.0 : 0.0, overhead};
        // Seen from the front the far leg's angle counts the other way.
        const double farSign = yaw >= 0.5 ? 1 : -1;
        p.nearLeg = {8 + swing, 8};
        p.farLeg = {farSign * (-8 + swing), 8};
        // Must follow the lines above, since it replaces both legs with tucked ones and the swing
        // no longer counts.
        if (lift > 0) {
            p.nearLeg = {50, 7, true, false, Hand::Fist, -80};
            p.farLeg = {35, 7, true, false, Hand::Fist, -70};
        }
        p.eyes = eyes;
        p.mouth = mouth;
        p.lids = lids;
        p.lookY = -0.4;
        drawGlimo(cr, p);
    };
}

// One sine drives the arms, the body and the legs, so they stay in step. At phase 1/6 the near arm
// is at about 152 and the far one at about 184, and the body has moved 1.3 pixels to the right and
// leans 5 degrees. Half a cycle later the arms have exchanged places.
IconPaint handOverHand(double phase)
{
    return [=](cairo_t* cr, const GlimoLook& l) {
        GlimoPose p = basePose(l);
        const double t = phase * 2 * kPi;
        p.y = 26;
        p.shoulderLift = 0.8;
        p.x = 30 + 1.5 * std::sin(t);
        p.lean = 6 * std::sin(t);
        p.nearArm = {168 - 18 * std::sin(t), 17, true, false, Hand::Fist, 0, true};
        p.farArm = {168 + 18 * std::sin(t), 17, true, false, Hand::Fist, 0, true};
        p.nearLeg = {12 + 14 * std::sin(t), 8};
        p.farLeg = {-4 - 14 * std::sin(t), 8};
        p.mouth = Mouth::Smile;
        p.lookX = 0.6;
        drawGlimo(cr, p);
    };
}

IconPaint surfer(double phase, bool paddling, double yaw)
{
    return [=](cairo_t* cr, const GlimoLook& l) {
        const double t = phase * 2 * kPi;
        const double tilt = paddling ? 2 * std::sin(t) : 3 * std::sin(t);
        // The board comes first so that the figure is painted over it.
        drawSurfboard(cr, 30, 52, tilt, yaw);
        GlimoPose p = basePose(l);
        p.yaw = yaw;
        p.y = paddling ? 35 : 31;
        // Standing, he leans twice as far as the board tilts: 5.2 degrees for a tilt of 2.6 at
        // phase 1/3. Paddling, he keeps a fixed lean of 14 and only the board rocks.
        p.lean = paddling ? 14 : tilt * 2;
        p.squash = paddling ? 0.1 : 0;
        if (paddling) {
            // The two angles add up to 160: at phase 0 the near arm is at 120 and the far one at
            // 40, and half a cycle later it is the reverse.
            p.nearArm = {40 + 80 * (0.5 + 0.5 * std::cos(t)), 10, true, false, Hand::Open};
            p.farArm = {40 + 80 * (0.5 - 0.5 * std::cos(t)), 10, true, false, Hand::Open};
            p.nearLeg = {-30, 5, true, false, Hand::Fist, -60};
            p.farLeg = {-40, 5, true, false, Hand::Fist, -60};
        } else {
            p.nearArm = {95 + 15 * std::sin(t), 9, true, false, Hand::Open};
            p.farArm = {95 - 15 * std::sin(t), 9, true, false, Hand::Open};
            p.nearLeg = {22, 7};
            p.farLeg = {-22, 7};
        }
        p.mouth = Mouth::Grin;
        drawGlimo(cr, p);
    };
}

// The values set before the switch are the plain ride, and a kind changes only what differs from
// it. Only kinds 3 and 5 read kick: for 3 it is the phase of the push, for 5 a choice between two
// pictures, split at 0.5.
IconPaint skater(double kick, int kind, double yaw = 1)
{
    // kind: 0 ride, 1 blink, 2 brake, 3 kick, 4 crouch, 5 air, 6 beside the board, 7 hop
    return [=](cairo_t* cr, const GlimoLook& l) {
        GlimoPose p = basePose(l);
        p.yaw = yaw;
        p.y = 28;
        p.nearLeg = {16, 7};
        p.farLeg = {-16, 7};
        p.nearArm = {40, 8, true, false, Hand::Open};
        p.farArm = {-45, 8, true, false, Hand::Open};
        double boardX = 30, boardY = 52, tilt = 0;
        switch (kind) {
        case 1:
            p.eyes = Eyes::Closed;
            break;
        case 2:
            p.lean = -14;
            p.nearLeg = {30, 7};
            p.farLeg = {5, 7};
            tilt = -12;
            boardX = 32;
            p.eyes = Eyes::Wide;
            p.mouth = Mouth::Teeth;
            break;
        // The braces are needed because t is initialised here, and a jump to a later case may not
        // pass over that in the same scope.
        case 3: {
            const double t = kick * 2 * kPi;
            // Over the four kicks the far leg goes to -20, -50, -20 and 10. The lift stays between
            // -5 and -1, opposite in sign to the lift in the walk, so that the foot reaches down
            // past the board.
            p.farLeg = {-20 - 30 * std::sin(t), 11};
            p.farFootLift = -3 - 2 * std::cos(t);
            p.lean = 8;
            p.y = 29;
            p.nearLeg = {10, 7};
            p.mouth = Mouth::Grin;
            break;
        }
        case 4:
            p.squash = 0.2;
            p.y = 33;
            p.nearLeg = {40, 5, true, false, Hand::Fist, -70};
            p.farLeg = {-30, 5, true, false, Hand::Fist, 50};
            p.nearArm = {-60, 8};
            p.farArm = {-70, 8};
            p.brows = 0.4;
            break;
        case 5:
            p.y = 24;
            boardY = 48;
            tilt = kick > 0.5 ? -6 : 10;
            p.nearArm = {140, 9, true, false, Hand::Open};
            p.farArm = {120, 9, true, false, Hand::Open};
            p.nearLeg = {25, 6, true, false, Hand::Fist, -40};
            p.farLeg = {-20, 6, true, false, Hand::Fist, 30};
            p.mouth = Mouth::Grin;
            p.eyes = kick > 0.5 ? Eyes::Happy : Eyes::Open;
            break;
        case 6:
            // He stands 14 pixels left of the board and 5 lower than when riding. In kind 7 the
            // gap is down to 6 and he is 10 higher, halfway onto it.
            p.y = 33;
            p.x = 24;
            boardX = 38;
            p.nearLeg = {40, 7, true, false, Hand::Fist, -30};
            p.farLeg = {-5, 8};
            p.lookY = 0.8;
            p.lookX = 0.5;
            break;
        case 7:
            p.y = 23;
            p.x = 28;
            boardX = 34;
            p.nearLeg = {20, 6, true, false, Hand::Fist, -50};
            p.farLeg = {-20, 6, true, false, Hand::Fist, 40};
            p.nearArm = {120, 9, true, false, Hand::Open};
            p.mouth = Mouth::Grin;
            break;
        default:
            break;
        }
        drawSkateboard(cr, boardX, boardY, tilt, yaw);
        drawGlimo(cr, p);
        if (kind == 2) {
            // The dust lies on the left, behind the board, with the further puff smaller and
            // fainter.
            puff(cr, 13, 54, 3.5);
            puff(cr, 7, 52, 2.5, 0.7);
        }
    };
}

// Stages 0 and 1 struggle at the same height with the arms exchanged. From stage 2 he goes limp
// and sinks 6 pixels a stage, to 50 at stage 4, where he also turns partly transparent. Stage 5
// has no figure.
IconPaint drowning(int stage)
{
    return [=](cairo_t* cr, const GlimoLook& l) {
        if (stage < 5) {
            GlimoPose p = basePose(l);
            p.yaw = 0;
            p.y = 32 + std::max(0, stage - 1) * 6;
            const bool flail = stage < 2;
            p.nearArm = {flail ? (stage == 0 ? 160.0 : 120.0) : 140.0, 9, true, false, Hand::Open};
            p.farArm = {flail ? (stage == 0 ? 120.0 : 160.0) : 140.0, 9, true, false, Hand::Open};
            p.eyes = flail ? Eyes::Wide : Eyes::Closed;
            p.brows = flail ? -1 : -0.5;
            p.mouth = flail ? Mouth::Open : Mouth::Small;
            p.alpha = stage < 4 ? 1.0 : 0.6;
            drawGlimo(cr, p);
        }
        // Bubbles rise higher as he sinks.
        for (int k = 0; k < 3; ++k) {
            // From stage 0 to 5 the lowest bubble rises from 16 to 8.5, moves 5 to the right and
            // grows from 1.6 to 2.6.
            bubble(cr, 18 + k * 11 + stage, 16 - k * 3 - stage * 1.5, 1.6 + k * 0.6 + stage * 0.2);
        }
        if (stage == 5) {
            // Only the cap floats up.
            GlimoPose cap;
            cap.look = l;
            cap.yaw = 0;
            cap.y = 36;
            cap.alpha = 0;
            cairo_save(cr);
            // Moving before turning tilts the cap about its own middle. In the other order it
            // would swing around the corner of the cell. The restore below puts the last two
            // bubbles back in cell coordinates.
            cairo_translate(cr, 30, 20);
            cairo_rotate(cr, 0.3);
            roundedRect(cr, -9, -5, 18, 8, 4);
            fillLit(cr, l.cap, -9, -5, 18, 8, 1.4);
            ellipsePath(cr, 5, 3, 8, 2, Seam::Open);
            fillLit(cr, shade(l.cap, -0.1), -3, 1, 16, 4, 1.2);
            cairo_restore(cr);
            bubble(cr, 22, 40, 3);
            bubble(cr, 36, 48, 2);
        }
    };
}

} // namespace

// The same rules hold as for the other icon lists: a number repeated here or in another list makes
// drawnSet throw, and so does drawing both an icon and its mirror partner.
void addRideIcons(std::vector<HeroIcon>& icons)
{
    // Helicopter: five rotor positions, then the turn toward the viewer.
    for (int i = 0; i < 5; ++i) {
        icons.push_back({61 + i, "helicopter", ride(drawHelicopter, 1, i / 5.0, 27, i == 2 ? 1 : 0)});
    }
    icons.push_back({71, "helicopter turning", ride(drawHelicopter, 0.66, 0.1, 27)});
    icons.push_back({72, "helicopter turning", ride(drawHelicopter, 0.33, 0.5, 27)});
    icons.push_back({73, "helicopter from the front", ride(drawHelicopter, 0, 0.3, 27)});
    // Written out instead of using ride, because the blobs of glue have to go on top of the
    // finished vehicle. They sit 9 apart and alternate between heights 22 and 34.
    icons.push_back({274, "helicopter hit by glue", [](cairo_t* cr, const GlimoLook& l) {
                         GlimoPose p = pilot(l, 1, 27);
                         p.eyes = Eyes::Squeeze;
                         p.mouth = Mouth::Wavy;
                         drawHelicopter(cr, p, Ride{1, 0.2, 0, false});
                         for (int k = 0; k < 4; ++k) {
                             ellipsePath(cr, 16 + k * 9, 22 + (k % 2) * 12, 4.5, 3.5, Seam::Open);
                             fillInk(cr, {0.55, 0.8, 0.3}, 0.9, 1.1);
                         }
                     }});
    // From one picture to the next the blobs exchange their high and low places, slip 2 pixels
    // down and grow taller, from 3.5 to 4.5, so that the glue seems to run.
    for (int k = 0; k < 3; ++k) {
        icons.push_back({271 + k, "helicopter hit by glue, from the front", [k](cairo_t* cr, const GlimoLook& l) {
                             GlimoPose p = pilot(l, 0, 27);
                             p.eyes = k == 1 ? Eyes::Closed : Eyes::Squeeze;
                             p.mouth = Mouth::Wavy;
                             drawHelicopter(cr, p, Ride{0, 0.15 * k, 0, false});
                             for (int j = 0; j < 4; ++j) {
                                 ellipsePath(cr, 17 + j * 9, 22 + ((j + k) % 2) * 12 + k * 2, 4.5, 3.5 + k * 0.5,
                                             Seam::Open);
                                 fillInk(cr, {0.55, 0.8, 0.3}, 0.9, 1.1);
                             }
                         }});
    }
    // Hovercraft.
    icons.push_back({76, "hovercraft at rest", ride(drawHovercraft, 1, 0, 29)});
    for (int i = 0; i < 4; ++i) {
        icons.push_back({77 + i, "hovercraft", ride(drawHovercraft, 1, i / 4.0, 29, i % 2)});
    }
    icons.push_back({81, "hovercraft turning", ride(drawHovercraft, 0.5, 0.2, 29)});
    icons.push_back({82, "hovercraft from the front", ride(drawHovercraft, 0, 0.4, 29)});
    // Swimming.
    for (int i = 0; i < 5; ++i) {
        // The arm phase only sways around 0.5, between about 0.4 and 0.6, so the arms paddle
        // gently while the legs go through a full kick.
        icons.push_back({89 + i, "treading water", swimmer(0.5 + 0.1 * std::sin(i * 2 * kPi / 5), i / 5.0, 0, 90)});
    }
    for (int i = 0; i < 7; ++i) {
        // Dividing by 3.5 gives two leg kicks for one arm stroke over the seven icons, so the last
        // icon leads back to the first without a jump.
        icons.push_back({94 + i, "swimming stroke", swimmer(i / 7.0, i / 3.5, 0, 90)});
    }
    icons.push_back({101, "swimming, turning", swimmer(0.5, 0.2, 0.5, 45)});
    icons.push_back({102, "swimming, facing the viewer", swimmer(0.5, 0.4, 0, 0)});
    // Surfing.
    for (int i = 0; i < 3; ++i) {
        icons.push_back({116 + i, "surfboard at rest", surfer(i / 3.0, false, 1)});
    }
    for (int i = 0; i < 6; ++i) {
        icons.push_back({119 + i, "paddling the surfboard", surfer(i / 6.0, true, 1)});
    }
    icons.push_back({125, "surfboard turning", surfer(0, false, 0.5)});
    icons.push_back({126, "surfboard from the front", surfer(0, false, 0)});
    for (int i = 0; i < 6; ++i) {
        icons.push_back({137 + i, "drowning", drowning(i)});
    }
    // The bar.
    icons.push_back({143, "hanging", hanging(0, 1, Eyes::Open, Mouth::Smile, 0)});
    icons.push_back({144, "hanging, blinking", hanging(0, 1, Eyes::Closed, Mouth::Smile, 0)});
    icons.push_back({151, "hanging, sighing", hanging(0, 1, Eyes::Open, Mouth::Small, 0.55)});
    icons.push_back({147, "hanging, legs swung", hanging(22, 0, Eyes::Open, Mouth::Grin, 0)});
    icons.push_back({148, "hanging, legs down", hanging(0, 0, Eyes::Open, Mouth::Smile, 0)});
    icons.push_back({150, "hanging, looking at the player", hanging(0, 0, Eyes::Happy, Mouth::Grin, 0)});
    for (int i = 0; i < 6; ++i) {
        icons.push_back({152 + i, "hand over hand", handOverHand(i / 6.0)});
    }
    icons.push_back({165, "turning on the bar", hanging(0, 0.5, Eyes::Open, Mouth::Smile, 0)});
    // The lifts of 3 and 6 are two steps of one pull, so these icons follow each other after the
    // plain hang.
    icons.push_back({167, "pulling up on the bar", hanging(0, 1, Eyes::Open, Mouth::Teeth, 0, 3)});
    icons.push_back({168, "ready to jump off the bar", hanging(0, 1, Eyes::Open, Mouth::Grin, 0, 6)});
    // Jeep.
    icons.push_back({175, "jeep idling", ride(drawJeep, 1, 0, 30)});
    icons.push_back({176, "jeep idling", ride(drawJeep, 1, 0.1, 30, 1)});
    for (int i = 0; i < 4; ++i) {
        icons.push_back({177 + i, "jeep", ride(drawJeep, 1, i / 4.0, 30, i % 2)});
    }
    icons.push_back({181, "jeep turning", ride(drawJeep, 0.5, 0, 30)});
    icons.push_back({182, "jeep from the front", ride(drawJeep, 0, 0, 30)});
    // Skateboard.
    icons.push_back({190, "skateboard", skater(0, 0)});
    icons.push_back({191, "skateboard, blinking", skater(0, 1)});
    icons.push_back({192, "skateboard, braking", skater(0, 2)});
    for (int i = 0; i < 4; ++i) {
        // Four equal phases of one push. The second argument selects the kick pose, the only one
        // here that moves with a cycle.
        icons.push_back({193 + i, "skateboard kick", skater(i / 4.0, 3)});
    }
    icons.push_back({197, "skateboard turning", skater(0, 0, 0.5)});
    icons.push_back({198, "skateboard from the front", skater(0, 0, 0)});
    icons.push_back({199, "skateboard crouch", skater(0, 4)});
    icons.push_back({200, "skateboard crouch", skater(0.5, 4)});
    icons.push_back({201, "skateboard in the air", skater(0, 5)});
    icons.push_back({202, "skateboard in the air", skater(1, 5)});
    icons.push_back({203, "beside the skateboard", skater(0, 6)});
    icons.push_back({204, "hopping onto the skateboard", skater(0, 7)});
    // Tank: treads, the turn toward the viewer, firing.
    icons.push_back({237, "tank", ride(drawTank, 1, 0.33, 30, 0, false, Mouth::Smile)});
    icons.push_back({238, "tank", ride(drawTank, 1, 0, 30, 0, false, Mouth::Smile)});
    icons.push_back({239, "tank", ride(drawTank, 1, 0.66, 30, 1, false, Mouth::Smile)});
    for (int i = 0; i < 4; ++i) {
        // The yaw goes 0.8, 0.6, 0.4, 0.2, which leaves out the pure side view and the pure front
        // view.
        icons.push_back({240 + i, "tank turning", ride(drawTank, 0.8 - 0.2 * i, 0, 30, 0, false, Mouth::Smile)});
    }
    icons.push_back({251, "tank firing", ride(drawTank, 1, 0, 30, 0, true, Mouth::Teeth)});
}

} // namespace contentgen::hero
