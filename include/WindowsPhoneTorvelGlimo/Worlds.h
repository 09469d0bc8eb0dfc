#pragma once

#include "System/IO/IsolatedStorage/IsolatedStorageFile.h"
#include "System/IO/IsolatedStorage/IsolatedStorageFileStream.h"
#include "System/Text/StringBuilder.h"
#include "WindowsPhoneTorvelGlimo/FieldLines.h"
#include "WindowsPhoneTorvelGlimo/TinyPoint.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace WindowsPhoneTorvelGlimo {

// Every file the game reads or writes: the mission files shipped with the game
// (written by the mission compiler with the writers below), the player
// progress block and the mission in progress.
//
// Mission files and the mission in progress share one line syntax. A line that
// begins with "Name:" is a line of section Name; a field key=value of such a line
// ends at the next space, so every value, the last one included, is followed by
// a space. A grid block is the run of lines after the first line of its section,
// one column per line, its cells separated by commas.
class Worlds {
  public:
    Worlds() = delete;

    using Lines = FieldLines;

    // Puts count bytes into the open stream. The game writes them in one call;
    // tests substitute a writer that fails part-way.
    using BlockWriter = std::function<void(System::IO::IsolatedStorage::IsolatedStorageFileStream& stream,
                                           const unsigned char* data, int count)>;

    // --- Mission files ---------------------------------------------------

    // "worlds/world007.txt" for mission 7; at least three digits.
    static std::string GetWorldFilename(int gamer, int rank);
    // The lines of a mission file, or nothing (with two error lines in the log)
    // when it cannot be opened or read.
    static std::optional<Lines> ReadWorld(int gamer, int rank);

    // --- Field readers (only the first count lines are looked at) ---------
    // Each query is answered from the index the lines carry, not by a scan.

    // Malformed or absent values read as 0, false, 0.0 and (0, 0).
    static int GetIntField(const Lines& lines, int count, const std::string& section, int rank,
                           const std::string& name);
    static bool GetBoolField(const Lines& lines, int count, const std::string& section, int rank,
                             const std::string& name);
    static double GetDoubleField(const Lines& lines, int count, const std::string& section, int rank,
                                 const std::string& name);
    static TinyPoint GetPointField(const Lines& lines, int count, const std::string& section, int rank,
                                   const std::string& name);
    // Fills array[k] from the k-th comma-separated element (0 when empty or not a
    // number); elements the value does not reach, and the whole array when the
    // field is absent, keep what they held.
    static void GetIntArrayField(const Lines& lines, int count, const std::string& section, int rank,
                                 const std::string& name, int* array, int size);
    // Cell (x, y) of the grid block of section: -1 for an empty element, nothing
    // for a missing line or element or one that is not a number.
    static std::optional<int> GetDecorField(const Lines& lines, int count, const std::string& section, int x, int y);
    // Column x of the same grid block, cells[y] for every y the span holds, each
    // exactly as GetDecorField answers it; the column's line is found and cut
    // once for the whole column rather than once per cell.
    static void GetDecorColumn(const Lines& lines, int count, const std::string& section, int x,
                               std::span<std::optional<int>> cells);

    // --- Field writers, into the shared buffer ----------------------------

    static System::Text::StringBuilder output;

    static void WriteClear();
    static void WriteSection(const std::string& name);
    // "name:" and its line feed: the bare line that heads a grid in a mission
    // file. The mission in progress heads its grids with WriteSection and
    // WriteEndSection instead; both forms read the same.
    static void WriteGridSection(const std::string& name);
    static void WriteIntField(const std::string& name, int value);
    static void WriteBoolField(const std::string& name, bool value);
    // Fifteen significant digits with a decimal point, whatever the locale.
    static void WriteDoubleField(const std::string& name, double value);
    static void WritePointField(const std::string& name, TinyPoint value);
    // Zeros are written as empty elements.
    static void WriteIntArrayField(const std::string& name, const int* array, int size);
    // One grid column and its line feed; empty cells (-1) are written as nothing.
    static void WriteDecorField(const int* line, int size);
    static void WriteEndSection();
    static std::string GetWriteString();

    // --- Per-user storage ---------------------------------------------------

    static System::IO::IsolatedStorage::IsolatedStorageFile getUserStoreForApplication();

    // The player progress block, "TorvelGlimo".
    static const std::string& getGameDataFilenameProperty();
    // Reads at most dataSize bytes of the file to the start of data; false when
    // there is no file or it cannot be read (the error is logged).
    static bool ReadGameData(unsigned char* data, std::size_t dataSize);
    // Replaces the file as a whole; false, with the error logged, when the new
    // block did not reach the disk, in which case the previous file is untouched.
    static bool WriteGameData(const unsigned char* data, std::size_t dataSize);
    static bool WriteGameData(const unsigned char* data, std::size_t dataSize, const BlockWriter& writer);

    // The mission in progress, "CurrentGame".
    static const std::string& getCurrentGameFilenameProperty();
    // Replaces the file as a whole; a failure throws, and leaves the previous file.
    static void WriteCurrentGame(const std::string& text);
    static void WriteCurrentGame(const std::string& text, const BlockWriter& writer);
    // Nothing when there is no file or it cannot be read; an empty file gives "".
    static std::optional<std::string> ReadCurrentGame();
    // Never fails.
    static void DeleteCurrentGame();

    // The desktop settings, "Settings.txt", a text the player may edit (PlayerSettings).
    static const std::string& getSettingsFilenameProperty();
    // At most limit bytes of it, or nothing when there is none; storage errors throw.
    static std::optional<std::string> ReadSettingsText(std::size_t limit);
    // Replaces the file as a whole; a failure throws, and leaves the previous file.
    static void WriteSettingsText(const std::string& text);

  private:
    // The whole file, or nothing when it does not exist; storage errors throw.
    static std::optional<std::vector<unsigned char>> ReadStorageFile(const std::string& name, std::size_t limit);
    // Writes a temporary file beside name, flushes it to the disk and renames it
    // over name, so that a failure at any point leaves the previous file in place.
    static void ReplaceStorageFile(const std::string& name, const unsigned char* data, std::size_t size,
                                   const BlockWriter& writer);
    static void WriteWholeBlock(System::IO::IsolatedStorage::IsolatedStorageFileStream& stream,
                                const unsigned char* data, int count);
};

} // namespace WindowsPhoneTorvelGlimo
