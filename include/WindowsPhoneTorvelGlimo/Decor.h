#pragma once

#include "WindowsPhoneTorvelGlimo/Def.h"
#include "WindowsPhoneTorvelGlimo/GameFacts.h"
#include "WindowsPhoneTorvelGlimo/Jauge.h"
#include "WindowsPhoneTorvelGlimo/ObjectRecord.h"
#include "WindowsPhoneTorvelGlimo/TinyPoint.h"
#include "WindowsPhoneTorvelGlimo/TinyRect.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace System {
class Random;
}

namespace WindowsPhoneTorvelGlimo {

class ControlInput;
class FieldLines;
class GameData;
class PlayerSettings;
class IPixmap;
class ISound;

// The world of one mission: the two cell grids, the moving objects, the hero, the
// doors of the world map, the head-up display counters and the camera. The game
// owns one for the whole run and loads each mission into it. The class is split
// over several source files, one concern each; the fields are public because all
// of them and the tests work on the same state.
class Decor {
  public:
    static constexpr int MAXMOVEOBJECT = kMoveObjectSlots;
    static constexpr int MAXQUART = kDecorIconCount;
    static constexpr int SCROLL_SPEED = 8;
    static constexpr int SCROLL_MARGX = 80;
    static constexpr int SCROLL_MARGY = 40;
    static constexpr int GLIMOFLOOR = 2;
    static constexpr int GLIMOOFFY = kHeroCellOffset.Y;
    static constexpr int GLIMOSURF = 12;
    static constexpr int GLIMOSUSPEND = 12;
    static constexpr int OVERHEIGHT = 80;
    static constexpr int m_balleTrajLength = 1300;
    static constexpr int m_moveTrajLength = 1300;
    static constexpr int m_rankCaisseLength = 200;
    static constexpr int m_linkCaisseLength = 200;
    static constexpr int m_doorsLength = 200;

    // One grid cell; -1 is empty.
    struct Cellule {
        std::int32_t icon = 0;
    };

    // One moving-object slot; a type of 0 is a free slot.
    using MoveObject = MoveObjectRecord;

    // A sprite jumping off the screen while it turns; world pixels, degrees.
    struct ByeByeObject {
        int channel = 0;
        int icon = 0;
        double posX = 0.0;
        double posY = 0.0;
        double rotation = 0.0;
        double phase = 0.0;
        double animationSpeed = 0.0;
        double rotationSpeed = 0.0;
        double speedX = 0.0;
    };

    Decor();
    ~Decor();
    Decor(const Decor&) = delete;
    Decor& operator=(const Decor&) = delete;

    // --- World model and world files -----------------------------------------

    void Create(ISound* sound, IPixmap* pixmap, GameData* gameData);
    void InitDecor();
    void LoadImages();
    // gamer and bUser do not change which file is read. False leaves the
    // built-in world of InitDecor in place.
    bool Read(int gamer, int rank, bool bUser);
    // The same from the lines of a world file already read; the replay tool
    // loads world files by path this way.
    bool ReadLines(const FieldLines& lines);
    // Makes the loaded world ready to play; bTest gives the hero three lives.
    void PlayPrepare(bool bTest);
    // One update of the world. A standard exception inside it ends the step and
    // is dropped: the world keeps the state it reached and the next step runs.
    void MoveStep();
    int IsTerminated() const { return m_term; }
    int GetMission() const { return m_mission; }
    void SetMission(int mission) { m_mission = mission; }
    int GetNbVies() const { return m_nbVies; }
    // The world's music number, as its file gives it.
    int GetMusic() const { return m_music; }
    void SetNbVies(int nbVies) { m_nbVies = nbVies; }
    TinyRect getDrawBoundsProperty() const { return m_drawBounds; }
    void setDrawBoundsProperty(TinyRect value) { m_drawBounds = value; }
    Def::ButtonGlyph& getButtonPressedProperty() { return ButtonPressed_; }
    void setButtonPressedProperty(Def::ButtonGlyph value) { ButtonPressed_ = value; }
    static void MoveObjectCopy(MoveObject& dst, const MoveObject& src);

    // --- Scene drawing and camera: operations ------------------------------------

