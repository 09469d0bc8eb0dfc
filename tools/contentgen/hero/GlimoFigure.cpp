/*
 * Draws one picture of the figure from a pose with cairo, and works out where its hands, mouth and
 * head top lie. Geometry turns the pose into joint positions, and both drawGlimo and glimoAnchors
 * go through it, so a prop placed at an anchor meets the drawn hand. Arms and legs are computed
 * straight in cell coordinates, while ball, belly, face and cap are drawn in body space under
 * applyBody's transform. Drawing order decides what covers what: the legs go under the body, and
 * an arm goes before or after it depending on the pose.
 */
#include "GlimoFigure.h"
#include "Paint.h"

#include <algorithm>
#include <cmath>

namespace contentgen::hero {

namespace {

constexpr double kLine = 1.5; // the figure is drawn a little finer than 64-pixel tiles

double rad(double deg)
{
    return deg * kPi / 180.0;
}

// The default headYaw of 2 lies outside the useful range and means that the face follows the body.
// Values up to 1.5 are taken as they are, so -1 looks back over a body whose yaw is 1.
double headYaw(const GlimoPose& p)
{
    return p.headYaw > 1.5 ? p.yaw : p.headYaw;
}

// Where the limbs join, in cell coordinates, derived once from the pose so
// that drawing and the prop anchors always agree.
struct Geometry {
    // Only a reference: the pose must outlive the Geometry, so never build one from a temporary.
    const GlimoPose& p;
    double sx, sy, ca, sa; // squash and lean of the body
    // The factor 0.8 keeps the face short of true profile: a head yaw of 1 gives 0.8 radians,
    // about 46 degrees, which leaves both eyes in sight.
    double face;           // azimuth of the face on the ball, radians
    explicit Geometry(const GlimoPose& pose)
        : p(pose), sx(1 + pose.squash), sy(1 - pose.squash), ca(std::cos(rad(pose.lean))), sa(std::sin(rad(pose.lean))),
          face(headYaw(pose) * 0.8)
    {
    }
    // Body space (unit = pixels of the unsquashed ball, origin at its centre) to the cell.
    void toCell(double bx, double by, double& cx, double& cy) const
    {
        // Squash first, then lean, then move to the body centre. This must stay the same mapping
        // as applyBody's, or the limbs come away from the drawn ball. Limb lengths don't pass
        // through here, so squash moves the joints on the body without stretching arms or legs.
        const double x = bx * sx;
        const double y = by * sy;
        cx = p.x + x * ca - y * sa;
        cy = p.y + x * sa + y * ca;
    }
    void applyBody(cairo_t* cr) const
    {
        // Cairo applies the latest call to a point first, so a point is scaled, then rotated, then
        // moved, as in toCell.
        cairo_translate(cr, p.x, p.y);
        cairo_rotate(cr, rad(p.lean));
        cairo_scale(cr, sx, sy);
    }
    // From the front the far limb mirrors the near one: with -1 a positive angle swings it to the
    // left, away from the middle. In profile both swing the same way. The change comes at once at
    // yaw 0.5, without a blend.
    double farSign() const { return p.yaw >= 0.5 ? 1.0 : -1.0; }
    void shoulder(bool nearSide, double& x, double& y) const
    {
        // In profile the near shoulder sits low and a little back, so a swinging
        // arm passes the belly rather than the mouth.
        const double az = nearSide ? rad(80 - 95 * p.yaw) : rad(-80 + 80 * p.yaw);
        // With radius 17 and no shift, lift, lean or squash, yaw 1 puts the near shoulder at -15
        // degrees, about 4 pixels behind the centre and 8.2 below it. Yaw 0 puts it at 80 degrees,
        // about 15 pixels to the side and 5.1 below.
        toCell(p.radius * (0.9 * std::sin(az) + p.shoulderShift), p.radius * (0.3 + 0.18 * p.yaw - p.shoulderLift), x,
               y);
    }
    void hip(bool nearSide, double& x, double& y) const
    {
        // In profile the angles are 15 and -25 degrees, so at radius 17 the near hip lies about
        // 2.4 pixels ahead of the centre and the far one about 4 behind. From the front they are
        // 60 and -60, an even stance.
        const double az = nearSide ? rad(60 - 45 * p.yaw) : rad(-60 + 35 * p.yaw);
        toCell(p.radius * 0.55 * std::sin(az), p.radius * 0.8, x, y);
    }
    // The two joints of a limb starting at (x0, y0).
    void limb(const Limb& l, double sign, double x0, double y0, bool withLean, double& xm, double& ym, double& x1,
              double& y1) const
    {
        // Angles count from straight down, hence sine for x and cosine for y. The middle joint
        // comes after 55 percent of the length, and bend turns the remaining 45: length 7 at angle
        // 0 without bend gives a joint 3.85 and an end 7 pixels below the start. Arms add the lean
        // to their angle; legs don't, so a lean shifts the hips but not the direction of the legs.
        const double a = rad(sign * l.angle + (withLean ? p.lean : 0));
        xm = x0 + l.length * 0.55 * std::sin(a);
        ym = y0 + l.length * 0.55 * std::cos(a);
        const double b = a + rad(sign * l.bend);
        x1 = xm + l.length * 0.45 * std::sin(b);
        y1 = ym + l.length * 0.45 * std::cos(b);
    }
};

// Both segments form one path, so the elbow or knee is a round join without a seam. The second
// width leaves kLine on either side of the coloured stroke: 2.8 for an arm goes with 5.8.
void roundLimb(cairo_t* cr, double x0, double y0, double xm, double ym, double x1, double y1, double width, Rgb c)
{
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, xm, ym);
    cairo_line_to(cr, x1, y1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    strokeOutlined(cr, c, width, width + 2 * kLine);
}

// Fingers or thumb come first and the palm circle is drawn over their inner edges, so only the
// tips stick out. A fist is the circle alone.
void drawHand(cairo_t* cr, const Limb& l, double x, double y, double dirX, Rgb c)
{
    const double r = 2.9;
    if (l.hand == Hand::Open) {
        for (int k = -1; k <= 1; ++k) {
            // Without a new sub-path cairo would join this arc to the previous one with a straight
            // line.
            cairo_new_sub_path(cr);
            // The fingers shift toward the side the arm reaches to, and the middle one hangs 0.6
            // pixels lower than its neighbours.
            cairo_arc(cr, x + dirX * 2.4 + k * 1.5, y + 2.2 - std::abs(k) * 0.6, 1.2, 0, 2 * kPi);
        }
        fillLit(cr, c, x - 3, y - 3, 6, 6, 1.0);
    }
    if (l.hand == Hand::Thumb) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, y - 3.0, 1.3, 0, 2 * kPi);
        fillLit(cr, c, x - 2, y - 5, 4, 4, 1.0);
    }
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    fillLit(cr, c, x - r, y - r, 2 * r, 2 * r, kLine);
}

