#include "WindowsPhoneTorvelGlimo/Decor.h"
#include "WindowsPhoneTorvelGlimo/Tables.h"

namespace WindowsPhoneTorvelGlimo {

namespace {

constexpr int TypeLift = 1;
constexpr int TypeDrink = 30;
constexpr int TypeSecretBlock = 12;
constexpr int TypeFading = 58;
constexpr int FadeSteps = 20;
constexpr double FadeOpacity = 0.3;
constexpr int BubbleCycle = 50;
constexpr int SecretMarkIcon = 214;

bool IsInRange(int v, int low, int high)
{
    return v >= low && v <= high;
}

// Lifts and conveyor belts are drawn over the plain decor so that they cover the
// rails they run on.
bool IsLiftType(int type)
{
    return type == TypeLift || type == 47 || type == 48;
}

// Explosions, the tentacle and the splashes go over everything but the hero in
// front and the display.
bool IsEffectType(int type)
{
    return IsInRange(type, 8, 11) || type == 53 || IsInRange(type, 90, 95) || IsInRange(type, 98, 100);
}

// Some objects' icons sit lower in their 64-pixel box than the object's position says.
TinyPoint DrawOffset(int type)
{
    if (type == 4 || type == 32 || type == 33) {
        return TinyPoint(2, 6);
    }
    if (type == 54) {
        return TinyPoint(0, 6);
    }
    return TinyPoint();
}

} // namespace

void Decor::BuildObjectsFirstPass(TinyPoint p)
{
    // From the last slot down, so that lower slots end up on top.
    for (int slot = MAXMOVEOBJECT - 1; slot >= 0; slot--) {
        const MoveObject& object = m_moveObject[slot];
        if (!IsObjectVisible(object, p) || IsLiftType(object.type) || IsEffectType(object.type)) {
            continue;
        }
        const TinyPoint offset = DrawOffset(object.type);
        TinyPoint pos = ScreenPosition(object.posCurrent, p);
        pos = TinyPoint(pos.X + offset.X, pos.Y + offset.Y);
        const double opacity = object.type == TypeFading ? FadeOpacity * (FadeSteps - object.phase) / FadeSteps : 1.0;
        m_pixmap->QuickIcon(object.channel, object.icon, pos, opacity, 0.0);

        if (object.type == TypeDrink) {
            // Bubbles rise from the drink and fade as they go.
            for (int l = 0; l < Tables::table_drinkoffsetLength; l++) {
                const int f = (m_time + Tables::table_drinkoffset[l]) % BubbleCycle;
                m_pixmap->QuickIcon(Def::CHELEMENT, Tables::table_drinkeffect[f % 5],
                                    TinyPoint(pos.X + 2, pos.Y - 3 * f),
                                    static_cast<double>(BubbleCycle - f) / BubbleCycle, 0.0);
            }
        }
        if (m_bDrawSecret && object.type == TypeSecretBlock && !IsInRange(object.icon, 32, 34)) {
            m_pixmap->QuickIcon(Def::CHOBJECT, SecretMarkIcon, pos);
        }
    }
}

void Decor::BuildObjectsLiftPass(TinyPoint p)
{
    for (const MoveObject& object : m_moveObject) {
        if (IsObjectVisible(object, p) && IsLiftType(object.type)) {
            m_pixmap->QuickIcon(object.channel, object.icon, ScreenPosition(object.posCurrent, p));
        }
    }
}

void Decor::BuildObjectsEffectPass(TinyPoint p)
{
    for (const MoveObject& object : m_moveObject) {
        if (IsObjectVisible(object, p) && IsEffectType(object.type)) {
            m_pixmap->QuickIcon(object.channel, object.icon, ScreenPosition(object.posCurrent, p));
        }
    }
}

} // namespace WindowsPhoneTorvelGlimo
