#include "game1_fixture.h"

#include <gtest/gtest.h>

#include <any>
#include <fstream>

namespace TorvelTest {
namespace {

TEST_F(Game1Test, ConstructionSetsUpTheHostAsTheGameNeedsIt)
{
    EXPECT_EQ(game->GetTypeName(), "\"WindowsPhoneTorvelGlimo::Game1\"");
    EXPECT_EQ(game->getWindowProperty().getTitleProperty(), "Torvel Glimo");
    EXPECT_EQ(game->getTargetElapsedTimeProperty().getTicksProperty(), 500000);
    EXPECT_EQ(game->Microsoft::Xna::Framework::Game::getContentProperty().getRootDirectoryProperty(), "Content");
    EXPECT_FALSE(game->IsFullScreen());
    // No touch screen under the offscreen driver: the pointer is shown.
    EXPECT_TRUE(game->getIsMouseVisibleProperty());
}

// Sent to the background during play and killed there: the next start offers
// to resume when the return to the foreground comes during the loading screen.
TEST_F(Game1Test, AMissionSavedInTheBackgroundIsOfferedAndResumed)
{
    ToMissionOne();
    Frames(3);
    game->OnDeactivated(std::any(), System::EventArgs());
    ASSERT_TRUE(std::filesystem::exists(Storage() / "CurrentGame"));
    game.reset();

    game = std::make_unique<Game1>();
    Frame();
    ASSERT_EQ(game->getPhaseProperty(), Phase::Wait);
    game->OnActivated(std::any(), System::EventArgs());
    EXPECT_EQ(game->getContinueMissionProperty(), 1);
    game->Draw(time);
    EXPECT_EQ(game->getContinueMissionProperty(), 2);
    game->Update(time);
    EXPECT_EQ(game->getContinueMissionProperty(), 0);
    ASSERT_EQ(game->getPhaseProperty(), Phase::Resume);

    Frames(Game1::FadeOutLength);
    Click(Glyph::ResumeContinue);
    EXPECT_EQ(game->getPhaseProperty(), Phase::Play);
    EXPECT_EQ(game->getMissionProperty(), 1);
    EXPECT_EQ(game->getInputPadProperty().getMissionProperty(), 1);

    // Out of play, going to the background throws the saved mission away, and so does the end.
    Key(Input::Keys::Escape);
    game->OnDeactivated(std::any(), System::EventArgs());
    EXPECT_FALSE(std::filesystem::exists(Storage() / "CurrentGame"));
    game->OnDeactivated(std::any(), System::EventArgs());
    game->OnExiting(Microsoft::Xna::Framework::ExitingEventArgs());
    EXPECT_FALSE(std::filesystem::exists(Storage() / "CurrentGame"));
}

TEST_F(Game1Test, WithoutASavedMissionTheLoadingScreenGoesOnToTheStartScreen)
{
    Frame();
    game->OnActivated(std::any(), System::EventArgs());
    Frames(2);
    EXPECT_EQ(game->getContinueMissionProperty(), 0);
    EXPECT_EQ(game->getPhaseProperty(), Phase::Wait);
    EXPECT_TRUE(FramesUntil(Phase::Init, 110));
}

// A failing write of the mission in progress is logged and the game goes on.
TEST_F(Game1Test, AFailedSaveInTheBackgroundDoesNotEndTheGame)
{
    ToMissionOne();
    // The storage folder's name taken by a file: nothing can be written there.
    std::filesystem::remove_all(Storage());
    std::ofstream(Storage()) << "not a folder";
    EXPECT_NO_THROW(game->OnDeactivated(std::any(), System::EventArgs()));
    EXPECT_TRUE(Logged("Game1::OnDeactivated: the mission in progress was not saved"));
    Frames(3);
    EXPECT_EQ(game->getPhaseProperty(), Phase::Play);
}

} // namespace
} // namespace TorvelTest
