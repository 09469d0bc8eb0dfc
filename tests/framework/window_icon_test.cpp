// The program's identity as the desktop sees it: the metadata SDL is given and
// the window icon, which is a courtesy — a missing or damaged picture is
// logged and the window opens all the same.
#include "HeadlessSdl.h"
#include "LogCapture.h"
#include "XELO/Application.h"
#include "XELO/Internal/Graphics/WindowIcon.h"

#include <gtest/gtest.h>

#include <SDL3/SDL.h>
#include <SDL3_image/SDL_image.h>

#include <fstream>
#include <string>

namespace {

using XELO::Application;
using XELO::Internal::Graphics::ApplyWindowIcon;

class WindowIconTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        TestSupport::UseHeadlessDrivers();
        ASSERT_TRUE(SDL_InitSubSystem(SDL_INIT_VIDEO)) << SDL_GetError();
        window_ = SDL_CreateWindow("icon test", 64, 48, 0);
        ASSERT_NE(window_, nullptr) << SDL_GetError();
    }
    void TearDown() override
    {
        if (window_ != nullptr) {
            SDL_DestroyWindow(window_);
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        Application::Declare({});
    }

    TestSupport::TempDir dir_{"torvel-icon"};
    SDL_Window* window_ = nullptr;
};

TEST_F(WindowIconTest, DeclaringHandsTheIdentityToSdl)
{
    Application::Declare({"Torvel Glimo", "0.1", "org.example.Game", "Content/window/icon.png"});
    EXPECT_STREQ(SDL_GetAppMetadataProperty(SDL_PROP_APP_METADATA_NAME_STRING), "Torvel Glimo");
    EXPECT_STREQ(SDL_GetAppMetadataProperty(SDL_PROP_APP_METADATA_VERSION_STRING), "0.1");
    EXPECT_STREQ(SDL_GetAppMetadataProperty(SDL_PROP_APP_METADATA_IDENTIFIER_STRING), "org.example.Game");
    EXPECT_EQ(Application::Identity().windowIcon, "Content/window/icon.png");
}

TEST_F(WindowIconTest, APictureBecomesTheIcon)
{
    const std::string path = (dir_.path() / "icon.png").string();
    SDL_Surface* picture = SDL_CreateSurface(16, 12, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(picture, nullptr);
    SDL_FillSurfaceRect(picture, nullptr, SDL_MapSurfaceRGBA(picture, 200, 100, 0, 255));
    ASSERT_TRUE(IMG_SavePNG(picture, path.c_str())) << SDL_GetError();
    SDL_DestroySurface(picture);
    Application::Declare({"Game", "1", "org.example.Game", path});

    TorvelTest::LogCapture log;
    ApplyWindowIcon(window_);
    // The offscreen driver has no window decorations and refuses icons; what
    // counts here is that the picture reached SDL whole (the install test sees
    // the icon set on a real X server).
    int handed = 0;
    for (const std::string& line : log.Lines()) {
        handed += line == "[WindowDebug] window icon set from " + path + " (16x12)" ||
                  line.rfind("[WindowDebug] SDL_SetWindowIcon with " + path + " (16x12) failed: ", 0) == 0;
    }
    EXPECT_EQ(handed, 1);
}

TEST_F(WindowIconTest, AMissingOrDamagedPictureIsLoggedAndLeavesTheWindowAsItIs)
{
    const std::string damaged = (dir_.path() / "damaged.png").string();
    std::ofstream(damaged) << "not a picture";
    for (const std::string& path : {(dir_.path() / "missing.png").string(), damaged}) {
        SCOPED_TRACE(path);
        Application::Declare({"Game", "1", "org.example.Game", path});
        TorvelTest::LogCapture log;
        EXPECT_NO_THROW(ApplyWindowIcon(window_));
        int refused = 0;
        for (const std::string& line : log.Lines()) {
            refused += line.rfind("[WindowDebug] no window icon: ", 0) == 0 && line.find(path) != std::string::npos;
        }
        EXPECT_EQ(refused, 1);
    }
}

} // namespace
