#pragma once

#include "System/Random.h"
#include "WindowsPhoneTorvelGlimo/Decor.h"
#include "WindowsPhoneTorvelGlimo/GameData.h"

#include <gtest/gtest.h>

#include <memory>

namespace TorvelTest {

// A freshly initialised world with the hero standing, facing right, at a spot
// far from the edges of the grid.
class HeroAnimTest : public ::testing::Test {
  protected:
    using Decor = WindowsPhoneTorvelGlimo::Decor;
    using Def = WindowsPhoneTorvelGlimo::Def;
    using TinyPoint = WindowsPhoneTorvelGlimo::TinyPoint;

    std::unique_ptr<Decor> decor = std::make_unique<Decor>();

    void SetUp() override
    {
        decor->InitDecor();
        decor->m_glimoPos = TinyPoint(640, 640);
        decor->m_glimoLastPos = decor->m_glimoPos;
        decor->m_glimoDir = Def::DIR_RIGHT;
        decor->m_glimoAction = Def::ACTION_STOP;
        decor->m_glimoPhase = 0;
        decor->m_glimoFocus = true;
    }

    // The icon and channel drawn for action at phase.
    std::pair<int, int> Draw(int action, int phase)
    {
        decor->m_glimoAction = action;
        decor->m_glimoPhase = phase;
        decor->GlimoSearchIcon();
        return {decor->m_glimoIcon, decor->m_glimoChannel};
    }

    int PutObject(int slot, int type, TinyPoint pos)
    {
        decor->m_moveObject[slot].type = type;
        decor->m_moveObject[slot].posCurrent = pos;
        return slot;
    }
};

} // namespace TorvelTest
