/*
 * Drives the hero's idle gestures by writing decor fields, calling one step function and reading
 * the fields back. A waiting gesture sits in m_glimoActionOuf with its age in m_glimoTimeOuf;
 * GlimoOufStep keeps, drops or starts it, GlimoOufEnd closes it at its last phase, and
 * GlimoOufSound names the sound for a phase. Table rows share one decor, so a row first sets the
 * fields it depends on.
 */
#include "decor_world.h"

using TorvelTest::HeroAnimTest;
using WindowsPhoneTorvelGlimo::Def;

namespace {

// The age on entry decides. The rows put the edges at 51 for OUF1a and OUF1b, 61 for OUF3, 11 to
// 49 for OUF5, up to 9 for OUF4 and up to 19 for mocking. OUF2 and MARCH are cleared without being
// played.
TEST_F(HeroAnimTest, PendingGestureStartsOnlyInItsAgeWindow)
{
    const struct {
        int pending;
        int age;
        bool plays;
    } cases[] = {
        {Def::ACTION_OUF1a, 50, false},  {Def::ACTION_OUF1a, 51, true},    {Def::ACTION_OUF1b, 50, false},
        {Def::ACTION_OUF1b, 51, true},   {Def::ACTION_OUF5, 10, false},    {Def::ACTION_OUF5, 11, true},
        {Def::ACTION_OUF5, 49, true},    {Def::ACTION_OUF5, 50, false},    {Def::ACTION_OUF3, 60, false},
        {Def::ACTION_OUF3, 61, true},    {Def::ACTION_OUF4, 0, true},      {Def::ACTION_OUF4, 9, true},
        {Def::ACTION_OUF4, 10, false},   {Def::ACTION_MOCKERY, 19, true},  {Def::ACTION_MOCKERY, 20, false},
        {Def::ACTION_MOCKERYi, 0, true}, {Def::ACTION_MOCKERYp, 19, true}, {Def::ACTION_MOCKERYp, 20, false},
        {Def::ACTION_OUF2, 100, false},  {Def::ACTION_MARCH, 100, false},
    };
    for (const auto& c : cases) {
        decor->m_glimoAction = Def::ACTION_STOP;
        // Phase 7 is a marker: starting a gesture rewinds the phase to 0, so a 7 left in place
        // shows that nothing was started.
        decor->m_glimoPhase = 7;
        decor->m_glimoActionOuf = c.pending;
        decor->m_glimoTimeOuf = c.age;
        decor->GlimoOufStep();
        EXPECT_EQ(decor->m_glimoAction, c.plays ? c.pending : Def::ACTION_STOP) << c.pending << " at " << c.age;
        EXPECT_EQ(decor->m_glimoPhase, c.plays ? 0 : 7) << c.pending << " at " << c.age;
        // Examined once: whether it played or not, it is no longer pending.
        EXPECT_EQ(decor->m_glimoActionOuf, 0) << c.pending << " at " << c.age;
    }
}

// A step during ACTION_POP keeps the gesture and adds one to its age, so the pulling time itself
// is the delay. After 60 calls the age is 60, still too young for OUF3, and the first step in
// ACTION_STOP does not play it; after 61 it plays.
TEST_F(HeroAnimTest, PulledBoxGestureWaitsForItsDelay)
{
    const struct {
        int framesPulling;
        bool plays;
    } cases[] = {{60, false}, {61, true}, {200, true}};
    for (const auto& c : cases) {
        decor->m_glimoAction = Def::ACTION_POP;
        decor->m_glimoActionOuf = Def::ACTION_OUF3;
        decor->m_glimoTimeOuf = 0;
        for (int i = 0; i < c.framesPulling; i++) {
            decor->GlimoOufStep();
        }
        ASSERT_EQ(decor->m_glimoActionOuf, Def::ACTION_OUF3);
        EXPECT_EQ(decor->m_glimoTimeOuf, c.framesPulling);
        decor->m_glimoAction = Def::ACTION_STOP;
        decor->GlimoOufStep();
        EXPECT_EQ(decor->m_glimoAction, c.plays ? Def::ACTION_OUF3 : Def::ACTION_STOP) << c.framesPulling;
    }
}

// Waiting keeps the gesture and moves its age from 3 to 4; dropping clears it and leaves the age
// at 3. Walking drops OUF1b but keeps a mocking gesture, and in water even OUF1a survives walking.
TEST_F(HeroAnimTest, PendingGestureWaitsOrIsDroppedOutsideStillStanding)
{
    enum Outcome { Waits, Dropped };
    const struct {
        const char* what;
        int action;
        int pending;
        bool focus;
        bool jeep;
        bool nage;
        bool balloon;
        Outcome outcome;
    } cases[] = {
        {"jumping", Def::ACTION_JUMP, Def::ACTION_OUF4, true, false, false, false, Waits},
        {"scripted", Def::ACTION_STOP, Def::ACTION_OUF4, false, false, false, false, Waits},
        {"in the jeep", Def::ACTION_STOP, Def::ACTION_OUF4, true, true, false, false, Waits},
        {"swimming", Def::ACTION_STOP, Def::ACTION_OUF1a, true, false, true, false, Waits},
        {"in the balloon", Def::ACTION_STOP, Def::ACTION_OUF4, true, false, false, true, Waits},
        {"walking", Def::ACTION_MARCH, Def::ACTION_OUF1b, true, false, false, false, Dropped},
        {"walking, mocking", Def::ACTION_MARCH, Def::ACTION_MOCKERY, true, false, false, false, Waits},
        {"walking in water", Def::ACTION_MARCH, Def::ACTION_OUF1a, true, false, true, false, Waits},
    };
    for (const auto& c : cases) {
        decor->m_glimoAction = c.action;
        decor->m_glimoFocus = c.focus;
        decor->m_glimoJeep = c.jeep;
        decor->m_glimoNage = c.nage;
        decor->m_glimoBalloon = c.balloon;
        decor->m_glimoActionOuf = c.pending;
        // Age 3 lies inside the windows of OUF4 and MOCKERY, so in those rows only the hero's
        // state can hold the gesture back.
        decor->m_glimoTimeOuf = 3;
        decor->GlimoOufStep();
        EXPECT_EQ(decor->m_glimoAction, c.action) << c.what;
        if (c.outcome == Waits) {
            EXPECT_EQ(decor->m_glimoActionOuf, c.pending) << c.what;
            EXPECT_EQ(decor->m_glimoTimeOuf, 4) << c.what;
        } else {
            EXPECT_EQ(decor->m_glimoActionOuf, 0) << c.what;
            EXPECT_EQ(decor->m_glimoTimeOuf, 3) << c.what;
        }
    }
}

// Three calls from 2 give 1, 0 and 0: the count stops at zero, the value MockeryDetect needs
// before it reports a gesture.
TEST_F(HeroAnimTest, MockeryDelayCountsDownToZero)
{
    decor->m_glimoTimeMockery = 2;
    decor->GlimoOufStep();
    EXPECT_EQ(decor->m_glimoTimeMockery, 1);
    decor->GlimoOufStep();
    decor->GlimoOufStep();
    EXPECT_EQ(decor->m_glimoTimeMockery, 0);
}

TEST_F(HeroAnimTest, GesturesEndAtTheirLastPhase)
{
    const struct {
        int action;
        int last;
    } cases[] = {
        {Def::ACTION_OUF1a, 29},   {Def::ACTION_OUF1b, 29},     {Def::ACTION_OUF2, 32},
        {Def::ACTION_OUF3, 34},    {Def::ACTION_OUF4, 40},      {Def::ACTION_OUF5, 44},
        {Def::ACTION_MOCKERY, 92}, {Def::ACTION_MOCKERYi, 104}, {Def::ACTION_MOCKERYp, 60},
    };
    for (const auto& c : cases) {
        decor->m_glimoAction = c.action;
        decor->m_glimoPhase = c.last - 1;
        // Focus is taken away first, so that finding it true afterwards proves GlimoOufEnd gave it
        // back.
        decor->m_glimoFocus = false;
        EXPECT_FALSE(decor->GlimoOufEnd()) << c.action;
        EXPECT_EQ(decor->m_glimoAction, c.action);
        decor->m_glimoPhase = c.last;
        EXPECT_TRUE(decor->GlimoOufEnd()) << c.action;
        EXPECT_EQ(decor->m_glimoAction, Def::ACTION_STOP) << c.action;
        EXPECT_EQ(decor->m_glimoPhase, 0) << c.action;
        EXPECT_TRUE(decor->m_glimoFocus) << c.action;
    }
    // MARCH is no gesture, so even phase 500, beyond every last phase in the table, does not end
    // it.
    decor->m_glimoAction = Def::ACTION_MARCH;
    decor->m_glimoPhase = 500;
    EXPECT_FALSE(decor->GlimoOufEnd());
    EXPECT_EQ(decor->m_glimoAction, Def::ACTION_MARCH);
}

// GlimoOufEnd also arms the delay that GlimoOufStep counts down. MOCKERY sets 300 at phase 1 and
// MOCKERYi at phase 6, the phases where GlimoOufSound gives 65; MOCKERYp at phase 4 has a sound
// but sets no delay.
TEST_F(HeroAnimTest, MockingHoldsBackTheNextOneFromItsCue)
{
    const struct {
        int action;
        int phase;
        int delay;
    } cases[] = {
        {Def::ACTION_MOCKERY, 0, 0},    {Def::ACTION_MOCKERY, 1, 300}, {Def::ACTION_MOCKERYi, 1, 0},
        {Def::ACTION_MOCKERYi, 6, 300}, {Def::ACTION_MOCKERYp, 4, 0},
    };
    for (const auto& c : cases) {
        decor->m_glimoTimeMockery = 0;
        decor->m_glimoAction = c.action;
        decor->m_glimoPhase = c.phase;
        decor->GlimoOufEnd();
        EXPECT_EQ(decor->m_glimoTimeMockery, c.delay) << c.action << " at " << c.phase;
    }
}

// A result of 0 means silence. A cue belongs to one exact phase: OUF5 gives 47 at phase 4 and 0 at
// phase 5.
TEST_F(HeroAnimTest, GestureSoundsAtStartAndCue)
{
    const struct {
        int action;
        int phase;
        int sound;
    } cases[] = {
        {Def::ACTION_OUF1a, 0, 46},    {Def::ACTION_OUF1b, 0, 0},    {Def::ACTION_OUF1b, 4, 46},
        {Def::ACTION_OUF3, 0, 48},     {Def::ACTION_OUF4, 0, 49},    {Def::ACTION_OUF5, 4, 47},
        {Def::ACTION_OUF5, 5, 0},      {Def::ACTION_MOCKERY, 1, 65}, {Def::ACTION_MOCKERYi, 6, 65},
        {Def::ACTION_MOCKERYp, 4, 47}, {Def::ACTION_MARCH, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Decor::GlimoOufSound(c.action, c.phase), c.sound) << c.action << " at " << c.phase;
    }
}

} // namespace
