#pragma once

#include "System/Random.h"
#include "WindowsPhoneTorvelGlimo/Decor.h"
#include "WindowsPhoneTorvelGlimo/GameData.h"

#include <memory>

namespace TorvelTest {

// A fresh world engine whose cells hold no tile at all, so that bullets, boxes and
// creatures meet only the decor a test puts in (a fresh grid holds the solid icon 0).
inline std::unique_ptr<WindowsPhoneTorvelGlimo::Decor> EmptyWorld()
{
    auto decor = std::make_unique<WindowsPhoneTorvelGlimo::Decor>();
    for (auto& column : decor->m_decor) {
        for (auto& cell : column) {
            cell.icon = -1;
        }
    }
    return decor;
}

} // namespace TorvelTest
