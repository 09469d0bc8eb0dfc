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

} // namespace

bool MenuFocus::IsMenuPhase(Phase phase)
{
    return phase == Phase::Init || phase == Phase::MainSetup || phase == Phase::PlaySetup || phase == Phase::Pause ||
           phase == Phase::Resume || phase == Phase::Lost || phase == Phase::Win;
}

Glyph MenuFocus::DefaultGlyph(Phase phase)
{
    switch (phase) {
    case Phase::Init:
        return Glyph::InitPlay;
    case Phase::MainSetup:
    case Phase::PlaySetup:
        return Glyph::SetupReturn;
    case Phase::Pause:
        return Glyph::PauseContinue;
    case Phase::Resume:
        return Glyph::ResumeContinue;
    case Phase::Lost:
    case Phase::Win:
        return Glyph::WinLostReturn;
    default:
        return Glyph::None;
    }
}

Glyph MenuFocus::BackGlyph(Phase phase)
{
    switch (phase) {
    case Phase::MainSetup:
    case Phase::PlaySetup:
        return Glyph::SetupReturn;
    case Phase::Pause:
        return Glyph::PauseContinue;
    case Phase::Resume:
        return Glyph::ResumeMenu;
    case Phase::Lost:
    case Phase::Win:
        return Glyph::WinLostReturn;
    default:
        // The start screen is where the game begins; leaving it is the window's business.
        return Glyph::None;
    }
}

int MenuFocus::Neighbour(const std::vector<Target>& targets, int from, MenuMove move)
{
    if (from < 0 || from >= static_cast<int>(targets.size()) || move == MenuMove::None) {
        return from;
    }
    const Centre c = CentreOf(targets[static_cast<std::size_t>(from)].rect);
    int best = from;
    long bestScore = 0;
    for (int i = 0; i < static_cast<int>(targets.size()); i++) {
        if (i == from) {
            continue;
        }
        const Centre t = CentreOf(targets[static_cast<std::size_t>(i)].rect);
        int ahead = 0;
        int sideways = 0;
        switch (move) {
        case MenuMove::Up:
            ahead = c.y - t.y;
            sideways = t.x - c.x;
            break;
        case MenuMove::Down:
            ahead = t.y - c.y;
            sideways = t.x - c.x;
            break;
        case MenuMove::Left:
            ahead = c.x - t.x;
            sideways = t.y - c.y;
            break;
        case MenuMove::Right:
            ahead = t.x - c.x;
            sideways = t.y - c.y;
            break;
        case MenuMove::None:
            break;
        }
        if (ahead <= 0) {
            continue;
        }
        const long score = ahead + SidewaysWeight * static_cast<long>(std::abs(sideways));
        if (best == from || score < bestScore) {
            best = i;
            bestScore = score;
        }
    }
    return best;
}

const MenuFocus::Target* MenuFocus::Focused(const std::vector<Target>& targets) const
{
    if (!placed_) {
        return nullptr;
    }
    const auto found = std::find(targets.begin(), targets.end(), focus_);
    return found == targets.end() ? nullptr : &*found;
}

MenuMove MenuFocus::Update(Phase phase, const std::vector<Target>& targets, MenuMove move)
{
    if (phase != phase_ || Focused(targets) == nullptr) {
        phase_ = phase;
        placed_ = false;
        const Glyph start = DefaultGlyph(phase);
        const auto found = std::find_if(targets.begin(), targets.end(),
                                        [start](const Target& t) { return t.glyph == start && t.slider == Slider::None; });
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
    if (focused->slider != Slider::None && (move == MenuMove::Left || move == MenuMove::Right)) {
        return move;
    }
    const int from = static_cast<int>(focused - targets.data());
    focus_ = targets[static_cast<std::size_t>(Neighbour(targets, from, move))];
    return MenuMove::None;
}

} // namespace WindowsPhoneTorvelGlimo
