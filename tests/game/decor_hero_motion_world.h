#pragma once

#include "System/Random.h"
#include "WindowsPhoneTorvelGlimo/Decor.h"
#include "WindowsPhoneTorvelGlimo/GameData.h"

#include <gtest/gtest.h>

#include <memory>

namespace TorvelTest {

using WindowsPhoneTorvelGlimo::Decor;
using WindowsPhoneTorvelGlimo::Def;
using WindowsPhoneTorvelGlimo::TinyPoint;

// An empty scrolling world with a hero standing still, in focus, facing right.
class HeroMotionTest : public ::testing::Test {
  protected:
    static constexpr int FloorRow = 10;
    static constexpr int StandY = FloorRow * 64 - 64 + Decor::GLIMOOFFY;

    std::unique_ptr<Decor> decor = std::make_unique<Decor>();

    HeroMotionTest()
    {
        for (auto& column : decor->m_decor) {
            for (auto& cell : column) {
                cell.icon = -1;
            }
        }
        decor->m_dimDecor = TinyPoint(100, 100);
        decor->m_glimoAction = Def::ACTION_STOP;
        decor->m_glimoDir = Def::DIR_RIGHT;
        decor->m_glimoFocus = true;
        decor->m_glimoTransport = -1;
        decor->m_glimoPosHelico = TinyPoint(-1, -1);
    }

    // Solid cells (icon 0) from column first to last on one row.
    void Floor(int first, int last, int row = FloorRow)
    {
        for (int x = first; x <= last; x++) {
            decor->m_decor[x][row].icon = 0;
        }
    }

    // One frame as the game runs it: the pad, the hero, and the phase clock that
    // the icon choice advances after the hero's step.
    void Frame(double speedX = 0.0, double speedY = 0.0, int keys = 0)
    {
        decor->SetSpeedX(speedX);
        decor->SetSpeedY(speedY);
        decor->KeyChange(keys);
        decor->m_glimoTransport = -1;
        decor->m_glimoVector = TinyPoint(0, 0);
        decor->GlimoStep();
    }
};

} // namespace TorvelTest
