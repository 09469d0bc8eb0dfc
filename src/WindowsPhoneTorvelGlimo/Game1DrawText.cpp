// The texts beside and under the menu buttons, the player summaries and the
// loading gauge.

#include "WindowsPhoneTorvelGlimo/Game1.h"

#include "System/String.h"
#include "WindowsPhoneTorvelGlimo/Helper.h"
#include "WindowsPhoneTorvelGlimo/MyResource.h"
#include "WindowsPhoneTorvelGlimo/Text.h"
#include "XELO/Logger.h"

#include <cstdio>
#include <string>
#include <vector>

namespace WindowsPhoneTorvelGlimo {

using Glyph = Def::ButtonGlyph;
using Phase = Def::Phase;

namespace {

constexpr double ButtonTextSize = 0.7;
constexpr double GamerDetailSize = 0.45;

std::string Format(int res, const std::string& argument)
{
    return Helper::formatString(MyResource::LoadString(res), {argument});
}

} // namespace

std::string Game1::GamerLetter(int gamer)
{
    return std::string(1, static_cast<char>('A' + gamer));
}

void Game1::DrawButtonsText()
{
    switch (phase) {
    case Phase::Init:
        DrawButtonGamerText(Glyph::InitGamerA, 0);
        DrawButtonGamerText(Glyph::InitGamerB, 1);
        DrawButtonGamerText(Glyph::InitGamerC, 2);
        DrawTextUnderButton(Glyph::InitPlay, MyResource::TX_BUTTON_PLAY);
        DrawTextRightButton(Glyph::InitSetup, MyResource::TX_BUTTON_SETUP);
        break;
    case Phase::Pause:
        DrawTextUnderButton(Glyph::PauseMenu, MyResource::TX_BUTTON_MENU);
        if (mission != MainMapMission) {
            DrawTextUnderButton(Glyph::PauseBack, MyResource::TX_BUTTON_BACK);
        }
        DrawTextUnderButton(Glyph::PauseSetup, MyResource::TX_BUTTON_SETUP);
        if (mission != MainMapMission && mission % 10 != 0) {
            DrawTextUnderButton(Glyph::PauseRestart, MyResource::TX_BUTTON_RESTART);
        }
        DrawTextUnderButton(Glyph::PauseContinue, MyResource::TX_BUTTON_CONTINUE);
        break;
    case Phase::Resume:
        DrawTextUnderButton(Glyph::ResumeMenu, MyResource::TX_BUTTON_MENU);
        DrawTextUnderButton(Glyph::ResumeContinue, MyResource::TX_BUTTON_CONTINUE);
        break;
    case Phase::MainSetup:
    case Phase::PlaySetup:
        DrawTextRightButton(Glyph::SetupSounds, MyResource::TX_BUTTON_SETUP_SOUNDS);
        DrawTextRightButton(Glyph::SetupJump, MyResource::TX_BUTTON_SETUP_JUMP);
        DrawTextRightButton(Glyph::SetupZoom, MyResource::TX_BUTTON_SETUP_ZOOM);
        DrawTextRightButton(Glyph::SetupAccel, MyResource::TX_BUTTON_SETUP_ACCEL);
        if (phase == Phase::MainSetup) {
            DrawTextRightButton(Glyph::SetupReset,
                                Format(MyResource::TX_BUTTON_SETUP_RESET, GamerLetter(gameData.getSelectedGamerProperty())));
        }
        break;
    default:
        break;
    }
}

void Game1::DrawButtonGamerText(Glyph glyph, int gamer)
{
    const TinyRect r = inputPad.GetButtonRect(glyph);
    const TinyPoint origin = pixmap->getOriginProperty();
    int nbVies = 0;
    int mainDoors = 0;
    int secondaryDoors = 0;
    gameData.GetGamerInfo(gamer, nbVies, mainDoors, secondaryDoors);
    const int x = r.Right - origin.X + 5;
    const int top = r.Top - origin.Y;
    Text::DrawText(*pixmap, TinyPoint(x, top + 3), Format(MyResource::TX_GAMER_TITLE, GamerLetter(gamer)),
                   ButtonTextSize);
    Text::DrawText(*pixmap, TinyPoint(x, top + 25), Format(MyResource::TX_GAMER_MDOORS, std::to_string(mainDoors)),
                   GamerDetailSize);
    Text::DrawText(*pixmap, TinyPoint(x, top + 39),
                   Format(MyResource::TX_GAMER_SDOORS, std::to_string(secondaryDoors)), GamerDetailSize);
    Text::DrawText(*pixmap, TinyPoint(x, top + 53), Format(MyResource::TX_GAMER_LIFES, std::to_string(nbVies)),
                   GamerDetailSize);
}

void Game1::DrawTextRightButton(Glyph glyph, int res)
{
    DrawTextRightButton(glyph, MyResource::LoadString(res));
}

void Game1::DrawTextRightButton(Glyph glyph, std::string text)
{
    const TinyRect r = inputPad.GetButtonRect(glyph);
    const TinyPoint origin = pixmap->getOriginProperty();
    const int x = r.Right - origin.X + 10;
    const int middle = (r.Top + r.Bottom) / 2 - origin.Y;
    const std::vector<std::string> lines = System::String::Split(text, '\n');
    if (lines.size() == 2) {
        Text::DrawText(*pixmap, TinyPoint(x, middle - 20), lines[0], ButtonTextSize);
        Text::DrawText(*pixmap, TinyPoint(x, middle + 4), lines[1], ButtonTextSize);
    } else {
        Text::DrawText(*pixmap, TinyPoint(x, middle - 8), text, ButtonTextSize);
    }
}

void Game1::DrawTextUnderButton(Glyph glyph, int res)
{
    const TinyRect r = inputPad.GetButtonRect(glyph);
    const TinyPoint origin = pixmap->getOriginProperty();
    Text::DrawTextCenter(*pixmap, TinyPoint((r.Left + r.Right) / 2 - origin.X, r.Bottom - origin.Y + 2),
                         MyResource::LoadString(res), ButtonTextSize);
}

void Game1::DrawWaitProgress()
{
    if (continueMission != 0) {
        return;
    }
    for (int i = 0; i < waitTableLength; i += 2) {
        const double threshold = waitTable[static_cast<std::size_t>(i)];
        if (threshold >= waitProgress) {
            const int level = static_cast<int>(waitTable[static_cast<std::size_t>(i) + 1]);
            char line[160];
            std::snprintf(line, sizeof line, "DrawWaitProgress: waitProgress=%.6f, i=%d, threshold=%.6f, level=%d",
                          waitProgress, i, threshold, level);
            XELO::Logger::Debug(line, XELO::LogCategory::APPLICATION);
            waitJauge.SetLevel(level);
            break;
        }
    }
    waitJauge.Draw();
}

} // namespace WindowsPhoneTorvelGlimo