    // Draws the whole frame of the mission; advances the animation clock by one.
    void Build();
    // Moves the camera zoom one step toward what the hero's running asks for.
    void MoveHotSpot();
    // The scroll position of this frame with the screen shake applied.
    TinyPoint DecorNextAction();
    // Starts a screen shake from its first step.
    void StartShake(ScreenShake shake);
    void DrawInfo();
    // Whether a training hint's condition holds for the hero now.
    bool IsDisplayInfo(int tableTresor) const;
    // Where a world point lands on the screen for the scroll position p.
    TinyPoint ScreenPosition(TinyPoint world, TinyPoint p) const;
    bool IsObjectVisible(const MoveObject& object, TinyPoint p) const;
    // The layers of a frame, back to front.
    void BuildBackground(TinyPoint p) const;
    void BuildBigDecor(TinyPoint p) const;
    void BuildDecorBehind(TinyPoint p) const;
    void BuildGlimoWithEffect(TinyPoint p);
    void BuildObjectsFirstPass(TinyPoint p) const;
    void BuildDecorMain(TinyPoint p) const;
    void BuildObjectsLiftPass(TinyPoint p) const;
    void BuildDecorAnimated(TinyPoint p);
    void BuildObjectsEffectPass(TinyPoint p) const;
    void DrawTrainingHint() const;
    // The controls the training hints name: the device used last and the player's
    // keys. Without them the hints keep the texts of the touch screen.
    void setHintControlsProperty(const ControlInput* controls, const PlayerSettings* settings);

    // --- Moving objects: operations ----------------------------------------------

    // Creation and removal. ObjectStart returns the slot or -1 when all slots are
    // taken; speed launches the object along a line (see DecorObjectStart.cpp).
    int ObjectStart(TinyPoint pos, int type, int speed);
    int ObjectStart(TinyPoint pos, ObjectType type, int speed) { return ObjectStart(pos, ToInt(type), speed); }
    bool ObjectDelete(TinyPoint pos, int type);
    bool ObjectDelete(TinyPoint pos, ObjectType type) { return ObjectDelete(pos, ToInt(type)); }
    void ModifDecor(TinyPoint pos, int icon);
    int MoveObjectDelete(TinyPoint cel);
    int MoveObjectFree() const;

    // Search and order.
    int MoveObjectSearch(TinyPoint pos, int type) const;
    int MoveObjectSearch(TinyPoint pos, ObjectType type) const { return MoveObjectSearch(pos, ToInt(type)); }
    int MoveObjectSearch(TinyPoint pos) const;
    static int SortGetType(int type);
    void MoveObjectSort();
    void MoveObjectPriority(int i);

    // One step of every object: line motion, then animation.
    void MoveObjectStep();
    void MoveObjectStepLine(int i);
    // The awake follower creeps toward the hero and blows up where the way is
    // blocked; false when it blew up (its slot may then hold the blast).
    bool MoveObjectChase(int i);
    void MoveObjectStepIcon(int i);

    // Queries of the hero code; -1 when nothing matches.
    int MoveAscenseurDetect(TinyPoint pos, int height) const;
    int MoveChargeDetect(TinyPoint pos) const;
    int MovePersoDetect(TinyPoint pos) const;
    int SearchDistRight(TinyPoint pos, TinyPoint dir, int type);

    // Trajectory bit grids: one bit per cell, 13 ints per row.
    bool IsBalleTraj(TinyPoint pos) const;
    bool IsMoveTraj(TinyPoint pos) const;
    void FlushBalleTraj();
    void FlushMoveTraj();
    void SetBalleTraj(TinyPoint cel);
    void SetMoveTraj(TinyPoint cel);

    // Small effects started by the hero code.
    void MoveObjectPollution();
    void MoveObjectPlouf(TinyPoint pos);
    void MoveObjectTiplouf(TinyPoint pos);
    void MoveObjectBlup(TinyPoint pos);

    // --- Hero motion core: operations --------------------------------------------

    // Steering written by the input pad before each world step.
    void SetSpeedX(double speed);
    void SetSpeedY(double speed);
    void KeyChange(int keyPress);

    // Solidity of the decor at quarter-cell (16-pixel) resolution.
    TinyRect GlimoRect(TinyPoint pos) const;
    bool GlimoIsGround();
    bool DecorDetect(TinyRect rect);
    bool DecorDetect(TinyRect rect, bool bCaisse);
    bool IsPassIcon(int icon) const;
    bool IsBlocIcon(int icon) const;
    bool TestPath(TinyRect rect, TinyPoint start, TinyPoint& end);
    bool GlimoBloque(TinyPoint pos, int dir);
    void GlimoAdjust();
    bool IsNormalJump(TinyPoint pos) const;

