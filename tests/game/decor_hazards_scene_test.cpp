/*
 * Steps the clock through 100 ticks and compares what Build draws for a lightning cell with what
 * BlitzActif says about the same tick.
 */
#include "decor_world.h"

#include <set>

namespace {

using TorvelTest::SceneTest;
using WindowsPhoneTorvelGlimo::Def;
namespace CellIcon = WindowsPhoneTorvelGlimo::CellIcon;

TEST_F(SceneTest, LightningIsDrawnOnlyWhileItBurns)
{
    // Column 3, row 2 is drawn at (3 * 64, 2 * 64) = (192, 128).
    decor->m_decor[3][2].icon = CellIcon::Lightning;
    int shown = 0;
    std::set<int> frames;
    for (int t = 0; t < 100; t++) {
        pixmap.icons.clear();
        decor->m_time = t;
        const bool burns = decor->BlitzActif(3, 2);
        // Set again so that Build draws exactly the tick BlitzActif was asked about.
        decor->m_time = t;
        decor->Build();
        int drawn = 0;
        for (const auto& call : SceneIcons()) {
            if (call.channel == Def::CHOBJECT) {
                EXPECT_TRUE(CellIcon::LightningFlash.contains(call.icon)) << call.icon;
                EXPECT_EQ(call.rect.Left, 192);
                EXPECT_EQ(call.rect.Top, 128);
                frames.insert(call.icon);
                drawn++;
            }
        }
        EXPECT_EQ(drawn, burns ? 1 : 0) << "frame " << t;
        shown += drawn;
    }
    EXPECT_EQ(shown, 25);
    EXPECT_GT(frames.size(), 1u) << "the flash flickers between its pictures";
}

} // namespace
