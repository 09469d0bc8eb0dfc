#pragma once
// The content tests read the same single inventory file as the generator.
#include "../../tools/contentgen/Inventory.h"

#include <string>
#include <vector>

namespace TestSupport {

inline std::string artInventoryPath()
{
    return std::string(TORVEL_SOURCE_DIR) + "/" + contentgen::kArtInventoryFile;
}

inline std::vector<contentgen::InventoryEntry> readArtInventory()
{
    return contentgen::readInventory(artInventoryPath());
}

// The lines of one sheet.
inline std::vector<contentgen::InventoryEntry> readArtInventory(const std::string& sheet)
{
    return contentgen::entriesOfSheet(readArtInventory(), sheet);
}

} // namespace TestSupport
