#pragma once

#include "Microsoft/Devices/Sensors/Accelerometer.h"
#include "Microsoft/Devices/Sensors/AccelerometerReading.h"
#include "Microsoft/Devices/Sensors/SensorReadingEventArgs.h"
#include "Microsoft/Xna/Framework/Input/KeyboardState.h"
#include "WindowsPhoneTorvelGlimo/ControlInput.h"
#include "WindowsPhoneTorvelGlimo/Def.h"
#include "WindowsPhoneTorvelGlimo/MenuFocus.h"
#include "WindowsPhoneTorvelGlimo/SetupVolumes.h"
#include "WindowsPhoneTorvelGlimo/Slider.h"
#include "WindowsPhoneTorvelGlimo/TinyPoint.h"
#include "WindowsPhoneTorvelGlimo/TinyRect.h"

#include <functional>
#include <vector>

namespace WindowsPhoneTorvelGlimo {

class Decor;
class GameData;
class IGame1;
class IPixmap;
class ISound;
class PlayerSettings;

// Everything the player does with the hands, turned once per update into the
// buttons held, the one button released and the hero's steering. Touches, the
// left mouse button (one more finger), seven keys and the tilt of the device are
// read here; the game pad's Back button is the game's own business.
//
// Positions are logical: the drawing bounds of the drawing service, in which
// the buttons are drawn and the pointer and touches arrive.
class InputPad {
  public:
    // Half-width of the square in which a touch steers the direction pad.
    static constexpr int padRadius = 140;

    // The five services are borrowed from the game, which outlives the pad.
    InputPad(IGame1* game1, Decor* decor, IPixmap* pixmap, ISound* sound, GameData* gameData);
    // The sensor's reading event holds this pad's address.
    InputPad(const InputPad&) = delete;
    InputPad& operator=(const InputPad&) = delete;

    Def::Phase getPhaseProperty() const { return Phase_; }
    void setPhaseProperty(Def::Phase phase) { Phase_ = phase; }
    TinyPoint getPixmapOriginProperty() const { return PixmapOrigin_; }
    void setPixmapOriginProperty(TinyPoint origin) { PixmapOrigin_ = origin; }
    bool getShowCheatMenuProperty() const { return showCheatMenu; }
    void setShowCheatMenuProperty(bool show) { showCheatMenu = show; }

    // The button released in this update; reading it consumes it.
    Def::ButtonGlyph getButtonPressedProperty();
    int getTotalTouchOrClickProperty() const { return touchOrClickCount; }
    // The buttons of the current phase, built fresh on every call.
    std::vector<Def::ButtonGlyph> getButtonGlyphsProperty() const;
    TinyPoint getPadCenterProperty() const;

    static TinyRect GetPadBounds(TinyPoint center, int radius);
    TinyRect GetButtonRect(Def::ButtonGlyph glyph) const;
    // The visible button under a point, the last listed winning; None if none.
    Def::ButtonGlyph ButtonDetect(TinyPoint pos) const;

    void StartMission(int mission);
    // The desktop settings (key bindings, volumes); the game lends them after construction.
    void setSettingsProperty(PlayerSettings* settings);
    const SetupVolumes& getSetupVolumesProperty() const { return volumes; }
    // The keys and the game pad as read in the last update, and the device used last.
    const ControlInput& getControlsProperty() const { return controls; }
    // What the focus of the menus can rest on in the current phase, in the order listed.
    std::vector<MenuFocus::Target> getFocusTargetsProperty() const;
    const MenuFocus& getMenuFocusProperty() const { return menuFocus; }
    void Update();
    void Draw();

    void StartAccel();
    void StopAccel();
    void HandleAccelSensorCurrentValueChanged(
        const Microsoft::Devices::Sensors::SensorReadingEventArgs<Microsoft::Devices::Sensors::AccelerometerReading>& e);

    // Stands in for the sensor's own start and stop, for machines without one (tests);
    // a switch may throw what the sensor throws. Empty switches use the sensor again.
    using SensorSwitch = std::function<void()>;
    void setAccelSensorSwitchProperty(SensorSwitch start, SensorSwitch stop);

    // Read-only views for the game and its tests.
    const std::vector<Def::ButtonGlyph>& getPressedGlyphsProperty() const { return pressedGlyphs; }
    bool getPadPressedProperty() const { return padPressed; }
    TinyPoint getPadTouchPosProperty() const { return padTouchPos; }
    bool getAccelStartedProperty() const { return accelStarted; }
    double getAccelSpeedXProperty() const { return accelSpeedX; }
    bool getAccelWaitZeroProperty() const { return accelWaitZero; }
    int getMissionProperty() const { return mission; }

  private:
    // The arrow keys held in one update.
    struct Arrows {
        bool up = false;
        bool down = false;
        bool left = false;
        bool right = false;
        bool Any() const { return up || down || left || right; }
    };
    // What the fingers and keys of one update hold: the arrows, the jump and down
    // bits for the hero, and the button that fires when it is let go.
    struct Hits {
        Arrows arrows;
        int keyPress = 0;
        Def::ButtonGlyph button = Def::ButtonGlyph::None;
    };
    // The steps of Update, in their order.
    void FollowAccelSetting();
    std::vector<TinyPoint> GatherEntries(const Microsoft::Xna::Framework::Input::KeyboardState& keyboard);
    void FollowFullScreenKey(const Microsoft::Xna::Framework::Input::KeyboardState& keyboard);
    Hits HitTest(const std::vector<TinyPoint>& entries, TinyPoint padCenter);
    Def::ButtonGlyph HitTestFinger(TinyPoint finger, const TinyRect& padBounds, bool inSetup);
    void Hold(Def::ButtonGlyph glyph, Hits& hits);
    void HoldFocusedButton(Hits& hits);
    void ClickAndRelease(Def::ButtonGlyph button);
    void Steer(TinyPoint padCenter, int keyPress);
    // Where held arrows put the knob; with none held it stays where the finger left it.
    static TinyPoint KnobOfArrows(TinyPoint padCenter, TinyPoint knob, Arrows arrows);

    // Truncates a double-precision edge toward zero, as every button edge is.
    static int Edge(double value) { return static_cast<int>(value); }
    bool IsSelected(Def::ButtonGlyph glyph) const;
    // Moves the menu focus and steps a focused slider; returns the button the keys
    // or the pad hold down in this update (None when none).
    Def::ButtonGlyph UpdateMenuFocus();
    void DrawMenuFocus() const;

    IGame1* game1;
    Decor* decor;
    IPixmap* pixmap;
    ISound* sound;
    GameData* gameData;
    std::vector<Def::ButtonGlyph> pressedGlyphs;
    Microsoft::Devices::Sensors::Accelerometer accelSensor;
    Slider accelSlider;
    bool padPressed;
    bool showCheatMenu;
    TinyPoint padTouchPos;
    Def::ButtonGlyph lastButtonDown;
    Def::ButtonGlyph buttonPressed;
    int touchOrClickCount;
    bool accelStarted;
    bool accelActive;
    double accelSpeedX;
    bool accelLastState;
    bool accelWaitZero;
    int mission;
    Def::Phase Phase_;
    TinyPoint PixmapOrigin_;
    SensorSwitch sensorStart;
    SensorSwitch sensorStop;
    // F11 was down at the previous update: full screen toggles on the press only.
    bool fullScreenKeyDown;
    PlayerSettings* settings = nullptr;
    SetupVolumes volumes;
    ControlInput controls;
    MenuFocus menuFocus;
};

} // namespace WindowsPhoneTorvelGlimo