    // Camera follow and safe positions.
    TinyPoint GetPosDecor(TinyPoint pos) const;
    void GlimoAddFifo(TinyPoint pos);
    void GlimoScrollFollow();

    // One frame of the hero and its stages; the frame state travels between them.
    struct GlimoFrame {
        TinyPoint end;
        bool airStart = false;
        int actionStart = 0;
        bool vertigoLeft = false;
        bool vertigoRight = false;
        bool groundFree = false;
        bool headHit = false;
        int headIcon = -1;
        bool tookOff = false;
    };
    void GlimoStep();
    bool GlimoOnFoot() const;
    bool GlimoInVehicle() const;
    void GlimoSetAction(int action);
    int GlimoWalkSpeed() const;
    void GlimoStepWind(GlimoFrame& f);
    void GlimoStepGravity(GlimoFrame& f);
    void GlimoStepTimedEnds();
    void GlimoStepLook();
    void GlimoStepWalk(GlimoFrame& f);
    void GlimoStepDrift(GlimoFrame& f);
    void GlimoStepResolve(GlimoFrame& f);
    void GlimoStepVertigo(GlimoFrame& f);
    void GlimoStepSafe(const GlimoFrame& f);

    // --- Hero motion core: boxes, lift landings and the mission end --------------

    // Down held in front of a box grips it, down and steering away pulls it.
    void GlimoStepCaisseGrip(GlimoFrame& f);
    // How far a push or a pull moves the hero this frame, toward side (-1 or 1).
    int GlimoCaisseMove(int side) const;
    // The hero walking into box i (a contact of the frame) starts pushing it.
    void GlimoTouchCaisse(int i);
    // Later frames of a push or a pull move the box along, or end them.
    void GlimoStepCaisseFollow(const GlimoFrame& f);
    // A falling hero caught by a lift or a conveyor belt stands on it.
    void GlimoStepLiftLanding(GlimoFrame& f);
    // The landing's action and flag changes, shared by the decor and the lifts.
    void GlimoLand();
    // The win and world-door gestures end the mission (m_term) at their last frame.
    void GlimoStepMissionEnd();

    // --- Hero animation: operations ----------------------------------------------

    // The icon and channel that draw the hero this frame, from its action, its
    // vehicle or state, its phase and its facing; advances m_glimoPhase.
    void GlimoSearchIcon();
    // The action after the vehicle or state renumbering (may set the rotations).
    int GlimoAnimAction(int action);
    // The facing the hero is drawn with: m_glimoDir, swapped while inverted.
    int GlimoDrawnDir() const;
    // The sound tied to an animation frame of action at phase, 0 for none.
    static int GlimoFrameSound(int action, int phase);
    // The mocking gesture to queue for a hero at pos, or 0.
    int MockeryDetect(TinyPoint pos) const;
    // Queues the mocking gesture when the hero may mock now.
    void GlimoMockeryStep();
    // Starts or drops the pending idle gesture; ages and counts down its timers.
    void GlimoOufStep();
    // The frame sounds and the timed end of the idle gesture being played; true
    // when it ended this frame.
    bool GlimoOufEnd();
    // The sound an idle gesture plays at phase (0: as it starts), 0 for none.
    static int GlimoOufSound(int action, int phase);
    // True in a vehicle, in the balloon or squashed: no gesture starts then.
    bool IsGlimoAnimBusy() const;

    // --- Hero vehicles and special states: operations ---------------------------

    // Riding one of the five vehicles (the water and timed states are no vehicles).
    bool GlimoRiding() const;
    // A parked helicopter over a passable cell is taken on a mere touch.
    bool IsFloatingObject(int i) const;

