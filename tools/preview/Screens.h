#pragma once

#include "WindowsPhoneTorvelGlimo/GameData.h"
#include "WindowsPhoneTorvelGlimo/MyResource.h"
#include "WindowsPhoneTorvelGlimo/Pixmap.h"

#include <string>
#include <vector>

namespace Preview {

// What a screen is drawn with: the loaded drawing service, the player block whose
// settings and progress the menus show, and the language of the texts.
struct Stage {
    WindowsPhoneTorvelGlimo::Pixmap& pixmap;
    WindowsPhoneTorvelGlimo::GameData& gameData;
    WindowsPhoneTorvelGlimo::MyResource::Language language;
};

using ScreenDrawer = void (*)(Stage& stage);

void DrawStartScreen(Stage& stage);
void DrawSetupScreen(Stage& stage);
void DrawWaitScreen(Stage& stage);
void DrawSceneScreen(Stage& stage);

// nullptr for an unknown name.
ScreenDrawer FindScreen(const std::string& name);
std::vector<std::string> ScreenNames();

// Clears the frame and lays the named menu background over it.
void BeginMenuScreen(Stage& stage, const std::string& background);

} // namespace Preview
