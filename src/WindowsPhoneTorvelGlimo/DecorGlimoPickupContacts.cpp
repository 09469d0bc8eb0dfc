/*
 * Finds the one object the hero touches in this frame and passes its slot to the handlers, then
 * deals with goals. A pickup leaves the world by having its type set to 0, and its icon flies to
 * its place on the head-up display. Ammunition is counted at once; for treasure, keys, eggs,
 * decoys and dynamite only the flight starts here, so a pickup in flight may not be in its counter
 * yet.
 */
#include "DecorShared.h"

namespace WindowsPhoneTorvelGlimo {

namespace {

// Head-up display places the pickups fly to.
constexpr TinyPoint kBulletsHud(570, 430);
constexpr TinyPoint kDecoyHud(0, 438);
constexpr TinyPoint kDynamiteHud(505, 414);


// The counters are full at these.
constexpr int kMaxBullets = 10;
constexpr int kMaxLives = 10;
constexpr int kMaxDecoys = 5;

// Frames between two refusals of a goal reached too early.
constexpr int kGoalRepeat = 50;

struct KeyPickup {
    ObjectType type;
    int bit;
    int icon;
    TinyPoint hud;
};

// The bits must match the door step, which shifts 1 by the door's place in its list: 1, 2 and 4.
constexpr KeyPickup kKeys[] = {
    {ObjectType::Key1, 1, ElementIcon::Key1, {520, 418}},
    {ObjectType::Key2, 2, ElementIcon::Key2, {530, 418}},
    {ObjectType::Key3, 4, ElementIcon::Key3, {540, 418}},
};

} // namespace

void Decor::GlimoStepContacts()
{
    MoveObjectFollow(m_glimoPos);
    bool bNear = false;
    const int i = MoveObjectDetect(m_glimoPos, bNear);
    // A slot returned with bNear false means a bomb that is close but not touched.
    if (i != -1 && !bNear) {
        // A bomb close by frightens the hero unless he knows he is safe.
        if (!m_glimoShield && !m_bSuperGlimo) {
            m_glimoActionOuf = Def::ACTION_OUF4;
            m_glimoTimeOuf = 0;
        }
    }
    const bool touching = i != -1 && bNear;
    // Remembered before the handlers run, because they can clear or change the object's type. The
    // box and goal tests below need what was touched.
    const int type = touching ? m_moveObject[i].type : 0;
    if (touching) {
        GlimoTakeVehicle(i);
        GlimoBalloonBurst(i);
        GlimoContactCreature(i);
        GlimoWaspSting(i);
        GlimoContactGlue(i);
        GlimoContactPickup(i);
        GlimoTouchItem(i);
        if (type == ObjectType::Box) {
            GlimoTouchCaisse(i);
        }
    }
    if (type == ObjectType::Goal || type == ObjectType::GoalKey) {
        GlimoContactGoal(i);
    } else {
        // Stepping off the goal clears the wait, so the next touch is answered at once.
        m_goalPhase = 0;
    }
}

void Decor::GlimoContactPickup(int i)
{
    MoveObject& o = m_moveObject[i];
    const TinyPoint at = o.posCurrent;
    const int type = o.type;
    const bool action = ButtonPressed_ == Def::ButtonGlyph::PlayAction;
    const auto sparkles = [this, at] {
        for (const int speed : {-60, 60, 10, -10}) {
            ObjectStart(at, ObjectType::TreasureSparkle, speed);
        }
    };

    if (type == ObjectType::Ammunition) {
        // A full counter leaves the pickup in place for later. Otherwise it fills up completely: 3
        // bullets become 10, and so do 9.
        if (!m_glimoFocus || m_glimoBullet > kMaxBullets - 1) {
            return;
        }
        o.type = 0;
        VoyageInit(WorldToHud(at), kBulletsHud, ElementIcon::Ammunition, Def::CHELEMENT);
        m_glimoBullet = kMaxBullets;
        return;
    }
    if (type == ObjectType::Treasure) {
        o.type = 0;
        sparkles();
        VoyageInit(WorldToHud(at), TreasurePanel::FlightEnd, ElementIcon::Treasure, Def::CHELEMENT);
        return;
    }
    for (const KeyPickup& key : kKeys) {
        if (type != key.type) {
            continue;
        }
        // The key bit is not set here, so a key still on its way has to be recognised by its
        // flying icon. Otherwise a second one of the same kind would be taken and wasted.
        const bool flying = m_voyageIcon == key.icon && m_voyageChannel == Def::CHELEMENT;
        if ((m_glimoCle & key.bit) != 0 || flying) {
            return;
        }
        o.type = 0;
        sparkles();
        VoyageInit(WorldToHud(at), key.hud, key.icon, Def::CHELEMENT);
        return;
    }
    if (type == ObjectType::Egg) {
        if (!m_glimoFocus || m_nbVies > kMaxLives - 1) {
            return;
        }
        o.type = 0;
        // The egg flies to the place of the next life, one beyond the current count.
        VoyageInit(WorldToHud(at), VoyageGetPosVie(m_nbVies + 1), ElementIcon::Egg, Def::CHELEMENT);
        return;
    }
    if (type == ObjectType::Decoy) {
        if (!m_glimoFocus || m_glimoPerso > kMaxDecoys - 1 || !action) {
            return;
        }
        // Clears the press so that the same one cannot also serve another action.
        ButtonPressed_ = Def::ButtonGlyph::None;
        o.type = 0;
        VoyageInit(WorldToHud(at), kDecoyHud, kButtonIconDecoy, Def::CHBUTTON);
        return;
    }
    if (type == ObjectType::Dynamite) {
        // Only one stick can be held, and one still flying counts as held. Taking it also removes
        // the hero's focus while he picks it up.
        const bool flying = m_voyageIcon == ElementIcon::Dynamite && m_voyageChannel == Def::CHELEMENT;
        if (!m_glimoFocus || m_glimoDynamite != 0 || flying || !action) {
            return;
        }
        ButtonPressed_ = Def::ButtonGlyph::None;
        o.type = 0;
        VoyageInit(WorldToHud(at), kDynamiteHud, ElementIcon::Dynamite, Def::CHELEMENT);
        GlimoSetAction(Def::ACTION_TAKEDYNAMITE);
        m_glimoFocus = false;
    }
}

// Answers a touched goal with a win or a refusal. After a refusal the countdown stays silent for
// 50 frames, so the sound does not play in every frame the hero stands there.
void Decor::GlimoContactGoal(int i)
{
    if (!m_glimoFocus) {
        return;
    }
    if (m_goalPhase > 0) {
        m_goalPhase--;
        return;
    }
    const MoveObject& o = m_moveObject[i];
    if (m_nbTresor < m_totalTresor) {
        PlaySound(SoundId::TooEarly, o.posCurrent);
    } else {
        // The mission end step reads this to choose between opening the gold doors and the normal
        // ones.
        if (o.type == ObjectType::GoalKey) {
            m_bFoundCle = true;
        }
        ByeByeHelico();
        GlimoStopEngines();
        PlaySound(SoundId::Win, o.posCurrent);
        GlimoSetAction(Def::ACTION_WIN);
        m_glimoFocus = false;
        m_glimoFront = true;
        // Brings the hero level with the goal for the winning animation.
        m_glimoPos.Y = o.posCurrent.Y;
    }
    m_goalPhase = kGoalRepeat;
}

} // namespace WindowsPhoneTorvelGlimo
