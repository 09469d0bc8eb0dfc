#pragma once

#include <initializer_list>

namespace WindowsPhoneTorvelGlimo {

// The most lives the hero can hold; an egg adds a life only below this.
inline constexpr int MAX_EGG_COUNT = 10;

// Colour of a gauge fill (one row of the gauge sheet each).
enum class JaugeMode : int {
    Empty = 0,
    Red = 1,
    Blue = 2,
    Yellow = 3,
};

// The game's fixed numbers. Only the standard library may be used here: the
// content generator compiles the tables against this header on its own.
class Def {
  public:
    Def() = delete;

    // Screen, grid and sprite sizes.
    static constexpr int LXIMAGE = 640;
    static constexpr int LYIMAGE = 480;
    static constexpr int MAXCELX = 100;
    static constexpr int MAXCELY = 100;
    static constexpr int DIMOBJX = 64;
    static constexpr int DIMOBJY = 64;
    static constexpr int DIMGLIMOX = 60;
    static constexpr int DIMGLIMOY = 60;
    static constexpr int DIMEXPLOX = 128;
    static constexpr int DIMEXPLOY = 128;
    static constexpr int DIMBUTTONX = 40;
    static constexpr int DIMBUTTONY = 40;
    static constexpr int DIMJAUGEX = 124;
    static constexpr int DIMJAUGEY = 22;
    static constexpr int POSSTATX = 12;
    static constexpr int POSSTATY = 220;
    static constexpr int DIMSTATX = 60;
    static constexpr int DIMSTATY = 30;
    static constexpr int DIMTEXTX = 32;
    static constexpr int DIMTEXTY = 32;

    // Image channels: one icon sheet each.
    static constexpr int CHOBJECT = 1;
    static constexpr int CHGLIMO = 2;
    static constexpr int CHDECOR = 3;
    static constexpr int CHBUTTON = 4;
    static constexpr int CHJAUGE = 5;
    static constexpr int CHTEXT = 6;
    static constexpr int CHEXPLO = 9;
    static constexpr int CHELEMENT = 10;
    // The second hero sheet answers to three channel numbers.
    static constexpr int CHGLIMO1 = 11;
    static constexpr int CHGLIMO2 = 12;
    static constexpr int CHGLIMO3 = 13;
    static constexpr int CHPAD = 14;
    static constexpr int CHTORVELGLIMO = 15;
    static constexpr int CHGLIMOYOUPIE = 16;
    static constexpr int CHGEAR = 17;

    // Facing; 0 means none.
    static constexpr int DIR_LEFT = 1;
    static constexpr int DIR_RIGHT = 2;

    // Hero protections (m_glimoSec); 0 means none.
    static constexpr int SEC_SHIELD = 1;
    static constexpr int SEC_POWER = 2;
    static constexpr int SEC_CLOUD = 3;
    static constexpr int SEC_HIDE = 4;

    // Key bits of the world's key state. Horizontal steering travels as a speed.
    static constexpr int KEY_JUMP = 1;
    static constexpr int KEY_FIRE = 2;
    static constexpr int KEY_DOWN = 4;

