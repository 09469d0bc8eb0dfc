/*
 * Checks the state a Decor holds after construction, after Create and after InitDecor, and how its
 * region turns into the name of a background. The tests write and read its fields directly, often
 * filling them with other values first so that a reset can be told from a value that was already
 * there. Create stores the pointers to pixmap, sound and game data, and LoadImages has an effect
 * only once a pixmap is bound. InitDecor both wipes the previous mission and lays out a small
 * built-in world, with one test for each half.
 */
#include "decor_world.h"

#include <cstring>
#include <iterator>
#include <memory>

using TorvelTest::BackgroundRecorder;
using TorvelTest::Decor;
using TorvelTest::DecorFileTest;
using WindowsPhoneTorvelGlimo::Def;
using WindowsPhoneTorvelGlimo::GameData;
using WindowsPhoneTorvelGlimo::ISound;
using WindowsPhoneTorvelGlimo::JaugeMode;
using WindowsPhoneTorvelGlimo::TinyPoint;
using WindowsPhoneTorvelGlimo::TinyRect;

TEST(DecorModel, ANewWorldIsEmptyWithTheCameraAtRest)
{
    const auto decor = std::make_unique<Decor>();
    for (int x = 0; x < 100; x++) {
        for (int y = 0; y < 100; y++) {
            // A new world has icon 0 in its cells, not the -1 that InitDecor writes into unused
            // ones, so code that needs empty cells cannot rely on construction alone.
            ASSERT_EQ(decor->m_decor[x][y].icon, 0);
            ASSERT_EQ(decor->m_bigDecor[x][y].icon, 0);
        }
    }
    for (const Decor::MoveObject& object : decor->m_moveObject) {
        ASSERT_EQ(object.type, 0);
    }
    EXPECT_EQ(decor->m_drawBounds, TinyRect(0, 640, 0, 480));
    // The current zoom and centre equal their final values, so the camera has nowhere to travel.
    // The centre (320, 240) is the middle of the 640 by 480 drawing area.
    EXPECT_EQ(decor->m_hotSpotFinalZoom, 1.0);
    EXPECT_EQ(decor->m_hotSpotCurrentZoom, 1.0);
    EXPECT_EQ(decor->m_hotSpotFinalX, 320.0);
    EXPECT_EQ(decor->m_hotSpotCurrentX, 320.0);
    EXPECT_EQ(decor->m_hotSpotFinalY, 240.0);
    EXPECT_EQ(decor->m_hotSpotCurrentY, 240.0);
    EXPECT_EQ(decor->m_hotSpotOutLag, 0.0);
    EXPECT_EQ(decor->getButtonPressedProperty(), Def::ButtonGlyph::None);
    EXPECT_EQ(decor->IsTerminated(), 0);
    EXPECT_EQ(decor->m_voyageIcon, 0);
    EXPECT_FALSE(decor->m_glimoFocus);
    EXPECT_EQ(decor->m_pixmap, nullptr);
    ASSERT_NE(decor->m_random, nullptr);
    // The draw itself is not predictable, so only its range is checked: Next(23) gives 0 to 22.
    const int draw = decor->m_random->Next(23);
    EXPECT_GE(draw, 0);
    EXPECT_LT(draw, 23);
    EXPECT_TRUE(decor->byeByeObjects.empty());
}

