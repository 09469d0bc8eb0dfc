/*
 * Saves a mission in progress as text and loads it into a second world, then checks the text
 * itself and how the loader treats damaged or hand-written input. MakeRich fills a world with
 * telling values; CurrentText turns it into text, CurrentWrite stores that text, and CurrentRead
 * loads it from storage, while CurrentLoad takes text directly. Both worlds use the same storage,
 * which is how a save made by one reaches the other. Comparing the CurrentText of both worlds
 * covers the stored fields that no single check names.
 */
#include "ObjectRecordPrint.h"
#include "decor_world.h"

#include "System/String.h"
#include "WindowsPhoneTorvelGlimo/Worlds.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

using TorvelTest::Decor;
using TorvelTest::DecorFileTest;
using WindowsPhoneTorvelGlimo::JaugeMode;
using WindowsPhoneTorvelGlimo::TinyPoint;
using WindowsPhoneTorvelGlimo::Worlds;

namespace {

// A mission well under way: objects in scattered slots, a hero on a vehicle with
// running timers, boxes, doors, trajectories and both gauges set.
void MakeRich(Decor& d)
{
    // The starting state has to come first; the assignments below lay their values over it.
    d.InitDecor();
    d.m_posDecor = TinyPoint(320, 64);
    d.m_dimDecor = TinyPoint(100, 100);
    d.m_term = 0;
    d.m_music = 4;
    d.m_region = 17;
    d.m_time = 12345;
    // Negative coordinates and steps make sure that signs survive the trip through text.
    d.m_glimoPos = TinyPoint(1234, -56);
    d.m_glimoValidPos = TinyPoint(1200, -50);
    d.m_glimoAction = 31;
    d.m_glimoDir = 2;
    d.m_glimoPhase = 7;
    // 0.1 has no exact binary form, so finding the same double after loading proves that enough
    // digits were written.
    d.m_glimoVitesseX = 0.1;
    d.m_glimoVitesseY = -7.25;
    d.m_glimoIcon = 88;
    d.m_glimoSec = 3;
    d.m_glimoChannel = 2;
    d.m_glimoVector = TinyPoint(-1, 1);
    d.m_glimoTransport = 9;
    d.m_glimoFocus = true;
    d.m_glimoJeep = true;
    d.m_glimoShield = true;
    d.m_glimoMotorHigh = true;
    d.m_glimoFront = true;
    d.m_glimoPosHelico = TinyPoint(40, 50);
    d.m_glimoPosMagic = TinyPoint(60, 70);
    d.m_glimoBullet = 5;
    d.m_glimoCle = 6;
    d.m_glimoPerso = 2;
    d.m_glimoDynamite = 1;
    d.m_glimoNoBarre = 4;
    d.m_glimoTimeShield = 99;
    d.m_glimoTimeFire = 11;
    d.m_glimoTimeNoAsc = 12;
    d.m_glimoTimeOuf = 13;
    d.m_glimoActionOuf = 14;
    d.m_glimoFifoNb = 3;
    d.m_glimoStartPos = TinyPoint(128, 256);
    d.m_glimoStartDir = 1;
    d.m_glimoLevel = 2;
    d.m_bFoundCle = true;
    d.m_bCheatDoors = true;
    d.m_mission = 23;
    d.m_nbVies = 4;
    d.m_nbTresor = 8;
    d.m_totalTresor = 20;
    d.m_goalPhase = 5;
    d.m_scrollPoint = TinyPoint(15, 16);
    d.m_scrollAdd = TinyPoint(-3, 2);
    d.m_voyageIcon = 44;
    d.m_voyageChannel = 10;
    d.m_voyagePhase = 6;
    d.m_voyageTotal = 30;
    d.m_voyageStart = TinyPoint(1, 2);
    d.m_voyageEnd = TinyPoint(300, 400);
    d.m_decorAction = 2;
    d.m_decorPhase = 9;
    d.m_nbRankCaisse = 2;
    d.m_rankCaisse[0] = 5;
    d.m_rankCaisse[1] = 17;
    d.m_nbLinkCaisse = 1;
    d.m_linkCaisse[0] = 5;
    d.m_sucettePos = TinyPoint(640, 320);
    d.m_sucetteType = 2;
    // -1 and a value above one byte show whether table elements keep their sign and full size.
    d.m_balleTraj[0] = -1;
    d.m_balleTraj[1299] = 0x1234;
    d.m_moveTraj[650] = 7;
    d.m_doors[3] = 1;
    // Index 199 is the last door, so a list cut one element short loses it.
    d.m_doors[199] = 2;

    // 0 is a real icon and -1 an empty cell, and the two must not be confused in the file.
    d.m_decor[0][0].icon = 0;
    d.m_decor[99][99].icon = 311;
    // Unequal indices reveal a grid that is written or read with x and y exchanged.
    d.m_decor[12][34].icon = 18;
    d.m_bigDecor[5][6].icon = 0;
    d.m_bigDecor[50][60].icon = 42;

    // Type 0 marks a free slot. All slots are freed first, so exactly the three filled below are
    // in use.
    for (Decor::MoveObject& o : d.m_moveObject) {
        o.type = 0;
    }
    for (int slot : {0, 5, 17}) {
        Decor::MoveObject& o = d.m_moveObject[slot];
        // Adding 2 keeps the type of slot 0 away from 0, which would mean a free slot. The other
        // values vary with the slot as well: slot 5 gets type 7, steps 6 and 8, an end at x = 640
        // and time 35, so mixed-up slots are noticed.
        o.type = slot + 2;
        o.stepAdvance = slot + 1;
        o.stepRecede = slot + 3;
        o.timeStopStart = 20;
        o.timeStopEnd = -4;
        o.posStart = TinyPoint(slot * 64, 128);
        o.posEnd = TinyPoint(slot * 64 + 320, 128);
        o.posCurrent = TinyPoint(slot * 64 + 10, 129);
        o.step = 2;
        o.time = slot * 7;
        o.phase = 1;
        o.channel = 10;
        o.icon = 100 + slot;
    }

    d.m_jauges[0].SetHide(false);
    d.m_jauges[0].SetMode(JaugeMode::Yellow);
    d.m_jauges[0].SetLevel(73);
    // The second gauge differs from the first in each of its three settings, so an exchange of the
    // two would show.
    d.m_jauges[1].SetHide(true);
    d.m_jauges[1].SetMode(JaugeMode::Blue);
    d.m_jauges[1].SetLevel(12);
}

// The value of key on the first line beginning with head, without its space.
std::string ValueOf(const std::string& text, const std::string& head, const std::string& key)
{
    // Only the first matching line is looked at, so for objects and gauges this means the first
    // one written. The two answers in angle brackets keep a missing line apart from a missing key.
    for (const std::string& line : System::String::Split(text, '\n')) {
        if (line.rfind(head, 0) != 0) {
            continue;
        }
        // The space in front and the equals sign behind keep a key from matching inside a longer
        // one. The first key of a line has its space from the end of the head.
        const std::size_t at = line.find(" " + key + "=");
        if (at == std::string::npos) {
            return "<absent>";
        }
        // Skips the space, the key and the equals sign. In "Jauge: hide=False mode=3 " the match
        // for mode is at 17, and 17 + 4 + 2 = 23 is the place of the 3.
        const std::size_t start = at + key.size() + 2;
        const std::size_t end = line.find(' ', start);
        return line.substr(start, end == std::string::npos ? std::string::npos : end - start);
    }
    return "<no line>";
}

// Keeps the lines in the order of the text, so comparing the result also checks the order in which
// they were written.
std::vector<std::string> LinesStartingWith(const std::string& text, const std::string& head)
{
    std::vector<std::string> found;
    for (const std::string& line : System::String::Split(text, '\n')) {
        // With position 0 as the limit, rfind tests the start of the line alone and does not find
        // the head further on.
        if (line.rfind(head, 0) == 0) {
            found.push_back(line);
        }
    }
    return found;
}

class DecorCurrentTest : public DecorFileTest {
  protected:
    std::unique_ptr<Decor> other = std::make_unique<Decor>();

