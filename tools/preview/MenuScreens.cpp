// The menu screens as they stand once their pictures have come to rest.

#include "MenuLayout.h"
#include "Screens.h"

#include "WindowsPhoneTorvelGlimo/Jauge.h"
#include "WindowsPhoneTorvelGlimo/MenuTexts.h"
#include "WindowsPhoneTorvelGlimo/MyResource.h"

namespace Preview {

using WindowsPhoneTorvelGlimo::Jauge;
using WindowsPhoneTorvelGlimo::JaugeMode;
using WindowsPhoneTorvelGlimo::MyResource;
using Glyph = Def::ButtonGlyph;

namespace {

// The title banner in its resting place at the top of the play area.
void DrawTitle(IPixmap& pixmap)
{
    pixmap.DrawIcon(Def::CHTORVELGLIMO, 0, TinyRect(80, 720, 0, 160), 1.0, false);
}

// The setup screen's gears turn slowly for as long as it is shown; this is the
// picture three seconds after it opened.
constexpr int SetupPhaseTime = 60;

} // namespace

void DrawStartScreen(Stage& stage)
{
    IPixmap& pixmap = stage.pixmap;
    BeginMenuScreen(stage, "init", Def::Phase::Init);
    DrawTitle(pixmap);
    pixmap.DrawIcon(Def::CHGLIMOYOUPIE, 0, PictureAround(468, 280, 1.0), 1.0, 0.0, false);

    // Dim panels behind the player buttons and behind the play button.
    const TinyRect bounds = pixmap.getDrawBoundsProperty();
    const int w = bounds.getWidthProperty();
    const int h = bounds.getHeightProperty();
    pixmap.DrawIcon(Def::CHPAD, 15, TinyRect(10, 260, h - 325, h - 10), 0.3, false);
    pixmap.DrawIcon(Def::CHPAD, 15, TinyRect(w - 170, w - 10, h - 195, h - 10), 0.3, false);

    stage.pad.Draw();
    const MenuLayout layout(pixmap, stage.pad, stage.gameData, stage.language);
    layout.DrawGamerText(Glyph::InitGamerA, 0);
    layout.DrawGamerText(Glyph::InitGamerB, 1);
    layout.DrawGamerText(Glyph::InitGamerC, 2);
    layout.DrawTextUnderButton(Glyph::InitPlay, MyResource::TX_BUTTON_PLAY);
    layout.DrawTextRightButton(Glyph::InitSetup, MyResource::TX_BUTTON_SETUP);
}

void DrawSetupScreen(Stage& stage)
{
    IPixmap& pixmap = stage.pixmap;
    BeginMenuScreen(stage, "setup", Def::Phase::MainSetup);
    DrawTitle(pixmap);
    const double turn = 1.0 + (SetupPhaseTime - 20) / 400.0;
    const double r = -250.0 * turn;
    pixmap.DrawIcon(Def::CHGEAR, 0, TinyRect(487, 713, 148, 374), 0.1, r, false);
    pixmap.DrawIcon(Def::CHGEAR, 0, TinyRect(118, 570, 268, 720), 0.1, -0.5 * r, false);

    // The buttons and, with tilt steering on, its sensitivity slider.
    stage.pad.Draw();
    const MenuLayout layout(pixmap, stage.pad, stage.gameData, stage.language);
    layout.DrawTextRightButton(Glyph::SetupSounds, MyResource::TX_BUTTON_SETUP_SOUNDS);
    layout.DrawTextRightButton(Glyph::SetupJump, MyResource::TX_BUTTON_SETUP_JUMP);
    layout.DrawTextRightButton(Glyph::SetupZoom, MyResource::TX_BUTTON_SETUP_ZOOM);
    layout.DrawTextRightButton(Glyph::SetupAccel, MyResource::TX_BUTTON_SETUP_ACCEL);
    const std::string letter =
        WindowsPhoneTorvelGlimo::MenuTexts::GamerLetter(stage.gameData.getSelectedGamerProperty());
    layout.DrawTextRightButton(Glyph::SetupReset, layout.Caption(MyResource::TX_BUTTON_SETUP_RESET, letter));
}

void DrawWaitScreen(Stage& stage)
{
    BeginMenuScreen(stage, "wait", Def::Phase::Wait);
    // The loading gauge a little past half way.
    Jauge gauge;
    gauge.Create(&stage.pixmap, nullptr, TinyPoint(196, 426), JaugeMode::Yellow, false);
    gauge.SetHide(false);
    gauge.setZoomProperty(2);
    gauge.SetLevel(58);
    gauge.Draw();
}

} // namespace Preview

namespace Preview {

void DrawLostScreen(Stage& stage)
{
    // The way back to the map, drawn on a desktop too.
    BeginMenuScreen(stage, "lost", Def::Phase::Lost);
    stage.pad.Draw();
    WindowsPhoneTorvelGlimo::MenuTexts::ScreenTitle(
        stage.pixmap, MyResource::LoadString(MyResource::TX_SCREEN_LOST, stage.language), WindowsPhoneTorvelGlimo::MenuTexts::ScreenTitleTop);
}

} // namespace Preview
