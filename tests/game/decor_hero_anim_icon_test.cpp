/*
 * Checks how the hero's action, state flags, facing and phase become a picture. GlimoAnimAction
 * first exchanges the action for the one that suits his vehicle or state; GlimoSearchIcon, called
 * through Draw, then picks icon and channel, advances the phase and works out the rotation. Draw
 * sets only action and phase, so flags, facing, speed and positions have to be in place before it
 * is called. The last tests cover what goes with the pictures: splashes while surfing and
 * breathing sounds while idle.
 */
#include "WindowsPhoneTorvelGlimo/Tables.h"
#include "decor_world.h"

#include <algorithm>
#include <cstdio>
#include <string>

using TorvelTest::HeroAnimTest;
using WindowsPhoneTorvelGlimo::Def;
using WindowsPhoneTorvelGlimo::Tables;

namespace {

// One bit per state, so that a table row can combine them: Wind | Helico is 3. Foot has no bit and
// stands for a hero with none of the flags set.
enum State : unsigned {
    Foot = 0,
    Wind = 1,
    Helico = 2,
    Over = 4,
    Jeep = 8,
    Tank = 16,
    Skate = 32,
    Nage = 64,
    Surf = 128,
    Suspend = 256,
    Balloon = 512,
    Ecrase = 1024,
    Invert = 2048,
};

// Writes all twelve flags, including the false ones, because the tables run many cases on one
// world and a flag left from the previous row would change the result.
void ApplyState(WindowsPhoneTorvelGlimo::Decor& d, unsigned s)
{
    d.m_glimoVent = (s & Wind) != 0;
    d.m_glimoHelico = (s & Helico) != 0;
    d.m_glimoOver = (s & Over) != 0;
    d.m_glimoJeep = (s & Jeep) != 0;
    d.m_glimoTank = (s & Tank) != 0;
    d.m_glimoSkate = (s & Skate) != 0;
    d.m_glimoNage = (s & Nage) != 0;
    d.m_glimoSurf = (s & Surf) != 0;
    d.m_glimoSuspend = (s & Suspend) != 0;
    d.m_glimoBalloon = (s & Balloon) != 0;
    d.m_glimoEcrase = (s & Ecrase) != 0;
    d.m_glimoInvert = (s & Invert) != 0;
}

std::string Describe(unsigned state, int action, int dir, int phase)
{
    char text[96];
    // A line for failure messages. The state appears in hexadecimal, so Wind | Helico reads 0x3,
    // and text too long for the buffer would be cut off.
    std::snprintf(text, sizeof text, "state %#x action %d dir %d phase %d", state, action, dir, phase);
    return text;
}

// The first five fields are input; icon and channel are what has to be drawn.
struct IconCase {
    unsigned state;
    int action;
    int dir;
    int phase;
    double speedX;
    int icon;
    int channel;
};

constexpr int L = Def::DIR_LEFT;
constexpr int R = Def::DIR_RIGHT;
constexpr int G = Def::CHGLIMO;
constexpr int E = Def::CHELEMENT;

TEST_F(HeroAnimTest, IconAndChannelFollowActionStatePhaseAndFacing)
{
    // With a firm tilt, phases 0 to 5 of the walk give icons 5 to 10, and phase 11 gives 10 again.
    // At a tilt of 0.5, phase 4 shows icon 7, the one full speed reaches at phase 2, while 0.05 is
    // too small to count as a tilt. Invert turns the facing round, so a hero facing right is drawn
    // with the left icon.
    const IconCase cases[] = {
        // The walk cycle and its mirror image (table_mirror sends 5...10 to 11...16).
        {Foot, Def::ACTION_MARCH, R, 0, 1.0, 5, G},
        {Foot, Def::ACTION_MARCH, R, 3, 1.0, 8, G},
        {Foot, Def::ACTION_MARCH, R, 11, 1.0, 10, G},
        {Foot, Def::ACTION_MARCH, L, 0, 1.0, 11, G},
        {Foot, Def::ACTION_MARCH, L, 5, -1.0, 16, G},
        {Invert, Def::ACTION_MARCH, R, 0, 1.0, 11, G},
        {Invert, Def::ACTION_MARCH, L, 0, 1.0, 5, G},
        {Foot, Def::ACTION_TURN, R, 4, 0.0, 3, G},
        {Foot, Def::ACTION_TURN, L, 0, 0.0, 3, G},
        {Foot, Def::ACTION_JUMP, R, 2, 0.0, 19, G},
        // A slow tilt plays the walk at half speed; a firm one or none at full speed.
        {Foot, Def::ACTION_MARCH, R, 4, 0.5, 7, G},
        {Foot, Def::ACTION_MARCH, R, 4, -0.5, 7, G},
        {Foot, Def::ACTION_MARCH, R, 4, 0.8, 9, G},
        {Foot, Def::ACTION_MARCH, R, 4, 0.05, 9, G},
        // The fall plays once and then holds its last icon.
        {Foot, Def::ACTION_AIR, R, 0, 0.0, 169, G},
        {Foot, Def::ACTION_AIR, R, 1, 0.0, 26, G},
        {Foot, Def::ACTION_AIR, R, 3, 0.0, 170, G},
        {Foot, Def::ACTION_AIR, R, 4, 0.0, 27, G},
        {Foot, Def::ACTION_AIR, R, 57, 0.0, 27, G},
        {Foot, Def::ACTION_DOWN, R, 10, 0.0, 35, G},
        {Foot, Def::ACTION_UP, R, 7, 0.0, 44, G},
        {Foot, Def::ACTION_WIN, R, 4, 0.0, 43, G},
        {Foot, Def::ACTION_HIDE, R, 8, 0.0, 284, G},
        // Wind makes the hero lean in, except in the helicopter.
        {Wind, Def::ACTION_MARCH, R, 1, 1.0, 50, G},
        {Wind | Helico, Def::ACTION_MARCH, R, 1, 1.0, 62, G},
        // The helicopter hovers for stop, advance and recede; no slow-tilt halving.
        {Helico, Def::ACTION_RECEDE, R, 3, 0.0, 61, G},
        {Helico, Def::ACTION_STOP, R, 0, 0.0, 61, G},
        {Helico, Def::ACTION_MARCH, R, 2, 0.5, 63, G},
        {Helico, Def::ACTION_MARCH, R, 5, 1.0, 64, G},
        {Jeep, Def::ACTION_STOP, R, 2, 0.0, 176, G},
        // Death and glue frames are on the element sheet, which has only its own
        // left-facing glue icons.
        {Foot, Def::ACTION_CLEAR1, R, 0, 0.0, 40, E},
        {Foot, Def::ACTION_CLEAR1, L, 0, 0.0, 40, E},
        {Foot, Def::ACTION_GLU, R, 0, 0.0, 168, E},
        {Foot, Def::ACTION_GLU, L, 0, 0.0, 172, E},
        {Foot, Def::ACTION_GLU, L, 4, 0.0, 174, E},
        {Foot, Def::ACTION_CLEAR2, L, 0, 0.0, -1, E},
        {Foot, Def::ACTION_ELECTRO, R, 0, 0.0, 266, G},
        {Foot, Def::ACTION_ELECTRO, R, 30, 0.0, 40, E},
        // An action without a record draws icon 2.
        {Foot, Def::ACTION_SET, R, 0, 0.0, 2, G},
    };
    for (const IconCase& c : cases) {
        // Flags, facing and speed come before Draw, which reads them while choosing the icon.
        ApplyState(*decor, c.state);
        decor->m_glimoDir = c.dir;
        decor->m_glimoSpeedX = c.speedX;
        const auto [icon, channel] = Draw(c.action, c.phase);
        EXPECT_EQ(icon, c.icon) << Describe(c.state, c.action, c.dir, c.phase);
        EXPECT_EQ(channel, c.channel) << Describe(c.state, c.action, c.dir, c.phase);
        // Each call moves the phase on by one, even where a slow tilt halves the pace of the
        // pictures.
        EXPECT_EQ(decor->m_glimoPhase, c.phase + 1) << Describe(c.state, c.action, c.dir, c.phase);
    }
}

TEST_F(HeroAnimTest, HangingIdleUsesItsOwnLeftPosesBeforeMirroring)
{
    decor->m_glimoSuspend = true;
    // Facing left, some poses are exchanged before the mirror table is applied: phase 0 goes from
    // pose 143 to 145 and is drawn as table_mirror[145]. Pose 149 at phase 100 has no substitute
    // and is mirrored directly.
    decor->m_glimoDir = Def::DIR_LEFT;
    // Phase 0 is pose 143, phase 50 pose 144, phase 114 pose 151, phase 100 pose 149.
    const struct {
        int phase;
        int leftPose;
    } cases[] = {{0, 145}, {50, 158}, {114, 146}, {100, 149}};
    for (const auto& c : cases) {
        EXPECT_EQ(Draw(Def::ACTION_STOP, c.phase).first, Tables::table_mirror[c.leftPose]) << c.phase;
    }
}

// drawn is the action whose animation is used. It equals action where the state has no version of
// its own.
struct RemapCase {
    unsigned state;
    int action;
    int drawn;
};

TEST_F(HeroAnimTest, VehiclesAndStatesRenumberTheAction)
{
    // Some rows settle which rule wins: Over takes precedence over Wind, and the balloon replaces
    // even ACTION_CLEAR1. Others show actions passing through unchanged, such as a jump in the
    // helicopter or receding in the jeep.
    const RemapCase cases[] = {
        {Foot, Def::ACTION_STOP, Def::ACTION_STOP},
        {Wind, Def::ACTION_STOP, Def::ACTION_VERTIGO},
        {Wind | Over, Def::ACTION_STOP, Def::ACTION_STOPOVER},
        {Helico, Def::ACTION_ADVANCE, Def::ACTION_STOPHELICO},
        {Helico, Def::ACTION_TURN, Def::ACTION_TURNHELICO},
        {Helico, Def::ACTION_JUMP, Def::ACTION_JUMP},
        {Over, Def::ACTION_RECEDE, Def::ACTION_STOPOVER},
        {Over, Def::ACTION_MARCH, Def::ACTION_MARCHOVER},
        {Over, Def::ACTION_TURN, Def::ACTION_TURNOVER},
        {Jeep, Def::ACTION_ADVANCE, Def::ACTION_MARCHJEEP},
        {Jeep, Def::ACTION_TURN, Def::ACTION_TURNJEEP},
        {Jeep, Def::ACTION_RECEDE, Def::ACTION_RECEDE},
        {Tank, Def::ACTION_STOP, Def::ACTION_STOPTANK},
        {Tank, Def::ACTION_MARCH, Def::ACTION_MARCHTANK},
        {Tank, Def::ACTION_TURN, Def::ACTION_TURNTANK},
        {Skate, Def::ACTION_STOP, Def::ACTION_STOPSKATE},
        {Skate, Def::ACTION_TURNAIR, Def::ACTION_TURNSKATE},
        {Skate, Def::ACTION_JUMP, Def::ACTION_JUMPSKATE},
        {Skate, Def::ACTION_AIR, Def::ACTION_AIRSKATE},
        {Nage, Def::ACTION_STOP, Def::ACTION_STOPNAGE},
        {Nage, Def::ACTION_MARCH, Def::ACTION_MARCHNAGE},
        {Nage, Def::ACTION_TURN, Def::ACTION_TURNNAGE},
        {Surf, Def::ACTION_STOP, Def::ACTION_STOPSURF},
        {Surf, Def::ACTION_MARCH, Def::ACTION_MARCHSURF},
        {Surf, Def::ACTION_TURN, Def::ACTION_TURNSURF},
        {Suspend, Def::ACTION_STOP, Def::ACTION_STOPSUSPEND},
        {Suspend, Def::ACTION_MARCH, Def::ACTION_MARCHSUSPEND},
        {Suspend, Def::ACTION_TURN, Def::ACTION_TURNSUSPEND},
        {Suspend, Def::ACTION_JUMP, Def::ACTION_JUMPSUSPEND},
        {Balloon, Def::ACTION_JUMP, Def::ACTION_BALLOON},
        {Balloon, Def::ACTION_CLEAR1, Def::ACTION_BALLOON},
        {Ecrase, Def::ACTION_STOP, Def::ACTION_STOPECRASE},
        {Ecrase, Def::ACTION_TURN, Def::ACTION_MARCHECRASE},
        {Ecrase, Def::ACTION_MARCH, Def::ACTION_MARCHECRASE},
    };
    for (const RemapCase& c : cases) {
        ApplyState(*decor, c.state);
        // GlimoAnimAction is asked directly, so no phase or facing is involved, and the message
        // gives 0 for both.
        EXPECT_EQ(decor->GlimoAnimAction(c.action), c.drawn) << Describe(c.state, c.action, 0, 0);
    }
}

TEST_F(HeroAnimTest, SkateboardCoastsWhenSteeringStopsAtSpeed)
{
    decor->m_glimoSkate = true;
    // speedX is the steering and vitesseX the actual speed. Coasting needs no steering and enough
    // speed in either direction: 6 is enough, 5 is not, and at 8 with steering the skater keeps
    // pushing.
    const struct {
        double speedX;
        double vitesseX;
        int drawn;
    } cases[] = {
        {0.0, 6.0, Def::ACTION_SLOWDOWNSKATE},
        {0.0, -6.0, Def::ACTION_SLOWDOWNSKATE},
        {0.0, 5.0, Def::ACTION_MARCHSKATE},
        {1.0, 8.0, Def::ACTION_MARCHSKATE},
    };
    for (const auto& c : cases) {
        decor->m_glimoSpeedX = c.speedX;
        decor->m_glimoVitesseX = c.vitesseX;
        EXPECT_EQ(decor->GlimoAnimAction(Def::ACTION_MARCH), c.drawn) << c.speedX << " " << c.vitesseX;
    }
}

TEST_F(HeroAnimTest, HelicopterTiltsWithItsSpeed)
{
    decor->m_glimoHelico = true;
    // The sign of the speed gives the side of the tilt, and a helicopter at rest stays level.
    const struct {
        double vitesseX;
        int rotation;
    } cases[] = {{7.6, 15}, {-7.6, -15}, {0.0, 0}};
    for (const auto& c : cases) {
        decor->m_glimoVitesseX = c.vitesseX;
        Draw(Def::ACTION_MARCH, 0);
        EXPECT_EQ(decor->m_glimoRealRotation, c.rotation) << c.vitesseX;
    }
}

TEST_F(HeroAnimTest, SwimmerTurnsTowardItsMovementTenDegreesPerFrame)
{
    decor->m_glimoNage = true;
    decor->m_time = 0; // no sway
    // The targets go up by 45 degrees from straight up to straight down: 15, 60, 105, 150, 195.
    // Standing still aims at 15 as well, and turning aims at 90 whatever the movement.
    const struct {
        int dx;
        int dy;
        int dir;
        int action;
        int target;
    } cases[] = {
        {0, -3, R, Def::ACTION_MARCH, 15}, {4, -3, R, Def::ACTION_MARCH, 60}, {-4, 0, L, Def::ACTION_MARCH, 105},
        {4, 3, R, Def::ACTION_MARCH, 150}, {0, 3, R, Def::ACTION_MARCH, 195}, {0, 0, R, Def::ACTION_STOP, 15},
        {4, 3, R, Def::ACTION_TURN, 90},
    };
    for (const auto& c : cases) {
        decor->m_glimoDir = c.dir;
        // Each case starts again from 100, because the previous Draw has already turned the
        // swimmer.
        decor->m_glimoLogicRotation = 100;
        // The direction of movement is the difference between the last and the present position,
        // so the old one is stored before the hero is moved.
        decor->m_glimoLastPos = decor->m_glimoPos;
        decor->m_glimoPos = TinyPoint(decor->m_glimoPos.X + c.dx, decor->m_glimoPos.Y + c.dy);
        Draw(c.action, 0);
        // From 100 one frame gets to 110 or 90 at most, but does not overshoot: a target of 105 is
        // reached exactly.
        const int expectedLogic = c.target > 100 ? std::min(110, c.target) : std::max(90, c.target);
        EXPECT_EQ(decor->m_glimoLogicRotation, expectedLogic) << c.dx << "," << c.dy;
        // The drawn angle is measured from 90 and mirrored for a hero facing left, so 110 facing
        // right gives 20 and 105 facing left gives -15.
        const int expectedReal = c.dir == R ? expectedLogic - 90 : 90 - expectedLogic;
        EXPECT_EQ(decor->m_glimoRealRotation, expectedReal) << c.dx << "," << c.dy;
    }
}

TEST_F(HeroAnimTest, SurferStraightensUpAndSways)
{
    decor->m_glimoSurf = true;
    decor->m_glimoLogicRotation = 35;
    decor->m_time = 0;
    // Each frame takes 10 degrees off the tilt, 35 to 25 to 15. At time 0 there is no sway, so the
    // drawn angle equals the stored one.
    Draw(Def::ACTION_STOP, 1);
    EXPECT_EQ(decor->m_glimoLogicRotation, 25);
    EXPECT_EQ(decor->m_glimoRealRotation, 25);
    decor->m_time = 16; // sin(1.6) is close to 1
    Draw(Def::ACTION_STOP, 1);
    EXPECT_EQ(decor->m_glimoLogicRotation, 15);
    // The sway adds 9 to the drawn angle only. The stored tilt stays at 15, so swaying does not
    // disturb the straightening.
    EXPECT_EQ(decor->m_glimoRealRotation, 24);
}

TEST_F(HeroAnimTest, SurfingSplashesEveryTwelfthFrame)
{
    // The number is the object type that a small splash has in its slot.
    const int smallSplash = 35;
    auto splashes = [&] {
        int n = 0;
        for (const auto& o : decor->m_moveObject) {
            n += o.type == smallSplash ? 1 : 0;
        }
        return n;
    };
    decor->m_glimoSurf = true;
    Draw(Def::ACTION_STOP, 13);
    EXPECT_EQ(splashes(), 0);
    // 24 is a multiple of 12 and adds a splash, whereas 13 added none. The action does not matter
    // here as long as the hero is surfing.
    Draw(Def::ACTION_MARCH, 24);
    EXPECT_EQ(splashes(), 1);
}

TEST_F(HeroAnimTest, IdleLoopsBreatheOnTheirFrames)
{
    // A sound of 0 means silence. The sums are a phase in the second round of the loop: 330 + 269
    // for standing and 328 + 278 for hanging. Phase 125 breathes only while standing, so hanging
    // and walking stay silent there.
    const struct {
        int action;
        int phase;
        int sound;
    } cases[] = {
        {Def::ACTION_STOP, 125, 37},       {Def::ACTION_STOP, 330 + 269, 37},  {Def::ACTION_STOP, 126, 0},
        {Def::ACTION_STOP, 0, 0},          {Def::ACTION_STOPSUSPEND, 118, 36}, {Def::ACTION_STOPSUSPEND, 328 + 278, 36},
        {Def::ACTION_STOPSUSPEND, 125, 0}, {Def::ACTION_MARCH, 125, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Decor::GlimoFrameSound(c.action, c.phase), c.sound) << c.action << " " << c.phase;
    }
}

} // namespace
