/*
 * Ties the names a designer writes for objects to the game's type numbers, and sorts those numbers
 * into groups. The table gives each name its type, the sheet its picture comes from and the icon
 * on that sheet. findObjectType searches it by name, while isGoalType and isCreatureType work on
 * the bare number and do not need the table.
 */
#include "ObjectTypes.h"

#include "WindowsPhoneTorvelGlimo/GameFacts.h"

namespace worldgen {

namespace {

using T = WindowsPhoneTorvelGlimo::ObjectType;
using WindowsPhoneTorvelGlimo::ToInt;
namespace Element = WindowsPhoneTorvelGlimo::ElementIcon;
namespace Cell = WindowsPhoneTorvelGlimo::CellIcon;
using Def = WindowsPhoneTorvelGlimo::Def;

constexpr int kObject = Def::CHOBJECT;   // decor sheet
constexpr int kElement = Def::CHELEMENT; // animated elements
constexpr int kShadow = Def::CHGLIMO1;   // the hero's shadow twin, for enemy vehicles
constexpr int kHero = Def::CHGLIMO;      // the hero's sheet, whose twin a decoy is

} // namespace

// The icon stored is the first picture the designer sees in the editor; the game
// replaces it as soon as the object animates.
const std::vector<ObjectType>& objectTypes()
{
    // Built on the first call and never changed afterwards, so references and pointers into it
    // stay valid while the program runs. An icon means something only together with its sheet: 238
    // is the charger on the decor sheet and the enemy tank on the shadow's.
    static const std::vector<ObjectType> types = {
        {"lift", ToInt(T::Lift), kObject, 33}, // wooden plank platform
        {"bomb", ToInt(T::Creature), kElement, Element::CreatureFrames.first},
        {"spider", ToInt(T::HangingCreature), kElement, Element::HangingCreatureFrames.first},
        {"bulldozer", ToInt(T::Bulldozer), kElement, 58},
        {"treasure", ToInt(T::Treasure), kElement, 0},
        {"egg", ToInt(T::Egg), kElement, Element::Egg},
        {"goal", ToInt(T::Goal), kElement, Element::Goal},
        {"box", ToInt(T::Box), kObject, 43}, // wooden crate
        {"helicopter", ToInt(T::ParkedHelicopter), kElement, Element::ParkedHelicopter},
        {"spinner", ToInt(T::SpinningCreature), kElement, Element::SpinningCreatureFrames.first},
        {"fish", ToInt(T::Fish), kElement, 79},
        {"jeep", ToInt(T::ParkedJeep), kElement, Element::ParkedJeep},
        {"bird", ToInt(T::Bird), kElement, 90},
        {"goalkey", ToInt(T::GoalKey), kElement, 122},
        {"skateboard", ToInt(T::Skateboard), kElement, 129},
        {"shield", ToInt(T::Shield), kElement, 144},
        {"lollipop", ToInt(T::Lollipop), kElement, 136},
        {"tank", ToInt(T::ParkedTank), kElement, Element::ParkedTank},
        {"ammunition", ToInt(T::Ammunition), kElement, Element::Ammunition},
        {"drink", ToInt(T::Drink), kElement, Element::Drink},
        {"charger", ToInt(T::Charger), kObject, 238},
        {"enemyhelicopter", ToInt(T::EnemyHelicopter), kShadow, 61},
        {"enemytank", ToInt(T::EnemyTank), kShadow, 238},
        {"glue", ToInt(T::Glue), kElement, 168},
        {"invert", ToInt(T::InvertPotion), kElement, Element::InvertPotion.first},
        {"wasp", ToInt(T::Wasp), kElement, 195},
        {"hovercraft", ToInt(T::ParkedHovercraft), kElement, Element::ParkedHovercraft},
        {"conveyorright", ToInt(T::ConveyorRight), kObject, Cell::ConveyorFrames.first},
        {"conveyorleft", ToInt(T::ConveyorLeft), kObject, Cell::ConveyorFrames.last},
        {"key1", ToInt(T::Key1), kElement, 209},
        {"key2", ToInt(T::Key2), kElement, 216},
        {"key3", ToInt(T::Key3), kElement, 223},
        {"catcher", ToInt(T::Catcher), kElement, 247},
        {"dynamite", ToInt(T::Dynamite), kElement, Element::Dynamite},
        {"follower", ToInt(T::SleepingFollower), kElement, 256},
        {"decoy", ToInt(T::Decoy), kHero, WindowsPhoneTorvelGlimo::HeroIcon::Decoy.first},
    };
    return types;
}

// The name must match exactly, upper and lower case included; an unknown one gives a null pointer,
// which the caller has to test for.
const ObjectType* findObjectType(const std::string& name)
{
    for (const auto& t : objectTypes())
        if (name == t.name)
            return &t;
    return nullptr;
}

// Either type satisfies checkObjects, so a mission with a goal key and no plain goal passes as
// having one.
bool isGoalType(int type)
{
    return type == T::Goal || type == T::GoalKey;
}

// Enemy vehicles count as creatures here, the parked ones do not. The list is kept by hand, so a
// new creature in the table has to be added here too.
bool isCreatureType(int type)
{
    for (const T t : {T::Creature, T::HangingCreature, T::Bulldozer, T::SpinningCreature, T::Fish, T::Bird, T::Wasp,
                      T::EnemyHelicopter, T::EnemyTank, T::Catcher, T::SleepingFollower})
        if (type == t)
            return true;
    return false;
}

} // namespace worldgen