TEST(DecorModel, CreateBindsTheServicesAndHidesBothGauges)
{
    BackgroundRecorder pixmap;
    GameData gameData;
    const auto decor = std::make_unique<Decor>();
    // These fields get values other than the expected ones first; otherwise the checks after
    // Create would pass even if it left them alone. The region, for example, has to go from 40 to
    // 2.
    decor->m_keyPress = 5;
    decor->m_lastKeyPress = 1;
    decor->m_glimoMotorSound = 3;
    decor->m_region = 40;

    ISound* const sound = nullptr;
    decor->Create(sound, &pixmap, &gameData);

    EXPECT_EQ(decor->m_pixmap, &pixmap);
    EXPECT_EQ(decor->m_sound, sound);
    EXPECT_EQ(decor->m_gameData, &gameData);
    EXPECT_EQ(decor->m_keyPress, 0);
    EXPECT_EQ(decor->m_lastKeyPress, 0);
    EXPECT_EQ(decor->m_glimoMotorSound, 0);
    EXPECT_EQ(decor->m_region, 2);

    // Both gauges share the same X, and the yellow one sits 22 pixels above the red one.
    const struct {
        int index;
        TinyPoint pos;
        JaugeMode mode;
    } gauges[] = {{0, {90, 450}, JaugeMode::Red}, {1, {90, 428}, JaugeMode::Yellow}};
    for (const auto& g : gauges) {
        SCOPED_TRACE(g.index);
        EXPECT_EQ(decor->m_jauges[g.index].GetPos(), g.pos);
        EXPECT_EQ(decor->m_jauges[g.index].GetMode(), g.mode);
        EXPECT_TRUE(decor->m_jauges[g.index].GetHide());
    }
    // Hidden gauges draw nothing.
    decor->m_jauges[0].Draw();
    decor->m_jauges[1].Draw();
    EXPECT_TRUE(pixmap.parts.empty());
    EXPECT_TRUE(pixmap.icons.empty());
}

TEST(DecorModel, TheBuiltInWorldIsAPlatformWithATreasureAndTheGoal)
{
    const auto decor = std::make_unique<Decor>();
    decor->InitDecor();

    EXPECT_EQ(decor->m_posDecor, TinyPoint(0, 0));
    EXPECT_EQ(decor->m_dimDecor, TinyPoint(100, 100));
    EXPECT_EQ(decor->m_music, 1);
    EXPECT_EQ(decor->m_region, 2);
    // Counting the used cells over the whole grid, together with the seven icons checked below,
    // proves that nothing else was placed.
    int used = 0;
    for (int x = 0; x < 100; x++) {
        for (int y = 0; y < 100; y++) {
            used += decor->m_decor[x][y].icon != -1;
            ASSERT_EQ(decor->m_bigDecor[x][y].icon, -1);
        }
    }
    EXPECT_EQ(used, 7);
    // The platform fills columns 1 to 7 of row 4, with icons 40 and 39 at its ends and 38 between
    // them. The array starts at 0, hence x - 1.
    const int platform[] = {40, 38, 38, 38, 38, 38, 39};
    for (int x = 1; x <= 7; x++) {
        EXPECT_EQ(decor->m_decor[x][4].icon, platform[x - 1]) << x;
    }

    // Start, end and current position are the same for both objects, so they stay in place. Each
    // stands 2 pixels into its column: 258 is 4 * 64 + 2 and 450 is 7 * 64 + 2.
    const struct {
        int slot, type, icon;
        TinyPoint pos;
    } objects[] = {{0, 5, 0, {258, 196}}, {1, 7, 29, {450, 196}}};
    for (const auto& e : objects) {
        SCOPED_TRACE(e.slot);
        const Decor::MoveObject& o = decor->m_moveObject[e.slot];
        EXPECT_EQ(o.type, e.type);
        EXPECT_EQ(o.icon, e.icon);
        EXPECT_EQ(o.channel, Def::CHELEMENT);
        EXPECT_EQ(o.posStart, e.pos);
        EXPECT_EQ(o.posEnd, e.pos);
        EXPECT_EQ(o.posCurrent, e.pos);
        EXPECT_EQ(o.stepAdvance, 1);
        EXPECT_EQ(o.stepRecede, 1);
        EXPECT_EQ(o.step, 1);
        EXPECT_EQ(o.time, 0);
        EXPECT_EQ(o.phase, 0);
    }
    // The objects fill the list from slot 0 without gaps, and all later slots must be free.
    for (int n = 2; n < Decor::MAXMOVEOBJECT; n++) {
        ASSERT_EQ(decor->m_moveObject[n].type, 0) << n;
    }

    // The start X of 66 is 64 + 2, inside column 1 at the left end of the platform. The last valid
    // position and the scroll point must agree with it, so play begins with no leftover position
    // from elsewhere.
    EXPECT_EQ(decor->m_glimoStartPos, TinyPoint(66, 198));
    EXPECT_EQ(decor->m_glimoStartDir, Def::DIR_RIGHT);
    EXPECT_EQ(decor->m_glimoAction, Def::ACTION_STOP);
    EXPECT_EQ(decor->m_glimoChannel, Def::CHGLIMO);
    EXPECT_TRUE(decor->m_glimoFocus);
    EXPECT_EQ(decor->m_glimoPosHelico.X, -1);
    EXPECT_EQ(decor->m_glimoValidPos, TinyPoint(66, 198));
    EXPECT_EQ(decor->m_scrollPoint, TinyPoint(66, 198));
    // The total comes out as 1, matching the single object of type 5.
    EXPECT_EQ(decor->m_totalTresor, 1);
}

