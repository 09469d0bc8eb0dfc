/*
 * Checks the display drawn over the world: lives, ammunition, keys, decoys, treasure count, gauges
 * and training hints. A test sets a few fields on the emptied world, calls Build or
 * DrawTrainingHint, and compares the icon, part and character calls kept by the recorder. Expected
 * characters come from running the same Text code on a second recorder, so the tests pin the
 * string, place and size of a text, not the layout of the font. The loops that draw call
 * ResetWorld for each case, because the recorder would otherwise still hold the calls of the case
 * before.
 */
#include "WindowsPhoneTorvelGlimo/MyResource.h"
#include "WindowsPhoneTorvelGlimo/Tables.h"
#include "WindowsPhoneTorvelGlimo/Text.h"
#include "decor_world.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

using TorvelTest::PixmapRecorder;
using TorvelTest::SceneTest;
using WindowsPhoneTorvelGlimo::Def;
using WindowsPhoneTorvelGlimo::MyResource;
using WindowsPhoneTorvelGlimo::Tables;
using WindowsPhoneTorvelGlimo::Text;
using WindowsPhoneTorvelGlimo::TinyPoint;
using WindowsPhoneTorvelGlimo::TinyRect;

namespace {

struct Hud {
    int channel;
    int icon;
    TinyPoint pos;
};

// Compares character by character in drawing order. The size assertion leaves only this helper
// when it fails, which keeps the loop inside both vectors; the calling test then carries on.
void ExpectSameChars(const std::vector<PixmapRecorder::CharCall>& actual,
                     const std::vector<PixmapRecorder::CharCall>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t k = 0; k < actual.size(); k++) {
        EXPECT_EQ(actual[k].rank, expected[k].rank) << k;
        EXPECT_EQ(actual[k].pos, expected[k].pos) << k;
        EXPECT_DOUBLE_EQ(actual[k].size, expected[k].size) << k;
    }
}

// What the bitmap font draws for a text centred at pos.
std::vector<PixmapRecorder::CharCall> Centred(TinyPoint pos, const std::string& text, double size)
{
    PixmapRecorder expected;
    Text::DrawTextCenter(expected, pos, text, size);
    return expected.chars;
}

// A hint: centred on the play area, shrunk to fit 640 pixels and lowered as it shrinks.
std::vector<PixmapRecorder::CharCall> HintChars(const std::string& text)
{
    // A text 800 pixels wide gets size 640 / 800 = 0.8 and Y = int(0.2 * 35 * 0.6) + 5 = 9. A text
    // that already fits keeps size 1.0 and Y 5, since the minimum prevents enlarging.
    const double size = std::min(640.0 / Text::GetTextWidth(text, 1.0), 1.0);
    return Centred(TinyPoint(320, static_cast<int>((1.0 - size) * 35 * 0.6) + 5), text, size);
}

} // namespace

TEST_F(SceneTest, TheDisplayShowsLivesBulletsDynamiteAndKeysInTheirPlaces)
{
    decor->m_nbVies = 3;
    decor->m_glimoBullet = 2;
    decor->m_glimoDynamite = 1;
    // The keys are bits. 1 and 4 light the places at X 520 and 540, and the gap at 530 belongs to
    // bit 2, which is tried alone further down.
    decor->m_glimoCle = 1 | 4;
    decor->Build();
    const Hud expected[] = {
        {Def::CHGLIMO, 48, {210, 417}},    {Def::CHGLIMO, 48, {226, 417}},    {Def::CHGLIMO, 48, {242, 417}},
        {Def::CHELEMENT, 176, {570, 442}}, {Def::CHELEMENT, 176, {574, 442}}, {Def::CHELEMENT, 252, {505, 414}},
        {Def::CHELEMENT, 215, {520, 418}}, {Def::CHELEMENT, 229, {540, 418}},
    };
    const auto calls = HudIcons();
    ASSERT_EQ(calls.size(), std::size(expected) + 1);
    // First the dark panel under the three heads, a margin of 6 pixels round them.
    EXPECT_EQ(calls[0].channel, Def::CHPAD);
    // Three heads 16 pixels apart take 48 pixels; with 6 on both sides that makes the 60 from 204
    // to 264.
    EXPECT_EQ(calls[0].rect, TinyRect(204, 264, 433, 465));
    for (std::size_t k = 0; k < std::size(expected); k++) {
        EXPECT_EQ(calls[k + 1].channel, expected[k].channel) << k;
        EXPECT_EQ(calls[k + 1].icon, expected[k].icon) << k;
        EXPECT_EQ(calls[k + 1].rect, TinyRect(expected[k].pos)) << k;
    }
    // Lives and bullets are repeated icons, not numbers, and mission 1 shows no treasure count, so
    // no character may appear.
    EXPECT_TRUE(pixmap.chars.empty());

    // The middle key alone, no dynamite once it is used, and no lives panel without lives.
    ResetWorld();
    decor->m_glimoCle = 2;
    decor->Build();
    const auto key = HudIcons();
    // A single icon also proves that zero lives, bullets and dynamite leave nothing behind, not
    // even the panel.
    ASSERT_EQ(key.size(), 1u);
    EXPECT_EQ(key[0].icon, 222);
    EXPECT_EQ(key[0].rect, TinyRect(TinyPoint(530, 418)));
}

