#pragma once

#include "System/Random.h"
#include "WindowsPhoneTorvelGlimo/Decor.h"
#include "WindowsPhoneTorvelGlimo/GameData.h"
#include "WindowsPhoneTorvelGlimo/Worlds.h"
#include "WorkingDirectoryTest.h"
#include "pixmap_recorder.h"

#include <memory>
#include <string>
#include <vector>

namespace TorvelTest {

using WindowsPhoneTorvelGlimo::Decor;

// Also writes down which backgrounds it was asked to load.
class BackgroundRecorder : public PixmapRecorder {
  public:
    std::vector<std::string> backgrounds;
    void BackgroundCache(const std::string& name) override { backgrounds.push_back(name); }
};

// A world engine (too large for the stack of every test) in the test's own
// working directory, where the test writes its worlds/worldNNN.txt.
class DecorFileTest : public WorkingDirectoryTest {
  protected:
    std::unique_ptr<Decor> decor = std::make_unique<Decor>();

    static void PutWorld(int rank, const std::string& text)
    {
        PutText(WindowsPhoneTorvelGlimo::Worlds::GetWorldFilename(0, rank), text);
    }
};

// The lines of a grid block: the section line, then column x from columns[x] or,
// past the given columns, from filler.
inline std::string GridBlock(const std::string& section, const std::vector<std::string>& columns,
                             const std::string& filler = "")
{
    std::string text = section + ":\n";
    for (std::size_t x = 0; x < 100; x++) {
        text += (x < columns.size() ? columns[x] : filler) + "\n";
    }
    return text;
}

} // namespace TorvelTest
