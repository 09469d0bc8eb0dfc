/*
 * Draws pad buttons, gauge parts and backgrounds through a loaded pixmap, then reads the screen
 * back and compares it with the colours of generated sheets. Load sets the screen size, loads the
 * pictures and leaves the screen cornflower, so a pixel still in that colour means nothing was
 * drawn there. DrawInputButton turns a glyph and its pressed and selected flags into a pad icon
 * and an opacity, and some pad icons are held back without a touch screen. Refused calls and
 * loading steps are checked through a captured log.
 */
#include "pixmap_fixture.h"

using namespace TorvelTest;
using WindowsPhoneTorvelGlimo::Def;
using WindowsPhoneTorvelGlimo::TinyPoint;
using WindowsPhoneTorvelGlimo::TinyRect;
using G = WindowsPhoneTorvelGlimo::Def::ButtonGlyph;

namespace {

class PixmapButtons : public PixmapFixture {};

} // namespace

TEST_F(PixmapButtons, GameplayPadIconsStayHiddenWithoutATouchScreen)
{
    struct Case {
        int icon;
        int left;
        bool drawn;
    };
    // Icon 1 depends on its place: it is hidden with its left edge at 100 and drawn from 101 on.
    // Icon 2 stays hidden at 300 as well as at 10, and icon 4 is drawn even at 10.
    const Case cases[] = {
        {0, 10, false},  {2, 10, false},  {2, 300, false}, {3, 10, false}, {12, 10, false},
        {23, 10, false}, {30, 10, false}, {1, 100, false}, {1, 101, true}, {4, 10, true},
    };
    for (const Case& c : cases) {
        // A new load for each row gives a cornflower screen, so paint from an earlier row cannot
        // count as drawn.
        auto& p = Load(640, 480);
        p.DrawIcon(Def::CHPAD, c.icon, TinyRect(c.left, c.left + 140, 10, 150), 1.0, false);
        // Icon 1 is a disc: its centre is painted, its corners are not.
        EXPECT_EQ(Pixel(c.left + 70, 80) != Cornflower, c.drawn) << "icon " << c.icon << " at " << c.left;
    }
}

TEST_F(PixmapButtons, EachGlyphDrawsItsPadIconAtItsOpacity)
{
    struct Case {
        G glyph;
        bool pressed;
        bool selected;
        int icon;
        double opacity;
    };
    // Pressed buttons are drawn at 0.8 and the others at 1.0, whatever their selection. Selection
    // changes the icon instead: InitGamerC uses 18 when selected and 6 when not.
    const Case cases[] = {
        {G::InitGamerA, false, false, 4, 1.0},     {G::InitGamerB, false, true, 17, 1.0},
        {G::InitGamerC, true, true, 18, 0.8},      {G::InitGamerC, false, false, 6, 1.0},
        {G::InitSetup, false, false, 19, 1.0},     {G::PauseSetup, true, false, 19, 0.8},
        {G::InitPlay, true, false, 7, 0.8},        {G::SetupReturn, false, false, 8, 1.0},
        {G::PauseBack, false, false, 8, 1.0},      {G::SetupSounds, false, true, 13, 1.0},
        {G::SetupAccel, false, false, 21, 1.0},    {G::SetupZoom, true, true, 13, 0.8},
        {G::SetupJump, true, false, 21, 0.8},      {G::SetupReset, false, false, 20, 1.0},
        {G::PauseMenu, false, false, 11, 1.0},     {G::ResumeMenu, false, false, 11, 1.0},
        {G::PauseRestart, false, false, 9, 1.0},   {G::PauseContinue, false, false, 10, 1.0},
        {G::ResumeContinue, true, false, 10, 0.8},
    };
    const TinyRect button(150, 290, 10, 150);
    const TinyRect reference(350, 490, 10, 150);
    for (const Case& c : cases) {
        auto& p = Load(640, 480);
        game->ClearTo(Black);
        p.DrawInputButton(button, c.glyph, c.pressed, c.selected);
        // The expected icon is drawn beside the button at the expected opacity, so both go through
        // the same tinting and blending and can be compared exactly. The probes sit 70 pixels from
        // the left edge of each: 150 + 70 = 220 and 350 + 70 = 420.
        p.DrawIcon(Def::CHPAD, c.icon, reference, c.opacity, false);
        const Rgba drawn = Pixel(220, 130);
        // Without this check, a button and a reference that both drew nothing would be equally
        // black and pass.
        EXPECT_NE(drawn, Black) << "glyph " << static_cast<int>(c.glyph);
        EXPECT_EQ(drawn, Pixel(420, 130)) << "glyph " << static_cast<int>(c.glyph);
    }
}

