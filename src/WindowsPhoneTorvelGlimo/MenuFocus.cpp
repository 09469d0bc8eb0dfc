/*
 * Moves a focus over the buttons and sliders of a menu, so that directional moves can drive it.
 * Update first makes sure the focus lies on a target of the current list, then either hands a
 * sideways move back for a slider or lets Neighbour choose the next target. The focus is kept as a
 * copy of a target, not as an index, so it survives a list that is rebuilt between calls as long
 * as an equal target is still in it. PressArmed keeps state of its own and does not depend on the
 * focus.
 */
#include "WindowsPhoneTorvelGlimo/MenuFocus.h"

#include <algorithm>
#include <cstdlib>

namespace WindowsPhoneTorvelGlimo {

using Glyph = Def::ButtonGlyph;
using Phase = Def::Phase;

namespace {

// A target off to the side counts this much more than one straight ahead.
constexpr int SidewaysWeight = 2;

struct Centre {
    int x;
    int y;
};

Centre CentreOf(const TinyRect& r)
{
    return Centre{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

// Where the focus starts on a screen, and the button that goes back from it. The
// start screen is where the game begins: leaving it is the window's business.
struct ScreenButtons {
    Phase phase;
    Glyph start;
    Glyph back;
};
constexpr ScreenButtons screenButtons[] = {
    {Phase::Init, Glyph::InitPlay, Glyph::None},
    {Phase::MainSetup, Glyph::SetupReturn, Glyph::SetupReturn},
    {Phase::PlaySetup, Glyph::SetupReturn, Glyph::SetupReturn},
    {Phase::Pause, Glyph::PauseContinue, Glyph::PauseContinue},
    {Phase::Resume, Glyph::ResumeContinue, Glyph::ResumeMenu},
    {Phase::Lost, Glyph::WinLostReturn, Glyph::WinLostReturn},
    {Phase::Win, Glyph::WinLostReturn, Glyph::WinLostReturn},
};

const ScreenButtons* ButtonsOf(Phase phase)
{
    for (const ScreenButtons& screen : screenButtons) {
        if (screen.phase == phase) {
            return &screen;
        }
    }
    return nullptr;
}

} // namespace

bool MenuFocus::IsMenuPhase(Phase phase)
{
    return ButtonsOf(phase) != nullptr;
}

Glyph MenuFocus::DefaultGlyph(Phase phase)
{
    const ScreenButtons* screen = ButtonsOf(phase);
    return screen != nullptr ? screen->start : Glyph::None;
}

Glyph MenuFocus::BackGlyph(Phase phase)
{
    const ScreenButtons* screen = ButtonsOf(phase);
    return screen != nullptr ? screen->back : Glyph::None;
}

// The lowest score wins: the distance ahead plus twice the distance to the side. Moving right from
// (100, 100), a target at (200, 100) scores 100 and one at (150, 150) scores 50 + 2 * 50 = 150, so
// the first is taken. With nothing ahead the result is from itself.
int MenuFocus::Neighbour(const std::vector<Target>& targets, int from, MenuMove move)
{
    if (from < 0 || from >= static_cast<int>(targets.size()) || move == MenuMove::None) {
        return from;
    }
    const Centre c = CentreOf(targets[static_cast<std::size_t>(from)].rect);
    const int dx = move == MenuMove::Right ? 1 : (move == MenuMove::Left ? -1 : 0);
    const int dy = move == MenuMove::Down ? 1 : (move == MenuMove::Up ? -1 : 0);
    int best = from;
    long bestScore = 0;
    for (int i = 0; i < static_cast<int>(targets.size()); i++) {
        if (i == from) {
            continue;
        }
        const Centre t = CentreOf(targets[static_cast<std::size_t>(i)].rect);
        // How far the target lies in the direction of the move, and how far off to its side.
        const int ahead = (t.x - c.x) * dx + (t.y - c.y) * dy;
        const int sideways = (t.x - c.x) * dy + (t.y - c.y) * dx;
        if (ahead <= 0) {
            continue;
        }
        const long score = ahead + SidewaysWeight * static_cast<long>(std::abs(sideways));
        // While best is still from there is no candidate yet, and the initial score of 0 would
        // beat every real one.
        if (best == from || score < bestScore) {
            best = i;
            bestScore = score;
        }
    }
    return best;
}

// The pointer leads into the caller's vector, so it holds only until that vector changes.
const MenuFocus::Target* MenuFocus::Focused(const std::vector<Target>& targets) const
{
    if (!placed_) {
        return nullptr;
    }
    const auto found = std::find(targets.begin(), targets.end(), focus_);
    return found == targets.end() ? nullptr : &*found;
}

// A button already held when the phase changes does not count until it has been released once, so
// one press cannot act on two screens in a row.
bool MenuFocus::PressArmed(Phase phase, bool held)
{
    if (phase != armedPhase_) {
        armedPhase_ = phase;
        armed_ = !held;
    } else if (!held) {
        armed_ = true;
    }
    return armed_ && held;
}

MenuMove MenuFocus::Update(Phase phase, const std::vector<Target>& targets, MenuMove move)
{
    // The focus is placed anew on a phase change, and also when its target has left the list.
    if (phase != phase_ || Focused(targets) == nullptr) {
        phase_ = phase;
        placed_ = false;
        const Glyph start = DefaultGlyph(phase);
        const auto found = std::find_if(targets.begin(), targets.end(), [start](const Target& t) {
            return t.glyph == start && t.slider == Slider::None;
        });
        if (found != targets.end()) {
            focus_ = *found;
            placed_ = true;
        } else if (!targets.empty()) {
            focus_ = targets.front();
            placed_ = true;
        }
    }
    const Target* focused = Focused(targets);
    if (focused == nullptr) {
        return MenuMove::None;
    }
    // Only a sideways move is returned, for the caller to apply to the slider; up and down still
    // leave it.
    if (focused->slider != Slider::None && (move == MenuMove::Left || move == MenuMove::Right)) {
        return move;
    }
    const int from = static_cast<int>(focused - targets.data());
    focus_ = targets[static_cast<std::size_t>(Neighbour(targets, from, move))];
    return MenuMove::None;
}

} // namespace WindowsPhoneTorvelGlimo
