/*
 * Starts and ends the hero's special states. GlimoTouchItem grants the shield and the inversion at
 * once, while the lollipop, drink and charger start an action that takes the focus;
 * GlimoStepStateEnds watches the phase of that action, then sets the state and its time and gives
 * the focus back. GlimoWaspSting begins the balloon state, and GlimoBalloonBurst ends it when a
 * creature touches the hero. The timed states share the one counter m_glimoTimeShield, so starting
 * one restarts the time of another still running.
 */
#include "DecorShared.h"

namespace WindowsPhoneTorvelGlimo {

namespace {

constexpr int kFullTime = 100;
constexpr int kSucetteEnd = 32;
constexpr int kDrinkEnd = 36;
constexpr int kChargeEnd = 64;
constexpr int kTakeSkateRemove = 8;
constexpr int kDeposeSkateStart = 12;
constexpr int kSkateEnd = 20;

bool IsBalloonBreaker(int type)
{
    return type == ObjectType::HangingCreature || type == ObjectType::SpinningCreature ||
           type == ObjectType::SleepingFollower || type == ObjectType::ChasingFollower;
}

} // namespace

void Decor::GlimoTouchItem(int i)
{
    using D = Def;
    if (!ObjectKind::IsSlot(i) || !m_glimoFocus) {
        return;
    }
    const MoveObject& o = m_moveObject[i];
    // Type and position are copied because they are still needed after ObjectDelete has removed
    // the object.
    const int type = o.type;
    const TinyPoint pos = o.posCurrent;
    const bool pressed = ButtonPressed_ == D::ButtonGlyph::PlayAction;

    // The shield object is not deleted here, so the m_glimoShield test is what keeps a hero
    // standing on it from refilling his time.
    if (type == ObjectType::Shield && !m_glimoShield && !m_glimoHide && !m_glimoPower) {
        PlaySound(SoundId::ShieldOn, pos);
        m_glimoPower = false;
        m_glimoCloud = false;
        m_glimoHide = false;
        m_glimoShield = true;
        m_glimoTimeShield = kFullTime;
        m_glimoPosMagic = m_glimoPos;
        GlimoShowTimer();
        return;
    }
    if (type == ObjectType::InvertPotion && !m_glimoHide) {
        ObjectDelete(pos, type);
        PlaySound(SoundId::Invert, m_glimoPos);
        GlimoSparkles(m_glimoPos, ObjectType::SmallSparkle);
        m_glimoInvert = true;
        m_glimoTimeShield = kFullTime;
        GlimoShowTimer();
        return;
    }
    // The shield and the potion come before this test, so a rider can take them; the items below
    // need a hero who is not riding.
    if (GlimoRiding()) {
        return;
    }
    if (type == ObjectType::Lollipop && pressed && !m_glimoShield) {
        ButtonPressed_ = D::ButtonGlyph::None;
        // The object goes away while the hero uses it. Its place and type are kept so that
        // GlimoStepStateEnds can put it back.
        m_sucettePos = pos;
        m_sucetteType = type;
        ObjectDelete(pos, type);
        GlimoSetAction(D::ACTION_SUCETTE);
        m_glimoFocus = false;
        HeroStates::Veiled.Clear(*this);
        PlaySound(SoundId::Lollipop, m_glimoPos);
        return;
    }
    if (type == ObjectType::Drink && pressed && !m_glimoShield && !m_glimoCloud) {
        ButtonPressed_ = D::ButtonGlyph::None;
        m_sucettePos = pos;
        m_sucetteType = type;
        ObjectDelete(pos, type);
        GlimoSetAction(D::ACTION_DRINK);
        m_glimoFocus = false;
        m_glimoShield = false;
        m_glimoPower = false;
        m_glimoJumpAie = false;
        PlaySound(SoundId::Drink, m_glimoPos);
        return;
    }
    if (type == ObjectType::Charger && HeroStates::Powers.None(*this)) {
        GlimoSetAction(D::ACTION_CHARGE);
        m_glimoFocus = false;
        m_glimoShield = false;
        m_glimoPower = false;
        m_glimoJumpAie = false;
        // The cloud is on from the start of the action. GlimoStepStateEnds sets it again at phase
        // 64, so the hero regains control with the full time.
        m_glimoCloud = true;
        m_glimoTimeShield = kFullTime;
        PlaySound(SoundId::Charge, m_glimoPos);
        if (m_glimoHide) {
            m_glimoHide = false;
            GlimoHideTimer();
        }
    }
}

void Decor::GlimoWaspSting(int i)
{
    // A hero already in the balloon state is not stung again, which would restart his time.
    if (!ObjectKind::IsSlot(i) || m_moveObject[i].type != ObjectType::Wasp || m_glimoBalloon || GlimoProtected() ||
        !m_glimoFocus) {
        return;
    }
    const TinyPoint wasp = m_moveObject[i].posCurrent;
    // Must be read before the calls below clear states, or the gauge could stay on screen.
    const bool wasInWater = HeroStates::InWater.Any(*this);
    ByeByeHelico();
    GlimoSetAction(Def::ACTION_STOP);
    m_glimoVitesseX = 0.0;
    m_glimoVitesseY = 0.0;
    m_glimoBalloon = true;
    HeroStates::BalloonClears.Clear(*this);
    if (wasInWater) {
        // Out of the water the air gauge has nothing left to show.
        m_jauges[0].SetHide(true);
    }
    m_glimoTimeShield = kFullTime;
    m_glimoPosMagic = m_glimoPos;
    GlimoShowTimer();
    GlimoStopEngines();
    PlaySound(SoundId::Bonk, wasp);
    GlimoBurstAtHero(ObjectType::Explosion5);
    StartShake(ScreenShake::Balloon);
}

void Decor::GlimoBalloonBurst(int i)
{
    // A position held in m_glimoPosHelico blocks the burst, just as it blocks the teleporter.
    if (!ObjectKind::IsSlot(i) || !m_glimoBalloon || !IsBalloonBreaker(m_moveObject[i].type) ||
        m_glimoPosHelico.X != -1) {
        return;
    }
    m_glimoBalloon = false;
    m_glimoAir = true;
    m_glimoTimeShield = 0;
    GlimoHideTimer();
    // Stops the balloon shake that GlimoWaspSting started.
    m_decorAction = ToInt(ScreenShake::None);
    GlimoBurstAtHero(ObjectType::Explosion6);
    PlaySound(SoundId::Boing, m_glimoPos);
    m_glimoPos.Y += 4;
    // With m_glimoAir set and the speed at 0, the hero drops from rest.
    m_glimoVitesseY = 0.0;
    // The creature that burst the balloon does not also hurt the hero now.
    m_glimoPosHelico = m_glimoPos;
}

void Decor::GlimoStepStateEnds()
{
    using D = Def;
    // Both are read once, before any end changes the action, and the chain below handles at most
    // one action per call.
    const int a = m_glimoAction;
    const int phase = m_glimoPhase;
    const auto restoreItem = [this] { ObjectStart(m_sucettePos, m_sucetteType, 0); };
    // The flag comes by reference, so one helper can switch on power, hiding or cloud with the
    // same full time.
    const auto startTimed = [this](bool& flag) {
        GlimoSetAction(Def::ACTION_STOP);
        m_glimoFocus = true;
        flag = true;
        m_glimoTimeShield = kFullTime;
        m_glimoPosMagic = m_glimoPos;
        GlimoShowTimer();
    };

    if (a == D::ACTION_SUCETTE && phase >= kSucetteEnd) {
        restoreItem();
        startTimed(m_glimoPower);
        PlaySound(SoundId::PowerOn, m_glimoPos);
    } else if (a == D::ACTION_DRINK && phase >= kDrinkEnd) {
        restoreItem();
        startTimed(m_glimoHide);
        PlaySound(SoundId::Hide, m_glimoPos);
    } else if (a == D::ACTION_CHARGE && phase >= kChargeEnd) {
        startTimed(m_glimoCloud);
        PlaySound(SoundId::Charged, m_glimoPos);
    } else if (a == D::ACTION_TAKESKATE) {
        // The board disappears at phase 8 while the action runs on to 20. The break takes a single
        // board even if several meet the hero's box.
        if (phase == kTakeSkateRemove) {
            const TinyRect hero = GlimoRect(m_glimoPos);
            for (const MoveObject& o : m_moveObject) {
                if (o.type == ObjectType::Skateboard && Geometry::Meets(Geometry::CellBox(o.posCurrent), hero)) {
                    ObjectDelete(o.posCurrent, o.type);
                    break;
                }
            }
        }
        if (phase >= kSkateEnd) {
            GlimoSetAction(D::ACTION_STOP);
            m_glimoFocus = true;
        }
    } else if (a == D::ACTION_DEPOSESKATE) {
        // The exact phase puts down one board; a test with >= would add another at each later
        // phase.
        if (phase == kDeposeSkateStart) {
            ObjectStart(TinyPoint(m_glimoPos.X, m_glimoPos.Y - 1), ObjectType::Skateboard, 0);
        }
        if (phase >= kSkateEnd) {
            GlimoSetAction(D::ACTION_STOP);
            m_glimoFocus = true;
        }
    }
}

} // namespace WindowsPhoneTorvelGlimo
