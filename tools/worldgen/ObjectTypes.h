#pragma once

#include <string>
#include <vector>

namespace worldgen {

// A moving-object type as designers name it, with the channel and first icon
// the world file stores for it (the game re-animates most of them itself).
struct ObjectType {
    const char* name;
    int type;
    int channel;
    int icon;
};

const ObjectType* findObjectType(const std::string& name);
const std::vector<ObjectType>& objectTypes();
bool isGoalType(int type);
// What walks, swims, flies or lies in wait to end the hero's try.
bool isCreatureType(int type);

} // namespace worldgen