    void SaveRich()
    {
        MakeRich(*decor);
        decor->CurrentWrite();
    }
};

} // namespace

// The source world stays in decor, so values can be compared with it as well as with the numbers
// set in MakeRich.
TEST_F(DecorCurrentTest, ARichWorldComesBackFieldForField)
{
    SaveRich();
    ASSERT_TRUE(other->CurrentRead());
    Decor& d = *other;

    EXPECT_EQ(d.m_posDecor, TinyPoint(320, 64));
    EXPECT_EQ(d.m_region, 17);
    EXPECT_EQ(d.m_time, 12345);
    EXPECT_EQ(d.m_glimoPos, TinyPoint(1234, -56));
    EXPECT_EQ(d.m_glimoAction, 31);
    // Exact comparison is intended: a speed that changed slightly on loading would make the
    // resumed mission run differently.
    EXPECT_EQ(d.m_glimoVitesseX, 0.1);
    EXPECT_EQ(d.m_glimoVitesseY, -7.25);
    EXPECT_EQ(d.m_glimoVector, TinyPoint(-1, 1));
    EXPECT_TRUE(d.m_glimoFocus);
    EXPECT_TRUE(d.m_glimoJeep);
    EXPECT_TRUE(d.m_glimoShield);
    EXPECT_TRUE(d.m_glimoFront);
    // MakeRich leaves these two flags unset, so a reader that took every flag as true would fail
    // here.
    EXPECT_FALSE(d.m_glimoHelico);
    EXPECT_FALSE(d.m_glimoAir);
    EXPECT_EQ(d.m_glimoTimeShield, 99);
    EXPECT_EQ(d.m_glimoTimeOuf, 13);
    EXPECT_EQ(d.m_glimoFifoNb, 3);
    EXPECT_EQ(d.m_glimoStartPos, TinyPoint(128, 256));
    EXPECT_TRUE(d.m_bCheatDoors);
    EXPECT_EQ(d.m_mission, 23);
    EXPECT_EQ(d.m_nbVies, 4);
    EXPECT_EQ(d.m_voyageEnd, TinyPoint(300, 400));
    EXPECT_EQ(d.m_sucettePos, TinyPoint(640, 320));
    EXPECT_EQ(d.m_nbRankCaisse, 2);
    EXPECT_EQ(d.m_rankCaisse[1], 17);
    EXPECT_EQ(d.m_linkCaisse[0], 5);
    EXPECT_EQ(d.m_balleTraj[0], -1);
    EXPECT_EQ(d.m_balleTraj[1299], 0x1234);
    EXPECT_EQ(d.m_moveTraj[650], 7);
    EXPECT_EQ(d.m_doors[3], 1);
    // The neighbour of a set door is still 0: an empty element counts as a place in the list and
    // does not shift the ones after it.
    EXPECT_EQ(d.m_doors[4], 0);
    EXPECT_EQ(d.m_doors[199], 2);

    // Icon 0 is a real cell here, unlike in a world file.
    EXPECT_EQ(d.m_decor[0][0].icon, 0);
    EXPECT_EQ(d.m_decor[99][99].icon, 311);
    EXPECT_EQ(d.m_decor[12][34].icon, 18);
    EXPECT_EQ(d.m_bigDecor[5][6].icon, 0);
    EXPECT_EQ(d.m_bigDecor[50][60].icon, 42);
    // This cell was never set by MakeRich, so its value is taken from the source world.
    EXPECT_EQ(d.m_bigDecor[50][61].icon, decor->m_bigDecor[50][61].icon);

    for (int i = 0; i < Decor::MAXMOVEOBJECT; i++) {
        SCOPED_TRACE(i);
        const Decor::MoveObject& a = decor->m_moveObject[i];
        const Decor::MoveObject& b = d.m_moveObject[i];
        ASSERT_EQ(b.type, a.type);
        // Free slots are not written to the file, so only their type can be expected to agree.
        if (a.type == 0) {
            continue;
        }
        EXPECT_EQ(b, a);
    }

    for (int k = 0; k < 2; k++) {
        SCOPED_TRACE(k);
        EXPECT_EQ(d.m_jauges[k].GetHide(), decor->m_jauges[k].GetHide());
        EXPECT_EQ(d.m_jauges[k].GetMode(), decor->m_jauges[k].GetMode());
        EXPECT_EQ(d.m_jauges[k].GetLevel(), decor->m_jauges[k].GetLevel());
    }

    // Every stored field, including those not looked at one by one above.
    EXPECT_EQ(other->CurrentText(), decor->CurrentText());
}