TEST_F(PixmapButtons, GameplayButtonsAreHiddenOnADesktopWithoutTouch)
{
    // Their pad icons (3, 2, 12, 23 and the blank 0) are finger controls: the keyboard
    // plays here, so nothing of them is drawn, pressed or not.
    for (G glyph : {G::PlayPause, G::PlayJump, G::PlayAction, G::PlayDown, G::Cheat1, G::Cheat9}) {
        for (bool pressed : {false, true}) {
            auto& p = Load(640, 480);
            p.DrawInputButton(TinyRect(150, 290, 10, 150), glyph, pressed, false);
            EXPECT_EQ(Pixel(220, 80), Cornflower) << "glyph " << static_cast<int>(glyph);
        }
    }
}

TEST_F(PixmapButtons, EndScreenReturnIsDrawnWithoutTouchThoughItSharesThePauseIcon)
{
    auto& p = Load(640, 480);
    p.DrawInputButton(TinyRect(150, 290, 10, 150), G::WinLostReturn, false, false);
    // The reading is the colour of pad icon 3 itself, so the button is shown at full strength.
    EXPECT_EQ(Pixel(220, 80), IconColour(TagPad, 3));
    // The pause button keeps the rule: the same icon at the same place draws nothing.
    auto& q = Load(640, 480);
    q.DrawInputButton(TinyRect(150, 290, 10, 150), G::PlayPause, false, false);
    EXPECT_EQ(Pixel(220, 80), Cornflower);
}

TEST_F(PixmapButtons, UnlistedGlyphsDrawNothing)
{
    for (G glyph : {G::None, G::Cheat11, G::Cheat12, G::Cheat21, G::Cheat22, G::Cheat31, G::Cheat32}) {
        auto& p = Load(640, 480);
        p.DrawInputButton(TinyRect(150, 290, 10, 150), glyph, false, false);
        EXPECT_EQ(Pixel(220, 80), Cornflower) << "glyph " << static_cast<int>(glyph);
    }
}

TEST_F(PixmapButtons, CheatButtonsCarryTheirCaptionCentredBelowTheMiddle)
{
    auto& p = Load(800, 480);
    std::vector<G> asked;
    // The lambda writes to a local vector by reference, so the pixmap must not ask for captions
    // once this test's body has ended.
    p.setCheatCaptionSourceProperty([&asked](G glyph) {
        asked.push_back(glyph);
        return std::string("D");
    });
    game->ClearTo(Black);
    // On a button 140 wide at (300, 100): centre X 370, less origin 80, is 290 in the
    // play area; "D" is 19 wide, so it starts at 281 and the font adds the origin back.
    p.DrawInputButton(TinyRect(300, 440, 100, 240), G::Cheat1, false, false);
    // The source is asked exactly once, for the glyph being drawn.
    ASSERT_EQ(asked, std::vector<G>{G::Cheat1});
    const int charLeft = 281 + 80;
    const int charTop = 100 + 28;
    // The pad icon behind the caption is hidden without touch, so the area around the letter stays
    // black. The letter is painted at 366 and 378, while 360 and 379 just outside it are
    // untouched.
    EXPECT_EQ(Pixel(charLeft + 5, charTop + 16), IconColour(TagText, 'D'));
    EXPECT_EQ(Pixel(charLeft + 17, charTop + 16), IconColour(TagText, 'D'));
    EXPECT_EQ(Pixel(charLeft - 1, charTop + 16), Black);
    EXPECT_EQ(Pixel(charLeft + 18, charTop + 16), Black);
}

TEST_F(PixmapButtons, CheatButtonsWithoutCaptionSourceHaveNoCaption)
{
    auto& p = Load(640, 480);
    p.DrawInputButton(TinyRect(300, 440, 100, 240), G::Cheat3, false, false);
    // With an origin of 0 the caption would be centred on X 370, and this row lies inside its
    // height, so a stray letter would be likely to show here.
    EXPECT_EQ(Pixel(370, 145), Cornflower);
}

TEST_F(PixmapButtons, BackgroundFillsTheMarginsWithItsCornerColour)
{
    auto& p = Load(800, 480);
    // The picture has to be loaded by name first, since DrawBackground takes no name and shows the
    // one cached here.
    p.BackgroundCache("test");
    p.DrawBackground();
    EXPECT_EQ(Pixel(40, 240), BackgroundCorner);  // left margin
    EXPECT_EQ(Pixel(760, 240), BackgroundCorner); // right margin
    EXPECT_EQ(Pixel(400, 240), BackgroundBody);   // the picture, centred
    EXPECT_EQ(Pixel(80, 5), BackgroundCorner);    // the picture's own top-left corner at the origin
    // The picture is 640 wide and starts at the origin, so 80 and 719 are its first and last
    // columns. The margins do not eat into it.
    EXPECT_EQ(Pixel(80, 240), (Rgba{90, 60, 160, 255}));
    EXPECT_EQ(Pixel(719, 240), (Rgba{90, 60, 160, 255}));
}