void drawArm(cairo_t* cr, const Geometry& g, bool nearSide)
{
    const Limb& l = nearSide ? g.p.nearArm : g.p.farArm;
    if (!l.show)
        return;
    const double sign = nearSide ? 1.0 : g.farSign();
    double x0, y0, xm, ym, x1, y1;
    g.shoulder(nearSide, x0, y0);
    g.limb(l, sign, x0, y0, true, xm, ym, x1, y1);
    const Rgb c = nearSide ? g.p.look.body : shade(g.p.look.body, -0.12);
    roundLimb(cr, x0, y0, xm, ym, x1, y1, 2.8, c);
    // Light mitts keep the hands readable against the body.
    const Rgb mitt = nearSide ? g.p.look.belly : shade(g.p.look.belly, -0.12);
    drawHand(cr, l, x1, y1, x1 >= x0 ? 1.0 : -1.0, mitt);
}

void drawLeg(cairo_t* cr, const Geometry& g, bool nearSide)
{
    const Limb& l = nearSide ? g.p.nearLeg : g.p.farLeg;
    if (!l.show)
        return;
    const double sign = nearSide ? 1.0 : g.farSign();
    double x0, y0, xm, ym, x1, y1;
    g.hip(nearSide, x0, y0);
    g.limb(l, sign, x0, y0, false, xm, ym, x1, y1);
    const double lift = nearSide ? g.p.footLift : g.p.farFootLift;
    // The knee rises half as far as the foot, so a lifted leg folds instead of sliding up whole.
    ym -= lift * 0.5;
    y1 -= lift;
    const Rgb c = nearSide ? g.p.look.body : shade(g.p.look.body, -0.15);
    roundLimb(cr, x0, y0, xm, ym, x1, y1, 4.4, c);
    // The shoe points where the figure looks; seen from the front the toes turn outward.
    double toe = g.p.yaw >= 0.5 ? 1.0 : (nearSide ? 0.5 : -0.5);
    const double rx = g.p.yaw >= 0.5 ? 5.4 : 4.4;
    cairo_save(cr);
    cairo_translate(cr, x1 + toe * 1.8, y1 + 1.2);
    // Limb angles grow counter-clockwise on screen but cairo turns clockwise, hence the -1. A
    // straight leg at 20 degrees tips the shoe by 7, toes up. The factor 0 keeps shoes level in
    // the front view.
    cairo_rotate(cr, rad(sign * l.angle * 0.35 + sign * l.bend * 0.5) * (g.p.yaw >= 0.5 ? -1 : 0));
    cairo_scale(cr, rx, 3.3);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    // The path outlives the restore while the scale does not, so the ellipse keeps its shape but
    // its outline isn't stretched.
    cairo_restore(cr);
    const Rgb shoe = nearSide ? g.p.look.shoe : shade(g.p.look.shoe, -0.15);
    fillLit(cr, shoe, x1 - rx, y1 - 2, 2 * rx, 6.6, kLine);
    // A light toe cap reads well at small size.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x1 + toe * 3.2, y1 + 0.2, 1.1, 0, 2 * kPi);
    setColor(cr, shade(shoe, 0.55), 0.9);
    cairo_fill(cr);
}

