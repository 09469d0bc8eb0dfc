/*
 * Lets a hero on foot hold, pull and push a box, turning his speed and facing into an action and
 * then moving the box to match. The grip step enters ACTION_STOPPOP or ACTION_POP, and
 * GlimoTouchCaisse turns a march into ACTION_PUSH. While a push or pull lasts,
 * GlimoStepCaisseFollow works out the box's place from the hero's, so he leads and it follows.
 * TestPushCaisse decides whether the box can go there.
 */
#include "WindowsPhoneTorvelGlimo/Decor.h"

namespace WindowsPhoneTorvelGlimo {

namespace {

// Where the hero stands against a box he holds: to its right when he faces
// left, to its left when he faces right.
constexpr int GripRightOfBox = 59;
constexpr int GripLeftOfBox = 55;
// A push is a stronger effort than a pull.
constexpr int PushMax = 5;
constexpr int PullMax = 3;

} // namespace

void Decor::GlimoStepCaisseGrip(GlimoFrame& f)
{
    if (!m_glimoFocus || !GlimoOnFoot() || m_glimoSpeedY <= 0.0 || (m_keyPress & Def::KEY_JUMP) != 0) {
        return;
    }
    const int box = CaisseInFront();
    if (box == -1) {
        return;
    }
    const bool facingLeft = m_glimoDir == Def::DIR_LEFT;
    if (m_glimoSpeedX == 0.0) {
        if (m_glimoAction != Def::ACTION_STOPPOP) {
            const int boxX = m_moveObject[box].posCurrent.X;
            // Snaps the hero to the grip distance that the follow step later inverts: a box at X
            // 200 puts him at 259 facing left or 145 facing right.
            f.end.X = facingLeft ? boxX + GripRightOfBox : boxX - GripLeftOfBox;
            GlimoSetAction(Def::ACTION_STOPPOP);
            m_scrollAdd.Y = 0;
            PlaySound(SoundId::Pull, m_glimoPos);
        }
        return;
    }
    const bool away = facingLeft ? m_glimoSpeedX > 0.0 : m_glimoSpeedX < 0.0;
    if (away && m_glimoAction != Def::ACTION_POP) {
        GlimoSetAction(Def::ACTION_POP);
        m_scrollAdd.Y = 0;
        PlaySound(SoundId::Pull, m_glimoPos);
    }
}

int Decor::GlimoCaisseMove(int side) const
{
    return side * CaisseGetMove(m_glimoAction == Def::ACTION_POP ? PullMax : PushMax);
}

void Decor::GlimoTouchCaisse(int i)
{
    if (m_moveObject[i].type != ObjectType::Box || m_glimoAction != Def::ACTION_MARCH || !m_glimoFocus ||
        !GlimoOnFoot()) {
        return;
    }
    const TinyPoint box = m_moveObject[i].posCurrent;
    const bool facingLeft = m_glimoDir == Def::DIR_LEFT;
    // A box behind the hero is not walked into.
    if (facingLeft ? box.X >= m_glimoPos.X : box.X <= m_glimoPos.X) {
        return;
    }
    const TinyPoint target(facingLeft ? m_glimoPos.X - GripRightOfBox : m_glimoPos.X + GripLeftOfBox, box.Y);
    PlaySound(SoundId::Push, m_glimoPos);
    m_glimoActionOuf = Def::ACTION_OUF1b;
    m_glimoTimeOuf = 0;
    GlimoSetAction(Def::ACTION_PUSH);
    if (!TestPushCaisse(i, target, false)) {
        m_glimoPos.X = m_glimoLastPos.X;
    }
}

void Decor::GlimoStepCaisseFollow(const GlimoFrame& f)
{
    const int action = m_glimoAction;
    const bool moving = action == Def::ACTION_PUSH || action == Def::ACTION_POP;
    // The push or pull must already have been running when the frame began, because
    // GlimoTouchCaisse tries to move the box itself in the frame that starts a push.
    const bool wasMoving = f.actionStart == Def::ACTION_PUSH || f.actionStart == Def::ACTION_POP;
    if (!m_glimoFocus || !moving || !wasMoving) {
        return;
    }
    // Skipped while the gesture is already pending: restarting the age on every frame would keep
    // it from passing the 60 that ACTION_OUF3 needs to play.
    if (action == Def::ACTION_POP && m_glimoActionOuf != Def::ACTION_OUF3) {
        // Wiping the brow once the pull is over; the age counts from the pull's start.
        m_glimoActionOuf = Def::ACTION_OUF3;
        m_glimoTimeOuf = 0;
    }
    const int box = CaisseInFront();
    if (box == -1) {
        GlimoSetAction(Def::ACTION_STOP);
        return;
    }
    const bool facingLeft = m_glimoDir == Def::DIR_LEFT;
    const TinyPoint target(facingLeft ? m_glimoPos.X - GripRightOfBox : m_glimoPos.X + GripLeftOfBox,
                           m_moveObject[box].posCurrent.Y);
    // A refused push keeps ACTION_PUSH and only undoes the hero's step, while a refused pull ends
    // in ACTION_STOP.
    if (action == Def::ACTION_PUSH) {
        if (!TestPushCaisse(box, target, false)) {
            m_glimoPos.X = m_glimoLastPos.X;
        }
    } else if (!TestPushCaisse(box, target, true)) {
        GlimoSetAction(Def::ACTION_STOP);
    }
}

} // namespace WindowsPhoneTorvelGlimo
