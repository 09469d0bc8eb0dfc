/*
 * Applies what the map cell at the hero's position does to him: the spring throw, the run of
 * hazards and the end of a teleport. Each hazard tests position and state, returns if it does not
 * apply, and otherwise changes the action, focus, speeds or air flag. These fields are shared, so
 * the order in GlimoStepHazards matters: a hazard that takes the focus shuts out later ones that
 * read it directly. A teleport begun there is finished by GlimoStepTeleportEnd, which gives the
 * focus back.
 */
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
    // A hero already in the air is left alone. The launch sets m_glimoAir, so he is not thrown
    // again while still over the spring.
    if (!IsRessort(m_glimoPos) || HeroStates::InWater.Any(*this) || m_glimoSuspend || m_glimoAir) {
        return;
    }
    if (GlimoRiding() && !GlimoProtected()) {
        // A spring breaks any vehicle; the hero alone bounces off it.
        HeroStates::Vehicles.Clear(*this);
        GlimoExplodeAtHero(ObjectType::Explosion2, ScreenShake::Blast);
        PlaySound(SoundId::Explosion, m_glimoPos);
    }
    // A dying hero keeps his death action but is still thrown up.
    if (!IsGlimoDeath(m_glimoAction)) {
        GlimoSetAction(Def::ACTION_AIR);
    }
    // Negative speeds go up. With the jump key and the focus the throw is -19, or -25 with
    // m_glimoPower; otherwise it is -10 or -16.
    const bool high = (m_keyPress & Def::KEY_JUMP) != 0 && m_glimoFocus;
    if (high) {
        m_glimoVitesseY = m_glimoPower ? -25.0 : -19.0;
    } else {
        m_glimoVitesseY = m_glimoPower ? -16.0 : -10.0;
    }
    m_glimoAir = true;
    PlaySound(SoundId::Boing, m_glimoPos);
}

// Protection and exposure are read once, before the first hazard, and every
// hazard of the step goes by that reading, even after an earlier one has ended
// a state or taken the focus: the recorded solutions are played that way.
void Decor::GlimoStepHazards()
{
    const bool isProtected = GlimoProtected();
    GlimoHazardFan(isProtected);
    GlimoHazardWorldDoor();
    // Checked after the fan and the world door, so a death action present by then, old or new,
    // skips all the remaining hazards.
    if (IsGlimoDeath(m_glimoAction)) {
        return;
    }
    // The focus is read here, so a world door that has just taken it leaves the hero unexposed to
    // trap, drop and saw.
    const HazardExposure e{isProtected, m_glimoFocus && !isProtected && HeroStates::TrapProof.None(*this)};
    GlimoHazardLava(e);
    GlimoHazardTrap(e);
    GlimoHazardDrop(e);
    GlimoHazardSaw(e);
    GlimoHazardSwitch(e);
    GlimoHazardLightning(e);
    GlimoHazardCrusher(e);
    GlimoHazardTeleporter();
    GlimoHazardBridge();
    GlimoHazardKeyDoor();
}

void Decor::GlimoSnapToRow()
{
    // Integer division drops the offset inside the row: with 64-pixel rows, a Y of 200 becomes 192
    // + GLIMOOFFY.
    m_glimoPos.Y = m_glimoPos.Y / kCellSize * kCellSize + GLIMOOFFY;
}

void Decor::GlimoHazardFan(bool isProtected)
{
    if (!IsVentillo(m_glimoPos)) {
        return;
    }
    // Only the death depends on focus and protection; the blast and the sound follow in either
    // case.
    if (m_glimoFocus && !isProtected) {
        GlimoDead(Def::ACTION_CLEAR1, Def::ACTION_CLEAR2);
    }
    GlimoExplodeAtHero(ObjectType::Explosion4, ScreenShake::BigBlast);
    PlaySound(SoundId::Explosion, m_glimoPos);
}

void Decor::GlimoHazardWorldDoor()
{
    // This only starts the exit. GlimoStepMissionEnd asks IsWorld again late in ACTION_BYE, so the
    // hero must still be at the door then.
    if (m_glimoAction == Def::ACTION_BYE || !m_glimoFocus || IsWorld(m_glimoPos) == -1) {
        return;
    }
    GlimoStopEngines();
    PlaySound(SoundId::WorldDoor, m_glimoPos);
    GlimoSetAction(Def::ACTION_BYE);
    m_glimoFocus = false;
    m_glimoFront = true;
}

void Decor::GlimoHazardLava(const HazardExposure& e)
{
    // Lava looks at protection alone: neither a lost focus nor a TrapProof state keeps it from
    // calling GlimoDead.
    if (e.isProtected || !IsLave(m_glimoPos)) {
        return;
    }
    GlimoDead(Def::ACTION_CLEAR3, -1);
    m_glimoRestart = true;
    GlimoSnapToRow();
    PlaySound(SoundId::Fall, m_glimoPos);
}

void Decor::GlimoHazardTrap(const HazardExposure& e)
{
    if (!e.exposed || !IsPiege(m_glimoPos)) {
        return;
    }
    GlimoDead(Def::ACTION_GLU, -1);
    m_glimoRestart = true;
    // GlimoStepGravity moves the hero vertically only while m_glimoAir is set, so this lets him go
    // on falling or rising during the death.
    m_glimoAir = true;
    ObjectStart(m_glimoPos, ObjectType::Tentacle, 0);
    PlaySound(SoundId::Trap, m_glimoPos);
}

