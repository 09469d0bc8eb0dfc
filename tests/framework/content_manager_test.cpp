/*
 * Checks how asset names become file paths and what callers see when a file cannot be opened or
 * decoded. The content tests join a root directory and an asset name, then force Load to fail and
 * compare the start of the error text, which shows the exact path that was tried. Textures need a
 * graphics device bound first, sounds do not. The title container tests open a plain file by path,
 * once with success and once without. Log captures are created before the call under test, so that
 * its messages are recorded.
 */
#include "HeadlessSdl.h"

#include "Microsoft/Xna/Framework/Audio/SoundEffect.h"
#include "Microsoft/Xna/Framework/Content/ContentManager.h"
#include "Microsoft/Xna/Framework/Graphics/GraphicsDevice.h"
#include "Microsoft/Xna/Framework/Graphics/Texture2D.h"
#include "Microsoft/Xna/Framework/TitleContainer.h"
#include "System/IO/StreamReader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>

namespace {

using Microsoft::Xna::Framework::TitleContainer;
using Microsoft::Xna::Framework::Content::ContentManager;
using Microsoft::Xna::Framework::Graphics::GraphicsDevice;
using Microsoft::Xna::Framework::Graphics::Texture2D;

// Turns the outcome of a texture load into text that can be compared. Only std::runtime_error is
// caught; another exception type leaves the helper and fails the test. The fixed text for a load
// that did not throw matches none of the expected messages.
std::string loadError(ContentManager& content, const std::string& asset)
{
    try {
        content.Load<Texture2D>(asset);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "(no exception)";
}

TEST(ContentPaths, RootAndAssetAreJoinedAsPaths)
{
    struct Case {
        const char* root;
        const char* asset;
        const char* expected;
    };
    // An empty asset adds no trailing slash, an empty root adds no leading one, and a root that
    // already ends in a slash does not get a second. An absolute asset path replaces the root
    // altogether.
    for (const Case& c : {Case{"Content", "icons/button", "Content/icons/button"}, Case{"Content", "", "Content"},
                          Case{"", "icons/button", "icons/button"}, Case{"Content/", "a.png", "Content/a.png"},
                          Case{"Content", "/abs/file.png", "/abs/file.png"}}) {
        ContentManager content;
        content.setRootDirectoryProperty(c.root);
        EXPECT_EQ(content.BuildAssetPath(c.asset), c.expected) << c.root << " + " << c.asset;
    }
}

TEST(ContentLoading, TextureNeedsABoundDeviceAndLogsThePathFirst)
{
    // No root is set here, so the logged path also shows that the default root is "Content".
    ContentManager content;
    TestSupport::LogCapture log;
    EXPECT_EQ(loadError(content, "icons/button"), "ContentManager::Load<Texture2D>() failed: GraphicsDevice is null.");
    EXPECT_TRUE(log.contains("[DEBUG][APPLICATION] Loading asset: Content/icons/button"));
}

TEST(ContentLoading, MissingOrBrokenImagesNameThePath)
{
    // The drivers must be chosen before the device is created, because the device starts SDL
    // video.
    TestSupport::UseHeadlessDrivers();
    TestSupport::TempDir dir("torvel-content");
    GraphicsDevice device;
    ContentManager content;
    content.setRootDirectoryProperty(dir.path().string());
    content.setGraphicsDevice(device);

    // No extension: ".png" is added. With a dot in the name the path is used as given.
    const std::string missing = dir.file("icons/missing.png");
    // rfind with position 0 returns 0 only if the message starts with the given text. What follows
    // "Error: " is left unchecked.
    EXPECT_EQ(loadError(content, "icons/missing").rfind("Failed to load image: " + missing + " Error: ", 0), 0u);
    const std::string dotted = dir.file("sheet.v2");
    EXPECT_EQ(loadError(content, "sheet.v2").rfind("Failed to load image: " + dotted + " Error: ", 0), 0u);

    // The temporary stream is destroyed at the end of this statement, so the file is written and
    // closed before the load below opens it.
    std::ofstream(dir.file("garbage.png"), std::ios::binary) << "not a picture";
    EXPECT_EQ(loadError(content, "garbage").rfind("Failed to load image: " + dir.file("garbage.png"), 0), 0u);
}

TEST(ContentLoading, SoundsNeedNoDeviceAndGetWavAddedWhenTheNameHasNoDot)
{
    TestSupport::UseHeadlessDrivers();
    TestSupport::TempDir dir("torvel-content");
    ContentManager content;
    content.setRootDirectoryProperty(dir.path().string());
    auto soundError = [&](const std::string& asset) -> std::string {
        try {
            content.Load<Microsoft::Xna::Framework::Audio::SoundEffect>(asset);
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        return "(no exception)";
    };
    TestSupport::LogCapture log;
    // The name without a dot is tried as sound000.wav, while a.ogg keeps its own extension.
    EXPECT_EQ(soundError("sounds/sound000").rfind("Failed to load sound: " + dir.file("sounds/sound000.wav"), 0), 0u);
    EXPECT_EQ(soundError("sounds/a.ogg").rfind("Failed to load sound: " + dir.file("sounds/a.ogg"), 0), 0u);
    EXPECT_TRUE(log.contains("Loading asset: " + dir.file("sounds/sound000")));
}

TEST(TitleContainerTest, OpensFilesRelativeToTheWorkingDirectory)
{
    TestSupport::TempDir dir("torvel-title");
    const std::string path = dir.file("world001.txt");
    // Binary mode keeps the carriage return and line feed as two bytes on every platform, so the
    // comparison below proves that reading does not convert line ends.
    std::ofstream(path, std::ios::binary) << "ab\r\ncd";
    TestSupport::LogCapture log;
    auto stream = TitleContainer::OpenStream(path);
    ASSERT_NE(stream, nullptr);
    // The reader works on a pointer that stream still owns. Stream is declared first and so is
    // destroyed after the reader.
    System::IO::StreamReader reader(stream.get());
    EXPECT_EQ(reader.ReadToEnd(), "ab\r\ncd");
    EXPECT_TRUE(log.contains("[TitleContainer] OpenStream requested: " + path));
    EXPECT_TRUE(log.contains("[TitleContainer] Filesystem open succeeded: " + path));
}

TEST(TitleContainerTest, MissingFileLogsAWarningAndThrowsItsOwnError)
{
    TestSupport::TempDir dir("torvel-title");
    const std::string path = dir.file("world999.txt");
    TestSupport::LogCapture log;
    try {
        TitleContainer::OpenStream(path);
        // Reached only if nothing was thrown; without it a silent success would skip the check in
        // the handler.
        FAIL() << "expected an exception";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "[TitleContainer] Failed to open stream: " + path);
    }
    // The cause, a file that would not open, goes to the log, while the caller gets the
    // container's own message.
    EXPECT_TRUE(
        log.contains("[TitleContainer] Filesystem open failed for \"" + path + "\": Failed to open file: " + path));
    EXPECT_FALSE(log.contains("Filesystem open succeeded"));
}

} // namespace