void drawEye(cairo_t* cr, const GlimoPose& p, double x, double y, double rx, double ry)
{
    const double widen = p.eyes == Eyes::Wide ? 1.12 : 1.0;
    rx *= widen;
    ry *= widen;
    // The first three cases are plain ink strokes and return early, so look direction and lids
    // have no effect on them.
    switch (p.eyes) {
    case Eyes::Closed:
        cairo_move_to(cr, x - rx, y + ry * 0.1);
        cairo_curve_to(cr, x - rx * 0.5, y + ry * 0.6, x + rx * 0.5, y + ry * 0.6, x + rx, y + ry * 0.1);
        strokeInk(cr, 1.4);
        return;
    case Eyes::Happy:
        cairo_move_to(cr, x - rx, y + ry * 0.35);
        cairo_curve_to(cr, x - rx * 0.5, y - ry * 0.55, x + rx * 0.5, y - ry * 0.55, x + rx, y + ry * 0.35);
        strokeInk(cr, 1.5);
        return;
    case Eyes::Squeeze: {
        // The sign picks which way the chevron points: right for both eyes in profile, toward the
        // middle from the front. That test needs x in body space, where 0 is the centre of the
        // ball.
        const double d = headYaw(p) >= 0.5 ? 1 : (x < 0 ? 1 : -1);
        cairo_move_to(cr, x - d * rx, y - ry * 0.6);
        cairo_line_to(cr, x + d * rx * 0.7, y);
        cairo_line_to(cr, x - d * rx, y + ry * 0.6);
        strokeInk(cr, 1.4);
        return;
    }
    default:
        break;
    }
    ellipsePath(cr, x, y, rx, ry, Seam::Open);
    setColor(cr, p.look.eyeWhite);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    // The clip holds everything drawn inside the eye to the white. It matters for a strong side
    // glance: head yaw 1 with lookX 1 moves the pupil by 0.60 of rx, and its own half width of
    // 0.56 then reaches past the rim.
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    if (p.eyes == Eyes::Cross) {
        cairo_move_to(cr, x - rx * 0.55, y - ry * 0.45);
        cairo_line_to(cr, x + rx * 0.55, y + ry * 0.45);
        cairo_move_to(cr, x + rx * 0.55, y - ry * 0.45);
        cairo_line_to(cr, x - rx * 0.55, y + ry * 0.45);
        strokeInk(cr, 1.5);
    } else if (p.eyes == Eyes::Spiral) {
        for (int i = 0; i <= 40; ++i) {
            const double t = i / 40.0;
            // Just over two turns (4.2 pi), with the radius growing from 0 to 0.8 of the eye.
            const double a = t * 4.2 * kPi;
            const double px = x + std::cos(a) * rx * 0.8 * t;
            const double py = y + std::sin(a) * ry * 0.8 * t;
            if (i == 0)
                cairo_move_to(cr, px, py);
            else
                cairo_line_to(cr, px, py);
        }
        strokeInk(cr, 1.0);
    } else {
        const double pr = p.eyes == Eyes::Wide ? 0.32 : 0.56;
        const double px = x + rx * (0.22 * headYaw(p) + 0.38 * p.lookX);
        const double py = y + ry * (0.1 + 0.38 * p.lookY);
        ellipsePath(cr, px, py, rx * pr, ry * pr * 0.95, Seam::Open);
        setColor(cr, p.look.pupil);
        cairo_fill(cr);
        cairo_new_sub_path(cr);
        cairo_arc(cr, px - rx * pr * 0.35, py - ry * pr * 0.4, std::max(0.8, rx * pr * 0.32), 0, 2 * kPi);
        setColor(cr, {1, 1, 1});
        cairo_fill(cr);
        if (p.lids > 0) {
            // The lid slides down from the top edge: lids 0.5 puts its rim on the eye's centre
            // line, and 1 or more covers the eye entirely. The rectangle starts a pixel outside so
            // that no white shows along the edge.
            const double lidY = y - ry + 2 * ry * std::min(p.lids, 1.0);
            cairo_rectangle(cr, x - rx - 1, y - ry - 1, 2 * rx + 2, lidY - (y - ry) + 1);
            setColor(cr, shade(p.look.body, -0.05));
            cairo_fill(cr);
            cairo_move_to(cr, x - rx, lidY);
            cairo_line_to(cr, x + rx, lidY);
            strokeInk(cr, 1.2);
        }
    }
    cairo_restore(cr);
    strokeInk(cr, 1.2);
}

