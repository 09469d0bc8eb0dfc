/*
 * Ties screen names to the functions that draw them through one constant table and gives the menu
 * screens their common first steps. Lookup and name listing both read that table, so a row added
 * there can be found and is listed in the usage text.
 */
#include "Screens.h"

#include <array>

namespace Preview {

namespace {

struct NamedScreen {
    const char* name;
    ScreenDrawer draw;
};

// The 7 must match the rows: an eighth does not compile, while a missing one leaves a null name
// for FindScreen to compare.
constexpr std::array<NamedScreen, 7> screens{{
    {"start", DrawStartScreen},
    {"scene", DrawSceneScreen},
    {"setup", DrawSetupScreen},
    {"wait", DrawWaitScreen},
    {"lost", DrawLostScreen},
    {"world", DrawWorldScreen},
    {"won", DrawWonScreen},
}};

} // namespace

ScreenDrawer FindScreen(const std::string& name)
{
    for (const NamedScreen& screen : screens) {
        if (name == screen.name) {
            return screen.draw;
        }
    }
    return nullptr;
}

std::vector<std::string> ScreenNames()
{
    std::vector<std::string> names;
    for (const NamedScreen& screen : screens) {
        names.emplace_back(screen.name);
    }
    return names;
}

void BeginMenuScreen(Stage& stage, const std::string& background, WindowsPhoneTorvelGlimo::Def::Phase phase)
{
    // No clear first: the background and its margins cover every pixel, as in the game.
    stage.pixmap.BackgroundCache(background);
    stage.pixmap.DrawBackground();
    stage.pad.setPhaseProperty(phase);
}

} // namespace Preview
