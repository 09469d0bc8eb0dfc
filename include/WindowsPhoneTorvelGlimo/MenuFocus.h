#pragma once

#include "WindowsPhoneTorvelGlimo/ControlInput.h"
#include "WindowsPhoneTorvelGlimo/Def.h"
#include "WindowsPhoneTorvelGlimo/TinyRect.h"

#include <vector>

namespace WindowsPhoneTorvelGlimo {

// The focus of the menu screens for the keyboard and the game pad: one of the
// screen's buttons or sliders, moved by the arrows to the nearest one in that
// direction, so the order follows the screen as the player sees it.
class MenuFocus {
  public:
    // The sliders of the setup screens that the focus can rest on.
    enum class Slider : int { None = 0, Tilt, Music, Sound };

    struct Target {
        Def::ButtonGlyph glyph = Def::ButtonGlyph::None;
        Slider slider = Slider::None;
        // Where the target lies on the screen, for finding the neighbours.
        TinyRect rect;
        bool operator==(const Target& other) const { return glyph == other.glyph && slider == other.slider; }
    };

    // The screens with buttons to move between.
    static bool IsMenuPhase(Def::Phase phase);
    // Where the focus starts on a screen: the button a player most likely wants.
    static Def::ButtonGlyph DefaultGlyph(Def::Phase phase);
    // The button that goes back from a screen, None where there is no way back.
    static Def::ButtonGlyph BackGlyph(Def::Phase phase);
    // The index of the target nearest to targets[from] in the direction of move,
    // or from itself when there is none that way.
    static int Neighbour(const std::vector<Target>& targets, int from, MenuMove move);

    // Follows the screen: on a new screen, or when the focused target has gone, the
    // focus goes back to the screen's default. A move on a slider's own axis is
    // left to the slider (the call returns it); other moves go to the neighbour.
    MenuMove Update(Def::Phase phase, const std::vector<Target>& targets, MenuMove move);

    // The focused target, if the screen has it.
    const Target* Focused(const std::vector<Target>& targets) const;

    // Whether the keys or buttons held may press on this screen: those still held
    // from the screen before (the jump button held as the hero fell) count only
    // once they have been let go.
    bool PressArmed(Def::Phase phase, bool held);

  private:
    Def::Phase phase_ = Def::Phase::None;
    Def::Phase armedPhase_ = Def::Phase::None;
    bool armed_ = false;
    Target focus_;
    bool placed_ = false;
};

} // namespace WindowsPhoneTorvelGlimo
