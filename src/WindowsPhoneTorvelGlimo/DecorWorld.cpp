/*
 * Brings the engine to a playable first state and loads the background picture. Create stores the
 * sound, pixmap and game data pointers, has InitDecor build a small built-in world, then sets up
 * the two gauges. LoadImages works from the pixmap and region these leave behind, so it does
 * nothing until a pixmap is set.
 */
#include "DecorShared.h"

#include "System/String.h"
#include "XELO/Logger.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <string>

namespace WindowsPhoneTorvelGlimo {

namespace {

// The built-in world: a short platform with a treasure and the goal on it.
constexpr int PlatformRow = 4;
constexpr int PlatformLeftIcon = 40;
constexpr int PlatformMiddleIcon = 38;
constexpr int PlatformRightIcon = 39;
// The region of a new world, whose background picture always exists.
constexpr int DefaultRegion = 2;

// Start, end and current position are the same point, so the object has no path to travel.
Decor::MoveObject StandingObject(ObjectType type, TinyPoint pos, int icon)
{
    Decor::MoveObject object;
    object.type = ToInt(type);
    object.stepAdvance = 1;
    object.stepRecede = 1;
    object.timeStopStart = 0;
    object.timeStopEnd = 0;
    object.posStart = pos;
    object.posEnd = pos;
    object.posCurrent = pos;
    object.phase = 0;
    object.step = 1;
    object.time = 0;
    object.channel = Def::CHELEMENT;
    object.icon = icon;
    return object;
}

} // namespace

Decor::Decor() : m_random(std::make_unique<System::Random>()) {}

Decor::~Decor() = default;

// The three pointers are borrowed, not owned, so what they point to must outlive their use here
// and in the gauges.
void Decor::Create(ISound* sound, IPixmap* pixmap, GameData* gameData)
{
    m_sound = sound;
    m_pixmap = pixmap;
    m_gameData = gameData;
    m_keyPress = 0;
    m_lastKeyPress = 0;
    m_glimoMotorSound = 0;
    InitDecor();

    m_jauges[0].Create(pixmap, sound, TinyPoint(90, 450), JaugeMode::Red, false);
    // Both gauges start hidden, and DrawInfo skips them until they are shown.
    m_jauges[0].SetHide(true);
    m_jauges[1].Create(pixmap, sound, TinyPoint(90, 428), JaugeMode::Yellow, false);
    m_jauges[1].SetHide(true);
}

void Decor::InitDecor()
{
    m_posDecor = TinyPoint(0, 0);
    m_dimDecor = TinyPoint(100, 100);
    m_music = 1;
    m_region = DefaultRegion;
    m_decorAction = ToInt(ScreenShake::None);

    // The whole grid is emptied first, so nothing of an earlier world remains around the platform,
    // which fills columns 1 to 7 of one row.
    for (int x = 0; x < Def::MAXCELX; x++) {
        for (int y = 0; y < Def::MAXCELY; y++) {
            m_decor[x][y].icon = CellIcon::Empty;
            m_bigDecor[x][y].icon = CellIcon::Empty;
        }
    }
    m_decor[1][PlatformRow].icon = PlatformLeftIcon;
    for (int x = 2; x <= 6; x++) {
        m_decor[x][PlatformRow].icon = PlatformMiddleIcon;
    }
    m_decor[7][PlatformRow].icon = PlatformRightIcon;

    // Marking every slot as None comes before the treasure and the goal take slots 0 and 1; the
    // other way round would erase them.
    for (MoveObject& object : m_moveObject) {
        object.type = ToInt(ObjectType::None);
    }
    std::fill(std::begin(m_balleTraj), std::end(m_balleTraj), 0);
    std::fill(std::begin(m_moveTraj), std::end(m_moveTraj), 0);
    m_moveObject[0] = StandingObject(ObjectType::Treasure, TinyPoint(258, 196), 0);
    m_moveObject[1] = StandingObject(ObjectType::Goal, TinyPoint(450, 196), ElementIcon::Goal);

    m_glimoStartPos = TinyPoint(66, 198);
    m_glimoStartDir = Def::DIR_RIGHT;
    m_glimoAction = Def::ACTION_STOP;
    m_glimoPhase = 0;
    m_glimoIcon = 0;
    m_glimoChannel = Def::CHGLIMO;
    m_glimoFocus = true;
    // m_glimoVent is deliberately left as it is.
    HeroStates::WorldStartClears.Clear(*this);
    m_glimoPosHelico.X = -1;
    m_glimoVitesseX = 0.0;
    m_glimoVitesseY = 0.0;
    m_glimoFront = false;
    // Copies m_glimoStartPos into the last safe place, so the start position must be set before
    // this call.
    ResetRunCounters(*this);
    // Matches the one treasure placed in slot 0; the count on the display and the last-treasure
    // sound both depend on it.
    m_totalTresor = 1;
    m_goalPhase = 0;
    m_scrollPoint = m_glimoStartPos;
    m_scrollAdd = TinyPoint(0, 0);
    m_term = 0;
    byeByeObjects.clear();
}

void Decor::LoadImages()
{
    if (m_pixmap == nullptr) {
        return;
    }
    // The region number is padded to three digits, so region 2 gives "decor002".
    const auto backgroundName = [](int region) { return "decor" + System::String::ToString(region, 3, '0'); };
    // A world or a resumed mission may name a region that has no picture; the
    // mission stays playable on the default background.
    try {
        m_pixmap->BackgroundCache(backgroundName(m_region));
    } catch (const std::exception& e) {
        XELO::Logger::Warn("Decor::LoadImages: no background for region " + std::to_string(m_region) + " (" +
                               e.what() + "), using " + backgroundName(DefaultRegion),
                           XELO::LogCategory::APPLICATION);
        // m_region keeps its number; only the picture is replaced. This call is outside the try
        // block, so a failure here reaches the caller.
        m_pixmap->BackgroundCache(backgroundName(DefaultRegion));
    }
}

// Relies on MoveObject's own assignment, so a field added there needs no extra line here.
void Decor::MoveObjectCopy(MoveObject& dst, const MoveObject& src)
{
    dst = src;
}

} // namespace WindowsPhoneTorvelGlimo