void drawFace(cairo_t* cr, const Geometry& g)
{
    const GlimoPose& p = g.p;
    const double r = p.radius;
    // Features are placed by their angle on the ball, and sine gives the sideways position. At
    // radius 17 and face 0.8 the eyes land at about 4.4 and 11.2 pixels, with half widths of 4.4
    // and 3.1, so the one near the rim looks foreshortened. Front on, both are equal.
    const double azs[2] = {g.face - 0.42, g.face + 0.42};
    double ex[2], erx[2];
    const double ey = -0.06 * r;
    const double ery = 0.33 * r;
    for (int k = 0; k < 2; ++k) {
        ex[k] = r * 0.7 * std::sin(azs[k]);
        erx[k] = 0.27 * r * (0.5 + 0.5 * std::cos(azs[k]));
    }
    // Cheeks first, under the eyes.
    if (p.blush && p.eyes != Eyes::Cross) {
        const double az = g.face + 0.85;
        // A cheek that has turned to the edge or beyond is left out. At face 0.8 this one sits at
        // 1.65 radians, where the cosine is negative, so only the other is drawn.
        if (std::cos(az) > 0.05) {
            ellipsePath(cr, r * 0.78 * std::sin(az), 0.3 * r, 0.14 * r * (0.4 + 0.6 * std::cos(az)), 0.08 * r,
                        Seam::Open);
            setColor(cr, p.look.cheek, 0.45);
            cairo_fill(cr);
        }
        const double az2 = g.face - 0.85;
        if (std::cos(az2) > 0.05) {
            ellipsePath(cr, r * 0.78 * std::sin(az2), 0.3 * r, 0.14 * r * (0.4 + 0.6 * std::cos(az2)), 0.08 * r,
                        Seam::Open);
            setColor(cr, p.look.cheek, 0.45);
            cairo_fill(cr);
        }
    }
    for (int k = 0; k < 2; ++k) {
        drawEye(cr, p, ex[k], ey, erx[k], ery);
    }
    // A pose without brows falls back on the look, while any other value in the pose replaces the
    // permanent frown.
    const double brows = p.brows != 0 ? p.brows : p.look.browsAlways;
    if (brows != 0) {
        for (int k = 0; k < 2; ++k) {
            // The inner end is the one nearer the middle of the face.
            const double inner = ex[k] < r * 0.7 * std::sin(g.face) ? 1.0 : -1.0;
            const double by = ey - ery - 2.2;
            const double xa = ex[k] - inner * erx[k] * 0.9;
            const double xb = ex[k] + inner * erx[k] * 0.9;
            // Positive brows raise the outer end and lower the inner one, a cross look: 1 gives
            // 1.2 pixels up and 1.6 down. Negative values turn the slope round.
            cairo_move_to(cr, xa, by - brows * 1.2);
            cairo_line_to(cr, xb, by + brows * 1.6);
            strokeInk(cr, 1.7);
        }
    }
    // Mouth.
    const double mx = r * 0.66 * std::sin(g.face);
    // The mouth position here and in glimoAnchors uses the same factors, 0.66 and 0.4. Change them
    // together, or props miss the mouth.
    const double my = 0.4 * r;
    // Half the mouth's width, narrowing as the face turns: at radius 17 it is about 5.8 pixels
    // from the front and 5.0 at face 0.8.
    const double w = 0.34 * r * (0.55 + 0.45 * std::cos(g.face)) * p.mouthSize;
    const Rgb inside{0.55, 0.10, 0.16};
    const Rgb tongue{1.0, 0.45, 0.52};
    switch (p.mouth) {
    case Mouth::Smile:
        cairo_move_to(cr, mx - w, my - 1);
        cairo_curve_to(cr, mx - w * 0.4, my + w * 0.7, mx + w * 0.4, my + w * 0.7, mx + w, my - 1);
        strokeInk(cr, 1.4);
        break;
    case Mouth::Grin:
    case Mouth::Tongue: {
        cairo_move_to(cr, mx - w, my - 1);
        cairo_curve_to(cr, mx - w * 0.3, my, mx + w * 0.3, my, mx + w, my - 1);
        cairo_curve_to(cr, mx + w * 0.8, my + w * 1.3, mx - w * 0.8, my + w * 1.3, mx - w, my - 1);
        cairo_close_path(cr);
        setColor(cr, inside);
        cairo_fill_preserve(cr);
        cairo_save(cr);
        cairo_clip_preserve(cr);
        cairo_new_path(cr);
        ellipsePath(cr, mx, my + w * 1.0, w * 0.6, w * 0.45, Seam::Open);
        setColor(cr, tongue);
        cairo_fill(cr);
        cairo_restore(cr);
        strokeInk(cr, 1.3);
        if (p.mouth == Mouth::Tongue) {
            // Drawn after the clip is lifted, so the tongue can hang out over the lower lip.
            const double tx = mx + w * 0.3 * headYaw(p);
            cairo_move_to(cr, tx - w * 0.45, my + w * 0.5);
            cairo_curve_to(cr, tx - w * 0.5, my + w * 1.9, tx + w * 0.6, my + w * 1.9, tx + w * 0.5, my + w * 0.5);
            cairo_close_path(cr);
            setColor(cr, tongue);
            cairo_fill_preserve(cr);
            strokeInk(cr, 1.1);
        }
        break;
    }
    case Mouth::Open:
        ellipsePath(cr, mx, my + 1.2, w * 0.6, w * 0.75, Seam::Open);
        setColor(cr, inside);
        cairo_fill_preserve(cr);
        strokeInk(cr, 1.3);
        break;
    case Mouth::Small:
        ellipsePath(cr, mx, my + 0.6, w * 0.32, w * 0.38, Seam::Open);
        setColor(cr, inside);
        cairo_fill_preserve(cr);
        strokeInk(cr, 1.1);
        break;
    case Mouth::Frown:
        cairo_move_to(cr, mx - w * 0.8, my + w * 0.5);
        cairo_curve_to(cr, mx - w * 0.3, my - w * 0.3, mx + w * 0.3, my - w * 0.3, mx + w * 0.8, my + w * 0.5);
        strokeInk(cr, 1.4);
        break;
    case Mouth::Flat:
        cairo_move_to(cr, mx - w * 0.7, my + 0.5);
        cairo_line_to(cr, mx + w * 0.7, my + 0.5);
        strokeInk(cr, 1.4);
        break;
    case Mouth::Wavy:
        cairo_move_to(cr, mx - w, my + 0.5);
        for (int i = 1; i <= 4; ++i) {
            // Four strokes of half of w each cover the full width from mx - w to mx + w.
            cairo_line_to(cr, mx - w + i * w / 2, my + 0.5 + ((i % 2) ? -1.3 : 1.3));
        }
        strokeInk(cr, 1.2);
        break;
    case Mouth::Teeth:
        roundedRect(cr, mx - w * 0.8, my - 1, w * 1.6, w * 0.9, 1.2);
        setColor(cr, {1, 1, 1});
        cairo_fill_preserve(cr);
        strokeInk(cr, 1.2);
        cairo_move_to(cr, mx - w * 0.8, my - 1 + w * 0.45);
        cairo_line_to(cr, mx + w * 0.8, my - 1 + w * 0.45);
        strokeInk(cr, 0.9);
        break;
    case Mouth::None:
        break;
    }
}

