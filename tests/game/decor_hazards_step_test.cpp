/*
 * Puts hazards and devices into the cells around the hero, or objects onto his position, and
 * checks what a frame or a few make of them. Most tests are tables: Reset gives a fresh world, the
 * case changes it, Frame runs the game step, and the hero's action, focus and flags are compared
 * with the expected outcome. Hazards in the hero's own row go in through PutAtHero, while traps,
 * bridges and springs go into row 10, the floor under his feet. Longer sequences wait for the hero
 * to regain focus before they continue.
 */
#include "decor_hazards_world.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace CellIcon = WindowsPhoneTorvelGlimo::CellIcon;
using TorvelTest::HazardTest;
using TorvelTest::ObjectType;
using TorvelTest::SoundId;
using WindowsPhoneTorvelGlimo::Def;
using WindowsPhoneTorvelGlimo::TinyPoint;

class HazardStepTest : public HazardTest {};

TEST_F(HazardStepTest, EachHazardKillsTheWayItShould)
{
    // The order of use is setup, one frame, the death or survival checks, then check for the
    // traces left in the world. restart is compared only when a death is expected.
    struct Case {
        std::string name;
        std::function<void()> setup;
        std::vector<int> deaths; // the possible death actions; empty: the hero survives
        bool restart;
        std::function<void()> check;
    };
    const TinyPoint hero(StartX, StandY);
    const Case cases[] = {
        {"lava", [&] { PutAtHero(CellIcon::Lava); }, {Def::ACTION_CLEAR3}, true,
         [&] { EXPECT_TRUE(Played(SoundId::Fall)); }},
        {"trap", [&] { decor->m_decor[2][10].icon = CellIcon::Trap; }, {Def::ACTION_GLU}, true,
         [&] {
             // The trap sits in the floor cell below the hero and leaves one tentacle object
             // behind when it catches him.
             EXPECT_EQ(CountObjects(ObjectType::Tentacle), 1);
             EXPECT_TRUE(Played(SoundId::Trap));
         }},
        {"falling drop", [&] { PutAtHero(CellIcon::Drop); }, {Def::ACTION_GLU}, true, nullptr},
        {"saw", [&] { PutAtHero(CellIcon::Saw); }, {Def::ACTION_CLEAR4}, true,
         [&] {
             EXPECT_TRUE(decor->m_glimoFront);
             EXPECT_EQ(CountObjects(ObjectType::SmallSparkle), 3);
             EXPECT_TRUE(Played(SoundId::SawCut));
         }},
        {"burning lightning",
         [&] {
             // The two lightning cases are one tick apart: it burns at 48 and is out at 49.
             decor->m_time = 48;
             PutAtHero(CellIcon::Lightning);
         },
         {Def::ACTION_CLEAR1}, true, nullptr},
        {"fan",
         [&] {
             // The hazard is read under the hero's centre line, 108 + 30 = 138, and column 2
             // begins at 128.
             decor->m_glimoPos.X = 108; // the centre line 10 pixels into the cell
             PutAtHero(CellIcon::FanLeft);
         },
         {Def::ACTION_CLEAR1, Def::ACTION_CLEAR2}, false,
         [&] {
             EXPECT_EQ(CountObjects(ObjectType::Explosion4), 1);
             EXPECT_EQ(decor->m_decorAction, 2);
         }},
        {"bomb", [&] { PutObject(ObjectType::Creature, hero); }, {Def::ACTION_CLEAR1, Def::ACTION_CLEAR2}, false,
         [&] {
             // The bomb is used up by the contact, and one explosion is left.
             EXPECT_EQ(CountObjects(ObjectType::Creature), 0);
             EXPECT_EQ(CountObjects(ObjectType::Explosion1), 1);
             EXPECT_EQ(decor->m_decorAction, 1);
         }},
        {"bird", [&] { PutObject(ObjectType::Bird, hero); }, {Def::ACTION_CLEAR1, Def::ACTION_CLEAR2}, false,
         [&] {
             EXPECT_EQ(CountObjects(ObjectType::Explosion3), 1);
             EXPECT_EQ(decor->m_decorAction, 2);
             // Besides the explosion, the bird leaves one entry in byeByeObjects.
             EXPECT_EQ(decor->byeByeObjects.size(), 1u);
         }},
        {"harmful decoy", [&] { PutObject(ObjectType::HarmfulDecoy2, hero); },
         {Def::ACTION_CLEAR1, Def::ACTION_CLEAR2}, false,
         [&] { EXPECT_EQ(CountObjects(ObjectType::HarmfulDecoy2), 0); }},
        {"glue bullet", [&] { PutObject(ObjectType::GlueBullet, hero); }, {Def::ACTION_GLU}, true,
         [&] {
             EXPECT_EQ(CountObjects(ObjectType::GlueBullet), 0);
             EXPECT_EQ(CountObjects(ObjectType::Splash2), 4);
         }},
        {"waiting catcher", [&] { PutObject(ObjectType::Catcher, hero); }, {Def::ACTION_GLU}, true,
         [&] { EXPECT_EQ(CountObjects(ObjectType::Tentacle), 1); }},
        {"moving catcher",
         [&] { decor->m_moveObject[PutObject(ObjectType::Catcher, hero)].step = 2; }, {}, false, nullptr},
        {"idle drop", [&] { PutAtHero(CellIcon::DropIdle); }, {}, false, nullptr},
        {"lightning between strikes",
         [&] {
             decor->m_time = 49;
             PutAtHero(CellIcon::Lightning);
         },
         {}, false, nullptr},
        {"shield in lava",
         [&] {
             decor->m_glimoShield = true;
             decor->m_glimoTimeShield = 100; // the shield lasts only while its time runs
             PutAtHero(CellIcon::Lava);
         },
         {}, false, nullptr},
        {"invulnerable against a bomb",
         [&] {
             // The bomb is still in its slot afterwards, so an invulnerable hero does not even set
             // it off.
             decor->m_bSuperGlimo = true;
             PutObject(ObjectType::Creature, hero);
         },
         {}, false, [&] { EXPECT_EQ(CountObjects(ObjectType::Creature), 1); }},
        {"bomb just after leaving a vehicle",
         [&] {
             // Reset leaves (-1, -1) here. With the position just left equal to the hero's own,
             // the bomb neither kills him nor goes off.
             decor->m_glimoPosHelico = hero;
             PutObject(ObjectType::Creature, hero);
         },
         {}, false, [&] { EXPECT_EQ(CountObjects(ObjectType::Creature), 1); }},
        {"shield at a fan",
         [&] {
             decor->m_glimoShield = true;
             decor->m_glimoTimeShield = 100;
             decor->m_glimoPos.X = 108;
             PutAtHero(CellIcon::FanLeft);
         },
         {}, false,
         [&] {
             EXPECT_EQ(CountObjects(ObjectType::Explosion4), 1) << "the fan blows up all the same";
             // -1 is an empty cell: the shield spares the hero but not the fan.
             EXPECT_EQ(decor->m_decor[2][9].icon, -1);
         }},
        {"jeep over a trap",
         [&] {
             decor->m_glimoJeep = true;
             decor->m_decor[2][10].icon = CellIcon::Trap;
         },
         {}, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        c.setup();
        // One frame has to be enough for the hazard to act, since everything below is read
        // straight after it.
        Frame();
        const int a = decor->m_glimoAction;
        if (c.deaths.empty()) {
            EXPECT_TRUE(decor->m_glimoFocus);
            // IsDeath covers the CLEAR actions only, so being caught in glue is tested separately.
            EXPECT_FALSE(IsDeath(a) || a == Def::ACTION_GLU) << "action " << a;
        } else {
            // Bombs, birds, fans and harmful decoys may end in either of two actions, so the
            // action only has to be among those listed.
            EXPECT_NE(std::find(c.deaths.begin(), c.deaths.end(), a), c.deaths.end()) << "action " << a;
            EXPECT_FALSE(decor->m_glimoFocus);
            // The flag does not follow from the action: lightning and bombs can both give
            // ACTION_CLEAR1, but only lightning sets the restart flag.
            EXPECT_EQ(decor->m_glimoRestart, c.restart);
        }
        if (c.check) {
            c.check();
        }
    }
}

TEST_F(HazardStepTest, DeathAnimationIsAFairPickOfTheWorldsRandomSource)
{
    int soul = 0;
    for (int seed = 0; seed < 40; seed++) {
        Reset();
        // Reset installs a source with the fixed seed 7, so the seed of this round has to replace
        // it afterwards.
        decor->m_random = std::make_unique<System::Random>(seed);
        PutObject(ObjectType::Creature, TinyPoint(StartX, StandY));
        Frame();
        soul += decor->m_glimoAction == Def::ACTION_CLEAR2 ? 1 : 0;
    }
    // Of the 40 seeds, 6 to 34 may give ACTION_CLEAR2. The wide range rules out a one-sided choice
    // without demanding an even split.
    EXPECT_GT(soul, 5);
    EXPECT_LT(soul, 35);
}

TEST_F(HazardStepTest, CrusherSquashesOnlyWhileDown)
{
    for (int t = 0; t < 30; t++) {
        SCOPED_TRACE(t);
        Reset();
        // The time belongs to the world that Reset has just created. Ticks 0 to 8 squash the hero,
        // and 9 to 29 let him pass.
        decor->m_time = t;
        PutAtHero(CellIcon::Crusher);
        Frame();
        EXPECT_EQ(decor->m_glimoEcrase, t < 9);
    }
    Reset();
    decor->m_glimoShield = false;
    // Being squashed ends the electric cloud, lifts the hero into the air, and sets the shield
    // time to 100 with the second gauge showing.
    decor->m_glimoCloud = true;
    PutAtHero(CellIcon::Crusher);
    Frame();
    EXPECT_TRUE(decor->m_glimoEcrase);
    EXPECT_FALSE(decor->m_glimoCloud);
    EXPECT_TRUE(decor->m_glimoAir);
    EXPECT_EQ(decor->m_glimoTimeShield, 100);
    EXPECT_FALSE(decor->m_jauges[1].GetHide());
    EXPECT_TRUE(Played(SoundId::Crushed));
    EXPECT_EQ(CountObjects(ObjectType::Explosion5), 1);
}

TEST_F(HazardStepTest, IdleHazardsAreWalkedThroughButNeverBecomeRestartPoints)
{
    struct Case {
        std::string name;
        int icon;
        int time;
        bool safe;
    };
    // The stopped saw counts as plain floor here, while the idle drop and the resting lightning
    // still bar the spot from being remembered.
    const Case cases[] = {
        {"plain floor", -1, 0, true},
        {"idle drop", CellIcon::DropIdle, 0, false},
        {"lightning between strikes", CellIcon::Lightning, 49, false},
        {"stopped saw", CellIcon::SawStopped, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        decor->m_time = c.time;
        PutAtHero(c.icon);
        Frame();
        EXPECT_TRUE(decor->m_glimoFocus);
        // m_glimoFifoNb goes from 0 to 1 when the frame records the hero's position as a restart
        // point.
        EXPECT_EQ(decor->m_glimoFifoNb, c.safe ? 1 : 0);
    }
}

TEST_F(HazardStepTest, SwitchTurnsTheSawsOfItsRowWithinTwentyColumns)
{
    PutAtHero(CellIcon::SwitchOff); // column 2, row 9
    // From column 2 the reach ends at 2 + 20 = 22, so column 23 stays as it is. Column 0 shows
    // that the switch also works to its left.
    for (int x : {0, 22, 23}) {
        decor->m_decor[x][9].icon = CellIcon::Saw;
    }
    // Within reach by column but one row higher, so it must not react.
    decor->m_decor[5][8].icon = CellIcon::Saw;
    // Reads the cells anew at each call, in the order column 0, 22, 23 and the one in row 8.
    const auto saws = [&] {
        return std::vector<int>{decor->m_decor[0][9].icon, decor->m_decor[22][9].icon, decor->m_decor[23][9].icon,
                                decor->m_decor[5][8].icon};
    };

    PressAction();
    Frame();
    EXPECT_EQ(decor->m_decor[2][9].icon, CellIcon::SwitchOn);
    EXPECT_EQ(saws(), (std::vector<int>{CellIcon::SawStopped, CellIcon::SawStopped, CellIcon::Saw, CellIcon::Saw}));
    EXPECT_EQ(decor->m_glimoAction, Def::ACTION_SWITCH);
    EXPECT_TRUE(Played(SoundId::SwitchOn));
    EXPECT_EQ(decor->getButtonPressedProperty(), Def::ButtonGlyph::None);

    // The hero has no focus while he works the switch, so the second press has to wait until he
    // has it back.
    ASSERT_TRUE(FramesUntil([&] { return decor->m_glimoFocus; }, 20));
    sound.calls.clear();
    PressAction();
    Frame();
    EXPECT_EQ(decor->m_decor[2][9].icon, CellIcon::SwitchOff);
    EXPECT_EQ(saws(), (std::vector<int>{CellIcon::Saw, CellIcon::Saw, CellIcon::Saw, CellIcon::Saw}));
    EXPECT_TRUE(Played(SoundId::SwitchOff));
}

TEST_F(HazardStepTest, TeleporterSendsTheHeroToItsPartnerAndNotStraightBack)
{
    const int icon = CellIcon::Teleporters.first;
    // The two cells are partners because they hold the same icon.
    decor->m_decor[2][8].icon = icon; // above the hero's head
    decor->m_decor[10][8].icon = icon;
    Frame();
    ASSERT_EQ(decor->m_glimoAction, Def::ACTION_TELEPORTE);
    EXPECT_FALSE(decor->m_glimoFocus);
    EXPECT_TRUE(Played(SoundId::Teleport));
    ASSERT_TRUE(FramesUntil([&] { return decor->m_glimoFocus; }, 140));
    // The hero arrives at the left edge of the partner's cell and 60 pixels below its top: (640,
    // 572).
    EXPECT_EQ(decor->m_glimoPos, TinyPoint(10 * 64, 8 * 64 + 60));
    EXPECT_EQ(CountObjects(ObjectType::PowerSparkle), 2);
    // He now stands at a teleporter himself, so these 20 frames check that the arrival does not
    // start a return trip.
    for (int i = 0; i < 20; i++) {
        Frame();
        EXPECT_NE(decor->m_glimoAction, Def::ACTION_TELEPORTE) << "frame " << i;
    }

    // A fresh world keeps the first journey from influencing the second.
    Reset();
    decor->m_decor[2][8].icon = icon; // no partner: the hero stays
    ASSERT_TRUE(FramesUntil([&] { return decor->m_glimoAction == Def::ACTION_TELEPORTE; }, 2));
    ASSERT_TRUE(FramesUntil([&] { return decor->m_glimoFocus; }, 140));
    EXPECT_EQ(decor->m_glimoPos, TinyPoint(StartX, StandY));
}

TEST_F(HazardStepTest, KeyDoorOpensOnlyWithItsKey)
{
    struct Case {
        int door;
        int keys;
        bool opens;
        int keysAfter;
    };
    // Each door needs one bit: 334 needs 1, 335 needs 2 and 336 needs 4. Opening removes that bit
    // alone, so 7 becomes 5 at door 335, and 3 opens nothing at door 336.
    for (const Case c : {Case{334, 1, true, 0}, Case{335, 1 | 2 | 4, true, 1 | 4}, Case{336, 1 | 2, false, 1 | 2}}) {
        SCOPED_TRACE(c.door);
        Reset();
        decor->m_decor[3][9].icon = c.door; // in front of the hero facing right
        decor->m_glimoCle = c.keys;
        Frame();
        EXPECT_EQ(decor->m_decor[3][9].icon == -1, c.opens);
        EXPECT_EQ(decor->m_glimoCle, c.keysAfter);
        if (c.opens) {
            // The key seen flying to the door has an icon that goes up by 7 per door: 214 for the
            // first, 221 for the second.
            EXPECT_EQ(decor->m_voyageIcon, 214 + 7 * (c.door - 334));
            EXPECT_EQ(decor->m_voyageChannel, Def::CHELEMENT);
            EXPECT_EQ(decor->m_voyageStart, TinyPoint(520, 418));
        }
    }
}

TEST_F(HazardStepTest, WorldDoorTakesTheControlsForItsEnding)
{
    PutAtHero(CellIcon::WorldDoors.first + 2);
    Frame();
    EXPECT_EQ(decor->m_glimoAction, Def::ACTION_BYE);
    EXPECT_FALSE(decor->m_glimoFocus);
    EXPECT_TRUE(decor->m_glimoFront);
    EXPECT_TRUE(Played(SoundId::WorldDoor));
    // The recorder is emptied so that only a second entry could be heard in the next frame, in
    // which the hero still stands at the door.
    sound.calls.clear();
    Frame();
    EXPECT_FALSE(Played(SoundId::WorldDoor)) << "entered once";
}

TEST_F(HazardStepTest, BridgeUnderTheFeetStartsToCollapse)
{
    decor->m_decor[2][10].icon = CellIcon::Bridge;
    Frame();
    // The bridge cell gives rise to an object at the cell's top left corner, (128, 640), which is
    // where the search looks.
    const int i = decor->MoveObjectSearch(TinyPoint(2 * 64, 10 * 64), ObjectType::CollapsingBridge);
    EXPECT_NE(i, -1);
}

TEST_F(HazardStepTest, SpringBouncesTheHeroAndBreaksHisVehicle)
{
    struct Case {
        std::string name;
        int keys;
        bool helicopter;
        int rise;
    };
    const Case cases[] = {
        {"plain", 0, false, 60},
        {"jump held", Def::KEY_JUMP, false, 200},
        {"helicopter", 0, true, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        decor->m_decor[2][10].icon = CellIcon::Spring;
        decor->m_glimoHelico = c.helicopter;
        // The same keys go into each frame, so a held jump lasts for the whole flight and raises
        // the bounce from 60 to 200 pixels.
        Frame(0.0, 0.0, c.keys);
        EXPECT_TRUE(decor->m_glimoAir);
        EXPECT_FALSE(decor->m_glimoHelico);
        EXPECT_TRUE(Played(SoundId::Boing));
        // The helicopter is lost with one explosion, and the hero then rises no higher than he
        // would on foot.
        EXPECT_EQ(CountObjects(ObjectType::Explosion2), c.helicopter ? 1 : 0);
        int top = decor->m_glimoPos.Y;
        for (int i = 0; i < 60 && decor->m_glimoAir; i++) {
            Frame(0.0, 0.0, c.keys);
            // Y grows downward, so the highest point is the smallest value seen. The loop ends on
            // landing, or after 60 frames at the latest.
            top = std::min(top, decor->m_glimoPos.Y);
        }
        EXPECT_EQ(StandY - top, c.rise);
        EXPECT_EQ(decor->m_glimoPos.Y, StandY);
    }
}

TEST_F(HazardStepTest, ElectricCloudFellsAnEnemyVehicleNearTheHero)
{
    decor->m_glimoCloud = true;
    const int near = PutObject(ObjectType::Bulldozer, TinyPoint(StartX + 80, StandY));
    const int far = PutObject(ObjectType::Bulldozer, TinyPoint(StartX + 300, StandY));
    // Only the objects are stepped. The bulldozer 80 pixels away is within the cloud's reach, and
    // the one at 300 is not.
    decor->MoveObjectStep();
    EXPECT_EQ(decor->m_moveObject[far].type, static_cast<int>(ObjectType::Bulldozer));
    EXPECT_EQ(CountObjects(ObjectType::ElectrocutedEnemy), 1);
    EXPECT_TRUE(Played(SoundId::Electrocute));
    EXPECT_NE(decor->m_moveObject[near].type, static_cast<int>(ObjectType::Bulldozer));
}

} // namespace
