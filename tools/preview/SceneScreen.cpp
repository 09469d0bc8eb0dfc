// A frame of play composed the way the scene is drawn: the background scrolling at
// two thirds of the view's speed, the large decor, the hero, the objects, the decor
// grid, the animated cells, the head-up display and finally the on-screen controls.

#include "MenuLayout.h"
#include "SampleWorld.h"
#include "Screens.h"

#include "WindowsPhoneTorvelGlimo/Helper.h"
#include "WindowsPhoneTorvelGlimo/Tables.h"
#include "WindowsPhoneTorvelGlimo/Text.h"

#include <cstdio>

namespace Preview {

using WindowsPhoneTorvelGlimo::Helper;
using WindowsPhoneTorvelGlimo::Tables;
using WindowsPhoneTorvelGlimo::Text;
using Glyph = Def::ButtonGlyph;

namespace {

constexpr int Cell = Def::DIMOBJX;

// Cells the grid pass leaves out because the animated pass or the pass behind the
// hero draws them.
bool IsDrawnElsewhere(int icon)
{
    return icon == 68 || icon == 91 || icon == 92 || (icon >= 110 && icon <= 137) || icon == 305 || icon == 317 ||
           icon == 324 || icon == 373 || icon == 378 || icon == 384 || icon == 385 || icon == 404 || icon == 410;
}

// How far above its cell an icon of the grid is drawn.
int GridLift(int icon)
{
    if ((icon >= 107 && icon <= 109) || icon == 157) {
        return 7;
    }
    return icon == 364 ? 2 : 0;
}

class SceneDrawer {
  public:
    SceneDrawer(Stage& stage, const SampleWorld& sample)
        : pixmap(stage.pixmap), layout(stage.pixmap, stage.gameData, stage.language), world(sample),
          bounds(stage.pixmap.getDrawBoundsProperty())
    {
    }

    void Draw()
    {
        char background[16];
        std::snprintf(background, sizeof(background), "decor%03d", world.region);
        pixmap.BackgroundCache(background);
        pixmap.Start();
        DrawBackground();
        DrawBigDecor();
        ForVisibleCells(0, 0, 0, [this](int i, int j, TinyPoint pos) {
            const int icon = world.DecorAt(i, j);
            if (icon == 384 || icon == 385) {
                pixmap.QuickIcon(Def::CHOBJECT, icon, pos);
            }
        });
        pixmap.QuickIcon(world.hero.channel, world.hero.icon, ScreenPos(world.hero.pos), 1.0, 0.0);
        // Lower slots are drawn last, on top.
        for (auto it = world.objects.rbegin(); it != world.objects.rend(); ++it) {
            if (IsOnScreen(it->pos)) {
                pixmap.QuickIcon(it->channel, it->icon, ScreenPos(it->pos), 1.0, 0.0);
            }
        }
        ForVisibleCells(0, 0, 0, [this](int i, int j, TinyPoint pos) {
            const int icon = world.DecorAt(i, j);
            if (icon != -1 && !IsDrawnElsewhere(icon)) {
                pixmap.QuickIcon(Def::CHOBJECT, icon, TinyPoint(pos.X, pos.Y - GridLift(icon)));
            }
        });
        DrawAnimatedDecor();
        DrawInfo();
        DrawControls();
    }

  private:
    TinyPoint ScreenPos(TinyPoint point) const
    {
        return TinyPoint(bounds.Left + point.X - world.scroll.X, bounds.Top + point.Y - world.scroll.Y);
    }

    bool IsOnScreen(TinyPoint pos) const
    {
        const TinyPoint p = world.scroll;
        return pos.X >= p.X - Cell && pos.X <= p.X + bounds.getWidthProperty() && pos.Y >= p.Y - Cell &&
               pos.Y <= p.Y + bounds.getHeightProperty();
    }

    // Visits the cells in view, widened by `before` cells on the top and left and by
    // `after` extra columns on the right, with each cell's screen corner lowered by
    // `drop` pixels.
    template <typename Visit> void ForVisibleCells(int before, int after, int drop, Visit visit) const
    {
        const TinyPoint p = world.scroll;
        const int firstI = p.X / Cell;
        const int firstJ = p.Y / Cell;
        const int lastI = firstI + bounds.getWidthProperty() / Cell + 1 + after;
        const int lastJ = firstJ + bounds.getHeightProperty() / Cell + 1;
        for (int i = firstI - before; i <= lastI; ++i) {
            for (int j = firstJ - before; j <= lastJ; ++j) {
                const TinyPoint pos(bounds.Left - p.X % Cell + (i - firstI) * Cell,
                                    bounds.Top - p.Y % Cell + (j - firstJ) * Cell + drop);
                visit(i, j, pos);
            }
        }
    }