    // Velocity rules shared by the vehicles, on m_glimoVitesseX. Accelerate returns
    // the side steered to (-1, 0, 1); the side check stops a vehicle that would run
    // into the decor on that side from at.
    int GlimoAccelerate(double k, double step);
    void GlimoBrake(double b);
    void GlimoSideCheck(TinyPoint at, int side);
    // The level ride of the skateboard and the tank: steered or braked to a halt,
    // standing still while turning round, and facing the other way once the turn
    // has played turnPhase phases.
    void GlimoRollOn(GlimoFrame& f, double topSpeed, double brake, int turnPhase);
    // Sets the action, restarting its phase only when it changes.
    void GlimoKeepAction(int action);
    // A burst or explosion centred on the hero (its 128-pixel picture around him).
    void GlimoBurstAtHero(ObjectType type);
    // An explosion at the hero with a screen shake; the engines fall silent.
    void GlimoExplodeAtHero(ObjectType type, ScreenShake shake);
    // Four sparkles flying up, down, right and left from pos.
    void GlimoSparkles(TinyPoint pos, ObjectType type);
    // The second gauge shows the time left of the timed state.
    void GlimoShowTimer();
    void GlimoHideTimer();

    // Contacts with moving objects, called in the contact order of the frame.
    void GlimoTakeVehicle(int i);
    void GlimoBalloonBurst(int i);
    void GlimoWaspSting(int i);
    void GlimoTouchItem(int i);

    // The stages of the frame that belong to the vehicles and the special states.
    void GlimoStepSpecial(GlimoFrame& f);
    void GlimoStepLeave(GlimoFrame& f);
    void GlimoStepHelico(GlimoFrame& f);
    void GlimoStepOver(GlimoFrame& f);
    void GlimoStepBalloon(GlimoFrame& f);
    void GlimoStepEcrase(GlimoFrame& f);
    void GlimoStepJeep(GlimoFrame& f);
    void GlimoStepTank(GlimoFrame& f);
    void GlimoStepWheelsFall(GlimoFrame& f);
    void GlimoStepSkate(GlimoFrame& f);
    void GlimoStepNage(GlimoFrame& f);
    void GlimoStepSurf(GlimoFrame& f);
    void GlimoStepSuspend(GlimoFrame& f);
    void GlimoStepLay(GlimoFrame& f);
    void GlimoStepStateEnds();
    void GlimoStepTimedStates();
    void GlimoLayTrail(ObjectType type);
    void GlimoStepCrash();
    void GlimoStepSink();
    void GlimoStepWater();
    void GlimoStepDrown();
    void GlimoStepGrab();

    // --- Boxes, lifts and explosives: operations ---------------------------------

    // Boxes: the slot list, the group that moves with a pushed box, and the push.
    void UpdateCaisse();
    bool AddLinkCaisse(int rank);
    void SearchLinkCaisse(int rank, bool bPop);
    bool TestPushCaisse(int i, TinyPoint pos, bool bPop);
    bool TestPushOneCaisse(int i, TinyPoint move, int b);
    int CaisseInFront() const;
    int CaisseGetMove(int max) const;

    // Lifts and conveyor belts that carry the hero.
    int AscenseurDetect(TinyRect rect, TinyPoint oldpos, TinyPoint newpos) const;
    void AscenseurVertigo(int i, bool& bVertigoLeft, bool& bVertigoRight);
    bool AscenseurShift(int i) const;

    // One blast of the lit dynamite in slot i; positive dy is upward.
    void DynamiteStart(int i, int dx, int dy);

    // --- Doors, progression and cheats: operations -------------------------------

    // Door flags are exchanged with the current player's progress block.
    void InitializeDoors(GameData* gameData);
    void MemorizeDoors(GameData* gameData);
    // Opens the doors of the loaded map according to the flags.
    void AdaptDoors(bool bPrivate);
    void MainSwitchInitialize(int lastWorld);
    // The world door under the hero at pos; -1 when there is none.
    int IsWorld(TinyPoint pos) const;
    bool SearchWorld(int world, TinyPoint& glimo, int& dir) const;
    bool SearchDoor(int n, TinyPoint& cel, TinyPoint& glimo) const;
    bool SearchGold(int n, TinyPoint& cel) const;
    void OpenDoor(TinyPoint cel);
    void OpenDoorsTresor();
    void OpenDoorsWin();
    void OpenGoldsWin();
    void DoorsLost();
    void CheatAction(int cheat);
    static std::string GetCheatTinyText(Def::ButtonGlyph glyph);

    // --- Game in progress file: operations ---------------------------------------

    // The mission in progress, written when the game leaves the foreground during
    // play so that it can be resumed exactly; a write failure propagates.
    void CurrentWrite();
    // True when a non-empty saved mission was found and loaded; otherwise the
    // world is left as it was.
    bool CurrentRead();
    void CurrentDelete();
    // The text CurrentWrite stores, and the loading of such a text.
    std::string CurrentText();
    bool CurrentLoad(const std::string& text);

