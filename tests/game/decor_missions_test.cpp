/*
 * Loads each generated mission into one Decor and checks that the hero starts inside the world and
 * that the object list matches the text of the file. MissionOf picks the mission files out of the
 * build folder and supplies the number that Read takes. Each file is first copied into a worlds
 * folder under the working directory, so the copy must come before the Read. ObjectLines gives the
 * expected object count.
 */
#include "decor_world.h"

#include "System/String.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

using TorvelTest::Decor;
using TorvelTest::DecorFileTest;

namespace {

const std::filesystem::path GeneratedWorlds = TORVEL_BINARY_DIR "/game/worlds";

// The mission number of worlds/worldNNN.txt, or -1 for any other file.
int MissionOf(const std::filesystem::path& file)
{
    const std::string name = file.filename().string();
    const std::string prefix = "world";
    const std::string suffix = ".txt";
    // The size test demands at least one character between prefix and suffix, so "world.txt" is
    // refused and stoi never sees an empty string. "world012.txt" passes and yields 12.
    if (name.size() <= prefix.size() + suffix.size() || name.rfind(prefix, 0) != 0 ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) {
        return -1;
    }
    const std::string digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return -1;
    }
    return std::stoi(digits);
}

int ObjectLines(const std::string& text)
{
    int lines = 0;
    for (const std::string& line : System::String::Split(text, '\n')) {
        // rfind with position 0 can match only at the start of the line, and the comparison adds 1
        // or 0.
        lines += line.rfind("MoveObject:", 0) == 0;
    }
    return lines;
}

} // namespace

TEST_F(DecorFileTest, EveryMissionOfTheGameLoads)
{
    // The build compiles the missions before the tests; a missing folder is a fault.
    std::error_code error;
    ASSERT_TRUE(std::filesystem::is_directory(GeneratedWorlds, error))
        << "no generated missions in " << GeneratedWorlds;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(GeneratedWorlds)) {
        if (MissionOf(entry.path()) >= 0) {
            files.push_back(entry.path());
        }
    }
    ASSERT_FALSE(files.empty()) << "no generated missions in " << GeneratedWorlds;
    // Directory iteration has no defined order, so sorting keeps runs and their failure traces
    // comparable.
    std::sort(files.begin(), files.end());
    std::filesystem::create_directories("worlds");

    for (const std::filesystem::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        std::filesystem::copy_file(file, std::filesystem::path("worlds") / file.filename(),
                                   std::filesystem::copy_options::overwrite_existing);
        ASSERT_TRUE(decor->Read(0, MissionOf(file), false));

        // A world is 100 cells wide or high where its extent flag says so, one screen otherwise.
        const int width = decor->m_dimDecor.X != 0 ? 6400 : 640;
        const int height = decor->m_dimDecor.Y != 0 ? 6400 : 480;
        const auto start = decor->m_glimoStartPos;
        EXPECT_GE(start.X, 0);
        EXPECT_GE(start.Y, 0);
        // The hero takes up 60 by 60 pixels, so in a one-screen world X may be at most 580 and Y
        // at most 420.
        EXPECT_LE(start.X + 60, width);
        EXPECT_LE(start.Y + 60, height);

        int objects = 0;
        while (objects < Decor::MAXMOVEOBJECT && decor->m_moveObject[objects].type != 0) {
            objects++;
        }
        // The first slot of type 0 ends the list, and lines beyond MAXMOVEOBJECT have no slot to
        // go to.
        EXPECT_EQ(objects, std::min(ObjectLines(TextOf(file)), Decor::MAXMOVEOBJECT));
    }
}
