#pragma once

// The interface tests read the generated pictures and the art inventory.

#include "ContentPng.h"
#include "art_inventory.h"

#include <string>
#include <vector>

namespace InterfaceTest {

using Picture = TestSupport::ContentPng;

// The whole art inventory: sheet, icons "n" or "a-b", name, role, description.
inline std::vector<contentgen::InventoryEntry> readInventory()
{
    return TestSupport::readArtInventory();
}

} // namespace InterfaceTest
