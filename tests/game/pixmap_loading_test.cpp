#include "pixmap_fixture.h"

#include <filesystem>
#include <stdexcept>

using namespace TorvelTest;
using WindowsPhoneTorvelGlimo::Def;
using WindowsPhoneTorvelGlimo::Pixmap;
using WindowsPhoneTorvelGlimo::TinyPoint;
using WindowsPhoneTorvelGlimo::TinyRect;

namespace {

class PixmapLoading : public PixmapFixture {
  protected:
    Pixmap& Start(int width, int height)
    {
        game->SetScreen(width, height);
        pixmap = std::make_unique<Pixmap>(game.get(), game->getGraphics());
        pixmap->StartLoading();
        pixmap->Start();
        return *pixmap;
    }

    // Steps until everything is in; returns the number of steps taken.
    static int StepUntilLoaded(Pixmap& p)
    {
        int steps = 1;
        while (!p.LoadStep()) {
            ++steps;
            if (steps > 100) {
                ADD_FAILURE() << "the pictures never finished loading";
                break;
            }
        }
        return steps;
    }

    bool Drawn(int x, int y) { return Pixel(x, y) != Cornflower; }
};

// The loading screen (gauge, text, buttons) draws from the first frame; the large
// sheets are refused, and said so, until their turn has come.
TEST_F(PixmapLoading, TheLoadingScreenDrawsAtOnceTheRestIsRefusedUntilLoaded)
{
    LogCapture log;
    Pixmap& p = Start(640, 480);
    EXPECT_TRUE(log.contains("TorvelGlimo: Pixmap::LoadContent entered"));
    EXPECT_FALSE(log.contains("TorvelGlimo: Pixmap::LoadContent done"));

    EXPECT_TRUE(p.DrawPart(Def::CHJAUGE, TinyPoint(10, 10), TinyRect(0, 124, 0, 22), 1.0));
    EXPECT_TRUE(Drawn(60, 20));
    p.DrawIcon(Def::CHBUTTON, 0, TinyRect(200, 240, 10, 50), 1.0, false);
    EXPECT_TRUE(Drawn(220, 30));

    p.DrawIcon(Def::CHGLIMO, 0, TinyRect(300, 360, 10, 70), 1.0, false);
    EXPECT_FALSE(Drawn(330, 40));
    EXPECT_TRUE(log.contains("Pixmap: channel 2 drawn before its picture was loaded"));
    EXPECT_TRUE(log.contains("[ERROR][APPLICATION]"));

    StepUntilLoaded(p);
    EXPECT_TRUE(log.contains("TorvelGlimo: Pixmap::LoadContent done"));
    p.DrawIcon(Def::CHGLIMO, 0, TinyRect(300, 360, 10, 70), 1.0, false);
    EXPECT_TRUE(Drawn(330, 40));
    // Once in, a further step has nothing to do and says so.
    EXPECT_TRUE(p.LoadStep());
}

// Each step takes one picture at most, so no frame carries the whole load.
TEST_F(PixmapLoading, StepsBringThePicturesInOneAtATime)
{
    LogCapture log;
    Pixmap& p = Start(640, 480);
    // The nine large sheets, one a step.
    EXPECT_EQ(StepUntilLoaded(p), 9);
    EXPECT_EQ(log.count("TorvelGlimo: Pixmap::LoadContent done"), 1);
}

TEST_F(PixmapLoading, FinishingLoadsTheRestAtOnce)
{
    Pixmap& p = Start(640, 480);
    p.FinishLoading();
    EXPECT_TRUE(p.LoadStep());
    p.DrawIcon(Def::CHGLIMO, 0, TinyRect(300, 360, 10, 70), 1.0, false);
    EXPECT_TRUE(Drawn(330, 40));
    // Starting again loads afresh and leaves nothing of the first start pending.
    p.StartLoading();
    p.FinishLoading();
    p.Start();
    p.DrawIcon(Def::CHGLIMO, 0, TinyRect(300, 360, 10, 70), 1.0, false);
    EXPECT_TRUE(Drawn(330, 40));
}

// A picture that cannot be read fails the load when its turn comes.
TEST_F(PixmapLoading, ABrokenLargePictureFailsWhenItIsTaken)
{
    std::filesystem::remove(content.Content() / "icons" / "explo.png");
    Pixmap& p = Start(640, 480);
    EXPECT_THROW(p.FinishLoading(), std::runtime_error);
}

} // namespace
