// The texts beside and under the menu buttons, the player summaries and the
// loading gauge.

#include "WindowsPhoneTorvelGlimo/Game1.h"

#include "WindowsPhoneTorvelGlimo/MenuTexts.h"
#include "WindowsPhoneTorvelGlimo/MyResource.h"
#include "XELO/Logger.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace WindowsPhoneTorvelGlimo {

using Glyph = Def::ButtonGlyph;
using Phase = Def::Phase;
using MenuTexts::ScreenTitleTop;

std::string Game1::GamerLetter(int gamer)
{
    return MenuTexts::GamerLetter(gamer);
}

// Each caption takes its place from the input pad's rectangle for the same button, so moving a
// button moves its text. The conditions here decide which captions appear, so they have to agree
// with the buttons the pad shows.
void Game1::DrawButtonsText()
{
    switch (phase) {
    case Phase::Init:
        // The second argument is the player's index, the same 0 to 2 that HandleButton derives
        // from these glyphs when it selects a player.
        DrawButtonGamerText(Glyph::InitGamerA, 0);
        DrawButtonGamerText(Glyph::InitGamerB, 1);
        DrawButtonGamerText(Glyph::InitGamerC, 2);
        DrawTextUnderButton(Glyph::InitPlay, MyResource::TX_BUTTON_PLAY);
        DrawTextRightButton(Glyph::InitSetup, MyResource::TX_BUTTON_SETUP);
        break;
    case Phase::Pause:
        DrawTextUnderButton(Glyph::PauseMenu, MyResource::TX_BUTTON_MENU);
        // From the main map, MissionBack would go to the start screen, where the menu button leads
        // already.
        if (mission != kMainMapMission) {
            DrawTextUnderButton(Glyph::PauseBack, MyResource::TX_BUTTON_BACK);
        }
        DrawTextUnderButton(Glyph::PauseSetup, MyResource::TX_BUTTON_SETUP);
        if (!IsMapMission(mission)) {
            DrawTextUnderButton(Glyph::PauseRestart, MyResource::TX_BUTTON_RESTART);
        }
        DrawTextUnderButton(Glyph::PauseContinue, MyResource::TX_BUTTON_CONTINUE);
        break;
    case Phase::Resume:
        DrawTextUnderButton(Glyph::ResumeMenu, MyResource::TX_BUTTON_MENU);
        DrawTextUnderButton(Glyph::ResumeContinue, MyResource::TX_BUTTON_CONTINUE);
        break;
    case Phase::Lost:
        // This phase draws its heading here rather than a button caption.
        MenuTexts::ScreenTitle(*pixmap, MyResource::LoadString(MyResource::TX_SCREEN_LOST), ScreenTitleTop);
        break;
    case Phase::MainSetup:
    case Phase::PlaySetup:
        DrawTextRightButton(Glyph::SetupSounds, MyResource::TX_BUTTON_SETUP_SOUNDS);
        DrawTextRightButton(Glyph::SetupJump, MyResource::TX_BUTTON_SETUP_JUMP);
        DrawTextRightButton(Glyph::SetupZoom, MyResource::TX_BUTTON_SETUP_ZOOM);
        DrawTextRightButton(Glyph::SetupAccel, MyResource::TX_BUTTON_SETUP_ACCEL);
        // The two setup screens share their other captions. This one names the selected player by
        // letter, since the reset clears that block of progress.
        if (phase == Phase::MainSetup) {
            DrawTextRightButton(Glyph::SetupReset, MenuTexts::Caption(MyResource::TX_BUTTON_SETUP_RESET,
                                                                      GamerLetter(gameData.getSelectedGamerProperty()),
                                                                      MyResource::getLanguageProperty()));
        }
        break;
    default:
        break;
    }
}

void Game1::DrawButtonGamerText(Glyph glyph, int gamer)
{
    // The summary is computed from the progress block at each draw, so a newly selected or reset
    // player shows on the next frame.
    MenuTexts::GamerSummary(*pixmap, inputPad.GetButtonRect(glyph), gameData, gamer, MyResource::getLanguageProperty());
}

void Game1::DrawTextRightButton(Glyph glyph, int res)
{
    // Looks the text up by its resource number, then hands it to the overload that places a
    // finished string. Captions with a value filled in, such as the reset one, call that overload
    // directly.
    DrawTextRightButton(glyph, MyResource::LoadString(res));
}

void Game1::DrawTextRightButton(Glyph glyph, std::string text)
{
    MenuTexts::RightOfButton(*pixmap, inputPad.GetButtonRect(glyph), text);
}

void Game1::DrawTextUnderButton(Glyph glyph, int res)
{
    MenuTexts::UnderButton(*pixmap, inputPad.GetButtonRect(glyph), MyResource::LoadString(res));
}

void Game1::DrawWaitProgress()
{
    // The gauge stays hidden while a return to the game is pending, that is, until Update has
    // tried to read the saved mission and set this back to 0.
    if (continueMission != 0) {
        return;
    }
    // The table holds pairs of threshold and level in rising order, hence the step of 2. The first
    // threshold not below the progress wins: 0.3 passes 0.1, 0.2 and 0.25, stops at 0.45 and shows
    // level 50. The gauge therefore moves in uneven jumps. Above 1.0 nothing matches and the last
    // level stays.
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

namespace WindowsPhoneTorvelGlimo {

void Game1::DrawWinMoment()
{
    // The world darkens toward the hub's fade-in while the words stay.
    const double fade = std::min(1.0, winMomentTime / static_cast<double>(WinMomentLength));
    MenuTexts::WinMoment(*pixmap, fade, decor.m_nbTresor, decor.m_totalTresor, MyResource::getLanguageProperty());
}

} // namespace WindowsPhoneTorvelGlimo
