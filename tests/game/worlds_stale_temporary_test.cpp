// What a crash between writing a save and renaming it leaves behind must not
// get in the way of the next save, nor be written through.
#include "game1_fixture.h"
#include "worlds_fixture.h"

#include "WindowsPhoneTorvelGlimo/Worlds.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using TorvelTest::Game1Test;
using WindowsPhoneTorvelGlimo::Worlds;

namespace {

// One kind of save to repeat over the different leftovers, with its own way to check the result.
// The name has to be the exact file name in storage: the test appends ".new" to it for the
// leftover's path and expects it alone in the listing afterwards.
struct SavedFile {
    const char* name;
    std::function<void()> save;
    std::function<bool()> savedAsExpected;
};

std::vector<SavedFile> SavedFiles()
{
    // Static because the lambdas run after this function has returned: they can name the block
    // without a capture, and it is still alive then.
    static const std::vector<unsigned char> block(640, 7);
    return {
        {"CurrentGame", [] { Worlds::WriteCurrentGame("DescFile: _mission_=34 \n"); },
         [] { return Worlds::ReadCurrentGame() == std::string("DescFile: _mission_=34 \n"); }},
        {"TorvelGlimo", [] { ASSERT_TRUE(Worlds::WriteGameData(block.data(), block.size())); },
         [] {
             // Starts as zeros, so a read that fills nothing cannot pass for the block of sevens.
             std::vector<unsigned char> read(640, 0);
             return Worlds::ReadGameData(read.data(), read.size()) && read == block;
         }},
    };
}

} // namespace

TEST_F(WorldsFileTest, ALeftoverTemporaryIsRemovedBeforeTheNextSave)
{
    namespace fs = std::filesystem;
    const fs::path outside = Directory() / "outside.txt";
    const struct {
        const char* what;
        std::function<void(const fs::path&)> leave;
    } leftovers[] = {
        {"a half-written file", [](const fs::path& p) { PutText(p, std::string(5000, 'x')); }},
        {"a directory with a file in it", [](const fs::path& p) { PutText(p / "inside", "x"); }},
        {"a link to a file elsewhere", [&](const fs::path& p) { fs::create_symlink(outside, p); }},
    };
    for (const SavedFile& file : SavedFiles()) {
        for (const auto& leftover : leftovers) {
            SCOPED_TRACE(std::string(file.name) + ", " + leftover.what);
            // Every pairing starts from an empty storage folder, otherwise files of the pairing
            // before would show up in the listing.
            fs::remove_all(Storage());
            fs::create_directories(Storage());
            PutText(outside, "not the game's");
            leftover.leave(Storage() / (std::string(file.name) + ".new"));

            file.save();

            EXPECT_TRUE(file.savedAsExpected());
            EXPECT_EQ(StorageEntries(), std::vector<std::string>{file.name});
            // symlink_status does not follow links, so a link renamed into place fails here even
            // though its target is a regular file.
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(Storage() / file.name)));
            EXPECT_EQ(TextOf(outside), "not the game's");
        }
    }
}

// The game's first update clears what a crash left, before anything is written:
// a player who only looks at the start screen must not keep the leftovers.
TEST_F(Game1Test, TheFirstUpdateRemovesTheLeftoverTemporariesAndKeepsTheFiles)
{
    namespace fs = std::filesystem;
    fs::create_directories(Storage());
    PutText(Storage() / "TorvelGlimo.new", std::string(100, 'x'));
    // A directory that is not empty, which a plain fs::remove would refuse to delete.
    PutText(Storage() / "CurrentGame.new" / "inside", "x");
    PutText(Storage() / "CurrentGame", "DescFile: _mission_=34 \n");

    Frame();

    // Looks at the entry itself, so even a dangling link would count as left behind.
    EXPECT_FALSE(fs::exists(fs::symlink_status(Storage() / "TorvelGlimo.new")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(Storage() / "CurrentGame.new")));
    EXPECT_EQ(TextOf(Storage() / "CurrentGame"), "DescFile: _mission_=34 \n");
}
