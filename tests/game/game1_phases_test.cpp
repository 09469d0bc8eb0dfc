/*
 * Plays the game frame by frame and checks which screen it stands on, what the progress block
 * holds and what reaches storage. A menu choice usually sets a target phase and starts a fade, and
 * the phase changes when the fade is over, hence the waits of Game1::FadeOutLength frames plus a
 * small margin. ToStartScreen and ToMissionOne bring the game to a known state first, and the log
 * tells which world files were opened and which mission ended.
 */
#include "game1_fixture.h"

#include <gtest/gtest.h>

namespace TorvelTest {
namespace {

// A hundred frames fill the five seconds, so one frame stands for 50 ms. The rows lie around the
// jumps: 10 and 11 frames give 7 and 20, 25 and 26 give 22 and 50.
TEST_F(Game1Test, TheLoadingScreenLastsFiveSecondsWithItsGaugeInSteps)
{
    EXPECT_EQ(game->getPhaseProperty(), Phase::First);
    Frame();
    ASSERT_EQ(game->getPhaseProperty(), Phase::Wait);
    EXPECT_TRUE(Logged("GameData::Read loaded=0"));

    // (frames shown, gauge level): the level jumps at the table's thresholds.
    const struct {
        int frames;
        int level;
    } steps[] = {{1, 7}, {10, 7}, {11, 20}, {25, 22}, {26, 50}, {50, 53}, {90, 84}, {95, 100}, {100, 100}};
    int shown = 0;
    for (const auto& step : steps) {
        // The table holds totals, so just the difference is run: from the row for 11 to the row
        // for 25 that is 14 frames. The rows must therefore stay in ascending order.
        Frames(step.frames - shown);
        shown = step.frames;
        EXPECT_EQ(game->getPhaseProperty(), Phase::Wait) << step.frames;
        EXPECT_EQ(game->getWaitJaugeProperty().GetLevel(), step.level) << step.frames;
    }
    // The first update past five seconds opens the start screen.
    Frame();
    EXPECT_EQ(game->getPhaseProperty(), Phase::Init);
    EXPECT_EQ(game->getPhaseTimeProperty(), 0);
}

// Follows a mission number through its hand-over; -1 in either property means that no mission
// waits there. Update and Draw are called apart near the end because a full Frame would hide the
// states in between.
TEST_F(Game1Test, PlayStartsMissionOneAfterTheFadeAndOneBareFrame)
{
    ToStartScreen();
    Frames(Game1::FadeOutLength);
    Click(Glyph::InitPlay);
    EXPECT_EQ(game->getFadeOutPhaseProperty(), Phase::Play);

    // Input is ignored during the fade: choosing a player does nothing.
    Click(Glyph::InitGamerC);
    EXPECT_EQ(game->getGameDataProperty().getSelectedGamerProperty(), 0);
    // Stops short of the fade's end, so that its last update can be run by hand without a draw.
    Frames(Game1::FadeOutLength - 3);
    EXPECT_EQ(game->getPhaseProperty(), Phase::Init);
    EXPECT_EQ(game->getMissionToStart1Property(), -1);

    // The fade's last update hands the mission to the next draw ...
    game->Update(time);
    EXPECT_EQ(game->getPhaseProperty(), Phase::Init);
    EXPECT_EQ(game->getMissionToStart1Property(), 1);
    // ... which shows only the background and passes it on ...
    game->Draw(time);
    EXPECT_EQ(game->getMissionToStart1Property(), -1);
    EXPECT_EQ(game->getMissionToStart2Property(), 1);
    EXPECT_FALSE(Logged("Filesystem open succeeded: worlds/world001.txt"));
    // ... and the next update starts it.
    game->Update(time);
    EXPECT_EQ(game->getPhaseProperty(), Phase::Play);
    EXPECT_EQ(game->getMissionProperty(), 1);
    EXPECT_EQ(game->getMissionToStart2Property(), -1);
    EXPECT_EQ(game->getDecorProperty().GetMission(), 1);
    EXPECT_TRUE(Logged("Filesystem open succeeded: worlds/world001.txt"));
}

TEST_F(Game1Test, ThePauseScreenAndThePlaySetupResumeTheMissionWithoutReloadingIt)
{
    ToMissionOne();
    Frames(5);
    // Lines are counted because a second load would log the same text again, which a plain Logged
    // check could not tell from the first.
    const int reads = static_cast<int>(std::count_if(log_.begin(), log_.end(), [](const std::string& line) {
        return line.find("Filesystem open succeeded: worlds/world001.txt") != std::string::npos;
    }));
    EXPECT_EQ(reads, 1);

    Key(Input::Keys::Escape);
    ASSERT_EQ(game->getPhaseProperty(), Phase::Pause);
    Frames(Game1::FadeOutLength);
    Click(Glyph::PauseSetup);
    ASSERT_TRUE(FramesUntil(Phase::PlaySetup, Game1::FadeOutLength + 2));
    Frames(Game1::FadeOutLength);
    Click(Glyph::SetupReturn);
    ASSERT_TRUE(FramesUntil(Phase::Play, Game1::FadeOutLength + 2));
    EXPECT_EQ(game->getMissionProperty(), 1);

    Key(Input::Keys::Escape);
    ASSERT_EQ(game->getPhaseProperty(), Phase::Pause);
    Frames(Game1::FadeOutLength);
    Click(Glyph::PauseContinue);
    ASSERT_TRUE(FramesUntil(Phase::Play, Game1::FadeOutLength + 2));
    EXPECT_EQ(game->getMissionProperty(), 1);

    const int readsAfter = static_cast<int>(std::count_if(log_.begin(), log_.end(), [](const std::string& line) {
        return line.find("Filesystem open succeeded: worlds/world001.txt") != std::string::npos;
    }));
    EXPECT_EQ(readsAfter, 1);
}

// Escape is held on every screen, but only play has a pause screen to open: a
// menu screen goes back as its back button does, and the start screen has none.
TEST_F(Game1Test, EscapeGoesBackOnAMenuScreenAndPausesOnlyThePlay)
{
    ToStartScreen();
    Frames(Game1::FadeOutLength);
    Key(Input::Keys::Escape);
    Frames(Game1::FadeOutLength + 2);
    EXPECT_EQ(game->getPhaseProperty(), Phase::Init);
    EXPECT_EQ(game->getFadeOutPhaseProperty(), Phase::None);

    Click(Glyph::InitSetup);
    ASSERT_TRUE(FramesUntil(Phase::MainSetup, Game1::FadeOutLength + 2));
    Frames(Game1::FadeOutLength);
    Key(Input::Keys::Escape);
    ASSERT_TRUE(FramesUntil(Phase::Init, Game1::FadeOutLength + 2));

    Frames(Game1::FadeOutLength);
    Click(Glyph::InitPlay);
    // One frame more than the other waits, because a mission does not start with the fade's last
    // update: the draw passes the number on and the next update starts it.
    ASSERT_TRUE(FramesUntil(Phase::Play, Game1::FadeOutLength + 3));
    Frames(5);
    Key(Input::Keys::Escape);
    ASSERT_EQ(game->getPhaseProperty(), Phase::Pause);
    Frames(Game1::FadeOutLength);
    Click(Glyph::PauseSetup);
    ASSERT_TRUE(FramesUntil(Phase::PlaySetup, Game1::FadeOutLength + 2));
    Frames(Game1::FadeOutLength);
    // From this setup Escape resumes play itself, not the pause screen through which setup was
    // opened.
    Key(Input::Keys::Escape);
    ASSERT_TRUE(FramesUntil(Phase::Play, Game1::FadeOutLength + 2));
    Key(Input::Keys::Escape);
    ASSERT_EQ(game->getPhaseProperty(), Phase::Pause);
    Frames(Game1::FadeOutLength);
    Key(Input::Keys::Escape);
    ASSERT_TRUE(FramesUntil(Phase::Play, Game1::FadeOutLength + 2));
    // Back in the same mission, never left nor reloaded: the hero stands on the map.
    EXPECT_EQ(game->getMissionProperty(), 1);
    EXPECT_EQ(game->getMissionEndCountProperty(), 0);
    Frames(40);
    EXPECT_EQ(game->getPhaseProperty(), Phase::Play);
    // The hero's lives in the world still equal the number in the progress block, so none was lost
    // on the way.
    EXPECT_EQ(game->getDecorProperty().m_nbVies, game->getGameDataProperty().getNbViesProperty());
}

TEST_F(Game1Test, SetupFromTheStartScreenReturnsToIt)
{
    ToStartScreen();
    Frames(Game1::FadeOutLength);
    Click(Glyph::InitSetup);
    ASSERT_TRUE(FramesUntil(Phase::MainSetup, Game1::FadeOutLength + 2));
    Frames(Game1::FadeOutLength);
    const bool sounds = game->getGameDataProperty().getSoundsProperty();
    Click(Glyph::SetupSounds);
    EXPECT_NE(game->getGameDataProperty().getSoundsProperty(), sounds);
    EXPECT_EQ(TextOf(Storage() / "TorvelGlimo").size(), 640u);
    Click(Glyph::SetupReturn);
    EXPECT_TRUE(FramesUntil(Phase::Init, Game1::FadeOutLength + 2));
}

TEST_F(Game1Test, ChoosingAPlayerSavesTheProgressFile)
{
    ToStartScreen();
    EXPECT_FALSE(std::filesystem::exists(Storage() / "TorvelGlimo"));
    Click(Glyph::InitGamerB);
    EXPECT_EQ(game->getPhaseProperty(), Phase::Init);
    const std::string file = TextOf(Storage() / "TorvelGlimo");
    ASSERT_EQ(file.size(), 640u);
    // The third byte holds the chosen player, counted from 0, so player B gives 1.
    EXPECT_EQ(file[2], 1);
}

// The world's answer at the end of a step decides where the game goes.
TEST_F(Game1Test, TheEndOfAMissionSavesTheProgressAndLeadsOn)
{
    // A term of -1 leads to the lost screen and -2 to the win screen; a positive term is the
    // number of the mission to start next. The last world follows the tens of that number, so 20
    // and 23 both give 2.
    const struct {
        int term;
        Phase phase;
        int mission;
        int lastWorld;
    } cases[] = {{-1, Phase::Lost, 1, 1}, {-2, Phase::Win, 1, 1}, {20, Phase::Play, 20, 2}, {23, Phase::Play, 23, 2}};
    for (const auto& c : cases) {
        ToMissionOne();
        // An earlier case may have left a file behind; removing it makes the size check below
        // prove that this step wrote one.
        std::filesystem::remove(Storage() / "TorvelGlimo");
        // 7 is set in the world alone, so finding it in the progress block shows that the end of
        // the mission copied it there.
        game->getDecorProperty().m_nbVies = 7;
        game->getDecorProperty().m_term = c.term;
        Frame();
        EXPECT_EQ(game->getPhaseProperty(), c.phase) << c.term;
        EXPECT_EQ(game->getMissionProperty(), c.mission) << c.term;
        EXPECT_EQ(game->getGameDataProperty().getNbViesProperty(), 7) << c.term;
        EXPECT_EQ(game->getGameDataProperty().getLastWorldProperty(), c.lastWorld) << c.term;
        EXPECT_EQ(TextOf(Storage() / "TorvelGlimo").size(), 640u) << c.term;
        EXPECT_TRUE(Logged("Game1::Update levelTerminated term=" + std::to_string(c.term) + " mission=1"));
        // Back to the start screen for the next case.
        if (c.phase == Phase::Play) {
            Key(Input::Keys::Escape);
            Frames(Game1::FadeOutLength);
            Click(Glyph::PauseMenu);
        } else {
            Frames(5);
            Click(Glyph::WinLostReturn);
            EXPECT_EQ(game->getPhaseProperty(), Phase::Init) << c.term;
        }
        ASSERT_TRUE(FramesUntil(Phase::Init, Game1::FadeOutLength + 2));
    }
}

// The way back climbs step by step: 23 leads to 20, 20 to 1, and 1 to the start screen. 199 goes
// straight to 1 and not to 190. Leaving mission 1 starts no other, so the mission number stays 1.
TEST_F(Game1Test, GoingBackLeadsToTheParentMission)
{
    const struct {
        int from;
        Phase phase;
        int to;
    } cases[] = {{23, Phase::Play, 20}, {20, Phase::Play, 1}, {199, Phase::Play, 1}, {1, Phase::Init, 1}};
    for (const auto& c : cases) {
        ToMissionOne();
        if (c.from != 1) {
            game->StartMission(c.from);
        }
        Key(Input::Keys::Escape);
        ASSERT_EQ(game->getPhaseProperty(), Phase::Pause);
        Frames(Game1::FadeOutLength);
        game->MissionBack();
        ASSERT_TRUE(FramesUntil(c.phase, Game1::FadeOutLength + 3)) << c.from;
        EXPECT_EQ(game->getMissionProperty(), c.to) << c.from;
        if (c.phase == Phase::Play) {
            Key(Input::Keys::Escape);
            Frames(Game1::FadeOutLength);
            Click(Glyph::PauseMenu);
            ASSERT_TRUE(FramesUntil(Phase::Init, Game1::FadeOutLength + 2));
        }
    }
}

TEST_F(Game1Test, TheCheatGestureNeedsItsTenZonesInOrder)
{
    ToMissionOne();
    auto& pad = game->getInputPadProperty();
    // A wrong zone restarts the count, even when it is the gesture's first zone.
    Click(Glyph::Cheat31);
    EXPECT_EQ(game->getCheatGesteIndexProperty(), 1);
    Click(Glyph::Cheat31);
    EXPECT_EQ(game->getCheatGesteIndexProperty(), 0);
    Click(Glyph::Cheat11);
    EXPECT_EQ(game->getCheatGesteIndexProperty(), 0);

    // Stops one zone short, so the menu can be checked as still hidden before the last zone
    // completes the gesture.
    for (int i = 0; i < Game1::cheatGesteLength - 1; i++) {
        Click(Game1::cheatGeste[static_cast<std::size_t>(i)]);
        EXPECT_EQ(game->getCheatGesteIndexProperty(), i + 1);
    }
    EXPECT_FALSE(pad.getShowCheatMenuProperty());
    Click(Game1::cheatGeste.back());
    EXPECT_EQ(game->getCheatGesteIndexProperty(), 0);
    EXPECT_TRUE(pad.getShowCheatMenuProperty());
}

TEST_F(Game1Test, TheCheatButtonsActOnTheWorldAndTheProgress)
{
    ToMissionOne();
    game->getInputPadProperty().setShowCheatMenuProperty(true);
    auto& data = game->getGameDataProperty();
    data.setNbViesProperty(9);
    game->CheatAction(Glyph::Cheat5);
    // Reset in memory only; nothing written until the next change.
    EXPECT_EQ(data.getNbViesProperty(), 3);
    EXPECT_FALSE(std::filesystem::exists(Storage() / "TorvelGlimo"));

    // The egg cheat fills the hero's lives.
    ASSERT_NE(game->getDecorProperty().GetNbVies(), 9);
    Click(Glyph::Cheat4);
    EXPECT_EQ(game->getDecorProperty().GetNbVies(), 9);
}

// One press of the game pad's Back button acts once, however long it is held.
TEST_F(Game1Test, AHeldBackButtonActsOnce)
{
    ToMissionOne();
    SetBackButton(true);
    // One press pauses; if the held button were read as a new press in the frames after that, a
    // fade out of the pause screen would have begun.
    Frames(4);
    EXPECT_EQ(game->getPhaseProperty(), Phase::Pause);
    EXPECT_EQ(game->getFadeOutPhaseProperty(), Phase::None);
    SetBackButton(false);
    Frames(Game1::FadeOutLength);

    SetBackButton(true);
    // A new press on the pause screen leaves mission 1 for the start screen, where Escape would
    // have resumed play. The button stays down past the fade to cover the start screen's first
    // frames too.
    Frames(Game1::FadeOutLength + 5);
    EXPECT_EQ(game->getPhaseProperty(), Phase::Init);
    SetBackButton(false);
    Frame();
    EXPECT_EQ(game->getPhaseProperty(), Phase::Init);
}

} // namespace
} // namespace TorvelTest
