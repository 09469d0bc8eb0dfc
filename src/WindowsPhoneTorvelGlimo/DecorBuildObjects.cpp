#include "DecorShared.h"
#include "WindowsPhoneTorvelGlimo/Tables.h"

namespace WindowsPhoneTorvelGlimo {

namespace {

constexpr int FadeSteps = 20;
constexpr double FadeOpacity = 0.3;
constexpr int BubbleCycle = 50;
// Boxes drawn from these icons are plain boxes, not secret blocks.
constexpr IconRange PlainBoxIcons{32, 34};

// Explosions, the tentacle and the splashes go over everything but the hero in
// front and the display. The two numbers after the last explosion are drawn
// with them too.
bool IsEffectType(int type)
{
    return (type >= ToInt(ObjectType::Explosion1) && type <= ToInt(ObjectType::Explosion4)) ||
           type == ObjectType::Tentacle || (type >= ToInt(ObjectType::Explosion5) && type <= 95) ||
           (type >= ToInt(ObjectType::Splash1) && type <= ToInt(ObjectType::Splash3));
}

// Some objects' icons sit lower in their 64-pixel box than the object's position says.
TinyPoint DrawOffset(int type)
{
    if (ObjectKind::IsEnemyVehicle(type)) {
        return TinyPoint(2, 6);
    }
    if (type == ObjectType::Catcher) {
        return TinyPoint(0, 6);
    }
    return TinyPoint();
}

} // namespace

void Decor::BuildObjectsFirstPass(TinyPoint p) const
{
    // From the last slot down, so that lower slots end up on top.
    for (int slot = MAXMOVEOBJECT - 1; slot >= 0; slot--) {
        const MoveObject& object = m_moveObject[slot];
        // Lifts and belts are drawn over the plain decor so that they cover the rails
        // they run on.
        if (!IsObjectVisible(object, p) || ObjectKind::IsCarrier(object.type) || IsEffectType(object.type)) {
            continue;
        }
        const TinyPoint offset = DrawOffset(object.type);
        TinyPoint pos = ScreenPosition(object.posCurrent, p);
        pos = TinyPoint(pos.X + offset.X, pos.Y + offset.Y);
        const double opacity =
            object.type == ObjectType::HideGhost ? FadeOpacity * (FadeSteps - object.phase) / FadeSteps : 1.0;
        m_pixmap->QuickIcon(object.channel, object.icon, pos, opacity, 0.0);

        if (object.type == ObjectType::Drink) {
            // Bubbles rise from the drink and fade as they go.
            for (int l = 0; l < Tables::table_drinkoffsetLength; l++) {
                const int f = (m_time + Tables::table_drinkoffset[l]) % BubbleCycle;
                m_pixmap->QuickIcon(Def::CHELEMENT, Tables::table_drinkeffect[f % 5],
                                    TinyPoint(pos.X + 2, pos.Y - 3 * f),
                                    static_cast<double>(BubbleCycle - f) / BubbleCycle, 0.0);
            }
        }
        if (m_bDrawSecret && object.type == ObjectType::Box && !PlainBoxIcons.contains(object.icon)) {
            m_pixmap->QuickIcon(Def::CHOBJECT, CellIcon::SecretPassage, pos);
        }
    }
}

void Decor::BuildObjectsLiftPass(TinyPoint p) const
{
    for (const MoveObject& object : m_moveObject) {
        if (IsObjectVisible(object, p) && ObjectKind::IsCarrier(object.type)) {
            m_pixmap->QuickIcon(object.channel, object.icon, ScreenPosition(object.posCurrent, p));
        }
    }
}

void Decor::BuildObjectsEffectPass(TinyPoint p) const
{
    for (const MoveObject& object : m_moveObject) {
        if (IsObjectVisible(object, p) && IsEffectType(object.type)) {
            m_pixmap->QuickIcon(object.channel, object.icon, ScreenPosition(object.posCurrent, p));
        }
    }
}

} // namespace WindowsPhoneTorvelGlimo
