// A compiled mission as the player sees it at one spot: the world file read by the
// game's own loader and drawn by the world engine's scene pass, for judging the art
// in place rather than on its sheets.

#include "Screens.h"

#include "WindowsPhoneTorvelGlimo/ControlInput.h"
#include "WindowsPhoneTorvelGlimo/Decor.h"
#include "WindowsPhoneTorvelGlimo/MenuTexts.h"
#include "WindowsPhoneTorvelGlimo/PlayerSettings.h"
#include "WindowsPhoneTorvelGlimo/Worlds.h"
#include "System/String.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Preview {

using WindowsPhoneTorvelGlimo::Decor;
using WindowsPhoneTorvelGlimo::Def;
using WindowsPhoneTorvelGlimo::TinyPoint;

namespace {

// The top-left pixel of a view of the play area centred on the cell "x,y".
TinyPoint ViewAt(const std::string& centre, TinyPoint fallback)
{
    TinyPoint focus = fallback;
    if (!centre.empty()) {
        std::istringstream in(centre);
        int x = 0, y = 0;
        char comma = 0;
        if (!(in >> x >> comma >> y) || comma != ',') {
            throw std::runtime_error("--centre wants a cell as X,Y, not \"" + centre + "\"");
        }
        focus = {x * Def::DIMOBJX + Def::DIMOBJX / 2, y * Def::DIMOBJY + Def::DIMOBJY / 2};
    }
    const int maxX = Def::MAXCELX * Def::DIMOBJX - Def::LXIMAGE;
    const int maxY = Def::MAXCELY * Def::DIMOBJY - Def::LYIMAGE;
    return {std::clamp(focus.X - Def::LXIMAGE / 2, 0, maxX), std::clamp(focus.Y - Def::LYIMAGE / 2, 0, maxY)};
}

} // namespace

void DrawWorldScreen(Stage& stage)
{
    DrawWorldScene(stage);
    stage.pad.setPhaseProperty(Def::Phase::Play);
    stage.pad.Draw();
}

void DrawWonScreen(Stage& stage)
{
    DrawWorldScene(stage);
    // Half way through the moment, all the mission's treasures taken.
    WindowsPhoneTorvelGlimo::MenuTexts::WinMoment(stage.pixmap, 0.5, stage.decor.m_totalTresor,
                                                  stage.decor.m_totalTresor, stage.language);
}

void DrawWorldScene(Stage& stage)
{
    std::ifstream in(stage.worldFile, std::ios::binary);
    if (!in) {
        throw std::runtime_error("the world screen needs --world FILE; cannot read \"" + stage.worldFile + "\"");
    }
    std::ostringstream text;
    text << in.rdbuf();
    Decor& decor = stage.decor;
    if (!decor.CurrentLoad(text.str())) {
        throw std::runtime_error("\"" + stage.worldFile + "\" is not a world file");
    }
    // The loader of a saved game names the region and the hero's place its own way;
    // a compiled mission gives them in its description line.
    const WindowsPhoneTorvelGlimo::Worlds::Lines lines = System::String::Split(text.str(), '\n');
    const int count = static_cast<int>(lines.size());
    using WindowsPhoneTorvelGlimo::Worlds;
    decor.m_region = Worlds::GetIntField(lines, count, "DescFile", 0, "region");
    decor.m_glimoPos = Worlds::GetPointField(lines, count, "DescFile", 0, "glimoPos");
    decor.m_glimoChannel = Def::CHGLIMO;
    decor.m_glimoIcon = 0;
    decor.m_posDecor = ViewAt(stage.centre, decor.m_glimoPos);
    // A playable mission, so the head-up display shows its treasure count; a training
    // mission keeps its number, which chooses its hints.
    decor.m_mission = 21;
    static WindowsPhoneTorvelGlimo::ControlInput controls;
    static const WindowsPhoneTorvelGlimo::PlayerSettings settings;
    if (!stage.hints.empty()) {
        const std::string name = stage.worldFile.substr(stage.worldFile.find_last_of('/') + 1);
        if (name.rfind("world", 0) == 0) {
            decor.m_mission = std::stoi(name.substr(5, 3));
        }
        controls.setLastDeviceProperty(stage.hints == "pad" ? WindowsPhoneTorvelGlimo::InputDevice::GamePad
                                                            : WindowsPhoneTorvelGlimo::InputDevice::Keyboard);
        decor.setHintControlsProperty(&controls, &settings);
        // The hint is the one of the hero's place: he stands where the view is centred.
        if (!stage.centre.empty()) {
            decor.m_glimoPos = {decor.m_posDecor.X + Def::LXIMAGE / 2 - Def::DIMOBJX / 2,
                                decor.m_posDecor.Y + Def::LYIMAGE / 2 - Def::DIMOBJY / 2};
        }
        // Tilt steering would keep the tilt texts.
        stage.gameData.setAccelActiveProperty(false);
    }
    decor.m_nbTresor = 1;
    decor.m_totalTresor = 3;
    decor.m_nbVies = 4;
    decor.setDrawBoundsProperty(stage.pixmap.getDrawBoundsProperty());
    decor.LoadImages();
    decor.Build();
}

} // namespace Preview