void drawCap(cairo_t* cr, const Geometry& g)
{
    const GlimoPose& p = g.p;
    const double r = p.radius;
    const double hy = headYaw(p);
    cairo_save(cr);
    // Works inside applyBody's transform, so the cap squashes and leans with the ball. The origin
    // moves to the cap's seat, which is also the pivot for capTilt.
    cairo_translate(cr, 0, -0.5 * r - p.capLift);
    cairo_rotate(cr, rad(-p.capTilt));
    const double back = -0.06 * r * hy;
    // Dome.
    cairo_new_path(cr);
    // With no lift this arc shares the ball's height and is 2 percent larger, so it hugs the head.
    // It ends near (back + 0.84 r, -0.08 r), and the curve below returns to the mirrored point on
    // the left.
    cairo_arc(cr, back, 0.5 * r, 1.02 * r, kPi + 0.6, 2 * kPi - 0.6);
    cairo_curve_to(cr, back + 0.5 * r, 0.08 * r, back - 0.5 * r, 0.08 * r, back - 0.84 * r, -0.08 * r);
    cairo_close_path(cr);
    fillLit(cr, p.look.cap, back - r, -0.7 * r, 2 * r, 0.9 * r, kLine);
    // A light band, and the button on top.
    cairo_move_to(cr, back - 0.8 * r, -0.12 * r);
    cairo_curve_to(cr, back - 0.3 * r, -0.02 * r, back + 0.3 * r, -0.02 * r, back + 0.8 * r, -0.12 * r);
    setColor(cr, shade(p.look.cap, 0.45), 0.8);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, back + 0.05 * r * hy, -0.62 * r, 1.8, 0, 2 * kPi);
    fillLit(cr, shade(p.look.cap, 0.2), back - 2, -0.62 * r - 2, 4, 4, 1.1);
    // Brim: out in front in profile, a wide lip seen from the front.
    const double bx = r * (0.18 + 0.72 * hy);
    // Turning to profile takes the half width from 0.92 to 0.52 of r and the half height from 0.22
    // to 0.11. The absolute value makes a look backward shrink the brim just the same.
    const double brx = r * (0.92 - 0.4 * std::abs(hy));
    const double bry = r * (0.22 - 0.11 * std::abs(hy));
    cairo_save(cr);
    cairo_translate(cr, bx, 0.02 * r);
    cairo_rotate(cr, rad(6 * hy));
    cairo_scale(cr, brx, bry);
    cairo_new_path(cr);
    const bool profile = std::abs(hy) >= 0.5;
    cairo_arc(cr, 0, 0, 1, profile ? -kPi * 0.15 : 0, profile ? kPi * 1.15 : kPi);
    cairo_close_path(cr);
    cairo_restore(cr);
    fillLit(cr, shade(p.look.cap, -0.22), bx - brx, -bry, 2 * brx, 2 * bry, kLine);
    cairo_restore(cr);
}