    // --- Hero hazards, pickups and death: operations -----------------------------

    // Cell tests at the hero position pos (top-left of the hero icon); a point
    // outside the world answers no (-1 for the tests that return an icon).
    bool IsLave(TinyPoint pos) const;
    bool IsPiege(TinyPoint pos) const;
    bool IsGoutte(TinyPoint pos, bool bAlways) const;
    bool IsScie(TinyPoint pos) const;
    bool IsSwitch(TinyPoint pos, TinyPoint& celSwitch) const;
    bool IsEcraseur(TinyPoint pos) const;
    // Without bAlways only a lightning that burns in this frame counts.
    bool IsBlitz(TinyPoint pos, bool bAlways);
    bool IsRessort(TinyPoint pos) const;
    bool IsTemp(TinyPoint pos) const;
    bool IsBridge(TinyPoint pos, TinyPoint& celBridge) const;
    // Whether a hero standing at pos could be given the controls back there:
    // firm footing under both feet and no hazard cell within a cell of him.
    bool IsRestartPlace(TinyPoint pos) const;
    int IsDoor(TinyPoint pos, TinyPoint& celPorte) const;
    int IsTeleporte(TinyPoint pos) const;
    bool IsSurfWater(TinyPoint pos) const;
    bool IsDeepWater(TinyPoint pos) const;
    bool IsOutWater(TinyPoint pos) const;
    // 0 no bar, 1 a bar to hang from, 2 a bar with a floor right under it.
    int GetTypeBarre(TinyPoint pos);
    // Whether the lightning of cell (celx, cely) burns now; crackles at its source.
    bool BlitzActif(int celx, int cely);
    // A fan blowing at the hero is torn away with its wind stream.
    bool IsVentillo(TinyPoint pos);
    bool SearchTeleporte(TinyPoint pos, TinyPoint& newpos) const;
    void ActiveSwitch(bool bState, TinyPoint cel);
    void StartSploutchGlu(TinyPoint pos);
    // Starts a death; with action2 not -1 the world's random source picks one.
    void GlimoDead(int action1, int action2);
    // The death actions ACTION_CLEAR1 ... ACTION_CLEAR8.
    static bool IsGlimoDeath(int action);

    // The hero is protected by the shield, the hide state or the invulnerability cheat.
    bool GlimoProtected() const;
    // The four engine loops of the vehicles.
    void GlimoStopEngines();
    // Where a world point shows on the head-up display with the current scroll.
    TinyPoint WorldToHud(TinyPoint world);
    // The first object touching the hero at pos; bNear tells a contact from a
    // bomb that is only near. -1 when there is neither.
    int MoveObjectDetect(TinyPoint pos, bool& bNear) const;
    // Wakes the sleeping followers near the hero at pos.
    void MoveObjectFollow(TinyPoint pos);
    // The hero's electric cloud reaches the enemy at p.
    bool GlimoElectro(TinyPoint p) const;

    // Stages of GlimoStep for these rules.
    void GlimoStepSpring();
    void GlimoStepHazards();
    // The hazards of the step, in their order, after the fan and the world door.
    struct HazardExposure {
        bool isProtected;
        // With focus, not protected, and in nothing that carries over traps.
        bool exposed;
    };
    void GlimoHazardFan(bool isProtected);
    void GlimoHazardWorldDoor();
    void GlimoHazardLava(const HazardExposure& e);
    void GlimoHazardTrap(const HazardExposure& e);
    void GlimoHazardDrop(const HazardExposure& e);
    void GlimoHazardSaw(const HazardExposure& e);
    void GlimoHazardSwitch(const HazardExposure& e);
    void GlimoHazardLightning(const HazardExposure& e);
    void GlimoHazardCrusher(const HazardExposure& e);
    void GlimoHazardTeleporter();
    void GlimoHazardBridge();
    void GlimoHazardKeyDoor();
    // Lava and lightning leave the hero standing on the row of the cell.
    void GlimoSnapToRow();
    void GlimoStepContacts();
    void GlimoContactCreature(int i);
    void GlimoContactGlue(int i);
    void GlimoContactPickup(int i);
    void GlimoContactGoal(int i);
    void GlimoStepTeleportEnd();
    // Death end, restart or loss, and the fall below the world.
    void GlimoStepDeathEnd();
    // Caught by a catcher or a glue bullet: stuck, to restart from a safe place.
    void GlimoGlued();
    // After the fright of a bomb the hero steps back from one in front of him.
    void GlimoOufBackOff();

