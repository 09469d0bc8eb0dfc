#include "ObjectTypes.h"

namespace worldgen {

namespace {

constexpr int kObject = 1;   // decor sheet
constexpr int kElement = 10; // animated elements
constexpr int kShadow = 11;  // the hero's shadow twin, for enemy vehicles

} // namespace

const std::vector<ObjectType>& objectTypes()
{
    static const std::vector<ObjectType> types = {
        {"lift", 1, kObject, 33}, // wooden plank platform
        {"bomb", 2, kElement, 12},          {"spider", 3, kElement, 48},
        {"bulldozer", 4, kElement, 58},     {"treasure", 5, kElement, 0},
        {"egg", 6, kElement, 21},           {"goal", 7, kElement, 29},
        {"box", 12, kObject, 43}, // wooden crate
        {"helicopter", 13, kElement, 68},   {"spinner", 16, kElement, 69},
        {"fish", 17, kElement, 79},         {"jeep", 19, kElement, 89},
        {"bird", 20, kElement, 90},         {"goalkey", 21, kElement, 122},
        {"skateboard", 24, kElement, 129},  {"shield", 25, kElement, 144},
        {"lollipop", 26, kElement, 136},    {"tank", 28, kElement, 167},
        {"ammunition", 29, kElement, 177},  {"drink", 30, kElement, 178},
        {"charger", 31, kObject, 238},      {"enemyhelicopter", 32, kShadow, 61},
        {"enemytank", 33, kShadow, 238},    {"glue", 34, kElement, 168},
        {"invert", 40, kElement, 187},      {"wasp", 44, kElement, 195},
        {"hovercraft", 46, kElement, 208},  {"conveyorright", 47, kObject, 311},
        {"conveyorleft", 48, kObject, 316}, {"key1", 49, kElement, 209},
        {"key2", 50, kElement, 216},        {"key3", 51, kElement, 223},
        {"catcher", 54, kElement, 247},     {"dynamite", 55, kElement, 252},
        {"follower", 96, kElement, 256},
    };
    return types;
}

const ObjectType* findObjectType(const std::string& name)
{
    for (const auto& t : objectTypes())
        if (name == t.name)
            return &t;
    return nullptr;
}

bool isGoalType(int type)
{
    return type == 7 || type == 21;
}

} // namespace worldgen
