#pragma once

#include "WindowsPhoneTorvelGlimo/Decor.h"
#include "WindowsPhoneTorvelGlimo/GameData.h"
#include "WindowsPhoneTorvelGlimo/InputPad.h"
#include "WindowsPhoneTorvelGlimo/MyResource.h"
#include "WindowsPhoneTorvelGlimo/Pixmap.h"

#include <string>
#include <vector>

namespace Preview {

// What a screen is drawn with: the loaded drawing service, the player block whose
// settings and progress the menus show, the language of the texts, and the game's
// own input pad and world engine bound to them, which place and draw the buttons
// and the scene exactly as the game does.
struct Stage {
    WindowsPhoneTorvelGlimo::Pixmap& pixmap;
    WindowsPhoneTorvelGlimo::GameData& gameData;
    WindowsPhoneTorvelGlimo::MyResource::Language language;
    WindowsPhoneTorvelGlimo::InputPad& pad;
    WindowsPhoneTorvelGlimo::Decor& decor;
    // For the world screen: a compiled world file and the cell "x,y" to centre on
    // (empty: the hero's start).
    std::string worldFile;
    std::string centre;
    // For the world screen of a training mission: whose hint to show, "keys" or "pad"
    // (empty: the touch screen's).
    std::string hints;
};

using ScreenDrawer = void (*)(Stage& stage);

void DrawStartScreen(Stage& stage);
void DrawSetupScreen(Stage& stage);
void DrawWaitScreen(Stage& stage);
void DrawLostScreen(Stage& stage);
void DrawSceneScreen(Stage& stage);
void DrawWorldScreen(Stage& stage);
// A won mission's moment over the world screen's scene.
void DrawWonScreen(Stage& stage);
// The world screen's scene alone.
void DrawWorldScene(Stage& stage);

// nullptr for an unknown name.
ScreenDrawer FindScreen(const std::string& name);
std::vector<std::string> ScreenNames();

// Lays the named menu background over the whole frame and puts the pad in the
// phase whose buttons the screen shows.
void BeginMenuScreen(Stage& stage, const std::string& background, WindowsPhoneTorvelGlimo::Def::Phase phase);

} // namespace Preview
