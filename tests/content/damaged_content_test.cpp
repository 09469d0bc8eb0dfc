// Every picture and every sound of Content, in turn, missing, empty, cut in
// half or of the other kind, loaded through the content manager and through
// the drawing and sound services as the game loads them: each ends in the
// loader's error naming the file. A sheet of the wrong size loads and draws
// what it can. None may end in a signal or a hang (the test's time limit).
#include "HeadlessSdl.h"
#include "LoadError.h"
#include "Microsoft/Xna/Framework/Audio/SoundEffect.h"
#include "Microsoft/Xna/Framework/Content/ContentManager.h"
#include "Microsoft/Xna/Framework/Graphics/Texture2D.h"
#include "ServiceHost.h"
#include "WindowsPhoneTorvelGlimo/GameData.h"
#include "WindowsPhoneTorvelGlimo/Pixmap.h"
#include "WindowsPhoneTorvelGlimo/Sound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Microsoft::Xna::Framework::Audio::SoundEffect;
using Microsoft::Xna::Framework::Graphics::Texture2D;
using WindowsPhoneTorvelGlimo::Pixmap;
using WindowsPhoneTorvelGlimo::Sound;

// The real Content folder, given by the build. The tests only read from it, and all damage is done
// in a ScratchContent.
const fs::path kContent = TORVEL_CONTENT_DIR;

// A service host whose content root is the folder passed in, so that loads go to the scratch copy
// and not to the real Content.
class Host : public Hosting::ServiceHost {
  public:
    explicit Host(const fs::path& root) : ServiceHost(root.string()) {}
    std::string GetTypeName() const override { return "TorvelTest.DamagedContentHost"; }
};

enum class Damage { Missing, Empty, Truncated, OtherKind };

// These texts appear in failure traces and, with the spaces removed, in the names of the test
// cases.
const char* NameOf(Damage d)
{
    switch (d) {
    case Damage::Missing:
        return "missing";
    case Damage::Empty:
        return "empty";
    case Damage::Truncated:
        return "truncated";
    case Damage::OtherKind:
        return "of the other kind";
    }
    return "?";
}

// A file that cannot be opened gives an empty vector, not an error.
std::vector<char> BytesOf(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The files of Content under folder with the extension, as asset names ("icons/text.png").
std::vector<std::string> Assets(const std::string& folder, const std::string& extension)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(kContent / folder)) {
        if (entry.path().extension() == extension) {
            names.push_back(folder + "/" + entry.path().filename().string());
        }
    }
    // Directory iteration has no defined order, so sorting keeps the sequence of cases the same on
    // every machine.
    std::sort(names.begin(), names.end());
    return names;
}

// A Content folder of its own: every file a link to the real one, except the
// one a case damages, which is a file of its own.
class ScratchContent {
  public:
    ScratchContent() : root_(std::make_unique<TestSupport::TempDir>("torvel-damaged"))
    {
        // The recursive walk visits a folder before what is in it, so the target folder exists by
        // the time its links are made. The links resolve from their own location, which means
        // kContent has to be an absolute path.
        for (const auto& entry : fs::recursive_directory_iterator(kContent)) {
            const fs::path target = Content() / fs::relative(entry.path(), kContent);
            if (entry.is_directory()) {
                fs::create_directories(target);
            } else {
                fs::create_symlink(entry.path(), target);
            }
        }
    }

    fs::path Content() const { return root_->path() / "Content"; }

