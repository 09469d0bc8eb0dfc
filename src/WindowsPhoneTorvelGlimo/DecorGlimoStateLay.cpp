/*
 * Lays a dynamite or a decoy at the hero's position when the button is pressed and he stands on
 * ground with nothing carrying him. Dynamite goes first; decoys get their turn when none is left.
 * A successful lay takes one from the stock, starts an action and takes the focus away.
 */
#include "DecorShared.h"

namespace WindowsPhoneTorvelGlimo {

void Decor::GlimoStepLay(GlimoFrame& f)
{
    using D = Def;
    if (ButtonPressed_ != D::ButtonGlyph::PlayAction || !m_glimoFocus || GlimoRiding() || m_glimoBalloon ||
        m_glimoEcrase || f.groundFree || m_glimoTransport != -1 || (m_glimoDynamite <= 0 && m_glimoPerso <= 0)) {
        return;
    }
    const TinyPoint at = m_glimoPos;
    // Whatever is laid must stand on ground under both feet.
    const auto bothFeet = [&] {
        // With the hero at X 100 the strips cover 118 to 120 and 140 to 142, so a gap under one
        // foot is enough to refuse.
        return DecorDetect(TinyRect(at.X + 18, at.X + 20, at.Y + kHeroBox.bottom, at.Y + kHeroBox.bottom + 2)) &&
               DecorDetect(TinyRect(at.X + 40, at.X + 42, at.Y + kHeroBox.bottom, at.Y + kHeroBox.bottom + 2));
    };
    if (m_glimoDynamite > 0) {
        ButtonPressed_ = D::ButtonGlyph::None;
        // The feet are tested first, so no object is started over a gap; -1 from ObjectStart
        // leaves the stock as it was.
        if (bothFeet() && ObjectStart(at, ObjectType::LitDynamite, 0) != -1) {
            GlimoSetAction(D::ACTION_PUTDYNAMITE);
            m_glimoFocus = false;
            PlaySound(SoundId::Lay, at);
            m_glimoDynamite--;
        }
        return;
    }

    bool near = false;
    const int touching = MoveObjectDetect(at, near);
    if (touching != -1 && m_moveObject[touching].type == ObjectType::Decoy) {
        // Standing on a decoy the button picks it up: it is left to the contacts.
        return;
    }
    ButtonPressed_ = D::ButtonGlyph::None;
    if (bothFeet() && MoveChargeDetect(at) == -1 && ObjectStart(at, ObjectType::Decoy, 0) != -1) {
        GlimoSetAction(D::ACTION_OUF2);
        m_glimoFocus = false;
        PlaySound(SoundId::Lay, at);
        m_glimoPerso--;
        return;
    }
    if (m_glimoFocus) {
        GlimoSetAction(D::ACTION_OUF3);
        PlaySound(SoundId::Refusal, at);
    }
}

} // namespace WindowsPhoneTorvelGlimo