    // --- Travel and fly-away animations: operations ------------------------------

    // One icon crossing the head-up display; its pickup's effect is applied on
    // arrival. A new travel completes the one in progress first.
    void VoyageInit(TinyPoint start, TinyPoint end, int icon, int channel);
    void VoyageStep();
    void VoyageDraw();
    static TinyPoint VoyageGetPosVie(int nbVies);
    // Fly-away sprites: jump up, fall off the screen while turning, vanish.
    void ByeByeAdd(int channel, int icon, TinyPoint pos, double rotationSpeed, double animationSpeed);
    void ByeByeStep();
    void ByeByeDraw(TinyPoint posDecor) const;
    void ByeByeHelico();

    // --- World sounds: operations ------------------------------------------------

    // Sounds heard where they happen on the screen; hero noises are silent while hidden.
    void PlaySound(int sound, TinyPoint pos);
    void PlaySound(SoundId sound, TinyPoint pos) { PlaySound(ToInt(sound), pos); }
    void StopSound(int sound);
    void StopSound(SoundId sound) { StopSound(ToInt(sound)); }
    void StopSound();
    void StartSound();
    // Keeps exactly one engine loop running for the vehicle ridden.
    void AdaptMotorVehicleSound();
    void PosSound(TinyPoint pos);
    // The landing (3) or head-bump (4) sound of the material hit; others unchanged.
    static int SoundEnviron(int sound, int obstacle);
    static bool IsHiddenSilenced(int sound);

    // --- Values read from files: limits -------------------------------------------

    // Hold what a world file or a saved mission gave to the ranges the world
    // step works with (DecorLoadLimits.cpp); Read and CurrentLoad call them.
    void HoldWorldValues();
    void HoldSavedValues();
    static void HoldObjectValues(MoveObject& object);
    // The next value of a counter that only grows: past the largest int it
    // starts again at 0 rather than overflowing.
    static int NextCount(int counter);

    // --- Services (not owned) ----------------------------------------------------

    ISound* m_sound = nullptr;
    IPixmap* m_pixmap = nullptr;
    GameData* m_gameData = nullptr;
    const ControlInput* m_hintControls = nullptr;
    const PlayerSettings* m_hintSettings = nullptr;

    // --- Grids, trajectories and moving objects ----------------------------------

    Cellule m_decor[Def::MAXCELX][Def::MAXCELY]{};
    Cellule m_bigDecor[Def::MAXCELX][Def::MAXCELY]{};
    int m_balleTraj[m_balleTrajLength]{};
    int m_moveTraj[m_moveTrajLength]{};
    MoveObject m_moveObject[MAXMOVEOBJECT]{};

    // --- Keys, scrolling, world description and drawing --------------------------

    int m_keyPress = 0;
    int m_lastKeyPress = 0;
    TinyPoint m_posDecor;
    TinyPoint m_dimDecor;
    int m_term = 0;
    int m_music = 0;
    int m_region = 0;
    int m_time = 0;
    int m_bPause = 0;
    TinyRect m_drawBounds{0, Def::LXIMAGE, 0, Def::LYIMAGE};

    // --- Boxes -------------------------------------------------------------------

    int m_nbRankCaisse = 0;
    int m_rankCaisse[m_rankCaisseLength]{};
    int m_nbLinkCaisse = 0;
    int m_linkCaisse[m_linkCaisseLength]{};

    // --- Hero: position, action and motion ---------------------------------------

    TinyPoint m_glimoPos;
    TinyPoint m_glimoLastPos;
    TinyPoint m_glimoValidPos;
    int m_glimoAction = 0;
    int m_glimoDir = 0;
    int m_glimoPhase = 0;
    double m_glimoVitesseX = 0.0;
    double m_glimoVitesseY = 0.0;
    int m_glimoIcon = 0;
    int m_glimoSec = 0;
    int m_glimoChannel = 0;
    TinyPoint m_glimoVector;
    int m_glimoTransport = 0;
    bool m_glimoFocus = false;

    // --- Hero: states and vehicles -----------------------------------------------