    // Replaces the asset with its damaged form; other is a file of the other kind.
    void Damage(const std::string& asset, Damage damage, const fs::path& other)
    {
        const fs::path path = Content() / asset;
        const std::vector<char> bytes = BytesOf(kContent / asset);
        // This removes the link and not the file behind it. Without it, the write below would
        // follow the link and overwrite the real asset.
        fs::remove(path);
        std::vector<char> damaged;
        switch (damage) {
        // Missing returns with nothing at the path, while Empty goes on with no bytes and so
        // creates a file of length zero.
        case Damage::Missing:
            return;
        case Damage::Empty:
            break;
        case Damage::Truncated:
            // Half is rounded down: a file of 1001 bytes keeps its first 500.
            damaged.assign(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 2));
            break;
        case Damage::OtherKind:
            damaged = BytesOf(other);
            break;
        }
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before any loader opens the file.
        std::ofstream(path, std::ios::binary).write(damaged.data(), static_cast<std::streamsize>(damaged.size()));
    }

    // Puts the picture from in the place of asset: valid, but of another size.
    void Replace(const std::string& asset, const std::string& from)
    {
        // copy_file reports an error when the target exists, so the link has to go first.
        fs::remove(Content() / asset);
        fs::copy_file(kContent / from, Content() / asset);
    }

    // Works after every kind of damage, Missing included, because removing a path that does not
    // exist is not an error. Creating the link would fail if something were still there.
    void Restore(const std::string& asset)
    {
        fs::remove(Content() / asset);
        fs::create_symlink(kContent / asset, Content() / asset);
    }

  private:
    std::unique_ptr<TestSupport::TempDir> root_;
};

using TestSupport::ErrorOf;

// The asset name the game loads a picture by: no extension.
std::string Stem(const std::string& asset)
{
    // Takes off as many characters as the extension has: "icons/text.png" loses 4 and becomes
    // "icons/text".
    return asset.substr(0, asset.size() - fs::path(asset).extension().string().size());
}

// Tells which Pixmap call reads a picture: LoadContent for those listed here, BackgroundCache for
// the rest. The list has to match what Pixmap does, since the wrong call would not touch the
// damaged file and the expected error would not appear.
bool LoadedByPixmapContent(const std::string& asset)
{
    return asset.rfind("icons/", 0) == 0 || asset == "backgrounds/torvelglimo.png" ||
           asset == "backgrounds/glimoyoupie.png" || asset == "backgrounds/gear.png";
}

// Each test gets a fresh scratch folder and host. The scratch member is declared before the host,
// so it is built first and outlives the host that reads from it.
class DamagedContent : public ::testing::TestWithParam<Damage> {
  protected:
    void SetUp() override
    {
        // The headless drivers are chosen before the host is created, so that the host starts with
        // them.
        TestSupport::UseHeadlessDrivers();
        host = std::make_unique<Host>(scratch.Content());
    }

    ScratchContent scratch;
    std::unique_ptr<Host> host;
    WindowsPhoneTorvelGlimo::GameData gameData;
};

TEST_P(DamagedContent, EveryPictureFailsWithItsName)
{
    const Damage damage = GetParam();
    const std::vector<std::string> pictures = [] {
        std::vector<std::string> all = Assets("icons", ".png");
        const std::vector<std::string> backgrounds = Assets("backgrounds", ".png");
        all.insert(all.end(), backgrounds.begin(), backgrounds.end());
        return all;
    }();
    // Guards against a loop that passes because it found nothing: fewer than 21 pictures means the
    // folders were not read as expected.
    ASSERT_GE(pictures.size(), 12u + 9u);
    for (const std::string& asset : pictures) {
        SCOPED_TRACE(asset + " " + NameOf(damage));
        // For a picture, the file of the other kind is the first sound. The sound test below uses
        // a picture in the same way.
        scratch.Damage(asset, damage, kContent / Sound::GetAssetName(0));
        const std::string path = (scratch.Content() / Stem(asset)).string() + ".png";

        const std::string byManager =
            ErrorOf([&] { (void)host->getContentProperty().Load<Texture2D>(Stem(asset)); });
        // Finding the text at position 0 makes this a prefix check. The path must be exact, while
        // the decoder's own wording after "Error: " is left open.
        EXPECT_EQ(byManager.rfind("Failed to load image: " + path + " Error: ", 0), 0u) << byManager;

        // A new Pixmap for each picture keeps what one has loaded from carrying over to the next
        // case.
        Pixmap pixmap(host.get(), host->getGraphics());
        const std::string byService = ErrorOf([&] {
            if (LoadedByPixmapContent(asset)) {
                pixmap.LoadContent();
            } else {
                // BackgroundCache takes the bare name, without folder or extension.
                pixmap.BackgroundCache(fs::path(asset).stem().string());
            }
        });
        EXPECT_EQ(byService.rfind("Failed to load image: " + path + " Error: ", 0), 0u) << byService;
        scratch.Restore(asset);
    }
}