TEST(DecorModel, InitDecorWipesWhatTheLastMissionLeft)
{
    const auto decor = std::make_unique<Decor>();
    // The dirt is put where the built-in world writes nothing, such as cell (50, 50) and slot 150,
    // so only a real wipe can clear it. Index 1299 is 99 * 13 + 12, the place of the last grid
    // cell in the trajectory layout.
    decor->m_decor[50][50].icon = 12;
    decor->m_bigDecor[3][3].icon = 8;
    decor->m_moveObject[150].type = 2;
    decor->m_balleTraj[1299] = 7;
    decor->m_moveTraj[0] = 1;
    decor->m_glimoHelico = decor->m_glimoSkate = decor->m_glimoMotorHigh = decor->m_glimoAir = true;
    decor->m_glimoVent = true;
    decor->m_glimoVitesseX = 4.5;
    decor->m_glimoBullet = decor->m_glimoCle = decor->m_glimoPerso = decor->m_glimoDynamite = 3;
    decor->m_glimoTimeMockery = decor->m_glimoTimeNoAsc = decor->m_glimoActionOuf = 9;
    decor->m_glimoFront = true;
    decor->m_nbTresor = 4;
    decor->m_goalPhase = 6;
    decor->m_scrollAdd = TinyPoint(0, 96);
    decor->m_decorAction = 3;
    decor->m_term = 25;
    decor->byeByeObjects.resize(3);

    decor->InitDecor();

    EXPECT_EQ(decor->m_decor[50][50].icon, -1);
    EXPECT_EQ(decor->m_bigDecor[3][3].icon, -1);
    EXPECT_EQ(decor->m_moveObject[150].type, 0);
    EXPECT_EQ(decor->m_balleTraj[1299], 0);
    EXPECT_EQ(decor->m_moveTraj[0], 0);
    EXPECT_FALSE(decor->m_glimoHelico || decor->m_glimoSkate || decor->m_glimoMotorHigh || decor->m_glimoAir);
    // This flag is the exception: InitDecor leaves it alone, so the true set above must still be
    // there.
    EXPECT_TRUE(decor->m_glimoVent);
    EXPECT_EQ(decor->m_glimoVitesseX, 0.0);
    EXPECT_EQ(decor->m_glimoBullet + decor->m_glimoCle + decor->m_glimoPerso + decor->m_glimoDynamite, 0);
    EXPECT_EQ(decor->m_glimoTimeMockery + decor->m_glimoTimeNoAsc + decor->m_glimoActionOuf, 0);
    EXPECT_FALSE(decor->m_glimoFront);
    EXPECT_EQ(decor->m_nbTresor, 0);
    EXPECT_EQ(decor->m_goalPhase, 0);
    EXPECT_EQ(decor->m_scrollAdd, TinyPoint(0, 0));
    EXPECT_EQ(decor->m_decorAction, 0);
    EXPECT_EQ(decor->IsTerminated(), 0);
    EXPECT_TRUE(decor->byeByeObjects.empty());
}

