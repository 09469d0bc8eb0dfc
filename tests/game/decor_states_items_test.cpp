/*
 * Leads the hero to things he eats, drinks, touches, is stung by or lays down, and checks the
 * state flag, timer, gauge, sounds and objects that result. A test clears the world, puts an item
 * at or near the hero and advances frame by frame with Step, whose last argument presses the
 * action button. The laying test instead sets the button glyph itself and runs GlimoStepLay alone.
 * Timed effects share one counter and one gauge, so what an earlier case left behind must be
 * removed before the next.
 */
#include "decor_vehicles_world.h"

namespace {

using TorvelTest::ObjectType;
using TorvelTest::SoundId;
using TorvelTest::VehicleWorldTest;
using WindowsPhoneTorvelGlimo::Decor;
using WindowsPhoneTorvelGlimo::Def;
using WindowsPhoneTorvelGlimo::TinyPoint;

class ItemTest : public VehicleWorldTest {
  protected:
    // Type 0 frees an object slot. The floor, the vehicles, the air flag and m_glimoTimeShield are
    // not touched here, so a case that depends on one of them has to set it itself.
    void Clear()
    {
        for (auto& o : decor->m_moveObject) {
            o.type = 0;
        }
        sound.calls.clear();
        // These seven effects run on the same m_glimoTimeShield and show on gauge 1, so one left
        // on would mix with the effect under test.
        for (bool* flag : {&decor->m_glimoShield, &decor->m_glimoPower, &decor->m_glimoCloud, &decor->m_glimoHide,
                           &decor->m_glimoInvert, &decor->m_glimoBalloon, &decor->m_glimoEcrase}) {
            *flag = false;
        }
        decor->m_glimoFocus = true;
        decor->m_glimoAction = Def::ACTION_STOP;
        decor->m_glimoPos = TinyPoint(128, StandY);
        // An X of -1 means that no position is stored; the wasp test checks that it has been
        // replaced.
        decor->m_glimoPosHelico = TinyPoint(-1, -1);
        decor->m_jauges[1].SetHide(true);
    }
};

TEST_F(ItemTest, EatingAndDrinkingStartTheirStateWhenTheGestureEnds)
{
    struct Case {
        const char* name;
        ObjectType item;
        int gesture;
        // Steps the gesture still lasts after the one that starts it. With 32, the first step
        // starts it, the 33rd still shows it and the 34th ends it.
        int frames;
        bool Decor::*state;
        SoundId start;
        SoundId end;
        bool itemComesBack;
    };
    const Case cases[] = {
        {"lollipop", ObjectType::Lollipop, Def::ACTION_SUCETTE, 32, &Decor::m_glimoPower, SoundId::Lollipop,
         SoundId::PowerOn, true},
        {"drink", ObjectType::Drink, Def::ACTION_DRINK, 36, &Decor::m_glimoHide, SoundId::Drink, SoundId::Hide, true},
        {"charger", ObjectType::Charger, Def::ACTION_CHARGE, 64, &Decor::m_glimoCloud, SoundId::Charge,
         SoundId::Charged, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        const TinyPoint at(130, StandY);
        Put(c.item, at);
        Step(0.0, 0.0, 0, true);
        ASSERT_EQ(decor->m_glimoAction, c.gesture);
        // Focus is taken away for the length of the gesture and must come back together with the
        // new state.
        EXPECT_FALSE(decor->m_glimoFocus);
        EXPECT_EQ(TimesPlayed(c.start), 1);
        // The gesture's phase, counted from the frame after it began, reaches its end
        // in the frame after that many.
        Steps(c.frames);
        EXPECT_EQ(decor->m_glimoAction, c.gesture);
        Step();
        EXPECT_EQ(decor->m_glimoAction, Def::ACTION_STOP);
        EXPECT_TRUE(decor->m_glimoFocus);
        EXPECT_TRUE((*decor).*c.state);
        // A full counter is 100; the bound leaves room for units already counted off.
        EXPECT_GT(decor->m_glimoTimeShield, 90);
        EXPECT_FALSE(decor->m_jauges[1].GetHide());
        EXPECT_EQ(TimesPlayed(c.end), 1);
        // Asserted rather than expected, because the next line reads the first slot found and
        // needs the list to hold one.
        ASSERT_EQ(Count(c.item), c.itemComesBack ? 1 : 0);
        EXPECT_EQ(decor->m_moveObject[Slots(c.item)[0]].posCurrent, at);
    }
}

TEST_F(ItemTest, ALollipopIsRefusedUnderTheShield)
{
    Clear();
    decor->m_glimoShield = true;
    decor->m_glimoTimeShield = 100;
    Put(ObjectType::Lollipop, TinyPoint(130, StandY));
    // Position and button are those of the eating test, so the running shield is what makes the
    // difference.
    Step(0.0, 0.0, 0, true);
    EXPECT_NE(decor->m_glimoAction, Def::ACTION_SUCETTE);
    EXPECT_EQ(Count(ObjectType::Lollipop), 1);
    EXPECT_FALSE(decor->m_glimoPower);
}

TEST_F(ItemTest, TouchingTheShieldOrThePotionStartsThemAtOnce)
{
    struct Case {
        ObjectType item;
        bool Decor::*state;
        SoundId sound;
        // 1 when an item of this kind is still in the world after the touch, 0 when it is used up.
        int itemsLeft;
    };
    for (const Case c : {Case{ObjectType::Shield, &Decor::m_glimoShield, SoundId::ShieldOn, 1},
                         Case{ObjectType::InvertPotion, &Decor::m_glimoInvert, SoundId::Invert, 0}}) {
        SCOPED_TRACE(ToInt(c.item));
        Clear();
        decor->m_glimoPower = true; // the shield takes over from the power
        // Half a counter, so that the 100 expected below proves the touch fills it up again.
        decor->m_glimoTimeShield = 50;
        if (c.item == ObjectType::Shield) {
            decor->m_glimoPower = false;
        }
        Put(c.item, TinyPoint(130, StandY));
        Step();
        EXPECT_TRUE((*decor).*c.state);
        EXPECT_EQ(decor->m_glimoTimeShield, 100);
        EXPECT_EQ(TimesPlayed(c.sound), 1);
        EXPECT_EQ(Count(c.item), c.itemsLeft);
    }
}

TEST_F(ItemTest, AWaspStingsTheHeroIntoABalloonThatACreatureBursts)
{
    Clear();
    // Starting in the jeep shows that the sting also ends the ride.
    decor->m_glimoJeep = true;
    Put(ObjectType::Wasp, TinyPoint(128, StandY));
    Step();
    ASSERT_TRUE(decor->m_glimoBalloon);
    EXPECT_FALSE(decor->m_glimoJeep);
    EXPECT_EQ(decor->m_decorAction, 5);
    EXPECT_EQ(TimesPlayed(SoundId::Bonk), 1);
    EXPECT_FALSE(decor->m_jauges[1].GetHide());

    // The balloon rises by itself.
    for (auto& o : decor->m_moveObject) {
        // Removes the wasp as well, so nothing touches the balloon while it climbs.
        o.type = 0;
    }
    const int y = decor->m_glimoPos.Y;
    Steps(30);
    // Y grows downwards, so a smaller value is higher. No key was held during the thirty steps.
    EXPECT_LT(decor->m_glimoPos.Y, y);

    // A hanging creature bursts the balloon and the hero falls, unhurt.
    Put(ObjectType::HangingCreature, TinyPoint(decor->m_glimoPos.X, decor->m_glimoPos.Y - 20));
    Step();
    EXPECT_FALSE(decor->m_glimoBalloon);
    EXPECT_TRUE(decor->m_glimoAir);
    EXPECT_TRUE(decor->m_glimoFocus);
    EXPECT_NE(decor->m_glimoPosHelico.X, -1);
    EXPECT_TRUE(decor->m_jauges[1].GetHide());
    EXPECT_EQ(Count(ObjectType::Explosion6), 1);
}

TEST_F(ItemTest, DynamiteAndDecoysAreLaidOnlyOnWholeGround)
{
    struct Case {
        const char* name;
        int dynamite;
        int decoys;
        bool gap;     // one foot over a hole
        bool charger; // a charger under the hero
        ObjectType laid;
        int action;
    };
    // The two refusals differ: over a hole the dynamite leaves the hero standing without a sound,
    // while a decoy that can't be laid gives ACTION_OUF3 and one Refusal sound.
    const Case cases[] = {
        {"dynamite", 1, 0, false, false, ObjectType::LitDynamite, Def::ACTION_PUTDYNAMITE},
        {"dynamite over a hole", 1, 0, true, false, ObjectType::None, Def::ACTION_STOP},
        {"decoy", 0, 2, false, false, ObjectType::Decoy, Def::ACTION_OUF2},
        {"decoy over a hole", 0, 2, true, false, ObjectType::None, Def::ACTION_OUF3},
        {"decoy on a charger", 0, 2, false, true, ObjectType::None, Def::ACTION_OUF3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        // Laid again for each row, because a gap row takes a piece out and Clear doesn't put it
        // back.
        Floor(0, 30);
        // At X 104 the hero stands across two columns: 104 + 18 = 122 lies in column 1, which
        // spans 64 to 127, while column 2 starts at 104 + 24 = 128. Taking away column 1 alone
        // therefore leaves him ground under the other foot.
        decor->m_glimoPos = TinyPoint(104, StandY);
        if (c.gap) {
            decor->m_decor[1][FloorRow].icon = -1; // under X + 18 ... X + 20 only
        }
        if (c.charger) {
            Put(ObjectType::Charger, TinyPoint(104, StandY));
        }
        decor->m_glimoDynamite = c.dynamite;
        decor->m_glimoPerso = c.decoys;
        decor->m_glimoCloud = c.charger; // keeps the charger from charging the hero
        decor->m_glimoTimeShield = 100;
        decor->setButtonPressedProperty(Def::ButtonGlyph::PlayAction);
        // Running just this step, on a frame that ends where the hero stands, keeps everything
        // else a full frame does, such as falling, out of the result.
        Decor::GlimoFrame f;
        f.end = decor->m_glimoPos;
        decor->GlimoStepLay(f);
        const bool laid = c.laid != ObjectType::None;
        // The press is used up even when nothing could be laid.
        EXPECT_EQ(decor->getButtonPressedProperty(), Def::ButtonGlyph::None);
        EXPECT_EQ(decor->m_glimoAction, c.action);
        if (laid) {
            EXPECT_EQ(Count(c.laid), 1);
            EXPECT_EQ(TimesPlayed(SoundId::Lay), 1);
            EXPECT_FALSE(decor->m_glimoFocus);
        }
        // One of the two counters is 0 in each row, so the sum follows the one in use: 2 decoys
        // become 1 when one is laid and stay 2 on a refusal.
        EXPECT_EQ(decor->m_glimoDynamite + decor->m_glimoPerso, c.dynamite + c.decoys - (laid ? 1 : 0));
        EXPECT_EQ(TimesPlayed(SoundId::Refusal), c.action == Def::ACTION_OUF3 ? 1 : 0);
    }
}

TEST_F(ItemTest, StandingOnADecoyTheButtonPicksItUp)
{
    Clear();
    // With a decoy in hand he could also try to lay one, so this shows that picking up comes first
    // and that no refusal follows.
    decor->m_glimoPerso = 1;
    Put(ObjectType::Decoy, TinyPoint(128, StandY));
    Step(0.0, 0.0, 0, true);
    EXPECT_EQ(Count(ObjectType::Decoy), 0);
    EXPECT_NE(decor->m_glimoAction, Def::ACTION_OUF3);
}

} // namespace