TEST_P(DamagedContent, EverySoundFailsWithItsName)
{
    const Damage damage = GetParam();
    const std::vector<std::string> sounds = Assets("sounds", ".wav");
    // An exact count, so a sound file added or removed without a change to SOUND_COUNT fails here.
    ASSERT_EQ(sounds.size(), static_cast<std::size_t>(Sound::SOUND_COUNT));
    Sound sound(host.get(), gameData);
    for (const std::string& asset : sounds) {
        SCOPED_TRACE(asset + " " + NameOf(damage));
        scratch.Damage(asset, damage, kContent / "icons/button.png");
        const std::string path = (scratch.Content() / asset).string();

        // Sounds are loaded by their full name with the extension, unlike pictures.
        const std::string byManager = ErrorOf([&] { SoundEffect effect = host->getContentProperty().Load<SoundEffect>(asset); });
        EXPECT_EQ(byManager.rfind("Failed to load sound: " + path + " Error: ", 0), 0u) << byManager;

        // LoadContent is not told which file is damaged. The others are intact links at this
        // point, so the error has to name this asset.
        const std::string byService = ErrorOf([&] { sound.LoadContent(); });
        EXPECT_EQ(byService.rfind("Failed to load sound: " + path + " Error: ", 0), 0u) << byService;
        scratch.Restore(asset);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedContent,
                         ::testing::Values(Damage::Missing, Damage::Empty, Damage::Truncated, Damage::OtherKind),
                         [](const ::testing::TestParamInfo<Damage>& param) {
                             std::string name = NameOf(param.param);
                             // Test names may not contain spaces, so "of the other kind" becomes
                             // "oftheotherkind".
                             name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
                             return name;
                         });

TEST(DamagedContentSizes, ASheetOfAnotherSizeLoadsAndDrawsWhatItCan)
{
    TestSupport::UseHeadlessDrivers();
    ScratchContent scratch;
    Host host(scratch.Content());
    // Each sheet swapped for one much smaller and one much larger than itself.
    const std::vector<std::string> sheets = Assets("icons", ".png");
    for (const std::string& asset : sheets) {
        for (const std::string& other : {std::string("icons/button.png"), std::string("icons/glimo.png")}) {
            // A sheet swapped for itself would be no change of size.
            if (other == asset) {
                continue;
            }
            SCOPED_TRACE(asset + " replaced by " + other);
            scratch.Replace(asset, other);
            Pixmap pixmap(&host, host.getGraphics());
            // Fatal on failure, since drawing from sheets that did not load would prove nothing.
            ASSERT_NO_THROW(pixmap.LoadContent());
            pixmap.Start();
            for (int channel = 0; channel <= WindowsPhoneTorvelGlimo::Def::CHGEAR; channel++) {
                // The indices run from the first icon to high ones, so that some cells may lie
                // beyond the edge of a small replacement sheet. No pixels are checked; the test
                // passes when every draw returns.
                for (int icon : {0, 1, 17, 63, 200, 439}) {
                    pixmap.DrawIcon(channel, icon, WindowsPhoneTorvelGlimo::TinyRect(WindowsPhoneTorvelGlimo::TinyPoint(10, 10)),
                                    1.0, false);
                }
            }
            pixmap.Finish();
            scratch.Restore(asset);
        }
    }
}

} // namespace
