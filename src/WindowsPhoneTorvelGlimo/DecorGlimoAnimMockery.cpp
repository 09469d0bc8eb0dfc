#include "WindowsPhoneTorvelGlimo/Decor.h"
#include "WindowsPhoneTorvelGlimo/Misc.h"

namespace WindowsPhoneTorvelGlimo {

namespace {

// Lava and the crusher: falling past them earns a mocking look back.
bool IsMockedCell(const Decor& decor, TinyPoint p)
{
    if (p.X < 0 || p.Y < 0) {
        return false;
    }
    const int x = p.X / Def::DIMOBJX;
    const int y = p.Y / Def::DIMOBJY;
    if (x >= Def::MAXCELX || y >= Def::MAXCELY) {
        return false;
    }
    const int icon = decor.m_decor[x][y].icon;
    return icon == 68 || icon == 317;
}

bool IsMockedType(int type)
{
    switch (type) {
    case 2:
    case 4:
    case 16:
    case 20:
    case 23:
    case 32:
    case 33:
    case 44:
    case 54:
    case 96:
    case 97:
        return true;
    default:
        return false;
    }
}

} // namespace

int Decor::MockeryDetect(TinyPoint pos)
{
    if (m_glimoTimeMockery > 0) {
        return 0;
    }
    if (m_glimoAir && (IsMockedCell(*this, TinyPoint(pos.X + 30, pos.Y + 94)) ||
                       IsMockedCell(*this, TinyPoint(pos.X + 30, pos.Y + 158)))) {
        return Def::ACTION_MOCKERYi;
    }
    const TinyRect watch(pos.X, pos.X + 60, pos.Y + 11, pos.Y + (m_glimoAir ? 150 : 60));
    for (const MoveObject& o : m_moveObject) {
        if (!IsMockedType(o.type)) {
            continue;
        }
        const TinyRect box(o.posCurrent.X, o.posCurrent.X + 60, o.posCurrent.Y + 36, o.posCurrent.Y + 60);
        TinyRect overlap;
        if (!Misc::IntersectRect(overlap, watch, box)) {
            continue;
        }
        if (o.type == 54) {
            return Def::ACTION_MOCKERYp;
        }
        const bool behind = m_glimoDir == Def::DIR_RIGHT ? pos.X >= o.posCurrent.X : pos.X < o.posCurrent.X;
        if (behind) {
            return Def::ACTION_MOCKERYi;
        }
        return o.type == 2 ? 0 : Def::ACTION_MOCKERY;
    }
    return 0;
}

void Decor::GlimoMockeryStep()
{
    if (!m_glimoFocus || IsGlimoAnimBusy() || m_glimoSuspend) {
        return;
    }
    const int gesture = MockeryDetect(m_glimoPos);
    if (gesture != 0) {
        m_glimoActionOuf = gesture;
        m_glimoTimeOuf = 0;
    }
}

} // namespace WindowsPhoneTorvelGlimo