TEST(DecorModel, MoveObjectCopyCopiesEveryField)
{
    Decor::MoveObject src;
    // Each field gets its own value, from 1 to 16, so two fields swapped in the copy would show.
    src.type = 1;
    src.stepAdvance = 2;
    src.stepRecede = 3;
    src.timeStopStart = 4;
    src.timeStopEnd = 5;
    src.posStart = TinyPoint(6, 7);
    src.posEnd = TinyPoint(8, 9);
    src.posCurrent = TinyPoint(10, 11);
    src.step = 12;
    src.time = 13;
    src.phase = 14;
    src.channel = 15;
    src.icon = 16;
    Decor::MoveObject dst;
    Decor::MoveObjectCopy(dst, src);
    // The byte comparison covers the whole structure, including fields that this test does not
    // name.
    EXPECT_EQ(std::memcmp(&dst, &src, sizeof(Decor::MoveObject)), 0);
    EXPECT_EQ(dst.icon, 16);
    EXPECT_EQ(dst.posCurrent, TinyPoint(10, 11));
}

TEST(DecorModel, TheHeroCodeClearsTheReleasedButtonThroughItsReference)
{
    const auto decor = std::make_unique<Decor>();
    decor->setButtonPressedProperty(Def::ButtonGlyph::PauseMenu);
    // The result must be held by reference. With a plain copy the write below would change only
    // the local variable, and the decor would still report PauseMenu.
    Def::ButtonGlyph& pressed = decor->getButtonPressedProperty();
    EXPECT_EQ(pressed, Def::ButtonGlyph::PauseMenu);
    pressed = Def::ButtonGlyph::None;
    EXPECT_EQ(decor->getButtonPressedProperty(), Def::ButtonGlyph::None);
}

TEST(DecorModel, TheRegionNamesTheBackground)
{
    BackgroundRecorder pixmap;
    const auto decor = std::make_unique<Decor>();
    decor->Create(nullptr, &pixmap, nullptr);
    // The number is padded to three digits but never cut, so 2 gives 002 while 1000 keeps all
    // four. The region is set after Create because Create puts it back to 2.
    const struct {
        int region;
        const char* name;
    } cases[] = {{2, "decor002"}, {12, "decor012"}, {0, "decor000"}, {123, "decor123"}, {1000, "decor1000"}};
    for (const auto& c : cases) {
        decor->m_region = c.region;
        decor->LoadImages();
        ASSERT_FALSE(pixmap.backgrounds.empty());
        EXPECT_EQ(pixmap.backgrounds.back(), c.name);
    }
    // The recorder is not cleared between regions, so this total shows that each LoadImages call
    // asked for exactly one background.
    EXPECT_EQ(pixmap.backgrounds.size(), std::size(cases));
}

TEST(DecorModel, LoadingImagesBeforeCreateDoesNothing)
{
    const auto decor = std::make_unique<Decor>();
    // No pixmap is bound yet, so the call must return without using it.
    decor->LoadImages();
    EXPECT_EQ(decor->m_pixmap, nullptr);
}

TEST_F(DecorFileTest, Region12OfAWorldFileAsksForDecor012)
{
    BackgroundRecorder pixmap;
    // Create comes before Read on purpose: it resets the region to 2 and would overwrite the 12
    // taken from the file.
    decor->Create(nullptr, &pixmap, nullptr);
    PutWorld(20, "DescFile: region=12 \n");
    ASSERT_TRUE(decor->Read(0, 20, false));
    decor->LoadImages();
    ASSERT_EQ(pixmap.backgrounds.size(), 1u);
    EXPECT_EQ(pixmap.backgrounds[0], "decor012");
}