    bool m_glimoAir = false;
    bool m_glimoHelico = false;
    bool m_glimoOver = false;
    bool m_glimoJeep = false;
    bool m_glimoTank = false;
    bool m_glimoSkate = false;
    bool m_glimoNage = false;
    bool m_glimoSurf = false;
    bool m_glimoVent = false;
    bool m_glimoSuspend = false;
    bool m_glimoJumpAie = false;
    bool m_glimoShield = false;
    bool m_glimoPower = false;
    bool m_glimoCloud = false;
    bool m_glimoHide = false;
    bool m_glimoInvert = false;
    bool m_glimoBalloon = false;
    bool m_glimoEcrase = false;
    bool m_glimoMotorHigh = false;
    int m_glimoMotorSound = 0;
    TinyPoint m_glimoPosHelico;
    TinyPoint m_glimoPosMagic;
    bool m_glimoRestart = false;
    bool m_glimoFront = false;

    // --- Hero: inventory and timers ----------------------------------------------

    int m_glimoBullet = 0;
    int m_glimoCle = 0;
    int m_glimoPerso = 0;
    int m_glimoDynamite = 0;
    int m_glimoNoBarre = 0;
    int m_glimoTimeShield = 0;
    int m_glimoTimeFire = 0;
    int m_glimoTimeNoAsc = 0;
    int m_glimoTimeMockery = 0;
    int m_glimoTimeOuf = 0;
    int m_glimoActionOuf = 0;
    int m_glimoFifoNb = 0;
    TinyPoint m_glimoFifoPos[10]{};

    // --- Hero: start and steering ------------------------------------------------

    TinyPoint m_glimoStartPos;
    int m_glimoStartDir = 0;
    double m_glimoSpeedX = 0.0;
    double m_glimoSpeedY = 0.0;
    double m_glimoLastSpeedX = 0.0;
    double m_glimoLastSpeedY = 0.0;

    // --- Head-up display gauges --------------------------------------------------

    Jauge m_jauges[2];
    int m_glimoLevel = 0;

    // --- Progression, doors and cheats -------------------------------------------

    bool m_bFoundCle = false;
    bool m_bPrivate = false;
    bool m_bCheatDoors = false;
    bool m_bSuperGlimo = false;
    bool m_bDrawSecret = false;
    bool m_buildOfficialMissions = false;
    int m_mission = 0;
    int m_doors[m_doorsLength]{};
    int m_nbVies = 0;
    int m_nbTresor = 0;
    int m_totalTresor = 0;
    int m_goalPhase = 0;
    int m_detectIcon = 0;
    TinyPoint m_sucettePos;
    int m_sucetteType = 0;

    // --- Hero drawing and camera follow ------------------------------------------

    int m_glimoLogicRotation = 0;
    int m_glimoRealRotation = 0;
    int m_glimoOffsetY = 0;
    TinyPoint m_scrollPoint;
    TinyPoint m_scrollAdd;

    // --- Travelling sprite -------------------------------------------------------

    int m_voyageIcon = 0;
    int m_voyageChannel = 0;
    int m_voyagePhase = 0;
    int m_voyageTotal = 0;
    TinyPoint m_voyageStart;
    TinyPoint m_voyageEnd;

    // --- Screen shake and camera zoom --------------------------------------------

    int m_decorAction = 0;
    int m_decorPhase = 0;
    double m_hotSpotFinalZoom = 1.0;
    double m_hotSpotFinalX = 320.0;
    double m_hotSpotFinalY = 240.0;
    double m_hotSpotCurrentZoom = 1.0;
    double m_hotSpotCurrentX = 320.0;
    double m_hotSpotCurrentY = 240.0;
    double m_hotSpotStepZoom = 0.0;
    double m_hotSpotStepX = 0.0;
    double m_hotSpotStepY = 0.0;
    double m_hotSpotOutLag = 0.0;

    // --- Owned resources and input of this update --------------------------------

    std::unique_ptr<System::Random> m_random;
    std::vector<ByeByeObject> byeByeObjects;
    Def::ButtonGlyph ButtonPressed_ = Def::ButtonGlyph::None;

    // --- Checks of the guarded step ------------------------------------------------

    // Steps whose exception MoveStep dropped. The game never reads it and nothing
    // is logged for it; the soak tests require it to stay 0.
    int getDiscardedStepsProperty() const { return discardedSteps_; }

  private:
    int discardedSteps_ = 0;
};

} // namespace WindowsPhoneTorvelGlimo
