// torvel_preview: draws one screen of the game headless, with the game's own drawing
// service and the generated pictures, and saves it as a PNG.
//   torvel_preview --content DIR --out FILE.png --screen NAME [--lang en|fr]
// Without --lang the texts follow the process locale, as in the game.

#include "PreviewHost.h"
#include "SampleProgress.h"
#include "Screens.h"

#include "WindowsPhoneTorvelGlimo/Decor.h"
#include "WindowsPhoneTorvelGlimo/GameData.h"
#include "WindowsPhoneTorvelGlimo/InputPad.h"
#include "WindowsPhoneTorvelGlimo/MyResource.h"
#include "WindowsPhoneTorvelGlimo/Pixmap.h"
#include "XELO/Logger.h"

#include <SDL3/SDL.h>

#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

namespace {

using WindowsPhoneTorvelGlimo::MyResource;

// The values as typed. An empty string stands for an option that was not given, so giving
// --content, --out or --screen an empty value counts as leaving it out.
struct Options {
    std::string content;
    std::string out;
    std::string screen;
    std::string lang;
    std::string world;
    std::string centre;
    std::string hints;
};

void PrintUsage()
{
    std::cerr << "usage: torvel_preview --content DIR --out FILE.png --screen NAME [--lang en|fr] [--world FILE "
                 "[--centre X,Y] [--hints keys|pad]]\n  screens:";
    for (const std::string& name : Preview::ScreenNames()) {
        std::cerr << ' ' << name;
    }
    std::cerr << std::endl;
}

// Returns nothing for any mistake, and main answers with the usage text. A repeated option keeps
// its last value. Whether the screen name exists is left to FindScreen.
std::optional<Options> ParseArguments(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        std::string* target = arg == "--content"  ? &options.content
                              : arg == "--out"    ? &options.out
                              : arg == "--screen" ? &options.screen
                              : arg == "--lang"   ? &options.lang
                              : arg == "--world"  ? &options.world
                              : arg == "--centre" ? &options.centre
                              : arg == "--hints"  ? &options.hints
                                                  : nullptr;
        // Each option takes a value, so a known option in last place is refused as well: with argc
        // 2 and "--out" at i = 1, i + 1 reaches argc and there is nothing to read.
        if (target == nullptr || i + 1 >= argc) {
            return std::nullopt;
        }
        *target = argv[++i];
    }
    if (options.content.empty() || options.out.empty() || options.screen.empty()) {
        return std::nullopt;
    }
    if (!options.lang.empty() && options.lang != "en" && options.lang != "fr") {
        return std::nullopt;
    }
    // The world screen treats any text other than "pad" as the keyboard, so a misspelt value has
    // to be stopped here or it would quietly show the wrong hint.
    if (!options.hints.empty() && options.hints != "keys" && options.hints != "pad") {
        return std::nullopt;
    }
    return options;
}

// The preview never opens a visible window or plays a sound, whatever the
// environment asks for; the software renderer reads back exactly what was drawn.
void ChooseHeadlessDrivers()
{
    // Override priority makes these values win over SDL's environment variables. SDL reads the
    // driver hints when it starts the subsystems, so they must be set before anything starts video
    // or audio.
    SDL_SetHintWithPriority(SDL_HINT_VIDEO_DRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_AUDIO_DRIVER, "dummy", SDL_HINT_OVERRIDE);
}

// ParseArguments has let through only an empty text, "en" or "fr", so whatever is not "fr" here is
// English.
MyResource::Language ChosenLanguage(const Options& options)
{
    if (options.lang.empty()) {
        return MyResource::getLanguageProperty();
    }
    return options.lang == "fr" ? MyResource::Language::French : MyResource::Language::English;
}

// Builds the objects in order of dependence, each taking pointers to earlier ones. The locals are
// destroyed in reverse, so the host outlives the pixmap, and the pad goes before the world engine
// it points to. Any exception passes up to main, and then no success message is printed.
void Render(const Options& options, Preview::ScreenDrawer draw)
{
    Preview::PreviewHost host(options.content);
    WindowsPhoneTorvelGlimo::Pixmap pixmap(&host, host.getGraphics());
    pixmap.LoadContent();
    WindowsPhoneTorvelGlimo::GameData gameData;
    Preview::FillSampleProgress(gameData);
    // The world engine is too large for the stack; it draws without sound.
    auto decor = std::make_unique<WindowsPhoneTorvelGlimo::Decor>();
    decor->Create(nullptr, &pixmap, &gameData);
    WindowsPhoneTorvelGlimo::InputPad pad(&host, decor.get(), &pixmap, nullptr, &gameData);
    pad.setPixmapOriginProperty(pixmap.getOriginProperty());
    // The stage refers to these locals instead of owning them, so a drawer must not keep it, or
    // anything taken from it, after it returns.
    Preview::Stage stage{pixmap, gameData,      ChosenLanguage(options), pad,
                         *decor, options.world, options.centre,          options.hints};
    draw(stage);
    host.SavePng(options.out);
}

} // namespace

// Exits with 0 once the picture is written, 1 when drawing or saving throws, and 2 for a bad
// command line, an unknown screen or a missing content folder. Those checks come first, so such
// mistakes are reported before any drawing object is built.
int main(int argc, char** argv)
{
    const std::optional<Options> options = ParseArguments(argc, argv);
    if (!options) {
        PrintUsage();
        return 2;
    }
    const Preview::ScreenDrawer draw = Preview::FindScreen(options->screen);
    if (draw == nullptr) {
        std::cerr << "torvel_preview: unknown screen \"" << options->screen << "\"" << std::endl;
        PrintUsage();
        return 2;
    }
    // The overload with an error code reports a failed query as false instead of throwing. This
    // matters because the call stands outside the try block, where an exception would end the
    // program without a message.
    std::error_code error;
    if (!std::filesystem::is_directory(options->content, error)) {
        std::cerr << "torvel_preview: no content folder at " << options->content << std::endl;
        return 2;
    }
    ChooseHeadlessDrivers();
    try {
        Render(*options, draw);
    } catch (const std::exception& e) {
        XELO::Logger::Error(std::string("torvel_preview: ") + e.what());
        return 1;
    }
    std::cout << "torvel_preview: " << options->screen << " written to " << options->out << std::endl;
    return 0;
}