    // Hero actions.
    static constexpr int ACTION_STOP = 1;
    static constexpr int ACTION_MARCH = 2;
    static constexpr int ACTION_TURN = 3;
    static constexpr int ACTION_JUMP = 4;
    static constexpr int ACTION_AIR = 5;
    static constexpr int ACTION_DOWN = 6;
    static constexpr int ACTION_UP = 7;
    static constexpr int ACTION_VERTIGO = 8;
    static constexpr int ACTION_RECEDE = 9;
    static constexpr int ACTION_ADVANCE = 10;
    static constexpr int ACTION_CLEAR1 = 11;
    static constexpr int ACTION_SET = 12;
    static constexpr int ACTION_WIN = 13;
    static constexpr int ACTION_PUSH = 14;
    static constexpr int ACTION_STOPHELICO = 15;
    static constexpr int ACTION_MARCHHELICO = 16;
    static constexpr int ACTION_TURNHELICO = 17;
    static constexpr int ACTION_STOPNAGE = 18;
    static constexpr int ACTION_MARCHNAGE = 19;
    static constexpr int ACTION_TURNNAGE = 20;
    static constexpr int ACTION_STOPSURF = 21;
    static constexpr int ACTION_MARCHSURF = 22;
    static constexpr int ACTION_TURNSURF = 23;
    static constexpr int ACTION_DROWN = 24;
    static constexpr int ACTION_STOPJEEP = 25;
    static constexpr int ACTION_MARCHJEEP = 26;
    static constexpr int ACTION_TURNJEEP = 27;
    static constexpr int ACTION_STOPPOP = 28;
    static constexpr int ACTION_POP = 29;
    static constexpr int ACTION_BYE = 30;
    static constexpr int ACTION_STOPSUSPEND = 31;
    static constexpr int ACTION_MARCHSUSPEND = 32;
    static constexpr int ACTION_TURNSUSPEND = 33;
    static constexpr int ACTION_JUMPSUSPEND = 34;
    static constexpr int ACTION_HIDE = 35;
    static constexpr int ACTION_JUMPAIE = 36;
    static constexpr int ACTION_STOPSKATE = 37;
    static constexpr int ACTION_MARCHSKATE = 38;
    static constexpr int ACTION_TURNSKATE = 39;
    static constexpr int ACTION_JUMPSKATE = 40;
    static constexpr int ACTION_AIRSKATE = 41;
    static constexpr int ACTION_TAKESKATE = 42;
    static constexpr int ACTION_DEPOSESKATE = 43;
    static constexpr int ACTION_OUF1a = 44;
    static constexpr int ACTION_OUF1b = 45;
    static constexpr int ACTION_OUF2 = 46;
    static constexpr int ACTION_OUF3 = 47;
    static constexpr int ACTION_OUF4 = 48;
    static constexpr int ACTION_SUCETTE = 49;
    static constexpr int ACTION_STOPTANK = 50;
    static constexpr int ACTION_MARCHTANK = 51;
    static constexpr int ACTION_TURNTANK = 52;
    static constexpr int ACTION_FIRETANK = 53;
    static constexpr int ACTION_GLU = 54;
    static constexpr int ACTION_DRINK = 55;
    static constexpr int ACTION_CHARGE = 56;
    static constexpr int ACTION_ELECTRO = 57;
    static constexpr int ACTION_HELICOGLU = 58;
    static constexpr int ACTION_TURNAIR = 59;
    static constexpr int ACTION_STOPMARCH = 60;
    static constexpr int ACTION_STOPJUMP = 61;
    static constexpr int ACTION_STOPJUMPh = 62;
    static constexpr int ACTION_MOCKERY = 63;
    static constexpr int ACTION_MOCKERYi = 64;
    static constexpr int ACTION_OUF5 = 65;
    static constexpr int ACTION_BALLOON = 66;
    static constexpr int ACTION_STOPOVER = 67;
    static constexpr int ACTION_MARCHOVER = 68;
    static constexpr int ACTION_TURNOVER = 69;
    static constexpr int ACTION_RECEDEq = 70;
    static constexpr int ACTION_ADVANCEq = 71;
    static constexpr int ACTION_STOPECRASE = 72;
    static constexpr int ACTION_MARCHECRASE = 73;
    static constexpr int ACTION_TELEPORTE = 74;
    static constexpr int ACTION_CLEAR2 = 75;
    static constexpr int ACTION_CLEAR3 = 76;
    static constexpr int ACTION_CLEAR4 = 77;
    static constexpr int ACTION_CLEAR5 = 78;
    static constexpr int ACTION_CLEAR6 = 79;
    static constexpr int ACTION_CLEAR7 = 80;
    static constexpr int ACTION_CLEAR8 = 81;
    static constexpr int ACTION_SWITCH = 82;
    static constexpr int ACTION_MOCKERYp = 83;
    static constexpr int ACTION_NON = 84;
    static constexpr int ACTION_SLOWDOWNSKATE = 85;
    static constexpr int ACTION_TAKEDYNAMITE = 86;
    static constexpr int ACTION_PUTDYNAMITE = 87;

