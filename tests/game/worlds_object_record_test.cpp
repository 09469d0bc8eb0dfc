// The one field list of a moving object: what the writer puts on a line the
// reader takes back whole, and each field's hold rule fits its kind.
#include "ObjectRecordPrint.h"
#include "System/String.h"
#include "WindowsPhoneTorvelGlimo/Worlds.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using WindowsPhoneTorvelGlimo::MoveObjectRecord;
using WindowsPhoneTorvelGlimo::ObjectFieldHold;
using WindowsPhoneTorvelGlimo::TinyPoint;
using WindowsPhoneTorvelGlimo::Worlds;

// Every field a value of its own, so a field the list forgot comes back as 0.
MoveObjectRecord Distinct()
{
    MoveObjectRecord o;
    o.type = 7;
    o.stepAdvance = 11;
    o.stepRecede = -12;
    o.timeStopStart = 13;
    o.timeStopEnd = 14;
    o.posStart = TinyPoint(15, 16);
    o.posEnd = TinyPoint(-17, 18);
    o.posCurrent = TinyPoint(19, 20);
    o.step = 21;
    o.time = 22;
    o.phase = 23;
    o.channel = 24;
    o.icon = 25;
    return o;
}

TEST(WorldsObjectRecord, AWrittenLineReadsBackAsTheSameRecord)
{
    const MoveObjectRecord written = Distinct();
    Worlds::WriteClear();
    Worlds::WriteObjectSection(3, written);
    Worlds::WriteObjectSection(4, MoveObjectRecord{});
    const std::string text = Worlds::GetWriteString();
    EXPECT_EQ(text.rfind("MoveObject: index=3 type=7 stepAdvance=11 ", 0), 0u) << text;

    const Worlds::Lines lines = System::String::Split(text, '\n');
    const int count = static_cast<int>(lines.size());
    MoveObjectRecord read;
    read.type = Worlds::GetIntField(lines, count, "MoveObject", 0, "type");
    Worlds::GetObjectFields(lines, count, 0, read);
    EXPECT_EQ(read, written);
    EXPECT_EQ(Worlds::GetIntField(lines, count, "MoveObject", 0, "index"), 3);

    // The second line's zeros replace what the record held; the type is the caller's.
    Worlds::GetObjectFields(lines, count, 1, read);
    MoveObjectRecord expected{};
    expected.type = written.type;
    EXPECT_EQ(read, expected);
}

TEST(WorldsObjectRecord, PositionsAndOnlyPositionsAreHeldAsPositions)
{
    MoveObjectRecord o;
    int fields = 0;
    struct Check {
        int& fields;
        void operator()(const char* name, std::int32_t, ObjectFieldHold hold) const
        {
            ++fields;
            EXPECT_NE(hold, ObjectFieldHold::Position) << name;
        }
        void operator()(const char* name, TinyPoint, ObjectFieldHold hold) const
        {
            ++fields;
            EXPECT_EQ(hold, ObjectFieldHold::Position) << name;
        }
    };
    VisitObjectFields(o, Check{fields});
    // Every field of the record but the type, which leads the line.
    EXPECT_EQ(fields, 12);
}

} // namespace
