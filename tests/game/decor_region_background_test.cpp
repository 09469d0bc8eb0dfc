#include "WindowsPhoneTorvelGlimo/Decor.h"
#include "decor_world.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

namespace TorvelTest {
namespace {

// Knows only some background pictures and fails like the content loader for the rest.
class SomeBackgrounds : public BackgroundRecorder {
  public:
    std::set<std::string> existing{"decor002", "decor005"};
    void BackgroundCache(const std::string& name) override
    {
        BackgroundRecorder::BackgroundCache(name);
        if (existing.count(name) == 0) {
            throw std::runtime_error("no such picture: " + name);
        }
    }
};

TEST(DecorRegionBackground, ARegionWithoutPictureFallsBackToTheDefaultRegion)
{
    struct Case {
        int region;
        std::vector<std::string> asked;
    };
    const Case cases[] = {
        {5, {"decor005"}},
        {2, {"decor002"}},
        {77, {"decor077", "decor002"}},
    };
    for (const Case& c : cases) {
        SomeBackgrounds pixmap;
        auto decor = std::make_unique<Decor>();
        decor->Create(nullptr, &pixmap, nullptr);
        decor->m_region = c.region;
        EXPECT_NO_THROW(decor->LoadImages()) << c.region;
        EXPECT_EQ(pixmap.backgrounds, c.asked) << c.region;
        // The world keeps its own region; only the picture is replaced.
        EXPECT_EQ(decor->m_region, c.region);
    }
}

} // namespace
} // namespace TorvelTest
