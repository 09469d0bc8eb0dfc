// The program's entry point: one game object, run once.

#include "WindowsPhoneTorvelGlimo/Game1.h"
#include "XELO/Application.h"
#include "XELO/Logger.h"

#include <exception>
#include <string>

namespace {

void Info(const char* message)
{
    XELO::Logger::Info(message, XELO::LogCategory::APPLICATION);
}

// The game object lives inside this function so that it is destroyed (window and
// audio released) before a failure is logged.
int RunGame()
{
    WindowsPhoneTorvelGlimo::Game1 game;
    Info("TorvelGlimo: Game1 constructed, entering Run()");
    game.Run();
    Info("TorvelGlimo: Run() returned normally");
    return 0;
}

} // namespace

int main()
{
    Info("TorvelGlimo: main entered");
    XELO::Logger::SetMinimumLevel(XELO::LogLevel::TRACE);
    // The identifier is the desktop entry's name, so that the desktop puts
    // the window under the launcher that started it.
    XELO::Application::Declare({"Torvel Glimo", TORVEL_VERSION, TORVEL_APP_ID, "Content/window/icon.png"});
    Info("TorvelGlimo: before Game1 construction");
    try {
        RunGame();
        Info("TorvelGlimo: exiting normally");
        return 0;
    } catch (const std::exception& e) {
        XELO::Logger::Error(std::string("TorvelGlimo: fatal exception in main: ") + e.what(),
                            XELO::LogCategory::APPLICATION);
    } catch (...) {
        XELO::Logger::Error("TorvelGlimo: unknown fatal exception in main", XELO::LogCategory::APPLICATION);
    }
    return 1;
}