// Unlike bullets, decoys are drawn as one icon with the number written beside it.
TEST_F(SceneTest, DecoysShowTheirIconAndCount)
{
    decor->m_glimoPerso = 4;
    decor->Build();
    const auto calls = HudIcons();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].channel, Def::CHBUTTON);
    EXPECT_EQ(calls[0].icon, 108);
    EXPECT_EQ(calls[0].rect, TinyRect(TinyPoint(0, 438)));
    PixmapRecorder expected;
    Text::DrawText(expected, TinyPoint(32, 452), "= 4", 0.7);
    ExpectSameChars(pixmap.chars, expected.chars);
}

TEST_F(SceneTest, TheTreasureCountIsShownOutsideTheWorldMaps)
{
    struct Case {
        int mission;
        bool isPrivate;
        bool shown;
    };
    // Missions 1, 10 and 20 hide the count unless the world is private; 15 and 199 show it without
    // that flag.
    const Case cases[] = {{1, false, false}, {10, false, false}, {20, false, false}, {10, true, true},
                          {1, true, true},   {15, false, true},  {199, false, true}};
    for (const Case& c : cases) {
        ResetWorld();
        pixmap.origin = TinyPoint(80, 0);
        decor->m_mission = c.mission;
        decor->m_bPrivate = c.isPrivate;
        // Set for the hidden cases too, so that an empty display there comes from the mission and
        // not from a lack of treasures.
        decor->m_nbTresor = 2;
        decor->m_totalTresor = 7;
        decor->Build();
        const auto calls = HudIcons();
        if (!c.shown) {
            EXPECT_TRUE(calls.empty()) << c.mission;
            EXPECT_TRUE(pixmap.chars.empty()) << c.mission;
            continue;
        }
        // The panel, then the gem at its left end, both shifted by the origin.
        ASSERT_EQ(calls.size(), 2u) << c.mission;
        EXPECT_EQ(calls[0].channel, Def::CHPAD);
        EXPECT_EQ(calls[0].icon, 15);
        // Without the origin the panel starts at 410; the 80 pixels move it to 490. The characters
        // are expected at 460 unshifted, as the recorder behind Centred has no origin set.
        EXPECT_EQ(calls[0].rect, TinyRect(490, 590, 445, 480));
        EXPECT_DOUBLE_EQ(calls[0].opacity, 0.6);
        EXPECT_EQ(calls[1].channel, Def::CHELEMENT);
        EXPECT_EQ(calls[1].icon, WindowsPhoneTorvelGlimo::ElementIcon::TreasureFaceOn);
        EXPECT_EQ(calls[1].rect, TinyRect(490, 520, 447, 477));
        EXPECT_DOUBLE_EQ(calls[1].opacity, 1.0);
        ExpectSameChars(pixmap.chars, Centred(TinyPoint(460, 450), "2/7", 1.0));
    }
}

