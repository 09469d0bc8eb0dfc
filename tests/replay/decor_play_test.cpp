// Play preparation and the guarded frame step, on worlds loaded from world-file text.

#include "LogCapture.h"
#include "replay_world.h"

#include "System/Random.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

using namespace ReplayTest;
using Hosting::PixmapRecorder;
using Hosting::SoundRecorder;
using TorvelTest::LogCapture;
using WindowsPhoneTorvelGlimo::GameData;
using WindowsPhoneTorvelGlimo::SoundId;

namespace {

// A sound service that fails, as a broken device would, once armed.
class FailingSound : public SoundRecorder {
  public:
    // The channel that throws, given as a sound number; -1 matches none of them and leaves the
    // service working.
    int failOn = -1;
    bool PlayImage(int channel, TinyPoint pos, int rank, bool loop) override
    {
        if (channel == failOn) {
            throw std::runtime_error("sound device lost");
        }
        return SoundRecorder::PlayImage(channel, pos, rank, loop);
    }
};

// Gives each test a floor in row 10 and a hero in cell 4 facing left. Tests add their objects to
// the world, then call Load, then prepare play. The services are declared before the decor, so
// they are destroyed after it and the pointers it was given stay valid throughout its life.
class PlayTest : public ::testing::Test {
  protected:
    FixtureWorld world;
    FailingSound sound;
    PixmapRecorder pixmap;
    GameData gameData;
    std::unique_ptr<Decor> decor = std::make_unique<Decor>();

    PlayTest()
    {
        WindowsPhoneTorvelGlimo::Tables::Init();
        world.Row(0, 20, 10);
        world.StartOn(4, 9, Def::DIR_LEFT);
    }

