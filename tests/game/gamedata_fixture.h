/*
 * Lets a test lay down an exact byte image of the progress file, and read back whatever bytes are
 * on disk afterwards, both through the one path that File() builds.
 */
#pragma once

#include "WindowsPhoneTorvelGlimo/GameData.h"
#include "WorkingDirectoryTest.h"

#include <fstream>
#include <iterator>
#include <vector>

// The progress file of the test's own working directory, as raw bytes.
class GameDataFileTest : public WorkingDirectoryTest {
  protected:
    std::filesystem::path File() const { return Storage() / "TorvelGlimo"; }

    void PutFile(const std::vector<unsigned char>& bytes) const
    {
        std::filesystem::create_directories(Storage());
        std::ofstream out(File(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    std::vector<unsigned char> FileBytes() const
    {
        // A file that cannot be opened gives an empty vector, just as an empty file does.
        std::ifstream in(File(), std::ios::binary);
        return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
};
