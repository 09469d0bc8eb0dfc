/*
 * Works out which on-screen buttons exist at the moment and where each one lies, and keeps the
 * state behind them. The glyph list depends on Phase_, mission, accelStarted and showCheatMenu;
 * hit-testing, drawing and the keyboard focus all walk that same list and ask GetButtonRect for
 * each place. Neither the list nor the rectangles are stored, so a new phase, picture size or jump
 * side takes effect at the next call. Update leaves a released button in buttonPressed, where it
 * waits to be collected.
 */
#include "WindowsPhoneTorvelGlimo/InputPad.h"

#include "WindowsPhoneTorvelGlimo/GameData.h"
#include "WindowsPhoneTorvelGlimo/GameFacts.h"
#include "WindowsPhoneTorvelGlimo/IPixmap.h"
#include "WindowsPhoneTorvelGlimo/Misc.h"

namespace WindowsPhoneTorvelGlimo {

using Glyph = Def::ButtonGlyph;

// The progress pointer must already be valid here, because the tilt slider takes its starting
// value from it. The world, game and sound pointers are checked for null where Update uses them;
// progress and drawing are not.
InputPad::InputPad(IGame1* game, Decor* world, IPixmap* drawing, ISound* audio, GameData* progress)
    : game1(game), decor(world), pixmap(drawing), sound(audio), gameData(progress),
      accelSlider(TinyPoint{320, 400}, progress->getAccelSensitivityProperty()), padPressed(false),
      showCheatMenu(false), padTouchPos{0, 0}, lastButtonDown(Glyph::None), buttonPressed(Glyph::None),
      touchOrClickCount(0), accelStarted(false), accelActive(false), accelSpeedX(0.0), accelLastState(false),
      accelWaitZero(false), mission(0), Phase_(Def::Phase::None), PixmapOrigin_{0, 0}, fullScreenKeyDown(false)
{
    // The handler captures this, so readings land in the object at its present address; a copied
    // or moved pad would not receive them.
    accelSensor.CurrentValueChanged +=
        [this](System::Object*,
               const Microsoft::Devices::Sensors::SensorReadingEventArgs<Microsoft::Devices::Sensors::AccelerometerReading>&
                   e) { HandleAccelSensorCurrentValueChanged(e); };
}

// Reading empties the slot, so one release is reported once and a second call gives None until
// Update records another. Only the latest release is held: a new one replaces one not yet read.
Def::ButtonGlyph InputPad::getButtonPressedProperty()
{
    Glyph released = buttonPressed;
    buttonPressed = Glyph::None;
    return released;
}

// The order of the list matters. Draw goes from front to back and ButtonDetect from back to front,
// so where two rectangles overlap the later glyph is drawn last and hit first.
std::vector<Def::ButtonGlyph> InputPad::getButtonGlyphsProperty() const
{
    std::vector<Glyph> glyphs;
    switch (Phase_) {
    case Def::Phase::Init:
        glyphs = {Glyph::InitGamerA, Glyph::InitGamerB, Glyph::InitGamerC, Glyph::InitSetup, Glyph::InitPlay};
        break;
    case Def::Phase::Play:
        glyphs = {Glyph::PlayPause, Glyph::PlayAction, Glyph::PlayJump};
        // While the tilt sensor runs there is no direction pad to pull down on, so a separate
        // button supplies KEY_DOWN.
        if (accelStarted) {
            glyphs.push_back(Glyph::PlayDown);
        }
        // Coming after the play buttons, the zones win where they overlap. With a height of 480
        // and the jump side on the left, a touch at (60, 250) lies in both PlayAction and Cheat12,
        // and Cheat12 is returned.
        glyphs.insert(glyphs.end(), {Glyph::Cheat11, Glyph::Cheat12, Glyph::Cheat21, Glyph::Cheat22, Glyph::Cheat31,
                                     Glyph::Cheat32});
        break;
    case Def::Phase::Pause:
        glyphs.push_back(Glyph::PauseMenu);
        if (mission != kMainMapMission) {
            glyphs.push_back(Glyph::PauseBack);
        }
        glyphs.push_back(Glyph::PauseSetup);
        // The world map and the hubs cannot be restarted: they are not missions to win.
        if (!IsMapMission(mission)) {
            glyphs.push_back(Glyph::PauseRestart);
        }
        glyphs.push_back(Glyph::PauseContinue);
        break;
    case Def::Phase::MainSetup:
        glyphs = {Glyph::SetupSounds, Glyph::SetupJump,  Glyph::SetupZoom,
                  Glyph::SetupAccel,  Glyph::SetupReset, Glyph::SetupReturn};
        break;
    case Def::Phase::PlaySetup:
        glyphs = {Glyph::SetupSounds, Glyph::SetupJump, Glyph::SetupZoom, Glyph::SetupAccel, Glyph::SetupReturn};
        break;
    case Def::Phase::Resume:
        glyphs = {Glyph::ResumeMenu, Glyph::ResumeContinue};
        break;
    case Def::Phase::Lost:
    case Def::Phase::Win:
        glyphs = {Glyph::WinLostReturn};
        break;
    case Def::Phase::None:
    case Def::Phase::First:
    case Def::Phase::Wait:
        break;
    }
    if (showCheatMenu) {
        // Counting through the glyphs needs Cheat1 to Cheat9 to have consecutive enum values, as
        // does the subtraction in GetButtonRect. They are appended in every phase, on top of all
        // else.
        for (int n = static_cast<int>(Glyph::Cheat1); n <= static_cast<int>(Glyph::Cheat9); n++) {
            glyphs.push_back(static_cast<Glyph>(n));
        }
    }
    return glyphs;
}

// The pad takes the side opposite the jump button, 100 pixels in from the side and the bottom. For
// bounds of 640 by 480 that is (100, 380) with jump on the right and (540, 380) with jump on the
// left.
TinyPoint InputPad::getPadCenterProperty() const
{
    TinyRect bounds = pixmap->getDrawBoundsProperty();
    int x = gameData->getJumpRightProperty() ? 100 : bounds.getWidthProperty() - 100;
    return TinyPoint{x, bounds.getHeightProperty() - 100};
}

TinyRect InputPad::GetPadBounds(TinyPoint center, int radius)
{
    // TinyRect takes left, right, top, bottom, not left, top, right, bottom; the rectangles below
    // follow the same order.
    return TinyRect(center.X - radius, center.X + radius, center.Y - radius, center.Y + radius);
}

// Hit-testing, drawing and the focus ring all take their place from here, so a change moves the
// picture and the touch area together. Only the pause and resume panels and WinLostReturn are
// shifted by PixmapOrigin_.
TinyRect InputPad::GetButtonRect(Def::ButtonGlyph glyph) const
{
    TinyRect bounds = pixmap->getDrawBoundsProperty();
    const double w = bounds.getWidthProperty();
    const double h = bounds.getHeightProperty();
    const double ox = PixmapOrigin_.X;
    const double oy = PixmapOrigin_.Y;
    // These units scale with the height alone: at 480, f is 140, g is 96 and c is about 137.
    const double f = 140.0 * h / 480.0;
    const double g = h / 5.0;
    const double c = h / 3.5;
    const bool jumpRight = gameData->getJumpRightProperty();
    // The jump and action buttons sit on the side away from the direction pad.
    const TinyRect rightColumn(Edge(w - 1.2 * g), Edge(w - 0.2 * g), 0, 0);
    // Only Left and Right of the two columns are used; each button supplies its own top and
    // bottom.
    const TinyRect leftColumn(Edge(0.2 * g), Edge(1.2 * g), 0, 0);
    const TinyRect& jumpColumn = jumpRight ? rightColumn : leftColumn;
    const TinyRect& downColumn = jumpRight ? leftColumn : rightColumn;

    // One row of the pause and resume panels: columns of width f from a start of col f.
    auto panel = [&](double col) {
        return TinyRect(Edge(col * f + ox), Edge((col + 1.0) * f + ox), Edge(2.2 * f + oy), Edge(3.2 * f + oy));
    };
    // One of the left-hand menu buttons: half a panel wide, its top at (H - 20) - top f.
    auto menu = [&](double left, double top, double bottom) {
        // The factors count upwards from the bottom margin, so top is the larger one. At a height
        // of 480, menu(20.0, 2.1, 1.6) spans x 20 to 90 and y 166 to 236.
        return TinyRect(Edge(left), Edge(left + 0.5 * f), Edge((h - 20.0) - top * f), Edge((h - 20.0) - bottom * f));
    };
    // In the zone glyphs' names the first digit is the column and the second the row, both from 1,
    // so Cheat31 is zone(2, 0).
    auto zone = [&](int col, int row) {
        return TinyRect(Edge(col * c), Edge((col + 1) * c), Edge(row * c), Edge((row + 1) * c));
    };

    switch (glyph) {
    case Glyph::InitGamerA:
        return menu(20.0, 2.1, 1.6);
    case Glyph::InitGamerB:
        return menu(20.0, 1.6, 1.1);
    case Glyph::InitGamerC:
        return menu(20.0, 1.1, 0.6);
    case Glyph::InitSetup:
        return menu(20.0, 0.5, 0.0);
    case Glyph::InitPlay:
        return TinyRect(Edge((w - 20.0) - f), Edge(w - 20.0), Edge((h - 40.0) - f), Edge(h - 40.0));
    case Glyph::WinLostReturn:
        return TinyRect(Edge((ox + w) - 2.2 * g), Edge((ox + w) - 1.2 * g), Edge(0.2 * g + oy), Edge(1.2 * g + oy));
    case Glyph::SetupSounds:
        return menu(20.0, 2.0, 1.5);
    case Glyph::SetupJump:
        return menu(20.0, 1.5, 1.0);
    case Glyph::SetupZoom:
        return menu(20.0, 1.0, 0.5);
    case Glyph::SetupAccel:
        return menu(20.0, 0.5, 0.0);
    case Glyph::SetupReset:
        return menu(450.0, 2.0, 1.5);
    case Glyph::SetupReturn:
        return TinyRect(Edge((w - 20.0) - 0.8 * f), Edge(w - 20.0), Edge((h - 20.0) - 0.8 * f), Edge(h - 20.0));
    case Glyph::PauseMenu:
        // Each pause button has a fixed column, so leaving PauseBack or PauseRestart out of the
        // list leaves a gap and does not move the others.
        return panel(-0.21);
    case Glyph::PauseBack:
        return panel(0.79);
    case Glyph::PauseSetup:
        return panel(1.79);
    case Glyph::PauseRestart:
        return panel(2.79);
    case Glyph::PauseContinue:
        return panel(3.79);
    case Glyph::ResumeMenu:
        return panel(1.29);
    case Glyph::ResumeContinue:
        return panel(2.29);
    case Glyph::PlayPause:
        return TinyRect(Edge(w - 0.7 * g), Edge(w - 0.2 * g), Edge(0.2 * g), Edge(0.7 * g));
    case Glyph::PlayJump:
        return TinyRect(jumpColumn.Left, jumpColumn.Right, Edge(h - 1.2 * g), Edge(h - 0.2 * g));
    case Glyph::PlayAction:
        return TinyRect(jumpColumn.Left, jumpColumn.Right, Edge(h - 2.6 * g), Edge(h - 1.6 * g));
    case Glyph::PlayDown:
        return TinyRect(downColumn.Left, downColumn.Right, Edge(h - 1.2 * g), Edge(h - 0.2 * g));
    case Glyph::Cheat11:
        return zone(0, 0);
    case Glyph::Cheat12:
        return zone(0, 1);
    case Glyph::Cheat21:
        return zone(1, 0);
    case Glyph::Cheat22:
        return zone(1, 1);
    case Glyph::Cheat31:
        return zone(2, 0);
    case Glyph::Cheat32:
        return zone(2, 1);
    case Glyph::Cheat1:
    case Glyph::Cheat2:
    case Glyph::Cheat3:
    case Glyph::Cheat4:
    case Glyph::Cheat5:
    case Glyph::Cheat6:
    case Glyph::Cheat7:
    case Glyph::Cheat8:
    case Glyph::Cheat9: {
        // These tiles keep a fixed size of 80 pixels whatever the height: Cheat3 gives n = 2 and
        // spans x 160 to 240 along the top edge.
        int n = static_cast<int>(glyph) - static_cast<int>(Glyph::Cheat1);
        return TinyRect(80 * n, 80 * n + 80, 0, 80);
    }
    default:
        return TinyRect();
    }
}

Def::ButtonGlyph InputPad::ButtonDetect(TinyPoint pos) const
{
    std::vector<Glyph> glyphs = getButtonGlyphsProperty();
    // Searching from the back settles overlaps too. At a height of 480 the enlarged jump and
    // action areas meet near y 345, and PlayJump, listed later, is tried first.
    for (auto it = glyphs.rbegin(); it != glyphs.rend(); ++it) {
        TinyRect rect = GetButtonRect(*it);
        // The play buttons are small for a thumb; they take touches a little outside.
        if (!Def::isNotOneOf(*it, Glyph::PlayJump, Glyph::PlayAction, Glyph::PlayDown, Glyph::PlayPause)) {
            rect = Misc::Inflate(rect, 20);
        }
        if (Misc::IsInside(rect, pos)) {
            return *it;
        }
    }
    return Glyph::None;
}

void InputPad::setSettingsProperty(PlayerSettings* desktopSettings)
{
    // The pointer is kept, not the settings behind it, so the object must outlive its use here.
    // While it is null, Update reads the keys with default bindings.
    settings = desktopSettings;
    volumes.setSettingsProperty(desktopSettings);
}

void InputPad::StartMission(int number)
{
    mission = number;
    // Tilt then counts as zero until a reading comes in level, or until a button is held, which
    // also ends the wait.
    accelWaitZero = true;
}

} // namespace WindowsPhoneTorvelGlimo