void drawBody(cairo_t* cr, const Geometry& g)
{
    const GlimoPose& p = g.p;
    const double r = p.radius;
    cairo_save(cr);
    g.applyBody(cr);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
    fillLit(cr, p.look.body, -r, -r, 2 * r, 2 * r, kLine + 0.3);
    // Belly, turned with the face.
    cairo_save(cr);
    // A little smaller than the ball, so the belly patch can't paint over the body's outline. The
    // face and cap come after the restore and may reach past the edge.
    cairo_arc(cr, 0, 0, r - 1.1, 0, 2 * kPi);
    cairo_clip(cr);
    ellipsePath(cr, r * 0.42 * std::sin(g.face), 0.6 * r, 0.62 * r * (0.75 + 0.25 * std::cos(g.face)), 0.46 * r,
                Seam::Open);
    setColor(cr, p.look.belly, 0.95);
    cairo_fill(cr);
    cairo_restore(cr);
    drawFace(cr, g);
    if (p.cap)
        drawCap(cr, g);
    cairo_restore(cr);
}

} // namespace

GlimoLook heroLook()
{
    return GlimoLook{};
}

// Starts from the hero's defaults, so a field added to GlimoLook keeps his value here until it is
// set as well.
GlimoLook shadowLook()
{
    GlimoLook l;
    l.body = {0.50, 0.30, 0.62};
    l.belly = {0.74, 0.60, 0.82};
    l.cap = {0.78, 0.16, 0.18};
    l.shoe = {0.20, 0.20, 0.24};
    l.eyeWhite = {1.0, 0.95, 0.55};
    l.pupil = {0.45, 0.0, 0.05};
    l.cheek = {0.9, 0.3, 0.6};
    l.browsAlways = 0.9;
    return l;
}

