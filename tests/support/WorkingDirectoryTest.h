/*
 * Gives each test its own current directory and log record. SetUp remembers the old directory and
 * log function, enters a new temporary directory and then starts recording; TearDown undoes this
 * and deletes the directory. A fixture that overrides either method must call the one here as
 * well.
 */
#pragma once

#include <SDL3/SDL_log.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Runs a test inside a fresh working directory, so that the worlds folder and
// the storage directory are the test's own, and records the log lines.
class WorkingDirectoryTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        previous_ = std::filesystem::current_path();
        std::string pattern = (std::filesystem::temp_directory_path() / "torvel-test-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs the writable buffer and pattern
        // then holds the real path. On failure the assertion leaves SetUp before the working
        // directory changes.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        directory_ = pattern;
        std::filesystem::current_path(directory_);
        SDL_GetLogOutputFunction(&previousLog_, &previousLogData_);
        SDL_SetLogOutputFunction(&WorkingDirectoryTest::Record, this);
    }

    void TearDown() override
    {
        // Recording stops first because SDL holds a pointer to this fixture. The old directory is
        // restored before the removal so that the process does not stay in a deleted one.
        SDL_SetLogOutputFunction(previousLog_, previousLogData_);
        std::filesystem::current_path(previous_);
        std::error_code ignored;
        std::filesystem::remove_all(directory_, ignored);
    }

    const std::filesystem::path& Directory() const { return directory_; }
    std::filesystem::path Storage() const { return directory_ / ".xelo_isolated_storage"; }

    static void PutText(const std::filesystem::path& path, const std::string& text)
    {
        // A bare file name has an empty parent path, so there is no folder to create.
        if (path.has_parent_path()) {
            std::filesystem::create_directories(path.parent_path());
        }
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << text;
    }

    static std::string TextOf(const std::filesystem::path& path)
    {
        // A file that cannot be opened reads as an empty string, just like an empty file.
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // The entries of the storage directory, by name.
    std::vector<std::string> StorageEntries() const
    {
        std::vector<std::string> names;
        // Throws when the storage directory does not exist. The order of entries is unspecified,
        // so sort them before comparing with a fixed list.
        for (const auto& entry : std::filesystem::directory_iterator(Storage())) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

    // Index of the first recorded line containing text, or -1.
    int LogIndex(const std::string& text) const
    {
        // Comparing two indices shows which message was logged first.
        for (std::size_t i = 0; i < log_.size(); i++) {
            if (log_[i].find(text) != std::string::npos) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    bool Logged(const std::string& text) const { return LogIndex(text) >= 0; }

    std::vector<std::string> log_;

  private:
    static void SDLCALL Record(void* self, int, SDL_LogPriority, const char* message)
    {
        static_cast<WorkingDirectoryTest*>(self)->log_.emplace_back(message);
    }

    std::filesystem::path previous_;
    std::filesystem::path directory_;
    SDL_LogOutputFunction previousLog_ = nullptr;
    void* previousLogData_ = nullptr;
};
