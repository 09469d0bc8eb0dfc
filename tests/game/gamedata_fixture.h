#pragma once

#include "WindowsPhoneTorvelGlimo/GameData.h"

#include <SDL3/SDL_log.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Runs a test inside a fresh working directory, so that the storage directory
// and the progress file are the test's own, and records the log lines.
class GameDataFileTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        previous_ = std::filesystem::current_path();
        std::string pattern = (std::filesystem::temp_directory_path() / "torvel-gamedata-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        directory_ = pattern;
        std::filesystem::current_path(directory_);
        SDL_GetLogOutputFunction(&previousLog_, &previousLogData_);
        SDL_SetLogOutputFunction(&GameDataFileTest::Record, this);
    }

    void TearDown() override
    {
        SDL_SetLogOutputFunction(previousLog_, previousLogData_);
        std::filesystem::current_path(previous_);
        std::error_code ignored;
        std::filesystem::remove_all(directory_, ignored);
    }

    std::filesystem::path Storage() const { return directory_ / ".xelo_isolated_storage"; }
    std::filesystem::path File() const { return Storage() / "TorvelGlimo"; }

    void PutFile(const std::vector<unsigned char>& bytes) const
    {
        std::filesystem::create_directories(Storage());
        std::ofstream out(File(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    std::vector<unsigned char> FileBytes() const
    {
        std::ifstream in(File(), std::ios::binary);
        return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    bool Logged(const std::string& text) const
    {
        for (const std::string& line : log_) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    std::vector<std::string> log_;

  private:
    static void SDLCALL Record(void* self, int, SDL_LogPriority, const char* message)
    {
        static_cast<GameDataFileTest*>(self)->log_.emplace_back(message);
    }

    std::filesystem::path previous_;
    std::filesystem::path directory_;
    SDL_LogOutputFunction previousLog_ = nullptr;
    void* previousLogData_ = nullptr;
};
