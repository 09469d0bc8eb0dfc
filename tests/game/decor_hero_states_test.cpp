// The named groups of hero states: which flags each one holds, read back through
// the two things the rules do with a group, testing it and clearing it.
#include "DecorShared.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using WindowsPhoneTorvelGlimo::Decor;
using WindowsPhoneTorvelGlimo::HeroGroup;
namespace HS = WindowsPhoneTorvelGlimo::HeroStates;

// Ties a pointer to a member of Decor to the short name used in the expected sets, so a group can
// be compared by name and a failure can say which flag was wrong.
struct Flag {
    HeroGroup::Flag field;
    const char* name;
};

// Every state flag of the hero.
const std::vector<Flag> kAllFlags = {
    {&Decor::m_glimoAir, "air"},         {&Decor::m_glimoHelico, "helico"},   {&Decor::m_glimoOver, "over"},
    {&Decor::m_glimoJeep, "jeep"},       {&Decor::m_glimoTank, "tank"},       {&Decor::m_glimoSkate, "skate"},
    {&Decor::m_glimoNage, "nage"},       {&Decor::m_glimoSurf, "surf"},       {&Decor::m_glimoVent, "vent"},
    {&Decor::m_glimoSuspend, "suspend"}, {&Decor::m_glimoJumpAie, "jumpaie"}, {&Decor::m_glimoShield, "shield"},
    {&Decor::m_glimoPower, "power"},     {&Decor::m_glimoCloud, "cloud"},     {&Decor::m_glimoHide, "hide"},
    {&Decor::m_glimoInvert, "invert"},   {&Decor::m_glimoBalloon, "balloon"}, {&Decor::m_glimoEcrase, "ecrase"},
    {&Decor::m_glimoMotorHigh, "motorhigh"}, {&Decor::m_glimoFocus, "focus"}, {&Decor::m_glimoRestart, "restart"},
    {&Decor::m_glimoFront, "front"},
};

// The group is held by reference, so the checks run on the very object the rules use. The members
// are the expected answer, written out independently of it.
struct GroupCase {
    const char* name;
    const HeroGroup& group;
    std::set<std::string> members;
};

// Must stay above kGroups, which copies it while being initialised; objects at namespace scope in
// one file are initialised in the order they are defined.
const std::set<std::string> kMotion = {"helico", "over",    "jeep",   "tank",  "skate", "nage",
                                       "surf",   "suspend", "jumpaie", "shield", "power", "cloud", "hide"};

// Takes base by value, so kMotion itself is never changed. A name present in both sets is kept
// once, which keeps the size right: kMotion's 13 names plus "balloon" give 14 for CrusherClears.
std::set<std::string> With(std::set<std::string> base, const std::set<std::string>& more)
{
    base.insert(more.begin(), more.end());
    return base;
}

// Two long lists are spelled out because they lack one name of kMotion and With can only add:
// DrownClears leaves out "jumpaie", and RestartClears leaves out "skate". RestartClears is
// otherwise the same as WorldStartClears.
const std::vector<GroupCase> kGroups = {
    {"Vehicles", HS::Vehicles, {"helico", "over", "jeep", "tank", "skate"}},
    {"Flying", HS::Flying, {"helico", "over"}},
    {"Wheeled", HS::Wheeled, {"jeep", "tank", "skate"}},
    {"Armoured", HS::Armoured, {"jeep", "tank"}},
    {"InWater", HS::InWater, {"nage", "surf"}},
    {"Reshaped", HS::Reshaped, {"balloon", "ecrase"}},
    {"Hanging", HS::Hanging, {"suspend"}},
    {"Powers", HS::Powers, {"shield", "power", "cloud", "hide"}},
    {"Veiled", HS::Veiled, {"cloud", "hide"}},
    {"Aloft", HS::Aloft, {"helico", "over", "balloon", "ecrase"}},
    {"OffFoot", HS::OffFoot, {"helico", "over", "jeep", "tank", "skate", "nage", "surf", "suspend", "balloon", "ecrase"}},
    {"OffFootButSkating", HS::OffFootButSkating,
     {"helico", "over", "jeep", "tank", "nage", "surf", "suspend", "balloon", "ecrase"}},
    {"Carried", HS::Carried, {"helico", "over", "jeep", "tank", "skate", "balloon", "ecrase"}},
    {"InVehicle", HS::InVehicle, {"helico", "over", "jeep", "tank", "skate", "balloon", "ecrase", "nage"}},
    {"Floored", HS::Floored, {"helico", "over", "balloon", "ecrase", "nage", "surf"}},
    {"TrapProof", HS::TrapProof, {"over", "jeep", "tank"}},
    {"SwitchOutOfReach", HS::SwitchOutOfReach, {"over", "balloon", "jeep", "tank", "skate"}},
    {"Motion", HS::Motion, kMotion},
    {"CrusherClears", HS::CrusherClears, With(kMotion, {"balloon"})},
    {"BalloonClears", HS::BalloonClears, With(kMotion, {"ecrase", "air"})},
    {"DeathClears", HS::DeathClears, With(kMotion, {"invert", "balloon", "ecrase"})},
    {"DrownClears", HS::DrownClears,
     {"helico", "over", "jeep", "tank", "skate", "nage", "surf", "suspend", "shield", "power", "cloud", "hide",
      "invert", "balloon", "ecrase", "air"}},
    {"WorldStartClears", HS::WorldStartClears, With(kMotion, {"invert", "balloon", "ecrase", "air", "motorhigh"})},
    {"RestartClears", HS::RestartClears,
     {"helico", "over", "jeep", "tank", "nage", "surf", "suspend", "jumpaie", "shield", "power", "cloud", "hide",
      "invert", "balloon", "ecrase", "air", "motorhigh"}},
};

void SetAll(Decor& d, bool on)
{
    for (const Flag& f : kAllFlags) {
        d.*f.field = on;
    }
}

TEST(HeroStates, EachGroupHoldsItsMembersAndNoOtherFlag)
{
    // One world serves every group. That works because each check first sets all the listed flags
    // to a known state.
    auto decor = std::make_unique<Decor>();
    for (const GroupCase& c : kGroups) {
        SCOPED_TRACE(c.name);
        // Finds what the flag loop cannot. If Flying held helico twice, Has would still agree for
        // every flag, but the size would be 3 against 2. It also exposes a flag held by the group
        // but absent from both kAllFlags and the expected names.
        EXPECT_EQ(c.group.Size(), c.members.size()) << "a flag is missing or counted twice";
        for (const Flag& f : kAllFlags) {
            const bool member = c.members.count(f.name) != 0;
            EXPECT_EQ(c.group.Has(f.field), member) << f.name;
            // Any answers for this flag alone.
            SetAll(*decor, false);
            (*decor).*f.field = true;
            // With every other flag down, a true answer can only come from this one, so a member
            // that Any overlooks shows up by name. None must give the opposite answer in the same
            // state.
            EXPECT_EQ(c.group.Any(*decor), member) << f.name;
            EXPECT_EQ(c.group.None(*decor), !member) << f.name;
        }
        // Clear takes exactly the members.
        SetAll(*decor, true);
        // Starting with everything up tests both directions: members must go down and all others
        // must stay up. For Hanging, only "suspend" may change.
        c.group.Clear(*decor);
        for (const Flag& f : kAllFlags) {
            EXPECT_EQ((*decor).*f.field, c.members.count(f.name) == 0) << f.name;
        }
    }
}

} // namespace
