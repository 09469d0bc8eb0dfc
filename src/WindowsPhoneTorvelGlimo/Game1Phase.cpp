// The phase machine: phase changes with their fade-outs and the frame step.

#include "WindowsPhoneTorvelGlimo/Game1.h"

#include "WindowsPhoneTorvelGlimo/ControlInput.h"
#include "WindowsPhoneTorvelGlimo/Worlds.h"
#include "XELO/Logger.h"

#include <string>

namespace WindowsPhoneTorvelGlimo {

using Glyph = Def::ButtonGlyph;
using Phase = Def::Phase;

namespace {

// The range test relies on the order of the enumeration: a glyph inserted between these two would
// count as a gesture zone.
bool IsGestureZone(Glyph b)
{
    return b >= Glyph::Cheat11 && b <= Glyph::Cheat32;
}

bool IsCheatButton(Glyph b)
{
    return b >= Glyph::Cheat1 && b <= Glyph::Cheat9;
}

// The menu screens that leave through a fade-out.
bool FadesOut(Phase phase)
{
    // SetPhase asks this about the screen being left, not the one to come. The loading, won and
    // lost screens and play itself change at once.
    return phase == Phase::Init || phase == Phase::MainSetup || phase == Phase::PlaySetup ||
           phase == Phase::Pause || phase == Phase::Resume;
}

// The button that leaves a menu screen the way it came; None where there is none.
Glyph BackGlyph(Phase phase)
{
    // Lets the escape key reuse the handling of a button the screen already has. HandleButton
    // calls itself with the result, so this must not return PlayPause.
    switch (phase) {
    case Phase::MainSetup:
    case Phase::PlaySetup:
        return Glyph::SetupReturn;
    case Phase::Pause:
        return Glyph::PauseContinue;
    case Phase::Resume:
        return Glyph::ResumeMenu;
    case Phase::Win:
    case Phase::Lost:
        return Glyph::WinLostReturn;
    default:
        return Glyph::None;
    }
}

} // namespace

bool Game1::IsMenuPhase(Phase phase)
{
    // Draw uses this to choose between a picture background and the world. The loading screen
    // counts as a menu here, although its gauge is drawn separately.
    return phase == Phase::Wait || phase == Phase::Init || phase == Phase::Pause || phase == Phase::Resume ||
           phase == Phase::Lost || phase == Phase::Win || phase == Phase::MainSetup || phase == Phase::PlaySetup;
}

void Game1::SetPhase(Phase newPhase)
{
    SetPhase(newPhase, 0);
}

// The mission number also carries codes: positive starts that mission, 0 starts none, -1 goes on
// with the mission in memory, and -2 changes phase at once without a fade-out.
void Game1::SetPhase(Phase newPhase, int newMission)
{
    // Every screen after the loading screen may draw any picture.
    if (newPhase != Phase::First && newPhase != Phase::Wait) {
        pixmap->FinishLoading();
    }
    if (newMission != -2) {
        if (missionToStart2 == -1) {
            // The first call just notes the target and returns with the old phase still active.
            // Update calls again with that target once the fade-out has run its length, and the
            // running fade then lets the call pass this test.
            if (FadesOut(phase) && !IsFadeOutRunning()) {
                fadeOutPhase = newPhase;
                fadeOutMission = newMission;
                phaseTime = 0;
                return;
            }
            if (newPhase == Phase::Play) {
                fadeOutPhase = Phase::None;
                // Starting the main map from the start screen passes here after the fade. The old
                // phase stays for now: Draw moves the number to missionToStart2, and the next
                // Update calls SetPhase again and reaches StartMission.
                if (fadeOutMission != -1) {
                    // The mission is handed over through one frame showing only the background.
                    missionToStart1 = fadeOutMission;
                    return;
                }
                // The mission in memory goes on, so the number is made negative to skip
                // StartMission below, which would read the mission afresh. Just the images are
                // loaded again.
                newMission = -1;
                decor.LoadImages();
            }
        } else {
            newMission = missionToStart2;
        }
    }

    // The phase is set before LoadPhaseBackground runs, because that method picks its picture from
    // it.
    phase = newPhase;
    fadeOutPhase = Phase::None;
    inputPad.setPhaseProperty(phase);
    // Both setup screens share one return button, and this flag tells HandleButton whether it
    // leads back to play or to the start screen.
    playSetup = phase == Phase::PlaySetup;
    phaseTime = 0;
    // Left set, this would make the next Update start the mission once more.
    missionToStart2 = -1;
    // Silences the world before a mission may start below. ContinueMission therefore calls
    // StartSound after its call to SetPhase, not before.
    decor.StopSound();
    LoadPhaseBackground();
    if (phase == Phase::Play && newMission > 0) {
        StartMission(newMission);
    }
}

void Game1::LoadPhaseBackground()
{
    switch (phase) {
    case Phase::Init:
        pixmap->BackgroundCache("init");
        break;
    case Phase::Pause:
    case Phase::Resume:
        pixmap->BackgroundCache("pause");
        break;
    case Phase::Lost:
        pixmap->BackgroundCache("lost");
        break;
    case Phase::Win:
        pixmap->BackgroundCache("win");
        break;
    case Phase::MainSetup:
    case Phase::PlaySetup:
        pixmap->BackgroundCache("setup");
        break;
    case Phase::Play:
        // Play has no background picture. The world draws the whole view and needs the current
        // bounds for it.
        decor.setDrawBoundsProperty(pixmap->getDrawBoundsProperty());
        break;
    default:
        break;
    }
}

bool Game1::HandleBackButton()
{
    using Microsoft::Xna::Framework::Input::ButtonState;
    const bool down =
        ControlInput::FirstConnectedGamePad().getButtonsProperty().getBackProperty() == ButtonState::Pressed;
    // One press acts once: a button held over several updates would otherwise go
    // from play to the pause screen, on to the start screen and out of the game.
    const bool pressed = down && !backButtonDown;
    // Stored before the early return, so that letting go of the button is noted too and the next
    // press counts again.
    backButtonDown = down;
    if (!pressed) {
        return false;
    }
    switch (phase) {
    case Phase::Play:
        SetPhase(Phase::Pause);
        break;
    case Phase::PlaySetup:
        // The -1 returns to the mission in memory instead of starting one.
        SetPhase(Phase::Play, -1);
        break;
    case Phase::Init:
        Exit();
        break;
    default:
        SetPhase(Phase::Init);
        break;
    }
    return true;
}

void Game1::Update(Microsoft::Xna::Framework::GameTime& gameTime)
{
    // Comes before the early returns below, so volume and tune are also kept up to date during
    // fades and loading.
    UpdateMusic();
    if (HandleBackButton()) {
        return;
    }
    phaseTime++;
    if (IsFadeOutRunning()) {
        // SetPhase is called without a mission number here, since it already holds the one noted
        // when the fade began.
        if (phaseTime >= FadeOutLength) {
            SetPhase(fadeOutPhase);
        }
        return;
    }
    if (missionToStart2 != -1) {
        SetPhase(Phase::Play, missionToStart2);
        return;
    }

    switch (phase) {
    case Phase::First:
        // The start point for the loading gauge, which measures elapsed time and not the pictures
        // loaded.
        startTime = gameTime.getTotalGameTimeProperty();
        // The rest comes in while the loading screen shows, so its first frame is not held up.
        pixmap->StartLoading();
        sound->LoadContent();
        Worlds::RemoveStaleTemporaries();
        gameData.Read();
        settings.Read();
        inputPad.setPixmapOriginProperty(pixmap->getOriginProperty());
        SetPhase(Phase::Wait);
        return;
    case Phase::Wait:
        // Loads a part on each update. If the time runs out first, the change to the start screen
        // finishes the rest in SetPhase.
        pixmap->LoadStep();
        // The value 2 means that a frame has been drawn since the game was activated. It is
        // cleared before the read, so a failed read is not repeated and the loading screen carries
        // on.
        if (continueMission == 2) {
            continueMission = 0;
            if (decor.CurrentRead()) {
                SetPhase(Phase::Resume);
                return;
            }
        }
        waitProgress = static_cast<double>((gameTime.getTotalGameTimeProperty() - startTime).getTicksProperty()) /
                       static_cast<double>(WaitScreenTicks);
        if (waitProgress > 1) {
            SetPhase(Phase::Init);
        }
        return;
    case Phase::None:
        return;
    default:
        break;
    }

    // While the won mission is being marked, neither the pad nor the world is updated, so presses
    // have no effect.
    if (phase == Phase::Play && StepWinMoment()) {
        Game::Update(gameTime);
        return;
    }
    inputPad.Update();
    const Glyph b = inputPad.getButtonPressedProperty();
    // A true result ends the update, so the world takes no step in a frame where a button has
    // already changed the phase or the settings.
    if (HandleButton(b)) {
        return;
    }
    if (IsCheatButton(b)) {
        CheatAction(b);
    }
    if (phase == Phase::Play) {
        PlayStep(b);
    }
    Game::Update(gameTime);
}

bool Game1::HandleButton(Glyph b)
{
    // The gesture must be made of zone releases only; any other release breaks it.
    if (b != Glyph::None && !IsGestureZone(b)) {
        cheatGesteIndex = 0;
    }
    switch (b) {
    case Glyph::InitGamerA:
    case Glyph::InitGamerB:
    case Glyph::InitGamerC:
        // Counts from the first player's glyph, so the three must stay consecutive: InitGamerB
        // gives 1.
        SetGamer(static_cast<int>(b) - static_cast<int>(Glyph::InitGamerA));
        return true;
    case Glyph::InitSetup:
        SetPhase(Phase::MainSetup);
        return true;
    case Glyph::InitPlay:
        SetPhase(Phase::Play, kMainMapMission);
        return true;
    case Glyph::SetupSounds:
        // Like the other switches below, this flips the value and writes the block at once, so the
        // choice does not depend on a later save.
        gameData.setSoundsProperty(!gameData.getSoundsProperty());
        gameData.Write();
        return true;
    case Glyph::SetupJump:
        gameData.setJumpRightProperty(!gameData.getJumpRightProperty());
        gameData.Write();
        return true;
    case Glyph::SetupZoom:
        gameData.setAutoZoomProperty(!gameData.getAutoZoomProperty());
        gameData.Write();
        return true;
    case Glyph::SetupAccel:
        gameData.setAccelActiveProperty(!gameData.getAccelActiveProperty());
        gameData.Write();
        return true;
    case Glyph::SetupReset:
        gameData.Reset();
        gameData.Write();
        return true;
    case Glyph::SetupReturn:
        if (playSetup) {
            SetPhase(Phase::Play, -1);
        } else {
            SetPhase(Phase::Init);
        }
        return true;
    case Glyph::PauseSetup:
        SetPhase(Phase::PlaySetup);
        return true;
    case Glyph::PlayPause: {
        // Escape brings it on every screen; only play has a pause screen, a menu
        // screen goes back as its own back button does.
        if (phase == Phase::Play) {
            SetPhase(Phase::Pause);
            return true;
        }
        const Glyph back = BackGlyph(phase);
        // On the main setup screen, escape becomes SetupReturn and goes through the case above. On
        // the start screen there is no such button and the result is false.
        return back != Glyph::None && HandleButton(back);
    }
    case Glyph::WinLostReturn:
    case Glyph::PauseMenu:
    case Glyph::ResumeMenu:
        SetPhase(Phase::Init);
        // False lets Update go on to Game::Update. The world still takes no step, as these buttons
        // belong to screens outside play.
        return false;
    case Glyph::PauseBack:
        MissionBack();
        return true;
    case Glyph::PauseRestart:
        // Passing the current number makes SetPhase start the mission again from its file, unlike
        // the -1 of the continue button.
        SetPhase(Phase::Play, mission);
        return true;
    case Glyph::PauseContinue:
        SetPhase(Phase::Play, -1);
        return true;
    case Glyph::ResumeContinue:
        ContinueMission();
        return true;
    default:
        if (IsGestureZone(b)) {
            HandleCheatGesture(b);
        }
        return false;
    }
}

void Game1::HandleCheatGesture(Glyph b)
{
    // A wrong zone clears the count and is not itself taken as a first step. Cheat31 twice leaves
    // the index at 0, so a third Cheat31 is needed before Cheat11 counts.
    if (cheatGeste[static_cast<std::size_t>(cheatGesteIndex)] != b) {
        cheatGesteIndex = 0;
        return;
    }
    cheatGesteIndex++;
    if (cheatGesteIndex == cheatGesteLength) {
        // Besides allowing the gesture to be made again, this keeps the index inside the table for
        // the next release.
        cheatGesteIndex = 0;
        inputPad.setShowCheatMenuProperty(true);
    }
}

void Game1::PlayStep(Glyph b)
{
    // Handed over before the step, so that the world sees this update's button and not the
    // previous one.
    decor.setButtonPressedProperty(b);
    decor.MoveStep();
    // The result is 0 while the mission goes on, -1 when the game is lost, -2 when it is won, and
    // otherwise the number of the mission to go to next.
    const int term = decor.IsTerminated();
    if (term == 0) {
        return;
    }
    lastMissionEnd = {mission, term, decor.m_glimoAction, decor.m_glimoPos};
    missionEndCount++;
    XELO::Logger::Debug("Game1::Update levelTerminated term=" + std::to_string(term) +
                            " mission=" + std::to_string(mission),
                        XELO::LogCategory::APPLICATION);
    if (term == -1) {
        MemorizeGamerProgress();
        SetPhase(Phase::Lost);
    } else if (term == -2) {
        MemorizeGamerProgress();
        SetPhase(Phase::Win);
    } else if (term > 0) {
        // Progress is taken from the world, so it has to be kept before StartMission reads another
        // mission into it.
        MemorizeGamerProgress();
        if (decor.m_glimoAction == Def::ACTION_WIN) {
            // A won mission is marked before the hub comes back.
            winMomentMission = term;
            winMomentTime = 0;
            return;
        }
        StartMission(term);
    }
}

bool Game1::StepWinMoment()
{
    if (winMomentMission == 0) {
        return false;
    }
    if (++winMomentTime >= WinMomentLength) {
        const int next = winMomentMission;
        winMomentMission = 0;
        StartMission(next);
    }
    // Also true on the update that starts the next mission, so that mission takes its first step
    // one update later.
    return true;
}

} // namespace WindowsPhoneTorvelGlimo