// Fixes the text letter by letter, because missions already saved can be resumed only while the
// form stays the same.
TEST_F(DecorCurrentTest, FieldsAreWrittenInTheirExactForm)
{
    MakeRich(*decor);
    const std::string text = decor->CurrentText();

    // Points are written as x;y and flags as True or False. The link table has 200 elements, of
    // which the zeros are left empty: a 5 followed by 199 commas. The object and gauge rows read
    // the first line of their kind, which is slot 0 and gauge 0.
    const struct {
        const char* head;
        const char* key;
        std::string value;
    } cases[] = {
        {"DescFile: ", "_version_", "1"},
        {"DescFile: ", "_glimoPos_", "1234;-56"},
        {"DescFile: ", "_glimoVitesseX_", "0.1"},
        {"DescFile: ", "_glimoVitesseY_", "-7.25"},
        {"DescFile: ", "_glimoFocus_", "True"},
        {"DescFile: ", "_glimoHelico_", "False"},
        {"DescFile: ", "_mission_", "23"},
        {"DescFile: ", "_LinkCaisse_", "5" + std::string(199, ',')},
        {"MoveObject: ", "index", "0"},
        {"MoveObject: ", "posEnd", "320;128"},
        {"MoveObject: ", "timeStopEnd", "-4"},
        {"Jauge: ", "mode", "3"},
        {"Jauge: ", "level", "73"},
        {"Jauge: ", "hide", "False"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(ValueOf(text, c.head, c.key), c.value);
    }

    // Zeros of the door table are empty elements.
    EXPECT_EQ(ValueOf(text, "DescFile: ", "_Doors_"), std::string(3, ',') + "1" + std::string(196, ',') + "2");

    const std::vector<std::string> lines = System::String::Split(text, '\n');
    // One description line, two headings and two grids of 100 lines make 203 lines before any
    // object.
    ASSERT_GE(lines.size(), 203u);
    EXPECT_EQ(lines[0].rfind("DescFile: _version_=1 _posDecor_=320;64 _dimDecor_=100;100 _term_=0 ", 0), 0u);
    // The space after the last field is part of the form: the loader does not accept a value that
    // has none behind it.
    EXPECT_EQ(lines[0].back(), ' ');
    EXPECT_EQ(lines[1], "Decor: ");
    // The icon 0 of the first cell is written out, unlike the zeros of the door table, which
    // become empty elements.
    EXPECT_EQ(lines[2].rfind("0,", 0), 0u);
    EXPECT_EQ(lines[102], "BigDecor: ");

    // Free slots leave no line, so each line has to name its slot. For slot 17 the numbers are 17
    // * 64 = 1088 for the start, 1408 for the end, 1098 for the current place and 17 * 7 = 119 for
    // the time.
    EXPECT_EQ(LinesStartingWith(text, "MoveObject: "),
              (std::vector<std::string>{
                  "MoveObject: index=0 type=2 stepAdvance=1 stepRecede=3 timeStopStart=20 timeStopEnd=-4 "
                  "posStart=0;128 posEnd=320;128 posCurrent=10;129 step=2 time=0 phase=1 channel=10 icon=100 ",
                  "MoveObject: index=5 type=7 stepAdvance=6 stepRecede=8 timeStopStart=20 timeStopEnd=-4 "
                  "posStart=320;128 posEnd=640;128 posCurrent=330;129 step=2 time=35 phase=1 channel=10 icon=105 ",
                  "MoveObject: index=17 type=19 stepAdvance=18 stepRecede=20 timeStopStart=20 timeStopEnd=-4 "
                  "posStart=1088;128 posEnd=1408;128 posCurrent=1098;129 step=2 time=119 phase=1 channel=10 "
                  "icon=117 ",
              }));
    // Gauge lines carry no index: their order alone tells which gauge they belong to. Yellow is
    // written as 3 and Blue as 2.
    EXPECT_EQ(LinesStartingWith(text, "Jauge: "),
              (std::vector<std::string>{"Jauge: hide=False mode=3 level=73 ", "Jauge: hide=True mode=2 level=12 "}));
    EXPECT_EQ(text.back(), '\n');
}

TEST_F(DecorCurrentTest, TheSavedFileHoldsTheText)
{
    SaveRich();
    // CurrentWrite must store the text as it is, with nothing added before or after it.
    EXPECT_EQ(TextOf(Storage() / Worlds::getCurrentGameFilenameProperty()), decor->CurrentText());
}

// A file needs both the description and the grid heading to be resumed. Either one alone is
// refused, just like no file at all.
TEST_F(DecorCurrentTest, AnAbsentEmptyOrForeignFileIsNotResumed)
{
    const struct {
        const char* name;
        std::optional<std::string> file;
    } cases[] = {
        {"absent", std::nullopt},
        {"empty", std::string()},
        {"foreign text", std::string("hello world\n")},
        {"only a description", std::string("DescFile: _mission_=5 \n")},
        {"only a grid", std::string("Decor: \n1,2,3\n")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the file of the previous case, without which the "absent" case would depend on
        // its place in the table.
        Worlds::DeleteCurrentGame();
        if (c.file.has_value()) {
            PutText(Storage() / Worlds::getCurrentGameFilenameProperty(), *c.file);
        }
        // The world is filled before each attempt, so a refused file that had already cleared or
        // changed some fields would be noticed.
        MakeRich(*other);
        const std::string before = other->CurrentText();
        EXPECT_FALSE(other->CurrentRead());
        EXPECT_EQ(other->CurrentText(), before);
    }
}

// The word true is accepted in any of the cases tried here, but 1 is not a true flag. A number
// that cannot be read gives 0, and so does the 7 in the last row, which has no space behind it.
TEST_F(DecorCurrentTest, HandWrittenValuesFollowTheFieldSyntax)
{
    const struct {
        const char* desc;
        bool focus;
        int mission;
    } cases[] = {
        {"DescFile: _glimoFocus_=TRUE _mission_=3 ", true, 3},
        {"DescFile: _glimoFocus_=true _mission_=x ", true, 0},
        {"DescFile: _glimoFocus_=1 _mission_=-2 ", false, -2},
        {"DescFile: _mission_=7", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.desc);
        // The bare grid heading is added because a description alone would be refused. The same
        // world is loaded again each time, so the 0 after -2 shows that an old value does not
        // linger.
        ASSERT_TRUE(other->CurrentLoad(std::string(c.desc) + "\nDecor: \n"));
        EXPECT_EQ(other->m_glimoFocus, c.focus);
        EXPECT_EQ(other->m_mission, c.mission);
    }
}

TEST_F(DecorCurrentTest, ACutFileLeavesTheRestEmpty)
{
    MakeRich(*decor);
    const std::string text = decor->CurrentText();
    const std::vector<std::string> lines = System::String::Split(text, '\n');
    std::string cut;
    for (int i = 0; i < 102; i++) {
        cut += lines[i] + "\n";
    }
    // The missing sections do not make the load fail, and what stood before the cut is kept, down
    // to the last cell of the grid.
    ASSERT_TRUE(other->CurrentLoad(cut));
    EXPECT_EQ(other->m_decor[99][99].icon, 311);
    EXPECT_EQ(other->m_mission, 23);
    for (int x = 0; x < 100; x++) {
        for (int y = 0; y < 100; y++) {
            ASSERT_EQ(other->m_bigDecor[x][y].icon, -1) << x << "," << y;
        }
    }
    for (const Decor::MoveObject& o : other->m_moveObject) {
        ASSERT_EQ(o.type, 0);
    }
}

// Indices 200 and -1 lie outside the table. Such lines are passed over and reading goes on, so
// slot 6 is still filled.
TEST_F(DecorCurrentTest, ObjectLinesNamingNoSlotAreSkipped)
{
    const std::string text = "DescFile: \nDecor: \n"
                             "MoveObject: index=4 type=9 icon=1 \n"
                             "MoveObject: index=200 type=9 icon=2 \n"
                             "MoveObject: index=-1 type=9 icon=3 \n"
                             "MoveObject: index=6 type=8 icon=4 \n"
                             "MoveObject: index=7 type=0 icon=5 \n"
                             "MoveObject: index=8 type=8 icon=6 \n";
    ASSERT_TRUE(other->CurrentLoad(text));
    std::vector<int> used;
    for (int i = 0; i < Decor::MAXMOVEOBJECT; i++) {
        if (other->m_moveObject[i].type != 0) {
            used.push_back(i);
        }
    }
    // Slot 8 is not in use although its line is well formed: the line of type 0 before it ends the
    // list of objects.
    EXPECT_EQ(used, (std::vector<int>{4, 6}));
    // Icon 4 comes from the line of slot 6 itself, so the skipped lines left nothing behind.
    EXPECT_EQ(other->m_moveObject[6].icon, 4);
}

// A mode outside the known range, above or below, falls back to Empty without refusing the file.
// The level is read all the same and limited to 100, as the 400 in the last row shows.
TEST_F(DecorCurrentTest, AnUnknownGaugeColourReadsAsEmpty)
{
    const struct {
        const char* line;
        JaugeMode mode;
        int level;
    } cases[] = {
        {"Jauge: hide=False mode=2 level=40 ", JaugeMode::Blue, 40},
        {"Jauge: hide=False mode=9 level=40 ", JaugeMode::Empty, 40},
        {"Jauge: hide=False mode=-1 level=400 ", JaugeMode::Empty, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        ASSERT_TRUE(other->CurrentLoad(std::string("DescFile: \nDecor: \n") + c.line + "\n"));
        EXPECT_EQ(other->m_jauges[0].GetMode(), c.mode);
        EXPECT_EQ(other->m_jauges[0].GetLevel(), c.level);
    }
}

TEST_F(DecorCurrentTest, DeleteRemovesTheSavedMission)
{
    SaveRich();
    // The world that deletes is not the one that saved: the deletion concerns the stored file and
    // not the state of either world.
    other->CurrentDelete();
    EXPECT_FALSE(Worlds::ReadCurrentGame().has_value());
    EXPECT_FALSE(other->CurrentRead());
    // Deleting twice is harmless.
    other->CurrentDelete();
}