    // The region's picture tiled behind everything; neighbouring tiles overlap by a pixel.
    void DrawBackground()
    {
        const TinyPoint b(world.scroll.X * 2 / 3, world.scroll.Y * 2 / 3);
        TinyRect source(b.X % Def::LXIMAGE, Def::LXIMAGE, b.Y % Def::LYIMAGE, Def::LYIMAGE);
        TinyPoint dest(bounds.Left, bounds.Top);
        for (int column = 0; column < 3; ++column) {
            dest.Y = bounds.Top;
            source.Top = b.Y % Def::LYIMAGE;
            source.Bottom = Def::LYIMAGE;
            for (int row = 0; row < 2; ++row) {
                pixmap.DrawPart(Def::CHDECOR, dest, source);
                dest.Y += source.getHeightProperty() - 1;
                source.Top = 0;
            }
            dest.X += source.getWidthProperty() - 1;
            source.Left = 0;
            source.Right = Def::LXIMAGE;
            if (dest.X > bounds.Right) {
                break;
            }
        }
    }

    void DrawBigDecor()
    {
        ForVisibleCells(1, 1, 2, [this](int i, int j, TinyPoint pos) {
            const int icon = world.BigDecorAt(i, j);
            if (icon == -1) {
                return;
            }
            if (icon == 203) {
                pixmap.QuickIcon(Def::CHOBJECT, Tables::table_marine[(world.time / 3) % 11], pos);
                return;
            }
            const int lift = icon >= 66 && icon <= 68 ? 13 : (icon >= 87 && icon <= 89 ? 2 : 0);
            pixmap.QuickIcon(Def::CHEXPLO, icon, TinyPoint(pos.X, pos.Y - lift));
        });
    }

    // Lava and water, each cell out of step with its neighbours.
    void DrawAnimatedDecor()
    {
        const int t = world.time;
        ForVisibleCells(0, 0, 0, [this, t](int i, int j, TinyPoint pos) {
            const int h = 13 * i + 7 * j;
            int frame = -1;
            switch (world.DecorAt(i, j)) {
            case 68:
                frame = Tables::table_decor_lave[(h + t / 2) % 8];
                break;
            case 92:
                frame = Tables::table_decor_eau1[(h + t / 3) % 6];
                break;
            case 91: {
                const int s = (17 * i + 13 * j) % 3 + 3;
                frame = Tables::table_decor_eau2[(11 * i + 7 * j + t / s) % 6];
                break;
            }
            default:
                break;
            }
            if (frame != -1) {
                pixmap.QuickIcon(Def::CHOBJECT, frame, pos);
            }
        });
    }

    // Lives, keys and the treasure count, fixed on the screen whatever the camera does.
    void DrawInfo()
    {
        for (int k = 0; k < world.lives; ++k) {
            pixmap.HudIcon(Def::CHGLIMO, 48, TinyPoint(210 + 16 * k, 417));
        }
        constexpr struct {
            int bit;
            int icon;
            int x;
        } keyIcons[] = {{1, 215, 520}, {2, 222, 530}, {4, 229, 540}};
        for (const auto& key : keyIcons) {
            if ((world.keys & key.bit) != 0) {
                pixmap.HudIcon(Def::CHELEMENT, key.icon, TinyPoint(key.x, 418));
            }
        }
        const int o = pixmap.getOriginProperty().X;
        pixmap.DrawIcon(Def::CHPAD, 15, TinyRect(o + 410, o + 510, 445, 480), 0.6, false);
        const std::string count =
            Helper::formatString("{0}/{1}", {std::to_string(world.treasures), std::to_string(world.totalTreasures)});
        Text::DrawTextCenter(pixmap, TinyPoint(460, 450), count, 1.0);
    }

    // The wheel and the play buttons; on a machine without a touch screen the
    // drawing service leaves most of them out, as the game does.
    void DrawControls()
    {
        const TinyPoint c = layout.GetPadCenter();
        const TinyRect wheel(c.X - 70, c.X + 70, c.Y - 70, c.Y + 70);
        pixmap.DrawIcon(Def::CHPAD, 0, wheel, 1.0, false);
        pixmap.DrawIcon(Def::CHPAD, 1, wheel, 1.0, false);
        layout.DrawButtons({Glyph::PlayPause, Glyph::PlayAction, Glyph::PlayJump});
    }

    IPixmap& pixmap;
    MenuLayout layout;
    const SampleWorld& world;
    TinyRect bounds;
};

} // namespace

void DrawSceneScreen(Stage& stage)
{
    const SampleWorld world = MakeSampleWorld();
    SceneDrawer(stage, world).Draw();
}

} // namespace Preview