TEST_F(PixmapButtons, GaugePartsAreShiftedByTheOriginOtherPartsAreNot)
{
    auto& p = Load(800, 480);
    LogCapture log;
    // The 800-wide screen has an origin of 80, so 10 becomes 90 and the part ends at 90 + 124 =
    // 214.
    EXPECT_TRUE(p.DrawPart(Def::CHJAUGE, TinyPoint(10, 10), TinyRect(0, 124, 0, 22), 1.0));
    ExpectDrawnExactly(90, 10, 214, 32);
    // The log prints the source as left, top, right, bottom, so the rectangle built as (0, 124, 0,
    // 22) reads (0,0,124,22).
    EXPECT_TRUE(log.contains("Pixmap::DrawPart ch5 BEFORE origin: dest=(10,10), srcRect=(0,0,124,22), zoom=1.000000"));
    EXPECT_TRUE(log.contains("Pixmap::DrawPart ch5 AFTER origin: dest=(90,10), origin=(80.000000,0.000000)"));
    // No origin is added here: the part starts at 10, and zoom 2 turns 50 x 40 into 100 x 80.
    EXPECT_TRUE(p.DrawPart(Def::CHGEAR, TinyPoint(10, 100), TinyRect(0, 50, 0, 40), 2.0));
    ExpectDrawnExactly(10, 100, 110, 180);
    EXPECT_FALSE(p.DrawPart(7, TinyPoint(10, 300), TinyRect(0, 50, 0, 40)));
}

TEST_F(PixmapButtons, DrawingBeforeLoadingIsRefusedAndLogged)
{
    WindowsPhoneTorvelGlimo::Pixmap p(game.get(), game->getGraphics());
    LogCapture log;
    p.DrawIcon(Def::CHBUTTON, 1, TinyRect(), 1.0, false);
    p.QuickIcon(Def::CHBUTTON, 1, TinyPoint());
    EXPECT_FALSE(p.DrawPart(Def::CHJAUGE, TinyPoint(), TinyRect(0, 10, 0, 10)));
    p.DrawBackground();
    EXPECT_TRUE(log.contains("Pixmap::DrawIcon called before LoadContent()"));
    EXPECT_TRUE(log.contains("Pixmap::DrawPart called before LoadContent()"));
    EXPECT_TRUE(log.contains("Pixmap::DrawBackground called before LoadContent()"));
    EXPECT_TRUE(log.contains("[ERROR][APPLICATION]"));
}

TEST_F(PixmapButtons, LoadingAndBackgroundSwitchesAreLogged)
{
    // Capturing starts before Load, because the first messages come from loading itself.
    LogCapture log;
    auto& p = Load(800, 480);
    p.BackgroundCache("test");
    const std::vector<std::string> expected = {
        "TorvelGlimo: Pixmap::LoadContent entered",
        "TorvelGlimo: asset root = " + content.Content().string(),
        "TorvelGlimo: loading icons/text",
        "TorvelGlimo: Pixmap::LoadContent done",
        "TorvelGlimo: BackgroundCache loading backgrounds/test",
        "TorvelGlimo: BackgroundCache done backgrounds/test",
    };
    // Each line is looked up on its own, so a change in their order would not fail here.
    for (const std::string& line : expected) {
        EXPECT_TRUE(log.contains(line)) << line;
    }
}

TEST_F(PixmapButtons, MissingBackgroundIsReportedAndNoIconIsSilent)
{
    auto& p = Load(800, 480);
    // Capturing starts after Load, or the loading messages would break the check for an empty log.
    LogCapture log;
    p.QuickIcon(Def::CHBUTTON, -1, TinyPoint(10, 10));
    EXPECT_TRUE(log.lines().empty());
    p.DrawBackground();
    EXPECT_TRUE(log.contains("GetBitmap returned nullptr for channel=3"));
    EXPECT_EQ(Pixel(400, 240), Cornflower);
}

TEST_F(PixmapButtons, MissingPictureFailsTheLoad)
{
    // The file must go after SetUp has written the sheets and before LoadContent reads them. SetUp
    // writes the sheets again for the next test.
    std::filesystem::remove(content.Content() / "icons" / "explo.png");
    // Load is not used because its LoadContent call would throw outside EXPECT_THROW, so the
    // screen is set by hand.
    game->SetScreen(640, 480);
    WindowsPhoneTorvelGlimo::Pixmap p(game.get(), game->getGraphics());
    EXPECT_THROW(p.LoadContent(), std::runtime_error);
}
