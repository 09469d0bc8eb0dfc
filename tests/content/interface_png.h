#pragma once

// The interface tests read the generated pictures and their inventory fragment.

#include "../../tools/contentgen/Inventory.h"
#include "ContentPng.h"

#include <string>
#include <vector>

namespace InterfaceTest {

using Picture = TestSupport::ContentPng;

// The interface's own inventory fragment: sheet, icons "n" or "a-b", name, role, description.
inline std::vector<contentgen::InventoryEntry> readInventory()
{
    return contentgen::readInventory(std::string(TORVEL_SOURCE_DIR) + "/content/inventory/interface.tsv");
}

} // namespace InterfaceTest
