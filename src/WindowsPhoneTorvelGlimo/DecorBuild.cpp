/*
 * Draws one frame from back to front: background, large decor, decor cells, hero, objects, then
 * the display. Build fetches the scroll position once and hands it to each pass, which turns world
 * positions into screen positions by subtracting it. The blinks and animation loops here derive
 * from m_time, which advances only after the last pass, so one frame uses a single time value.
 * Without a pixmap nothing is drawn and m_time stands still.
 */
#include "DecorShared.h"
#include "WindowsPhoneTorvelGlimo/Tables.h"

namespace WindowsPhoneTorvelGlimo {

namespace {

// The background picture is one play area in size and scrolls at two thirds of
// the decor's speed, which gives the scene its depth.
constexpr int BackgroundWidth = Def::LXIMAGE;
constexpr int BackgroundHeight = Def::LYIMAGE;
constexpr int BackgroundColumns = 3;
constexpr int BackgroundRows = 2;

// During the last steps of a protection its effect blinks so that the player
// sees it run out.
constexpr int ShieldBlinkSteps = 25;
constexpr double HiddenOpacity = 0.3;
constexpr int ShieldLift = 2;
constexpr int CloudOffset = 34;
constexpr int CloudIcon = 48;
constexpr int CloudFrames = 6;
constexpr int CloudPuffs = 3;

} // namespace

TinyPoint Decor::ScreenPosition(TinyPoint world, TinyPoint p) const
{
    return TinyPoint(m_drawBounds.Left + world.X - p.X, m_drawBounds.Top + world.Y - p.Y);
}

bool Decor::IsObjectVisible(const MoveObject& object, TinyPoint p) const
{
    const TinyPoint pos = object.posCurrent;
    // The margin of one cell to the left and above keeps objects whose top left corner has left
    // the view but whose body still shows.
    return object.type != ObjectType::None && pos.X >= p.X - kCellSize &&
           pos.X <= p.X + m_drawBounds.getWidthProperty() && pos.Y >= p.Y - kCellSize &&
           pos.Y <= p.Y + m_drawBounds.getHeightProperty();
}

void Decor::Build()
{
    if (m_pixmap == nullptr) {
        return;
    }
    // This call also advances a running shake by one step, so it must happen once per frame.
    const TinyPoint p = DecorNextAction();
    BuildBackground(p);
    BuildBigDecor(p);
    BuildDecorBehind(p);
    if (!m_glimoFront) {
        BuildGlimoWithEffect(p);
    }
    BuildObjectsFirstPass(p);
    BuildDecorMain(p);
    BuildObjectsLiftPass(p);
    BuildDecorAnimated(p);
    ByeByeDraw(p);
    BuildObjectsEffectPass(p);
    // Drawn here the hero covers the effect objects too, but gets no protection effect, opacity or
    // rotation.
    if (m_glimoFront) {
        m_pixmap->QuickIcon(m_glimoChannel, m_glimoIcon, ScreenPosition(m_glimoPos, p));
    }
    DrawInfo();
    VoyageDraw();
    m_time = NextCount(m_time);
}

void Decor::BuildBackground(TinyPoint p) const
{
    // At scroll 300 the picture is shifted by 200, so the first column starts at picture column
    // 200 and the next at 0.
    const TinyPoint b(p.X * 2 / 3, p.Y * 2 / 3);
    TinyRect source(b.X % BackgroundWidth, BackgroundWidth, b.Y % BackgroundHeight, BackgroundHeight);
    TinyPoint dest(m_drawBounds.Left, m_drawBounds.Top);
    // Neighbouring tiles overlap by one pixel so that no seam shows when the
    // zoomed picture is rounded.
    for (int column = 0; column < BackgroundColumns; column++) {
        dest.Y = m_drawBounds.Top;
        // The row loop leaves Top at zero, so each column has to restore the vertical offset.
        source.Top = b.Y % BackgroundHeight;
        source.Bottom = BackgroundHeight;
        for (int row = 0; row < BackgroundRows; row++) {
            m_pixmap->DrawPart(Def::CHDECOR, dest, source);
            dest.Y += source.getHeightProperty() - 1;
            source.Top = 0;
        }
        dest.X += source.getWidthProperty() - 1;
        source.Left = 0;
        source.Right = BackgroundWidth;
        if (dest.X > m_drawBounds.Right) {
            break;
        }
    }
}

void Decor::BuildGlimoWithEffect(TinyPoint p)
{
    m_glimoSec = 0;
    const bool turns = m_glimoNage || m_glimoSurf || m_glimoHelico || m_glimoJeep;
    const double rotation = turns ? m_glimoRealRotation : 0.0;
    TinyPoint pos = ScreenPosition(m_glimoPos, p);
    if (m_glimoJeep) {
        pos.Y += m_glimoOffsetY;
    }
    // Near the end the effect shows for two steps, then hides for two.
    const bool visible = m_glimoTimeShield > ShieldBlinkSteps || m_time % 4 <= 1;
    double opacity = 1.0;

    // One effect is chosen per frame, shield first. m_glimoSec is set outside the visibility test,
    // so it does not blink.
    if (m_glimoShield) {
        m_glimoSec = Def::SEC_SHIELD;
        if (visible) {
            // Each frame lasts two steps: at m_time 35 the indices are 1 here and 2 for the loop
            // below.
            m_pixmap->QuickIcon(Def::CHELEMENT, Tables::table_shield_glimo[(m_time / 2) % 16],
                                TinyPoint(pos.X, pos.Y - ShieldLift));
            m_pixmap->QuickIcon(Def::CHELEMENT, Tables::table_shieldloop[(m_time / 2) % 5], pos);
        }
    } else if (m_glimoPower) {
        m_glimoSec = Def::SEC_POWER;
        if (visible) {
            m_pixmap->QuickIcon(Def::CHELEMENT, Tables::table_magicloop[(m_time / 2) % 5], pos);
        }
    } else if (m_glimoCloud) {
        m_glimoSec = Def::SEC_CLOUD;
        if (visible) {
            for (int k = 0; k < CloudPuffs; k++) {
                // The puffs are consecutive frames on one spot: m_time 4 gives icons 52, 53 and
                // 48.
                m_pixmap->QuickIcon(Def::CHEXPLO, CloudIcon + (m_time + k) % CloudFrames,
                                    TinyPoint(pos.X - CloudOffset, pos.Y - CloudOffset));
            }
        }
    } else if (m_glimoHide) {
        m_glimoSec = Def::SEC_HIDE;
        // Here blinking means returning to full opacity, not vanishing.
        opacity = visible ? HiddenOpacity : 1.0;
    }
    m_pixmap->QuickIcon(m_glimoChannel, m_glimoIcon, pos, opacity, rotation);
}

} // namespace WindowsPhoneTorvelGlimo