    // Phase of the game shell.
    enum class Phase : int {
        None = 0,
        First = 1,
        Wait = 2,
        Init = 3,
        Play = 4,
        Pause = 5,
        Lost = 6,
        Win = 7,
        MainSetup = 9,
        PlaySetup = 10,
        Resume = 11,
    };

    // Identity of an on-screen button.
    enum class ButtonGlyph : int {
        None = 0,
        InitGamerA = 1,
        InitGamerB = 2,
        InitGamerC = 3,
        InitSetup = 4,
        InitPlay = 5,
        WinLostReturn = 8,
        SetupSounds = 11,
        SetupJump = 12,
        SetupZoom = 13,
        SetupAccel = 14,
        SetupReset = 15,
        SetupReturn = 16,
        PauseMenu = 17,
        PauseBack = 18,
        PauseSetup = 19,
        PauseRestart = 20,
        PauseContinue = 21,
        PlayPause = 22,
        PlayJump = 23,
        PlayAction = 24,
        PlayDown = 25,
        ResumeMenu = 26,
        ResumeContinue = 27,
        Cheat11 = 29,
        Cheat12 = 30,
        Cheat21 = 31,
        Cheat22 = 32,
        Cheat31 = 33,
        Cheat32 = 34,
        Cheat1 = 35,
        Cheat2 = 36,
        Cheat3 = 37,
        Cheat4 = 38,
        Cheat5 = 39,
        Cheat6 = 40,
        Cheat7 = 41,
        Cheat8 = 42,
        Cheat9 = 43,
    };

    // True when g is none of the listed glyphs.
    static constexpr bool isNotOneOf(ButtonGlyph g, std::initializer_list<ButtonGlyph> list)
    {
        for (ButtonGlyph candidate : list) {
            if (candidate == g) {
                return false;
            }
        }
        return true;
    }
    // The same with the glyphs written out as arguments: isNotOneOf(g, A, B, C).
    template <typename... More> static constexpr bool isNotOneOf(ButtonGlyph g, ButtonGlyph first, More... more)
    {
        return isNotOneOf(g, {first, static_cast<ButtonGlyph>(more)...});
    }

    // The desktop game always steers the easy way and always has a sound device.
    static constexpr bool getEasyMoveProperty() { return true; }
    static constexpr bool getHasSoundProperty() { return true; }
};

// The action numbers are stored in mission and game-in-progress files, so a slip
// in the long list would silently change saved games.
static_assert(Def::ACTION_STOP == 1 && Def::ACTION_JUMP == 4 && Def::ACTION_ADVANCE == 10 && Def::ACTION_PUSH == 14 &&
              Def::ACTION_TURNNAGE == 20 && Def::ACTION_BYE == 30 && Def::ACTION_JUMPSKATE == 40 &&
              Def::ACTION_OUF1a == 44 && Def::ACTION_STOPTANK == 50 && Def::ACTION_ELECTRO == 57 &&
              Def::ACTION_STOPMARCH == 60 && Def::ACTION_STOPJUMPh == 62 && Def::ACTION_RECEDEq == 70 &&
              Def::ACTION_TELEPORTE == 74 && Def::ACTION_CLEAR7 == 80 && Def::ACTION_MOCKERYp == 83 &&
              Def::ACTION_PUTDYNAMITE == 87);
// The cheat buttons are laid out by number.
static_assert(static_cast<int>(Def::ButtonGlyph::Cheat9) - static_cast<int>(Def::ButtonGlyph::Cheat1) == 8 &&
              static_cast<int>(Def::ButtonGlyph::Cheat1) == 35 && static_cast<int>(Def::ButtonGlyph::Cheat5) == 39);

} // namespace WindowsPhoneTorvelGlimo
