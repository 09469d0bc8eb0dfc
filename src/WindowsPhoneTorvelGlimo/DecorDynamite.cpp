#include "WindowsPhoneTorvelGlimo/Decor.h"
#include "WindowsPhoneTorvelGlimo/Misc.h"

#include <algorithm>
#include <array>

namespace WindowsPhoneTorvelGlimo {

namespace {

constexpr int kTypeCaisse = 12;
constexpr int kTypeBlast = 8;
constexpr int kBlastSize = 128;

constexpr std::array<int, 30> kBlastable = {2,  3,  4,  6,  12, 13, 16, 17, 18, 19, 20, 24,  25,  26,  28,
                                            30, 32, 33, 34, 40, 44, 46, 52, 54, 96, 97, 200, 201, 202, 203};

bool IsBlastable(int type)
{
    return std::find(kBlastable.begin(), kBlastable.end(), type) != kBlastable.end();
}

// Saws and drips are the only decor pieces a blast tears away.
bool IsBlastableIcon(int icon)
{
    return icon == 378 || icon == 379 || icon == 404 || icon == 410;
}

bool InsideGrid(int cx, int cy)
{
    return cx >= 0 && cx < Def::MAXCELX && cy >= 0 && cy < Def::MAXCELY;
}

} // namespace

void Decor::DynamiteStart(int i, int dx, int dy)
{
    if (i < 0 || i >= MAXMOVEOBJECT) {
        return;
    }
    const TinyPoint s = m_moveObject[i].posStart;
    const TinyPoint c(s.X + dx - 34, s.Y - dy - 34);
    ObjectStart(c, kTypeBlast, 0);
    if (dx == 0 && dy == 0) {
        // The main blast is heard and shakes the screen hard.
        PlaySound(10, c);
        m_decorAction = 1;
        m_decorPhase = 0;
    }
    const TinyRect area(c.X, c.X + kBlastSize, c.Y, c.Y + kBlastSize);

    for (int cx = c.X / 64; cx <= c.X / 64 + 1; cx++) {
        for (int cy = c.Y / 64; cy <= c.Y / 64 + 1; cy++) {
            if (InsideGrid(cx, cy) && IsBlastableIcon(m_decor[cx][cy].icon)) {
                ModifDecor(TinyPoint(cx * 64, cy * 64), -1);
            }
        }
    }

    for (int k = 0; k < MAXMOVEOBJECT; k++) {
        const MoveObject& o = m_moveObject[k];
        TinyRect dst;
        if (!IsBlastable(o.type) ||
            !Misc::IntersectRect(
                dst, TinyRect(o.posCurrent.X, o.posCurrent.X + 60, o.posCurrent.Y, o.posCurrent.Y + 60), area)) {
            continue;
        }
        if (o.type == kTypeCaisse) {
            // A box takes the stack it belongs to with it.
            SearchLinkCaisse(k, true);
            for (int l = 0; l < m_nbLinkCaisse; l++) {
                MoveObject& box = m_moveObject[m_linkCaisse[l]];
                double r = m_random->Next(7, 23);
                if (m_random->Next(0, 100) % 2 == 0) {
                    r = -r;
                }
                ByeByeAdd(box.channel, box.icon, box.posCurrent, r, 1.0);
                box.type = 0;
            }
            UpdateCaisse();
        } else {
            ObjectDelete(o.posCurrent, o.type);
        }
    }

    if (m_glimoFocus && !m_glimoShield && !m_glimoHide && !m_bSuperGlimo && m_glimoPos.X >= c.X - 29 &&
        m_glimoPos.X <= c.X + 93 && m_glimoPos.Y >= c.Y - 29 && m_glimoPos.Y <= c.Y + 93) {
        GlimoDead(Def::ACTION_CLEAR1, -1);
        m_glimoAir = true;
    }
}

} // namespace WindowsPhoneTorvelGlimo