void Decor::GlimoHazardDrop(const HazardExposure& e)
{
    if (!e.exposed || !IsGoutte(m_glimoPos, false)) {
        return;
    }
    GlimoDead(Def::ACTION_GLU, -1);
    m_glimoRestart = true;
    m_glimoAir = true;
    PlaySound(SoundId::Trap, m_glimoPos);
}

void Decor::GlimoHazardSaw(const HazardExposure& e)
{
    if (!e.exposed || !IsScie(m_glimoPos)) {
        return;
    }
    GlimoDead(Def::ACTION_CLEAR4, -1);
    m_glimoRestart = true;
    m_glimoFront = true;
    m_glimoAir = true;
}

void Decor::GlimoHazardSwitch(const HazardExposure& e)
{
    // The focus is tested as it stands now, not through e.exposed, so an earlier hazard of this
    // step that took it also blocks the switch.
    if (ButtonPressed_ != Def::ButtonGlyph::PlayAction || !m_glimoFocus || e.isProtected ||
        HeroStates::SwitchOutOfReach.Any(*this)) {
        return;
    }
    bool bNear = false;
    // A near object comes before the switch. The press is then left unused, so that GlimoTouchItem
    // can still see it.
    const bool touching = MoveObjectDetect(m_glimoPos, bNear) != -1 && bNear;
    TinyPoint cel;
    if (touching || !IsSwitch(m_glimoPos, cel)) {
        return;
    }
    // Using up the press keeps one tap from throwing the switch again on the next step.
    ButtonPressed_ = Def::ButtonGlyph::None;
    ActiveSwitch(m_decor[cel.X][cel.Y].icon == CellIcon::SwitchOn, cel);
    GlimoSetAction(Def::ACTION_SWITCH);
    m_glimoFocus = false;
    m_glimoVitesseX = 0.0;
    m_glimoVitesseY = 0.0;
}

void Decor::GlimoHazardLightning(const HazardExposure& e)
{
    if (e.isProtected || !IsBlitz(m_glimoPos, false)) {
        return;
    }
    GlimoDead(Def::ACTION_CLEAR1, -1);
    m_glimoRestart = true;
    m_glimoAir = true;
    GlimoSnapToRow();
    PlaySound(SoundId::Fall, m_glimoPos);
}

void Decor::GlimoHazardCrusher(const HazardExposure& e)
{
    // Without the m_glimoEcrase test a hero under the crusher would have his timer refilled to 100
    // at each step.
    if (!m_glimoFocus || m_glimoEcrase || e.isProtected || !IsEcraseur(m_glimoPos)) {
        return;
    }
    GlimoSetAction(Def::ACTION_STOP);
    m_glimoVitesseX = 0.0;
    m_glimoVitesseY = 0.0;
    // From here on GlimoRect gives the low box, y + 39 to y + 58, unless an earlier state in its
    // list applies.
    m_glimoEcrase = true;
    m_glimoAir = true;
    HeroStates::CrusherClears.Clear(*this);
    m_glimoTimeShield = 100;
    m_glimoPosMagic = m_glimoPos;
    GlimoShowTimer();
    PlaySound(SoundId::Crushed, m_glimoPos);
    GlimoSparkles(m_glimoPos, ObjectType::SmallSparkle);
    GlimoExplodeAtHero(ObjectType::Explosion5, ScreenShake::BigBlast);
}

void Decor::GlimoHazardTeleporter()
{
    if (!m_glimoFocus || m_glimoAir || HeroStates::Carried.Any(*this) || m_glimoPosHelico.X != -1 ||
        IsTeleporte(m_glimoPos) == -1) {
        return;
    }
    GlimoSetAction(Def::ACTION_TELEPORTE);
    m_glimoFocus = false;
    m_glimoVitesseX = 0.0;
    m_glimoVitesseY = 0.0;
    // Lines the hero up with the left edge of his cell: with 64-pixel cells, an X of 200 becomes
    // 192.
    m_glimoPos.X = m_glimoPos.X / kCellSize * kCellSize;
    PlaySound(SoundId::Teleport, m_glimoPos);
    ObjectStart(Geometry::Offset(m_glimoPos, 0, -5), ObjectType::Explosion7, 0);
}

void Decor::GlimoHazardBridge()
{
    TinyPoint cel;
    if (m_glimoFocus && IsBridge(m_glimoPos, cel)) {
        ObjectStart(Grid::PixelOf(cel), ObjectType::CollapsingBridge, 0);
    }
}

void Decor::GlimoHazardKeyDoor()
{
    TinyPoint cel;
    const int door = IsDoor(m_glimoPos, cel);
    if (door == -1) {
        return;
    }
    // The door's place in KeyDoors gives both its key bit and its flying icon: for k = 2 the bit
    // is 4 and the icon 214 + 2 * 7 = 228.
    const int k = CellIcon::KeyDoors.indexOf(door);
    const int bit = 1 << k;
    if ((m_glimoCle & bit) == 0) {
        return;
    }
    OpenDoor(cel);
    // The key is spent, so another door of the same kind needs a new one.
    m_glimoCle &= ~bit;
    // The key leaves its counter for the door it opens.
    VoyageInit(kKeysHud, WorldToHud(Grid::PixelOf(cel)), kDoorKeyIcon + k * kDoorKeyIconStep, Def::CHELEMENT);
}

void Decor::GlimoStepTeleportEnd()
{
    if (m_glimoAction != Def::ACTION_TELEPORTE || m_glimoPhase < kTeleportFrames) {
        return;
    }
    TinyPoint to;
    // If no other end is found the hero stays where he is, but still gets his action and focus
    // back below.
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
