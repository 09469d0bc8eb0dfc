#pragma once

// Lets a failed comparison of two object records show them field by field.

#include "WindowsPhoneTorvelGlimo/ObjectRecord.h"

#include <ostream>

namespace WindowsPhoneTorvelGlimo {

inline void PrintTo(const MoveObjectRecord& o, std::ostream* out)
{
    *out << "{type=" << o.type;
    struct Printer {
        std::ostream* out;
        void operator()(const char* name, std::int32_t value, ObjectFieldHold) const { *out << ' ' << name << '=' << value; }
        void operator()(const char* name, TinyPoint value, ObjectFieldHold) const
        {
            *out << ' ' << name << '=' << value.X << ';' << value.Y;
        }
    };
    VisitObjectFields(o, Printer{out});
    *out << '}';
}

} // namespace WindowsPhoneTorvelGlimo
