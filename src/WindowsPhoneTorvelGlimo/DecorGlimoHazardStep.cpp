#include "DecorShared.h"

namespace WindowsPhoneTorvelGlimo {

namespace {

// The frames a teleport takes before the hero comes out at the other end.
constexpr int kTeleportFrames = 128;

// Where the key-door travel starts: the key counters of the head-up display.
constexpr TinyPoint kKeysHud(520, 418);
// The key icons that fly to the doors, one every 7 icons on the element sheet.
constexpr int kDoorKeyIcon = 214;
constexpr int kDoorKeyIconStep = 7;

} // namespace

void Decor::GlimoStepSpring()
{
    if (!IsRessort(m_glimoPos) || HeroStates::InWater.Any(*this) || m_glimoSuspend || m_glimoAir) {
        return;
    }
    if (GlimoRiding() && !GlimoProtected()) {
        // A spring breaks any vehicle; the hero alone bounces off it.
        HeroStates::Vehicles.Clear(*this);
        GlimoExplodeAtHero(ObjectType::Explosion2, ScreenShake::Blast);
        PlaySound(SoundId::Explosion, m_glimoPos);
    }
    if (!IsGlimoDeath(m_glimoAction)) {
        GlimoSetAction(Def::ACTION_AIR);
    }
    const bool high = (m_keyPress & Def::KEY_JUMP) != 0 && m_glimoFocus;
    if (high) {
        m_glimoVitesseY = m_glimoPower ? -25.0 : -19.0;
    } else {
        m_glimoVitesseY = m_glimoPower ? -16.0 : -10.0;
    }
    m_glimoAir = true;
    PlaySound(SoundId::Boing, m_glimoPos);
}

void Decor::GlimoStepHazards()
{
    using D = Def;
    const bool isProtected = GlimoProtected();

    if (IsVentillo(m_glimoPos)) {
        if (m_glimoFocus && !isProtected) {
            GlimoDead(D::ACTION_CLEAR1, D::ACTION_CLEAR2);
        }
        GlimoExplodeAtHero(ObjectType::Explosion4, ScreenShake::BigBlast);
        PlaySound(SoundId::Explosion, m_glimoPos);
    }

    if (m_glimoAction != D::ACTION_BYE && m_glimoFocus && IsWorld(m_glimoPos) != -1) {
        GlimoStopEngines();
        PlaySound(SoundId::WorldDoor, m_glimoPos);
        GlimoSetAction(D::ACTION_BYE);
        m_glimoFocus = false;
        m_glimoFront = true;
    }

    if (IsGlimoDeath(m_glimoAction)) {
        return;
    }

    const auto snapToRow = [this] { m_glimoPos.Y = m_glimoPos.Y / kCellSize * kCellSize + GLIMOOFFY; };
    // Traps, drops and saws spare a hero sitting in a heavy vehicle.
    const bool exposed = m_glimoFocus && !isProtected && HeroStates::TrapProof.None(*this);

    if (!isProtected && IsLave(m_glimoPos)) {
        GlimoDead(D::ACTION_CLEAR3, -1);
        m_glimoRestart = true;
        snapToRow();
        PlaySound(SoundId::Fall, m_glimoPos);
    }
    if (exposed && IsPiege(m_glimoPos)) {
        GlimoDead(D::ACTION_GLU, -1);
        m_glimoRestart = true;
        m_glimoAir = true;
        ObjectStart(m_glimoPos, ObjectType::Tentacle, 0);
        PlaySound(SoundId::Trap, m_glimoPos);
    }
    if (exposed && IsGoutte(m_glimoPos, false)) {
        GlimoDead(D::ACTION_GLU, -1);
        m_glimoRestart = true;
        m_glimoAir = true;
        PlaySound(SoundId::Trap, m_glimoPos);
    }
    if (exposed && IsScie(m_glimoPos)) {
        GlimoDead(D::ACTION_CLEAR4, -1);
        m_glimoRestart = true;
        m_glimoFront = true;
        m_glimoAir = true;
    }

    if (ButtonPressed_ == D::ButtonGlyph::PlayAction && m_glimoFocus && !isProtected &&
        HeroStates::SwitchOutOfReach.None(*this)) {
        bool bNear = false;
        const bool touching = MoveObjectDetect(m_glimoPos, bNear) != -1 && bNear;
        TinyPoint cel;
        if (!touching && IsSwitch(m_glimoPos, cel)) {
            ButtonPressed_ = D::ButtonGlyph::None;
            ActiveSwitch(m_decor[cel.X][cel.Y].icon == CellIcon::SwitchOn, cel);
            GlimoSetAction(D::ACTION_SWITCH);
            m_glimoFocus = false;
            m_glimoVitesseX = 0.0;
            m_glimoVitesseY = 0.0;
        }
    }

    if (!isProtected && IsBlitz(m_glimoPos, false)) {
        GlimoDead(D::ACTION_CLEAR1, -1);
        m_glimoRestart = true;
        m_glimoAir = true;
        snapToRow();
        PlaySound(SoundId::Fall, m_glimoPos);
    }

    if (m_glimoFocus && !m_glimoEcrase && !isProtected && IsEcraseur(m_glimoPos)) {
        GlimoSetAction(D::ACTION_STOP);
        m_glimoVitesseX = 0.0;
        m_glimoVitesseY = 0.0;
        m_glimoEcrase = true;
        m_glimoAir = true;
        HeroStates::CrusherClears.Clear(*this);
        m_glimoTimeShield = 100;
        m_glimoPosMagic = m_glimoPos;
        GlimoShowTimer();
        PlaySound(SoundId::Crushed, m_glimoPos);
        for (const int speed : {-60, 60, 10, -10}) {
            ObjectStart(m_glimoPos, ObjectType::SmallSparkle, speed);
        }
        GlimoExplodeAtHero(ObjectType::Explosion5, ScreenShake::BigBlast);
    }

    if (m_glimoFocus && !m_glimoAir && HeroStates::Carried.None(*this) && m_glimoPosHelico.X == -1 &&
        IsTeleporte(m_glimoPos) != -1) {
        GlimoSetAction(D::ACTION_TELEPORTE);
        m_glimoFocus = false;
        m_glimoVitesseX = 0.0;
        m_glimoVitesseY = 0.0;
        m_glimoPos.X = m_glimoPos.X / kCellSize * kCellSize;
        PlaySound(SoundId::Teleport, m_glimoPos);
        ObjectStart(Geometry::Offset(m_glimoPos, 0, -5), ObjectType::Explosion7, 0);
    }

    TinyPoint cel;
    if (m_glimoFocus && IsBridge(m_glimoPos, cel)) {
        ObjectStart(TinyPoint(cel.X * kCellSize, cel.Y * kCellSize), ObjectType::CollapsingBridge, 0);
    }

    const int door = IsDoor(m_glimoPos, cel);
    if (door != -1) {
        const int k = CellIcon::KeyDoors.indexOf(door);
        const int bit = 1 << k;
        if ((m_glimoCle & bit) != 0) {
            OpenDoor(cel);
            m_glimoCle &= ~bit;
            // The key leaves its counter for the door it opens.
            VoyageInit(kKeysHud, WorldToHud(TinyPoint(cel.X * kCellSize, cel.Y * kCellSize)),
                       kDoorKeyIcon + k * kDoorKeyIconStep, Def::CHELEMENT);
        }
    }
}

void Decor::GlimoStepTeleportEnd()
{
    if (m_glimoAction != Def::ACTION_TELEPORTE || m_glimoPhase < kTeleportFrames) {
        return;
    }
    TinyPoint to;
    if (SearchTeleporte(m_glimoPos, to)) {
        m_glimoPos = to;
        for (const int speed : {20, -20}) {
            ObjectStart(m_glimoPos, ObjectType::PowerSparkle, speed);
        }
    }
    GlimoSetAction(Def::ACTION_STOP);
    m_glimoFocus = true;
    // Arriving under a teleporter must not send the hero straight back.
    m_glimoPosHelico = m_glimoPos;
}

} // namespace WindowsPhoneTorvelGlimo
