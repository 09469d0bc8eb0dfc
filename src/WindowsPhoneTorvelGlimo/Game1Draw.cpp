// The frame's drawing and the pictures that enter and leave the menu screens.

#include "WindowsPhoneTorvelGlimo/Game1.h"

#include <algorithm>
#include <cmath>

namespace WindowsPhoneTorvelGlimo {

using Phase = Def::Phase;

namespace {

// The title, the cheering hero and the gear are each icon 0 of their own sheet.
constexpr int PictureIcon = 0;
// Half the picture's size at scale 1, so PictureRect spans 410 by 380 pixels around its centre.
constexpr double PictureHalfWidth = 205;
constexpr double PictureHalfHeight = 190;

double Square(double v)
{
    return v * v;
}

// The casts drop the fraction toward zero, so an edge at -0.5 becomes 0 and one at 10.9 becomes
// 10.
TinyRect Truncated(double left, double right, double top, double bottom)
{
    return TinyRect(static_cast<int>(left), static_cast<int>(right), static_cast<int>(top),
                    static_cast<int>(bottom));
}

bool IsAtLeastOnePixel(TinyRect r)
{
    return r.getWidthProperty() >= 1 && r.getHeightProperty() >= 1;
}

} // namespace

// The point is the centre, so a change of scale grows or shrinks the picture in place. With (468,
// 280) and scale 1 the edges are 263, 673, 90 and 470.
TinyRect Game1::PictureRect(double x, double y, double s)
{
    return Truncated(x - s * PictureHalfWidth, x + s * PictureHalfWidth, y - s * PictureHalfHeight,
                     y + s * PictureHalfHeight);
}

void Game1::Draw(const Microsoft::Xna::Framework::GameTime& gameTime)
{
    // OnActivated sets 1 and Update acts on 2, so one frame gets drawn before the loading screen
    // tries to read back the saved mission.
    if (continueMission == 1) {
        continueMission = 2;
    }
    if (IsMenuPhase(phase)) {
        pixmap->DrawBackground();
        // Second step of a mission's start: SetPhase has left the number in missionToStart1, this
        // frame shows the bare background, and the next Update finds missionToStart2 and starts
        // the mission.
        if (!IsFadeOutRunning() && missionToStart1 != -1) {
            missionToStart2 = missionToStart1;
            missionToStart1 = -1;
        } else {
            DrawBackgroundFade();
            // During a fade-out the pictures move alone. Otherwise the panels go first and the
            // captions last, so that the buttons lie between them.
            if (!IsFadeOutRunning()) {
                DrawButtonsBackground();
                inputPad.Draw();
                DrawButtonsText();
            }
        }
    }
    if (phase == Phase::Play) {
        decor.Build();
        if (winMomentMission != 0) {
            DrawWinMoment();
        } else {
            inputPad.Draw();
        }
    }
    if (phase == Phase::Wait) {
        DrawWaitProgress();
    }
    Game::Draw(gameTime);
}

void Game1::DrawBackgroundFade()
{
    // phaseTime counts updates and restarts at 0 when a fade-out begins, so t runs from 0 to 1
    // over 20 updates on the way in and again on the way out.
    const double t = std::min(phaseTime / 20.0, 1.0);
    switch (phase) {
    case Phase::Init:
        DrawInitFade(t);
        break;
    case Phase::Pause:
    case Phase::Resume:
        DrawPauseFade(t);
        break;
    case Phase::MainSetup:
    case Phase::PlaySetup:
        DrawSetupFade(t);
        break;
    case Phase::Lost:
        // The sad hero is part of the lost screen's picture.
        break;
    case Phase::Win: {
        // Uses the uncapped time, so the hero keeps pulsing between half and one and a half times
        // his size, about once in 19 updates.
        const double s = 1 + std::sin(phaseTime / 3.0) / 2;
        pixmap->DrawIcon(Def::CHGLIMOYOUPIE, PictureIcon, PictureRect(418, 238, s), 1, 0, false);
        break;
    }
    default:
        break;
    }
}

void Game1::DrawInitFade(double t)
{
    if (fadeOutPhase == Phase::MainSetup) {
        // Both pictures make way for the setup screen's title coming in from the right.
        const double v = Square(1 - t);
        // The title slides from 80..720 to 720..1360 while it fades. At t = 0.5, v is 0.25, the
        // left edge is 560 and the opacity is about 0.06.
        pixmap->DrawIcon(Def::CHTORVELGLIMO, PictureIcon, Truncated(720 - v * 640, 1360 - v * 640, 0, 160),
                         v * v, false);
        pixmap->DrawIcon(Def::CHGLIMOYOUPIE, PictureIcon, PictureRect(468, 280, 1), Square(1 - t), 0, false);
        return;
    }
    const bool fading = IsFadeOutRunning();
    // Coming in, v eases from 0 to 1 and the title drops from above the screen to 0..160. Going
    // out, v reaches 0 at t = 0.5, when the title's bottom edge is back at 0.
    const double v = fading ? 1 - 2 * t : 1 - Square(1 - t);
    pixmap->DrawIcon(Def::CHTORVELGLIMO, PictureIcon, Truncated(80, 720, v * 160 - 160, v * 160), 1, false);
    if (fading) {
        pixmap->DrawIcon(Def::CHGLIMOYOUPIE, PictureIcon, PictureRect(468, 280, 1 + 10 * t), 1 - t, 0, false);
    } else {
        const double s = t / 2 + 0.5;
        pixmap->DrawIcon(Def::CHGLIMOYOUPIE, PictureIcon, PictureRect(468, 280, s), std::min(s * s, 1.0), 0, false);
    }
}

void Game1::DrawPauseFade(double t)
{
    if (fadeOutPhase == Phase::Play) {
        pixmap->DrawIcon(Def::CHGLIMOYOUPIE, PictureIcon, PictureRect(418, 190, 1 + 10 * t), 1 - t, 0, false);
        return;
    }
    if (fadeOutPhase == Phase::PlaySetup) {
        // An empty height draws the icon at its own height.
        const double u = t * t;
        pixmap->DrawIcon(Def::CHGLIMOYOUPIE, PictureIcon, Truncated(u * 800 + 213, u * 800 + 623, 0, 0), 1, 0,
                         false);
        return;
    }
    // Spins in over 15 updates, and back out the same way when the target is neither play nor the
    // setup screen.
    const double tp = std::min(phaseTime / 15.0, 1.0);
    DrawSpinning(418, 190, IsFadeOutRunning() ? 1 - tp : tp, 1);
}

void Game1::DrawSpinning(double x, double y, double s, double turns)
{
    const TinyRect rect = PictureRect(x, y, s);
    // At scale 0 the rectangle is empty, and an empty height would draw the icon at its own height
    // instead of hiding it.
    if (!IsAtLeastOnePixel(rect)) {
        return;
    }
    // The angle falls to 0 as the scale nears 1, so the picture lands upright. Half size with one
    // turn gives 0.25 * 360 = 90 degrees.
    const double rotation = s < 1 ? Square(1 - s) * 360 * turns : 0;
    pixmap->DrawIcon(Def::CHGLIMOYOUPIE, PictureIcon, rect, 1, rotation, false);
}

void Game1::DrawSetupFade(double t)
{
    double a = 1 - Square(1 - t);
    // Both branches meet at 1 after 20 updates. From there b grows by 1/400 per update, which
    // keeps the gears turning slowly, 0.625 degrees each time for the smaller one.
    double b = phaseTime < 20 ? 1 - Square(1 - phaseTime / 20.0) : 1 + (phaseTime - 20) / 400.0;
    if (IsFadeOutRunning()) {
        a = 1 - a;
        b = 1 - b;
    }
    pixmap->DrawIcon(Def::CHTORVELGLIMO, PictureIcon, Truncated(720 - a * 640, 1360 - a * 640, 0, 160), a * a,
                     false);
    const double opacity = 0.5 - 0.4 * a;
    const double r = -250 * b;
    pixmap->DrawIcon(Def::CHGEAR, PictureIcon, TinyRect(487, 713, 148, 374), opacity, r, false);
    // This gear is twice as wide as the other, 452 against 226 pixels, so it turns half as fast
    // and the opposite way, as meshed gears do.
    pixmap->DrawIcon(Def::CHGEAR, PictureIcon, TinyRect(118, 570, 268, 720), opacity, -0.5 * r, false);
}

void Game1::DrawButtonsBackground()
{
    if (phase != Phase::Init) {
        return;
    }
    // Dim panels behind the player buttons and behind the play button.
    constexpr int PanelIcon = 15;
    constexpr double PanelOpacity = 0.3;
    const TinyRect bounds = pixmap->getDrawBoundsProperty();
    const int w = bounds.getWidthProperty();
    const int h = bounds.getHeightProperty();
    // Both panels hang from the bottom edge and the second also from the right edge, so they
    // follow the draw bounds. At a height of 480 this one spans 155 to 470.
    pixmap->DrawIcon(Def::CHPAD, PanelIcon, TinyRect(10, 260, h - 325, h - 10), PanelOpacity, false);
    pixmap->DrawIcon(Def::CHPAD, PanelIcon, TinyRect(w - 170, w - 10, h - 195, h - 10), PanelOpacity, false);
}

} // namespace WindowsPhoneTorvelGlimo