    // Reads the world as it stands now, so objects and start position must be placed beforehand.
    // The seeded generator is set before play is prepared, which makes the random start frames
    // repeatable.
    void Load(std::uint32_t seed = 0)
    {
        decor->Create(&sound, &pixmap, &gameData);
        decor->m_random = std::make_unique<System::Random>(seed);
        ASSERT_TRUE(decor->ReadLines(world.Lines()));
    }
};

TEST_F(PlayTest, PrepareStartsTheHeroAfreshAndKeepsWhatBelongsToThePlace)
{
    world.Object(ObjectType::Treasure, {640, 582}, Def::CHELEMENT, 0);
    world.Object(ObjectType::GlueBullet, {700, 582}, Def::CHELEMENT, 0);
    world.Object(ObjectType::Treasure, {900, 582}, Def::CHELEMENT, 0);
    Load();
    // Set after loading so that the first preparation has a count to keep. Passing false keeps the
    // 7, passing true puts it back to 3.
    decor->SetNbVies(7);
    // Left over from a run that ended badly.
    decor->m_glimoPos = {3000, 100};
    decor->m_glimoHelico = decor->m_glimoShield = decor->m_glimoAir = true;
    decor->m_glimoSkate = decor->m_glimoVent = true;
    decor->m_glimoBullet = 4;
    decor->m_glimoCle = 3;
    decor->m_nbTresor = 2;
    decor->m_term = 30;
    decor->m_time = 55;
    // Moves the first object away from its start, so the later comparison of posCurrent with
    // posStart proves that preparation brings it back.
    decor->m_moveObject[0].posCurrent = {10, 10};

    decor->PlayPrepare(false);

    // The start is (258, 582). Adding the standing height of 58 to 582 gives 640, the top of the
    // floor.
    EXPECT_EQ(decor->m_glimoPos, TinyPoint(4 * 64 + 2, 9 * 64 + 6));
    EXPECT_EQ(decor->m_glimoDir, Def::DIR_LEFT);
    EXPECT_TRUE(decor->m_glimoFocus);
    EXPECT_FALSE(decor->m_glimoHelico || decor->m_glimoShield || decor->m_glimoAir);
    // Unlike the other states checked here, skating survives the preparation.
    EXPECT_TRUE(decor->m_glimoSkate);
    EXPECT_EQ(decor->m_glimoBullet, 0);
    EXPECT_EQ(decor->m_glimoCle, 0);
    EXPECT_EQ(decor->GetNbVies(), 7);
    EXPECT_EQ(decor->m_nbTresor, 0);
    // The total is counted from the two treasures in the world, while the number found starts
    // again from 0.
    EXPECT_EQ(decor->m_totalTresor, 2);
    // The preparation sorts the slots, so the objects are found by what they are.
    int treasures = 0;
    for (const Decor::MoveObject& o : decor->m_moveObject) {
        EXPECT_NE(o.type, ToInt(ObjectType::GlueBullet)) << "a glue bullet of the file is not part of the mission";
        if (o.type == ObjectType::Treasure) {
            treasures++;
            EXPECT_EQ(o.posCurrent, o.posStart);
        }
    }
    EXPECT_EQ(treasures, 2);
    EXPECT_EQ(decor->m_term, 0);
    EXPECT_EQ(decor->m_time, 0) << "the clock belongs to the drawing";
    EXPECT_EQ(decor->m_glimoValidPos, decor->m_glimoPos);
    // The view is centred on a point 30 right and 30 below the hero's position, here (288, 612).
    EXPECT_EQ(decor->m_scrollPoint, TinyPoint(decor->m_glimoPos.X + 30, decor->m_glimoPos.Y + 30));

    decor->PlayPrepare(true);
    EXPECT_EQ(decor->GetNbVies(), 3);
}

TEST_F(PlayTest, LikeObjectsStartOnRandomFramesInSlotOrder)
{
    world.Object(ObjectType::Treasure, {640, 582}, Def::CHELEMENT, 0);
    world.Object(ObjectType::Box, {800, 576}, Def::CHOBJECT, 43);
    world.Object(ObjectType::Egg, {900, 582}, Def::CHELEMENT, 21);
    world.Object(ObjectType::Treasure, {1000, 582}, Def::CHELEMENT, 0);
    // Several seeds, each with a new decor, so that a fixed frame could not match by luck.
    for (const std::uint32_t seed : {1u, 2u, 77u}) {
        decor = std::make_unique<Decor>();
        Load(seed);
        decor->PlayPrepare(false);
        // The draws go to the file's objects in file order, before the slots are sorted.
        System::Random draws(seed);
        // A second generator with the same seed repeats the draws, each from 0 to 22. The box
        // takes none, so the egg gets the second number and the last treasure the third; an extra
        // or missing draw would shift those after it.
        const int treasure0 = draws.Next(23);
        const int egg = draws.Next(23);
        const int treasure1 = draws.Next(23);
        const auto phaseAt = [&](int x) {
            // Objects are found by their start X because their slots may have changed. Empty slots
            // are skipped, and -1 cannot pass for a result since the expected phases are all at
            // least 1.
            for (const Decor::MoveObject& o : decor->m_moveObject) {
                if (o.type != 0 && o.posStart.X == x) {
                    return o.phase;
                }
            }
            return -1;
        };
        // The step inside the preparation has already advanced every object once.
        EXPECT_EQ(phaseAt(640), treasure0 + 1) << "seed " << seed;
        EXPECT_EQ(phaseAt(800), 1) << "boxes all start together";
        EXPECT_EQ(phaseAt(900), egg + 1) << "seed " << seed;
        EXPECT_EQ(phaseAt(1000), treasure1 + 1) << "seed " << seed;
    }
}

TEST_F(PlayTest, AnExceptionInsideTheStepEndsItQuietlyAndTheNextStepRuns)
{
    Load();
    decor->PlayPrepare(true);
    ASSERT_EQ(decor->getDiscardedStepsProperty(), 0);
    // Armed only after the preparation, which runs a step of its own that must not be disturbed.
    sound.failOn = ToInt(SoundId::Jump);
    LogCapture log;

    decor->KeyChange(Def::KEY_JUMP);
    int step = 0;
    // The limit of ten steps ends the loop even if the exception never comes, and the assertion
    // after it then reports the failure.
    while (decor->getDiscardedStepsProperty() == 0 && step < 10) {
        decor->MoveStep();
        step++;
    }
    ASSERT_EQ(decor->getDiscardedStepsProperty(), 1) << "the take-off sound fails on the fourth step";
    EXPECT_EQ(step, 4);
    // The world keeps the state the step reached: the take-off had begun, but the
    // icon choice after it, which advances the phase, never ran.
    EXPECT_EQ(decor->m_glimoAction, Def::ACTION_AIR);
    EXPECT_EQ(decor->m_glimoPhase, 0);
    EXPECT_TRUE(log.Lines().empty());

    // With the sound working again and no new key change, the hero must still leave the ground. Up
    // is towards smaller Y, so the loop runs until Y drops below its value here.
    sound.failOn = -1;
    const int y = decor->m_glimoPos.Y;
    for (step = 0; step < 10 && decor->m_glimoPos.Y >= y; step++) {
        decor->MoveStep();
    }
    EXPECT_LT(decor->m_glimoPos.Y, y) << "the next steps run and the hero jumps";
    EXPECT_EQ(decor->getDiscardedStepsProperty(), 1);
}

TEST_F(PlayTest, TheStepMovesObjectsBeforeTheHeroAndLeavesTheClockToTheDrawing)
{
    // A lift going right one pixel a frame, the hero standing on it.
    world.Row(0, 20, 10, -1);
    // From 256 to 1256 is 1000 pixels in 1000 steps, which gives the one pixel a frame.
    world.Object(ObjectType::Lift, {256, 640}, Def::CHOBJECT, 33, {1256, 640}, 1000);
    world.StartAt({258, 640 - 58});
    Load();
    decor->PlayPrepare(true);
    const TinyPoint lift = decor->m_moveObject[0].posCurrent;
    const TinyPoint hero = decor->m_glimoPos;
    decor->MoveStep();
    const int moved = decor->m_moveObject[0].posCurrent.X - lift.X;
    ASSERT_GT(moved, 0);
    EXPECT_EQ(decor->m_glimoTransport, 0);
    // If the hero were handled before the objects, he would trail the lift by one step and still
    // be at his old X.
    EXPECT_EQ(decor->m_glimoPos, TinyPoint(hero.X + moved, hero.Y)) << "carried in the same step";
    EXPECT_EQ(decor->m_time, 0);
    // Drawing the frame is what advances the clock; the step before it left the clock at 0.
    decor->Build();
    EXPECT_EQ(decor->m_time, 1);
}

} // namespace