TEST_F(SceneTest, ATreasureCountTooWideForItsPlaceMovesRightOfTheGem)
{
    // The ruby of the half-size gem ends 4 pixels short of the icon's right side.
    const int gemEnd = 410 + 30 - 4;
    struct Case {
        int found;
        int total;
    };
    const Case cases[] = {{2, 7}, {0, 10}, {12, 25}, {108, 250}};
    for (const Case& c : cases) {
        ResetWorld();
        decor->m_mission = 15;
        decor->m_nbTresor = c.found;
        decor->m_totalTresor = c.total;
        decor->Build();
        const std::string count = std::to_string(c.found) + "/" + std::to_string(c.total);
        const int width = Text::GetTextWidth(count, 1.0);
        // A count 40 wide starts at 460 - 20 = 440 and stays centred. One 60 wide would start at
        // 430, over the gem, so it starts at 436 and its centre becomes 436 + 30 = 466. The same
        // halved width is subtracted and added back, so an odd width causes no rounding shift.
        const int left = std::max(460 - width / 2, gemEnd);
        ExpectSameChars(pixmap.chars, Centred(TinyPoint(left + width / 2, 450), count, 1.0));
        ASSERT_FALSE(pixmap.chars.empty()) << count;
        // Checked apart from the formula above: the leftmost recorded character must clear the
        // gem.
        int first = pixmap.chars[0].pos.X;
        for (const auto& ch : pixmap.chars) {
            first = std::min(first, ch.pos.X);
        }
        EXPECT_GE(first, gemEnd) << count;
    }
}

TEST_F(SceneTest, VisibleGaugesAreDrawnAndHiddenOnesAreNot)
{
    decor->m_jauges[1].SetHide(false);
    decor->m_jauges[1].SetLevel(50);
    decor->Build();
    std::vector<TinyPoint> gauges;
    // Build sends the background tiles through the same part calls, so the gauges have to be
    // picked out by channel.
    for (const auto& part : pixmap.parts) {
        if (part.channel == Def::CHJAUGE) {
            gauges.push_back(part.dest);
        }
    }
    // The yellow gauge, frame and fill; the red one at (90, 450) stays hidden.
    EXPECT_EQ(gauges, (std::vector<TinyPoint>{{90, 428}, {90, 428}}));
}

TEST_F(SceneTest, ConditionsOfTrainingHintsFollowTheHero)
{
    struct Case {
        int condition;
        int treasures;
        int dynamite;
        bool helico;
        bool skate;
        bool holds;
    };
    // Zero or more asks for exactly that many treasures, -1 always holds, -2 means no vehicle, -3
    // some vehicle, -4 no dynamite and -5 some dynamite. An unlisted value such as -9 holds as
    // well.
    const Case cases[] = {
        {0, 0, 0, false, false, true},   {0, 1, 0, false, false, false},  {2, 2, 0, false, false, true},
        {-1, 5, 3, true, false, true},   {-2, 0, 0, false, false, true},  {-2, 0, 0, true, false, false},
        {-2, 0, 0, false, true, false},  {-3, 0, 0, false, true, true},   {-3, 0, 0, false, false, false},
        {-4, 0, 0, false, false, true},  {-4, 0, 1, false, false, false}, {-5, 0, 1, false, false, true},
        {-5, 0, 0, false, false, false}, {-9, 0, 0, false, false, true},
    };
    for (const Case& c : cases) {
        decor->m_nbTresor = c.treasures;
        decor->m_glimoDynamite = c.dynamite;
        decor->m_glimoHelico = c.helico;
        decor->m_glimoSkate = c.skate;
        EXPECT_EQ(decor->IsDisplayInfo(c.condition), c.holds) << c.condition << " " << c.treasures;
    }
    // The table covers the other two vehicles. Each flag is cleared again at the end of its turn,
    // so the jeep is not helped by the tank.
    for (bool* vehicle : {&decor->m_glimoTank, &decor->m_glimoJeep}) {
        decor->m_glimoHelico = decor->m_glimoSkate = false;
        *vehicle = true;
        EXPECT_TRUE(decor->IsDisplayInfo(-3));
        EXPECT_FALSE(decor->IsDisplayInfo(-2));
        *vehicle = false;
    }
}

