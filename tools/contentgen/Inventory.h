#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace contentgen {

// One line of the art inventory: what an icon of a sheet must show.
struct InventoryEntry {
    std::string sheet;  // asset name, e.g. "icons/object-m"
    int first = 0;      // icon range, inclusive
    int last = 0;
    std::string name;   // short identifier, e.g. "lava"
    std::string role;   // category, e.g. "ground", "hazard", "hero", "blank"
    std::string what;   // what the picture shows
};

// Reads the tab-separated inventory (sheet, icons, name, role, description;
// icons is "n" or "a-b"; lines starting with # are comments).
std::vector<InventoryEntry> readInventory(const std::filesystem::path& file);

} // namespace contentgen
