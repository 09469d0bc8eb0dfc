/*
 * Runs missions frame by frame in one world and describes the result as text. Start copies the
 * player into the block the world was given at creation, loads the mission and draws once; each
 * Step feeds the input, moves the world, then either settles the outcome or draws. KeepProgress
 * has to follow an ended mission before Player() is read, because that is when lives and doors go
 * back into the block.
 */
#include "Session.h"

#include "System/Random.h"
#include "WindowsPhoneTorvelGlimo/MissionFlow.h"
#include "WindowsPhoneTorvelGlimo/Tables.h"

#include <cstdio>
#include <string>

namespace Replay {

using WindowsPhoneTorvelGlimo::Decor;
using WindowsPhoneTorvelGlimo::Def;

namespace {

// The first flag set decides, in the order of the tests.
const char* VehicleName(const Decor& d)
{
    if (d.m_glimoHelico) {
        return "helicopter";
    }
    if (d.m_glimoOver) {
        return "hovercraft";
    }
    if (d.m_glimoJeep) {
        return "jeep";
    }
    if (d.m_glimoTank) {
        return "tank";
    }
    if (d.m_glimoSkate) {
        return "skateboard";
    }
    return "none";
}

// Names are joined in table order, such as "swim,shield"; with no state on, the result is "-", so
// the field is never blank.
std::string StateNames(const Decor& d)
{
    const std::pair<bool, const char*> states[] = {
        {d.m_glimoNage, "swim"},     {d.m_glimoSurf, "surf"},     {d.m_glimoSuspend, "bar"},
        {d.m_glimoVent, "wind"},     {d.m_glimoShield, "shield"}, {d.m_glimoPower, "power"},
        {d.m_glimoCloud, "cloud"},   {d.m_glimoHide, "hide"},     {d.m_glimoInvert, "invert"},
        {d.m_glimoBalloon, "balloon"}, {d.m_glimoEcrase, "squashed"},
    };
    std::string names;
    for (const auto& [on, name] : states) {
        if (on) {
            names += names.empty() ? "" : ",";
            names += name;
        }
    }
    return names.empty() ? "-" : names;
}

} // namespace

const char* OutcomeName(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Won:
        return "win";
    case Outcome::Lost:
        return "lost";
    case Outcome::Left:
        return "left";
    case Outcome::Running:
        break;
    }
    return "running";
}

// The random source is in place before Create. The services are members declared before decor, so
// they are destroyed after the world that holds their addresses.
Session::Session(std::uint32_t seed) : decor(std::make_unique<Decor>())
{
    WindowsPhoneTorvelGlimo::Tables::Init();
    decor->m_random = std::make_unique<System::Random>(seed);
    // The game hands its services to the world once, when it is made.
    decor->Create(&sound, &pixmap, &gameData);
}

void Session::Start(const WindowsPhoneTorvelGlimo::Worlds::Lines& world, int mission,
                    const WindowsPhoneTorvelGlimo::GameData& player)
{
    // Assigned in place: the world was given this object's address, and the steps below work on
    // it.
    gameData = player;
    WindowsPhoneTorvelGlimo::MissionFlow::NoteVisit(gameData, mission);
    decor->ReadLines(world);
    WindowsPhoneTorvelGlimo::MissionFlow::Begin(*decor, gameData, mission);
    decor->setDrawBoundsProperty(pixmap.getDrawBoundsProperty());
    steps = 0;
    outcome = Outcome::Running;
    // The game draws the scene once between the mission's start and its first update.
    pixmap.Clear();
    decor->Build();
}

void Session::Step(const FrameInput& input)
{
    if (Ended()) {
        return;
    }
    // Only the last frame is kept, so that long replays stay small.
    pixmap.Clear();
    sound.calls.clear();
    // All input is set before MoveStep, which advances the world by one frame.
    decor->SetSpeedX(input.steerX);
    decor->SetSpeedY(input.steerY);
    decor->KeyChange(input.keys);
    decor->setButtonPressedProperty(input.button);
    decor->MoveStep();
    steps++;
    const int term = decor->IsTerminated();
    if (term != 0) {
        // The win ends the mission from the win gesture; the other ends never play it.
        if (decor->m_glimoAction == Def::ACTION_WIN) {
            outcome = Outcome::Won;
        } else if (term == -1) {
            outcome = Outcome::Lost;
        } else {
            outcome = Outcome::Left;
        }
        // The game leaves the world on this update and draws it no more.
        return;
    }
    decor->Build();
}

void Session::KeepProgress()
{
    WindowsPhoneTorvelGlimo::MissionFlow::Keep(*decor, gameData);
}

std::string Session::State() const
{
    const Decor& d = *decor;
    char line[512];
    // snprintf cuts the text at the buffer's size. The string from StateNames lives until the call
    // is over, so its c_str() stays valid.
    std::snprintf(line, sizeof(line),
                  "step=%d pos=%d,%d action=%d phase=%d dir=%d air=%d speed=%.2f,%.2f vehicle=%s states=%s "
                  "timer=%d lives=%d treasures=%d/%d keys=%d term=%d result=%s",
                  steps, d.m_glimoPos.X, d.m_glimoPos.Y, d.m_glimoAction, d.m_glimoPhase, d.m_glimoDir,
                  d.m_glimoAir ? 1 : 0, d.m_glimoVitesseX, d.m_glimoVitesseY, VehicleName(d), StateNames(d).c_str(),
                  d.m_glimoTimeShield, d.m_nbVies, d.m_nbTresor, d.m_totalTresor, d.m_glimoCle, d.m_term,
                  OutcomeName(outcome));
    return line;
}

} // namespace Replay