void drawGlimo(cairo_t* cr, const GlimoPose& pose)
{
    const Geometry g(pose);
    cairo_save(cr);
    // The parts overlap, so fading each one would let hidden limbs show through. The whole figure
    // is painted opaque into a group and faded once at the end. Push and pop must stay under the
    // same condition.
    if (pose.alpha < 1)
        cairo_push_group(cr);
    // In profile the far arm goes behind the body unless inFront is set; from the front it lies on
    // top. The behind flag wins over both.
    const bool farBehind = (pose.yaw >= 0.5 && !pose.farArm.inFront) || pose.farArm.behind;
    if (farBehind)
        drawArm(cr, g, false);
    if (pose.nearArm.behind)
        drawArm(cr, g, true);
    drawLeg(cr, g, false);
    drawLeg(cr, g, true);
    drawBody(cr, g);
    if (!farBehind)
        drawArm(cr, g, false);
    if (!pose.nearArm.behind)
        drawArm(cr, g, true);
    if (pose.alpha < 1) {
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, pose.alpha);
    }
    cairo_restore(cr);
}

// Repeats drawArm's steps for the hands, so a change to how arms are placed belongs in both. Hands
// are reported even when show is false.
GlimoAnchors glimoAnchors(const GlimoPose& pose)
{
    const Geometry g(pose);
    GlimoAnchors a{};
    double x0, y0, xm, ym;
    g.shoulder(true, x0, y0);
    g.limb(pose.nearArm, 1.0, x0, y0, true, xm, ym, a.nearHandX, a.nearHandY);
    g.shoulder(false, x0, y0);
    g.limb(pose.farArm, g.farSign(), x0, y0, true, xm, ym, a.farHandX, a.farHandY);
    g.toCell(pose.radius * 0.66 * std::sin(g.face), pose.radius * 0.4, a.mouthX, a.mouthY);
    // The lift goes through toCell like the rest, matching a cap drawn under the body's transform.
    // An upright default pose gives 34 - 19.55, so y is 14.45.
    g.toCell(0, -pose.radius * 1.15 - pose.capLift, a.topX, a.topY);
    return a;
}

} // namespace contentgen::hero
