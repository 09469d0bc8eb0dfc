#include "DecorShared.h"

#include <cmath>

namespace WindowsPhoneTorvelGlimo {

namespace {

// Above this speed the hero would fall off the skateboard he steps down from.
constexpr double kSkateLeaveSpeed = 8.0;

} // namespace

void Decor::GlimoTakeVehicle(int i)
{
    if (!ObjectKind::IsSlot(i) || !m_glimoFocus || !GlimoOnFoot() || m_glimoPosHelico.X != -1) {
        return;
    }
    const MoveObject& o = m_moveObject[i];
    const int type = o.type;
    const TinyPoint pos = o.posCurrent;
    const bool pressed = ButtonPressed_ == Def::ButtonGlyph::PlayAction;
    const bool helico = type == ObjectType::ParkedHelicopter;
    if (!helico && type != ObjectType::ParkedHovercraft && type != ObjectType::ParkedJeep &&
        type != ObjectType::ParkedTank && type != ObjectType::Skateboard) {
        return;
    }
    if (!pressed && !(helico && IsFloatingObject(i))) {
        return;
    }

    ButtonPressed_ = Def::ButtonGlyph::None;
    // The skateboard stays in place until the hero stands on it.
    if (type != ObjectType::Skateboard) {
        ObjectDelete(pos, type);
    }
    m_scrollAdd = TinyPoint(0, 0);
    m_glimoAir = false;
    m_glimoVitesseX = 0.0;
    if (HeroStates::Veiled.Any(*this)) {
        HeroStates::Veiled.Clear(*this);
        GlimoHideTimer();
    }
    if (helico) {
        m_glimoHelico = true;
        m_glimoRealRotation = 0;
    } else if (type == ObjectType::ParkedHovercraft) {
        m_glimoOver = true;
    } else if (type == ObjectType::ParkedJeep) {
        m_glimoJeep = true;
        GlimoSetAction(Def::ACTION_STOP);
    } else if (type == ObjectType::ParkedTank) {
        m_glimoTank = true;
        GlimoSetAction(Def::ACTION_STOP);
    } else {
        m_glimoSkate = true;
        m_glimoPos.Y = pos.Y / kCellSize * kCellSize + GLIMOOFFY;
        GlimoSetAction(Def::ACTION_TAKESKATE);
        m_glimoFocus = false;
    }
}

void Decor::GlimoStepLeave(GlimoFrame& f)
{
    if (ButtonPressed_ != Def::ButtonGlyph::PlayAction || !m_glimoFocus || f.groundFree || m_glimoTransport != -1 ||
        !GlimoRiding()) {
        return;
    }
    const TinyPoint at = m_glimoPos;
    if (HeroStates::Flying.Any(*this)) {
        ButtonPressed_ = Def::ButtonGlyph::None;
        const auto foot = [&](int left, int right) {
            return DecorDetect(TinyRect(at.X + left, at.X + right, at.Y + kHeroBox.bottom, at.Y + kHeroBox.bottom + 2));
        };
        // A flying machine is parked only where the ground holds both of its feet.
        if (!foot(20, 22) || !foot(38, 40)) {
            return;
        }
        const bool helico = m_glimoHelico;
        ObjectStart(TinyPoint(at.X, at.Y - 2), helico ? ObjectType::ParkedHelicopter : ObjectType::ParkedHovercraft, 0);
        HeroStates::Flying.Clear(*this);
        GlimoSetAction(Def::ACTION_STOP);
        m_glimoFocus = true;
        m_glimoPosHelico = at;
        if (helico) {
            StopSound(SoundId::HelicopterHigh);
            StopSound(SoundId::HelicopterLow);
            PlaySound(SoundId::HelicopterStop, at);
        } else {
            // The hovercraft runs on the engine of the wheeled vehicles.
            StopSound(SoundId::EngineHigh);
            StopSound(SoundId::EngineLow);
            PlaySound(SoundId::EngineStop, at);
        }
        return;
    }
    if (HeroStates::Armoured.Any(*this)) {
        ButtonPressed_ = Def::ButtonGlyph::None;
        if (m_glimoJeep) {
            ObjectStart(TinyPoint(at.X, at.Y - 2), ObjectType::ParkedJeep, 0);
        } else {
            ObjectStart(at, ObjectType::ParkedTank, 0);
        }
        HeroStates::Armoured.Clear(*this);
        // A jeep left on a slope must not leave the hero drawn tilted.
        m_glimoRealRotation = 0;
        m_glimoOffsetY = 0;
        GlimoSetAction(Def::ACTION_STOP);
        m_glimoPosHelico = at;
        StopSound(SoundId::EngineHigh);
        StopSound(SoundId::EngineLow);
        PlaySound(SoundId::EngineStop, at);
        return;
    }
    // The skateboard: the press stays for the other rules while it is refused.
    if (std::abs(m_glimoVitesseX) >= kSkateLeaveSpeed) {
        return;
    }
    ButtonPressed_ = Def::ButtonGlyph::None;
    m_glimoSkate = false;
    GlimoSetAction(Def::ACTION_DEPOSESKATE);
    m_glimoFocus = false;
    m_glimoPosHelico = at;
}

} // namespace WindowsPhoneTorvelGlimo