TEST_F(SceneTest, ATrainingHintShowsTheFirstRecordThatApplies)
{
    struct Case {
        int mission;
        bool isPrivate;
        bool accel;
        TinyPoint hero;
        int treasures;
        int text; // 0: no hint
    };
    // Training 1: (1..3, any, always) then (4, treasures 0) then (6, treasures 1).
    // The hero's cell is taken at his centre, 30 pixels in; training 1 sits at the
    // bottom of the world, where its hints are read.
    constexpr int y1 = 90 * 64;
    // 4 * 64 - 30 puts the centre at 256, the first pixel of column 4; one pixel less gives 255,
    // still column 3, and so the first record. Active acceleration control selects the text
    // numbered 10000 higher.
    const Case cases[] = {
        {11, false, false, {4 * 64 - 30, y1}, 0, MyResource::TX_TRAINING101 + 1},
        {11, false, false, {4 * 64 - 31, y1}, 0, MyResource::TX_TRAINING101},
        {11, false, true, {4 * 64, y1}, 0, MyResource::TX_TRAINING101 + 1 + 10000},
        {11, false, false, {4 * 64, y1}, 1, 0},
        {11, true, false, {4 * 64, y1}, 0, 0},
        {15, false, false, {4 * 64, 640}, 0, 0},
        {14, false, false, {10 * 64, 640}, 0, MyResource::TX_TRAINING401},
    };
    for (const Case& c : cases) {
        ResetWorld();
        decor->m_mission = c.mission;
        decor->m_bPrivate = c.isPrivate;
        // ResetWorld builds a new Decor but leaves gameData alone, so the setting is written for
        // each case; otherwise the third case would leak into the fourth.
        gameData.setAccelActiveProperty(c.accel);
        decor->m_glimoPos = c.hero;
        decor->m_nbTresor = c.treasures;
        decor->m_totalTresor = 9;
        decor->m_drawBounds = TinyRect(0, 640, 0, 480);
        decor->DrawTrainingHint();
        const auto calls = HudIcons();
        const std::string text = c.text == 0 ? "" : MyResource::LoadString(c.text);
        // Covers both a case without a hint and a number whose string is empty: neither may draw a
        // panel.
        if (text.empty()) {
            EXPECT_TRUE(calls.empty()) << c.mission << " " << c.hero.X;
            EXPECT_TRUE(pixmap.chars.empty()) << c.mission << " " << c.hero.X;
            continue;
        }
        ASSERT_EQ(calls.size(), 1u) << c.text;
        EXPECT_EQ(calls[0].channel, Def::CHPAD);
        EXPECT_EQ(calls[0].icon, 15);
        // The panel spans the whole drawing surface, here 800 wide.
        EXPECT_EQ(calls[0].rect, TinyRect(0, 800, 0, 40));
        ExpectSameChars(pixmap.chars, HintChars(text));
    }
}

// Training tables are writable; these tests plant records and put the table back.
class TrainingTableTest : public SceneTest {
  protected:
    short saved[std::size(Tables::table_training4)]{};
    void SetUp() override
    {
        // Must come first: it fills the tables before they are copied and creates the world whose
        // mission and hero are set below.
        SceneTest::SetUp();
        std::copy(std::begin(Tables::table_training4), std::end(Tables::table_training4), saved);
        decor->m_mission = 14;
        decor->m_glimoPos = TinyPoint(10 * 64, 640); // in records 0 (no dynamite) and 1 (with dynamite)
    }
    // Runs even when an assertion ends the test early, so a planted record cannot reach later
    // tests.
    void TearDown() override { std::copy(std::begin(saved), std::end(saved), Tables::table_training4); }
};

TEST_F(TrainingTableTest, ALongHintShrinksToTheLineAndMovesDown)
{
    int longId = -1;
    for (int id = 0; id < 20000 && longId < 0; id++) {
        // The threshold is 700 rather than 640 because the drop is cut to whole pixels. At 660 it
        // would be int(0.03 * 21) = 0 and the test for a lower line would fail; above 700 it is at
        // least 1.
        if (Text::GetTextWidth(MyResource::LoadString(id), 1.0) > 700) {
            longId = id;
        }
    }
    ASSERT_GE(longId, 0) << "the game has no text wider than a line";
    // Index 5 is the text number of record 0, the one that applies while the hero has no dynamite.
    // The search stops below 20000, so the number fits a short.
    Tables::table_training4[5] = static_cast<short>(longId);
    decor->DrawTrainingHint();
    ASSERT_FALSE(pixmap.chars.empty());
    EXPECT_LT(pixmap.chars[0].size, 1.0);
    EXPECT_GT(pixmap.chars[0].pos.Y, HintChars("A")[0].pos.Y);
    int left = 640;
    int right = 0;
    for (const auto& ch : pixmap.chars) {
        left = std::min(left, ch.pos.X);
        right = std::max(right, ch.pos.X);
    }
    EXPECT_GE(left, 0);
    EXPECT_LE(right, 640);
    ExpectSameChars(pixmap.chars, HintChars(MyResource::LoadString(longId)));
}
