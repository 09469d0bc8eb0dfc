#pragma once

#include "WindowsPhoneTorvelGlimo/TinyPoint.h"

#include <cstdint>

namespace WindowsPhoneTorvelGlimo {

// One moving object as the world engine keeps it and as world files and saved
// missions store it, one line per object.
struct MoveObjectRecord {
    std::int32_t type = 0;
    std::int32_t stepAdvance = 0;
    std::int32_t stepRecede = 0;
    std::int32_t timeStopStart = 0;
    std::int32_t timeStopEnd = 0;
    TinyPoint posStart;
    TinyPoint posEnd;
    TinyPoint posCurrent;
    std::int32_t step = 0;
    std::int32_t time = 0;
    std::int32_t phase = 0;
    std::int32_t channel = 0;
    std::int32_t icon = 0;

    friend bool operator==(const MoveObjectRecord&, const MoveObjectRecord&) = default;
};
// A field added to the record belongs in VisitObjectFields too.
static_assert(sizeof(MoveObjectRecord) == 16 * sizeof(std::int32_t));

// How a value read from a file is held in range before the engine steps with it.
enum class ObjectFieldHold {
    Amount,   // a step count or a time, negative or positive
    Counter,  // counts up from 0
    Position, // a world pixel, a little beyond the world allowed
    Channel,  // an image channel
    Icon,     // an icon of that channel, -1 for none
};

// The fields of an object's line after its index and type, in the order of the
// line, each with its hold rule: v(name, field, hold). The world writer, both
// readers, the saved mission, the hold rules and the tests walk this one list,
// so none of them can miss a field or spell it differently.
template <typename Record, typename Visitor> void VisitObjectFields(Record& o, Visitor&& v)
{
    v("stepAdvance", o.stepAdvance, ObjectFieldHold::Amount);
    v("stepRecede", o.stepRecede, ObjectFieldHold::Amount);
    v("timeStopStart", o.timeStopStart, ObjectFieldHold::Amount);
    v("timeStopEnd", o.timeStopEnd, ObjectFieldHold::Amount);
    v("posStart", o.posStart, ObjectFieldHold::Position);
    v("posEnd", o.posEnd, ObjectFieldHold::Position);
    v("posCurrent", o.posCurrent, ObjectFieldHold::Position);
    v("step", o.step, ObjectFieldHold::Amount);
    v("time", o.time, ObjectFieldHold::Amount);
    v("phase", o.phase, ObjectFieldHold::Counter);
    v("channel", o.channel, ObjectFieldHold::Channel);
    v("icon", o.icon, ObjectFieldHold::Icon);
}

} // namespace WindowsPhoneTorvelGlimo
