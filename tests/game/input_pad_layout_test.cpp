/*
 * Pins down where the buttons lie, which of them a phase shows and which one a point hits. No test
 * here runs an update: each sets a phase, mission, screen or setting and asks at once, so the pad
 * has to work out its answers from the present state. The order of the visible list matters as
 * much as its content, because the later listed button wins where two overlap.
 */
#include "input_pad_fixture.h"

#include <gtest/gtest.h>

namespace TorvelTest {
namespace {

// The four numbers of a rectangle are left, right, top, bottom, not left, top, right, bottom.
// InitPlay at 480, 620, 300, 440 has its top-left corner at (480, 300).
struct RectCase {
    Glyph glyph;
    TinyRect rect;
};

// The rectangles are compared as text, so that a failure prints the coordinates on both sides.
std::string Show(TinyRect r)
{
    return std::to_string(r.Left) + ", " + std::to_string(r.Right) + ", " + std::to_string(r.Top) + ", " +
           std::to_string(r.Bottom);
}

void ExpectRects(const InputPad& pad, const std::vector<RectCase>& cases)
{
    for (const RectCase& c : cases) {
        // A failed EXPECT does not end the loop, so one run shows all the wrong rectangles, told
        // apart by their glyph number.
        EXPECT_EQ(Show(pad.GetButtonRect(c.glyph)), Show(c.rect)) << "glyph " << static_cast<int>(c.glyph);
    }
}

TEST_F(InputPadTest, ButtonRectanglesOnAPlayAreaSizedScreen)
{
    // The pause row is about 700 wide and centred on 320, so it sticks out of the 640 screen on
    // both sides, from -29 to 670. The gesture zones are squares of 137.14 with the fraction cut
    // off after multiplying, which is why the third column ends at 411. The cheat buttons are 80
    // wide in one row: Cheat5 starts at 4 * 80 = 320, and Cheat9 starts at the right edge. None
    // has no place and gives an empty rectangle, not an error.
    ExpectRects(pad, {
                         {Glyph::InitGamerA, {20, 90, 166, 236}},
                         {Glyph::InitGamerB, {20, 90, 236, 306}},
                         {Glyph::InitGamerC, {20, 90, 306, 376}},
                         {Glyph::InitSetup, {20, 90, 390, 460}},
                         {Glyph::InitPlay, {480, 620, 300, 440}},
                         {Glyph::WinLostReturn, {428, 524, 19, 115}},
                         {Glyph::SetupSounds, {20, 90, 180, 250}},
                         {Glyph::SetupJump, {20, 90, 250, 320}},
                         {Glyph::SetupZoom, {20, 90, 320, 390}},
                         {Glyph::SetupAccel, {20, 90, 390, 460}},
                         {Glyph::SetupReset, {450, 520, 180, 250}},
                         {Glyph::SetupReturn, {508, 620, 348, 460}},
                         {Glyph::PauseMenu, {-29, 110, 308, 448}},
                         {Glyph::PauseBack, {110, 250, 308, 448}},
                         {Glyph::PauseSetup, {250, 390, 308, 448}},
                         {Glyph::PauseRestart, {390, 530, 308, 448}},
                         {Glyph::PauseContinue, {530, 670, 308, 448}},
                         {Glyph::ResumeMenu, {180, 320, 308, 448}},
                         {Glyph::ResumeContinue, {320, 460, 308, 448}},
                         {Glyph::PlayPause, {572, 620, 19, 67}},
                         {Glyph::PlayJump, {524, 620, 364, 460}},
                         {Glyph::PlayAction, {524, 620, 230, 326}},
                         {Glyph::PlayDown, {19, 115, 364, 460}},
                         {Glyph::Cheat11, {0, 137, 0, 137}},
                         {Glyph::Cheat12, {0, 137, 137, 274}},
                         {Glyph::Cheat21, {137, 274, 0, 137}},
                         {Glyph::Cheat22, {137, 274, 137, 274}},
                         {Glyph::Cheat31, {274, 411, 0, 137}},
                         {Glyph::Cheat32, {274, 411, 137, 274}},
                         {Glyph::Cheat1, {0, 80, 0, 80}},
                         {Glyph::Cheat5, {320, 400, 0, 80}},
                         {Glyph::Cheat9, {640, 720, 0, 80}},
                         {Glyph::None, {0, 0, 0, 0}},
                     });
}

TEST_F(InputPadTest, JumpOnTheLeftSwapsThePlayColumnsAndMovesThePad)
{
    // The setting takes effect on the next question, with no update in between. Jump and action
    // move together into the column at 19 to 115, and down takes the one at 524 to 620.
    gameData.setJumpRightProperty(false);
    ExpectRects(pad, {
                         {Glyph::PlayJump, {19, 115, 364, 460}},
                         {Glyph::PlayAction, {19, 115, 230, 326}},
                         {Glyph::PlayDown, {524, 620, 364, 460}},
                     });
    // The pad keeps its distance of 100 from the side it sits on: 640 - 100 = 540.
    EXPECT_EQ(pad.getPadCenterProperty(), (TinyPoint{540, 380}));
    gameData.setJumpRightProperty(true);
    EXPECT_EQ(pad.getPadCenterProperty(), (TinyPoint{100, 380}));
}

// A wide window: the menus follow the screen's edges, the pause, resume and
// end-of-mission panels follow the play area, and the secret zones stay put.
TEST_F(InputPadTest, WideScreenAnchorsEachFamilyOfButtons)
{
    // The origin is the margin left of the centred play area: (853 - 640) / 2, rounded down, is
    // 106. ResumeContinue moves by that margin, 320 + 106 = 426, while InitPlay moves by the whole
    // extra width, 480 + 213 = 693.
    pixmap.bounds = TinyRect(0, 853, 0, 480);
    pad.setPixmapOriginProperty(TinyPoint{106, 0});
    ExpectRects(pad, {
                         {Glyph::InitGamerA, {20, 90, 166, 236}},
                         {Glyph::InitPlay, {693, 833, 300, 440}},
                         {Glyph::SetupReturn, {721, 833, 348, 460}},
                         {Glyph::PauseMenu, {76, 216, 308, 448}},
                         {Glyph::ResumeContinue, {426, 566, 308, 448}},
                         {Glyph::WinLostReturn, {747, 843, 19, 115}},
                         {Glyph::PlayPause, {785, 833, 19, 67}},
                         {Glyph::PlayJump, {737, 833, 364, 460}},
                         {Glyph::Cheat32, {274, 411, 137, 274}},
                         {Glyph::Cheat2, {80, 160, 0, 80}},
                     });
    // The origin is not added here: the pad is placed from the screen's edge, not from the play
    // area's.
    EXPECT_EQ(pad.getPadCenterProperty(), (TinyPoint{100, 380}));
}

TEST_F(InputPadTest, ScreenHeightScalesTheButtons)
{
    // 960 high: every size doubles (f = 280, g = 192, c = 274.28...).
    pixmap.bounds = TinyRect(0, 1280, 0, 960);
    // Sizes grow but the outer margins do not. InitPlay is now 280 wide, yet still 20 from the
    // right edge (1280 - 1260) and 40 from the bottom (960 - 920), as on the small screen.
    ExpectRects(pad, {
                         {Glyph::InitGamerA, {20, 160, 352, 492}},
                         {Glyph::InitPlay, {980, 1260, 640, 920}},
                         {Glyph::PlayPause, {1145, 1241, 38, 134}},
                         {Glyph::Cheat22, {274, 548, 274, 548}},
                     });
    // The pad's centre does not scale either: it stays 100 from the left and 100 from the bottom,
    // 960 - 100 = 860.
    EXPECT_EQ(pad.getPadCenterProperty(), (TinyPoint{100, 860}));
}

TEST_F(InputPadTest, VisibleButtonsFollowThePhaseAndTheMission)
{
    // In Play the six gesture zones come after the phase's own buttons. The lists are compared in
    // order, so adding a button in another place breaks the test even if the set is right.
    const std::vector<Glyph> zones = {Glyph::Cheat11, Glyph::Cheat12, Glyph::Cheat21,
                                      Glyph::Cheat22, Glyph::Cheat31, Glyph::Cheat32};
    auto play = [&](std::vector<Glyph> front) {
        front.insert(front.end(), zones.begin(), zones.end());
        return front;
    };
    struct Case {
        Phase phase;
        int mission;
        std::vector<Glyph> glyphs;
    };
    // PlayDown is absent from the Play row because tilt steering is off; with the pad in use, down
    // is steered there. SetupReset belongs to MainSetup and is missing from PlaySetup.
    const Case cases[] = {
        {Phase::None, 1, {}},
        {Phase::First, 1, {}},
        {Phase::Wait, 1, {}},
        {Phase::Init, 1,
         {Glyph::InitGamerA, Glyph::InitGamerB, Glyph::InitGamerC, Glyph::InitSetup, Glyph::InitPlay}},
        {Phase::Play, 11, play({Glyph::PlayPause, Glyph::PlayAction, Glyph::PlayJump})},
        // The world map: nothing to go back to, nothing to restart.
        {Phase::Pause, 1, {Glyph::PauseMenu, Glyph::PauseSetup, Glyph::PauseContinue}},
        // A hub: back to the map, but no restart.
        {Phase::Pause, 20, {Glyph::PauseMenu, Glyph::PauseBack, Glyph::PauseSetup, Glyph::PauseContinue}},
        {Phase::Pause, 21,
         {Glyph::PauseMenu, Glyph::PauseBack, Glyph::PauseSetup, Glyph::PauseRestart, Glyph::PauseContinue}},
        {Phase::MainSetup, 1,
         {Glyph::SetupSounds, Glyph::SetupJump, Glyph::SetupZoom, Glyph::SetupAccel, Glyph::SetupReset,
          Glyph::SetupReturn}},
        {Phase::PlaySetup, 1,
         {Glyph::SetupSounds, Glyph::SetupJump, Glyph::SetupZoom, Glyph::SetupAccel, Glyph::SetupReturn}},
        {Phase::Resume, 1, {Glyph::ResumeMenu, Glyph::ResumeContinue}},
        {Phase::Lost, 1, {Glyph::WinLostReturn}},
        {Phase::Win, 1, {Glyph::WinLostReturn}},
    };
    for (const Case& c : cases) {
        // One pad runs through all the cases, so nothing of the former phase or mission may linger
        // in the list.
        pad.setPhaseProperty(c.phase);
        pad.StartMission(c.mission);
        EXPECT_EQ(pad.getButtonGlyphsProperty(), c.glyphs) << "phase " << static_cast<int>(c.phase);
    }
}

TEST_F(InputPadTest, CheatMenuIsListedLastInEveryPhase)
{
    pad.setShowCheatMenuProperty(true);
    for (Phase phase : {Phase::Wait, Phase::Init, Phase::Play, Phase::Lost}) {
        pad.setPhaseProperty(phase);
        std::vector<Glyph> glyphs = pad.getButtonGlyphsProperty();
        // This has to be an ASSERT: with fewer than nine entries, end() - 9 would point before the
        // start of the list. Wait has no buttons of its own and so just reaches nine.
        ASSERT_GE(glyphs.size(), 9u);
        std::vector<Glyph> tail(glyphs.end() - 9, glyphs.end());
        EXPECT_EQ(tail, (std::vector<Glyph>{Glyph::Cheat1, Glyph::Cheat2, Glyph::Cheat3, Glyph::Cheat4, Glyph::Cheat5,
                                            Glyph::Cheat6, Glyph::Cheat7, Glyph::Cheat8, Glyph::Cheat9}));
    }
}

TEST_F(InputPadTest, HitTestCountsEdgesAndGrowsOnlyThePlayButtons)
{
    struct Case {
        Phase phase;
        TinyPoint point;
        Glyph expected;
    };
    // A play button is hit up to 20 beyond its rectangle, although GetButtonRect still returns the
    // plain one. Jump starts at 524, so 504 hits and 503 does not. Action grown ends at 326 + 20 =
    // 346 and jump grown starts at 364 - 20 = 344, so 343 is action alone and 346 lies in both.
    // The gesture zones do not grow: 411 is the last column that hits.
    const Case cases[] = {
        {Phase::Init, {480, 300}, Glyph::InitPlay}, // top-left corner is inside
        {Phase::Init, {620, 440}, Glyph::InitPlay}, // bottom-right corner too
        {Phase::Init, {479, 300}, Glyph::None},     // a menu button does not grow
        {Phase::Init, {621, 440}, Glyph::None},
        {Phase::Init, {50, 236}, Glyph::InitGamerB}, // shared edge: the later button wins
        {Phase::Play, {504, 440}, Glyph::PlayJump},  // 20 outside the jump button
        {Phase::Play, {503, 440}, Glyph::None},
        {Phase::Play, {640, 47}, Glyph::PlayPause},
        {Phase::Play, {552, 0}, Glyph::PlayPause},
        {Phase::Play, {600, 343}, Glyph::PlayAction}, // 17 below the action button
        {Phase::Play, {600, 346}, Glyph::PlayJump},   // in both grown buttons: the later listed wins
        {Phase::Play, {411, 274}, Glyph::Cheat32},    // the gesture zones
        {Phase::Play, {412, 200}, Glyph::None},
        {Phase::Play, {1, 1}, Glyph::Cheat11},
        {Phase::Lost, {500, 50}, Glyph::WinLostReturn},
        {Phase::Wait, {500, 50}, Glyph::None},
    };
    for (const Case& c : cases) {
        pad.setPhaseProperty(c.phase);
        EXPECT_EQ(pad.ButtonDetect(c.point), c.expected) << c.point.X << ", " << c.point.Y;
    }
}

TEST_F(InputPadTest, CheatButtonsWinOverEverythingUnderThem)
{
    pad.setPhaseProperty(Phase::Play);
    pad.setShowCheatMenuProperty(true);
    // This point is also in Cheat11, which is listed before the cheat buttons and so loses.
    EXPECT_EQ(pad.ButtonDetect(TinyPoint{1, 1}), Glyph::Cheat1);
    // The cheat row is 80 high, so a point at height 100 is below it and the zone underneath
    // answers.
    EXPECT_EQ(pad.ButtonDetect(TinyPoint{100, 100}), Glyph::Cheat11);
    // Cheat 8 (560 ... 640) covers the grown pause button.
    EXPECT_EQ(pad.ButtonDetect(TinyPoint{600, 40}), Glyph::Cheat8);
    // The grown pause button reaches down to 67 + 20 = 87, so just below the cheat row it is hit
    // again.
    EXPECT_EQ(pad.ButtonDetect(TinyPoint{600, 81}), Glyph::PlayPause);
}

TEST(InputPadBounds, SquareAroundTheCentre)
{
    // With a radius of 140 the square runs from 100 - 140 = -40 to 240 and from 240 to 380 + 140 =
    // 520. It is not cut off at the screen's edges. A radius of 0 leaves just the centre point.
    EXPECT_EQ(InputPad::GetPadBounds(TinyPoint{100, 380}, InputPad::padRadius), (TinyRect{-40, 240, 240, 520}));
    EXPECT_EQ(InputPad::GetPadBounds(TinyPoint{5, 6}, 0), (TinyRect{5, 5, 6, 6}));
}

} // namespace
} // namespace TorvelTest
