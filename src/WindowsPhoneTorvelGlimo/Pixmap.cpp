/*
 * Draws the game's pictures, taking icons from sheets chosen by a channel number and placing them
 * by means of zoom, origin and camera hot spot. StartLoading must come first: it makes the sprite
 * batch, loads what the loading screen needs and queues the large sheets, which LoadStep then
 * takes one by one or FinishLoading all together. The shorter icon calls end in the longest
 * DrawIcon, which checks that there is something to draw before it computes source and
 * destination. Zoom and origin are stored by UpdateGeometry and not followed automatically, so it
 * has to run again when the screen size changes.
 */
#include "WindowsPhoneTorvelGlimo/Pixmap.h"

#include "Microsoft/Xna/Framework/Color.h"
#include "Microsoft/Xna/Framework/Content/ContentManager.h"
#include "Microsoft/Xna/Framework/Graphics/GraphicsDevice.h"
#include "Microsoft/Xna/Framework/Input/Touch/TouchPanel.h"
#include "WindowsPhoneTorvelGlimo/Misc.h"
#include "WindowsPhoneTorvelGlimo/PlayArea.h"
#include "WindowsPhoneTorvelGlimo/Tables.h"
#include "WindowsPhoneTorvelGlimo/Text.h"
#include "XELO/Logger.h"
#include "XELO/Platform.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace WindowsPhoneTorvelGlimo {

using Microsoft::Xna::Framework::Color;
using Microsoft::Xna::Framework::Rectangle;
using Microsoft::Xna::Framework::Graphics::BlendState;
using Microsoft::Xna::Framework::Graphics::SpriteSortMode;
using Microsoft::Xna::Framework::Graphics::Texture2D;

namespace {

void LogInfo(const std::string& message)
{
    XELO::Logger::Info(message, XELO::LogCategory::APPLICATION);
}

void LogError(const std::string& message)
{
    XELO::Logger::Error(message, XELO::LogCategory::APPLICATION);
}

bool IsAndroid()
{
    return XELO::getCurrentPlatform() == XELO::Platform::Android;
}

// The pad icons that only make sense under a finger: on a desktop without a touch
// screen the keyboard plays, and these stay hidden.
constexpr std::array<int, 7> padGameplayIconNumbers = {0, 1, 2, 3, 30, 12, 23};

constexpr int ExploGrid = 144;
constexpr int ExploMinWidth = 128;
constexpr int BackgroundCornerGrid = 10;

} // namespace

Pixmap::Pixmap(IGame1* game, Microsoft::Xna::Framework::Graphics::GraphicsDeviceManager& deviceManager)
    : game1(game), graphics(deviceManager)
{
}

Pixmap::~Pixmap() = default;

// The table stores pointers to members, not textures, so one static table serves any pixmap and
// always leads to the picture loaded at the moment. Channels left with an empty grid can be drawn
// by DrawPart but not by DrawIcon.
const Pixmap::ChannelSheet* Pixmap::FindSheet(int channel)
{
    // Channels 11 to 13 all name the second hero sheet; channel 3 (the background)
    // and 5 (the gauges) are drawn in parts only, so they have no icon grid.
    static const ChannelSheet sheets[] = {
        {Def::CHOBJECT, &Pixmap::bitmapObject, {64, 64, 64, 64, 1}},
        {Def::CHGLIMO, &Pixmap::bitmapGlimo, {60, 60, 60, 60, 0}},
        {Def::CHDECOR, &Pixmap::bitmapBackground, {}},
        {Def::CHBUTTON, &Pixmap::bitmapButton, {40, 40, 40, 40, 0}},
        {Def::CHJAUGE, &Pixmap::bitmapJauge, {}},
        {Def::CHTEXT, &Pixmap::bitmapText, {32, 32, 32, 32, 0}},
        {Def::CHEXPLO, &Pixmap::bitmapExplo, {ExploGrid, ExploGrid, Def::DIMEXPLOX, Def::DIMEXPLOY, 0}},
        {Def::CHELEMENT, &Pixmap::bitmapElement, {60, 60, 60, 60, 0}},
        {Def::CHGLIMO1, &Pixmap::bitmapGlimo1, {60, 60, 60, 60, 0}},
        {Def::CHGLIMO2, &Pixmap::bitmapGlimo1, {60, 60, 60, 60, 0}},
        {Def::CHGLIMO3, &Pixmap::bitmapGlimo1, {60, 60, 60, 60, 0}},
        {Def::CHPAD, &Pixmap::bitmapPad, {140, 140, 140, 140, 0}},
        {Def::CHTORVELGLIMO, &Pixmap::bitmapTorvelGlimo, {640, 160, 640, 160, 0}},
        {Def::CHGLIMOYOUPIE, &Pixmap::bitmapGlimoYoupie, {410, 380, 410, 380, 0}},
        {Def::CHGEAR, &Pixmap::bitmapGear, {226, 226, 226, 226, 0}},
    };
    for (const ChannelSheet& sheet : sheets) {
        if (sheet.channel == channel) {
            return &sheet;
        }
    }
    return nullptr;
}

Pixmap::IconGrid Pixmap::GetIconGrid(int channel, int icon)
{
    const ChannelSheet* sheet = FindSheet(channel);
    if (sheet == nullptr) {
        return {};
    }
    IconGrid grid = sheet->grid;
    if (channel == Def::CHEXPLO) {
        // Explosion icons share one grid but not one size: the height is per icon,
        // the width never below 128.
        const auto& sizes = Tables::table_explo_size;
        // A table entry of 60 gives an icon 128 wide and 60 high, one of 144 gives 144 by 144. A
        // number outside the table keeps the default size of the sheet.
        if (icon >= 0 && static_cast<std::size_t>(icon) < std::size(sizes)) {
            grid.iconHeight = sizes[icon];
            grid.iconWidth = std::max<int>(sizes[icon], ExploMinWidth);
        }
    }
    return grid;
}

// Returns null whenever there is nothing to draw: an unknown channel, a picture still in the
// queue, or one without a native texture. The drawing methods then leave the icon out, so a
// missing sheet does not stop the game.
const Texture2D* Pixmap::GetBitmap(int channel) const
{
    const ChannelSheet* sheet = FindSheet(channel);
    if (sheet == nullptr) {
        return nullptr;
    }
    if (IsPending(sheet->bitmap)) {
        LogError("Pixmap: channel " + std::to_string(channel) + " drawn before its picture was loaded");
        return nullptr;
    }
    const Texture2D* bitmap = &(this->*(sheet->bitmap));
    if (bitmap->GetNativeTextureInternal() == nullptr) {
        // Only a missing background is logged; the other channels are skipped in silence.
        if (channel == Def::CHDECOR) {
            LogError("GetBitmap returned nullptr for channel=" + std::to_string(channel));
        }
        return nullptr;
    }
    return bitmap;
}

// Icons are numbered row by row. On a sheet 651 wide with cells of 64 and a gap of 1 there are 651
// / 64 = 10 columns, so icon 23 is in column 3, row 2, and starts at x = 1 + 3 * 65 = 196, y = 1 +
// 2 * 65 = 131. The caller must make sure that gridX is not 0.
Rectangle Pixmap::GetSrcRectangle(const Texture2D& bitmap, int icon, const IconGrid& grid)
{
    const int columns = bitmap.getBoundsProperty().Width / grid.gridX;
    // A picture narrower than one cell has no column, and the divisions below would be by zero.
    // The empty rectangle tells DrawIcon to stop.
    if (columns < 1) {
        return Rectangle();
    }
    const int column = icon % columns;
    const int row = icon / columns;
    return Rectangle(grid.gap + column * (grid.gridX + grid.gap), grid.gap + row * (grid.gridY + grid.gap),
                     grid.iconWidth, grid.iconHeight);
}

// A width or height of 0 stands for the icon's own size. With a zoom of 1.5, an icon 60 wide at
// Left 10 goes from 15 to 1.5 * 60 + 15 = 105.
Rectangle Pixmap::GetDstRectangle(TinyRect rect, int iconWidth, int iconHeight, bool useHotSpot) const
{
    const int finalWidth = rect.getWidthProperty() != 0 ? rect.getWidthProperty() : iconWidth;
    const int finalHeight = rect.getHeightProperty() != 0 ? rect.getHeightProperty() : iconHeight;

    int left = static_cast<int>(zoom * rect.Left);
    int top = static_cast<int>(zoom * rect.Top);
    int right = static_cast<int>(zoom * finalWidth + left);
    int bottom = static_cast<int>(zoom * finalHeight + top);

    if (useHotSpot && hotSpotZoom > 1) {
        const int hx = static_cast<int>(hotSpotX);
        const int hy = static_cast<int>(hotSpotY);
        // Moves an edge away from the hot spot: with a camera zoom of 2 and a centre at 100, the
        // edge 120 goes to 140, while an edge on the centre stays. The edges are moved one by one
        // and the size is taken from them afterwards, so neighbours that share an edge still meet
        // after rounding.
        auto push = [this](int edge, int centre) { return static_cast<int>(hotSpotZoom * (edge - centre)) + centre; };
        left = push(left, hx);
        right = push(right, hx);
        top = push(top, hy);
        bottom = push(bottom, hy);
    }
    return Rectangle(left, top, right - left, bottom - top);
}

Pixmap::ScreenSize Pixmap::GetScreenSize() const
{
    const auto* device = graphics.getGraphicsDeviceProperty();
    // Before a graphics device exists there is no viewport to measure.
    if (device == nullptr) {
        return {};
    }
    const auto& viewport = device->getViewportProperty();
    ScreenSize size{static_cast<double>(viewport.getWidthProperty()),
                    static_cast<double>(viewport.getHeightProperty())};
    // Tall Android screens keep a 4:3 drawing surface.
    if (IsAndroid() && size.height > Def::LYIMAGE) {
        size.width = 4.0 / 3.0 * size.height;
    }
    return size;
}

// The results are stored, while getDrawBoundsProperty and DrawBackground measure the screen afresh
// each time. After a change of size the two would disagree until this is called.
void Pixmap::UpdateGeometry()
{
    const ScreenSize screen = GetScreenSize();
    const PlayArea area = PlayArea::OnScreen(screen.width, screen.height);
    zoom = area.zoom;
    originX = area.originX;
    originY = area.originY;
}

Texture2D Pixmap::LoadTexture(const std::string& asset)
{
    return game1->getContentProperty().Load<Texture2D>(asset);
}

// Loads everything before it returns, for callers that show no loading screen.
void Pixmap::LoadContent()
{
    StartLoading();
    FinishLoading();
}

void Pixmap::StartLoading()
{
    LogInfo("TorvelGlimo: Pixmap::LoadContent entered");
    LogInfo("TorvelGlimo: asset root = " + game1->getContentProperty().getRootDirectoryProperty());
    // The drawing methods take the existence of this object as the sign that loading has begun,
    // and log an error without it.
    spriteBatch =
        std::make_unique<Microsoft::Xna::Framework::Graphics::SpriteBatch>(game1->getGraphicsDeviceProperty());
    // Pictures left over from an earlier start would be taken for the new ones.
    pendingPictures.clear();
    LogInfo("TorvelGlimo: loading icons/text");
    // What the loading screen draws, small enough to load before its first frame.
    bitmapText = LoadTexture("icons/text");
    bitmapButton = LoadTexture("icons/button");
    bitmapJauge = LoadTexture("icons/jauge");
    // The large sheets follow while the loading screen shows, one a frame. Each is
    // decoded on the game's thread: the largest takes a fraction of a frame's 50 ms,
    // so the frame still ends on time and the gauge does not stop; a worker thread
    // would leave its decoding memory resident in an allocator arena of its own.
    const std::pair<Texture2D Pixmap::*, const char*> later[] = {
        {&Pixmap::bitmapPad, "icons/pad"},
        {&Pixmap::bitmapGlimo, "icons/glimo"},
        {&Pixmap::bitmapGlimo1, "icons/glimo1"},
        {&Pixmap::bitmapObject, "icons/object-m"},
        {&Pixmap::bitmapElement, "icons/element"},
        {&Pixmap::bitmapExplo, "icons/explo"},
        {&Pixmap::bitmapTorvelGlimo, "backgrounds/torvelglimo"},
        {&Pixmap::bitmapGlimoYoupie, "backgrounds/glimoyoupie"},
        {&Pixmap::bitmapGear, "backgrounds/gear"},
    };
    for (const auto& [bitmap, asset] : later) {
        // Emptied at once, so a picture from an earlier load is not kept while its replacement
        // waits in the queue.
        this->*bitmap = Texture2D();
        pendingPictures.push_back({bitmap, asset});
    }
    // Done before returning, so that the first frame of the loading screen is already placed
    // correctly.
    UpdateGeometry();
}

// The queue must not be empty: front would be undefined. Both callers check this first.
void Pixmap::TakeNextPicture()
{
    // A copy, because pop_front destroys the entry. It leaves the queue before its picture is
    // loaded, so if the load throws, the next call goes on with the following one.
    const PendingPicture next = pendingPictures.front();
    pendingPictures.pop_front();
    this->*(next.bitmap) = LoadTexture(next.asset);
    if (pendingPictures.empty()) {
        LogInfo("TorvelGlimo: Pixmap::LoadContent done");
    }
}

// Loads at most one picture and tells whether all are there. StartLoading queues nine, so the
// ninth call already returns true; later calls do nothing and return true as well.
bool Pixmap::LoadStep()
{
    if (!pendingPictures.empty()) {
        TakeNextPicture();
    }
    return pendingPictures.empty();
}

// May also follow some calls of LoadStep, and then loads just the remaining pictures.
void Pixmap::FinishLoading()
{
    while (!pendingPictures.empty()) {
        TakeNextPicture();
    }
}

// The comparison is by member and not by channel, so the channels that share the second hero sheet
// wait together. Pictures that StartLoading loads directly, and the background, are never in the
// queue.
bool Pixmap::IsPending(const Texture2D Pixmap::*bitmap) const
{
    return std::any_of(pendingPictures.begin(), pendingPictures.end(),
                       [bitmap](const PendingPicture& picture) { return picture.bitmap == bitmap; });
}

void Pixmap::BackgroundCache(const std::string& name)
{
    LogInfo("TorvelGlimo: BackgroundCache loading backgrounds/" + name);
    // One background is held at a time: the new picture takes the place of the last one. It is
    // loaded right here and does not go through the queue.
    bitmapBackground = LoadTexture("backgrounds/" + name);
    LogInfo("TorvelGlimo: BackgroundCache done backgrounds/" + name);
}

bool Pixmap::Start()
{
    // This wipes the whole surface, so it belongs before anything else drawn in a frame.
    game1->getGraphicsDeviceProperty().Clear(Microsoft::Xna::Framework::CornflowerBlue);
    return true;
}

bool Pixmap::Finish()
{
    return true;
}

TinyRect Pixmap::getDrawBoundsProperty()
{
    const ScreenSize screen = GetScreenSize();
    return PlayArea::DrawBounds(screen.width, screen.height);
}

TinyPoint Pixmap::getOriginProperty()
{
    return TinyPoint(static_cast<int>(originX), static_cast<int>(originY));
}

// The centre is given in pixels after the pixmap's own zoom, because GetDstRectangle applies that
// zoom first and the camera second. A camera zoom of 1 or less switches the effect off.
void Pixmap::SetHotSpot(double cameraZoom, double x, double y)
{
    hotSpotZoom = cameraZoom;
    hotSpotX = x;
    hotSpotY = y;
}

TinyPoint Pixmap::HotSpotToHud(TinyPoint pos)
{
    return HotSpot{hotSpotZoom, hotSpotX, hotSpotY}.ToHud(pos, PlayArea{zoom, originX, originY});
}

// The position is relative to the play area, and the origin is added here; callers with
// drawing-bounds coordinates have to take it off beforehand. The size has to leave at least one
// pixel after truncation, since GetDstRectangle reads a width of 0 as the icon's full size.
void Pixmap::DrawChar(int rank, TinyPoint pos, double size)
{
    const int x = static_cast<int>(originX + pos.X);
    const int y = static_cast<int>(originY + pos.Y);
    const int s = static_cast<int>(Def::DIMTEXTX * size);
    DrawIcon(Def::CHTEXT, rank, TinyRect(x, x + s, y, y + s), 1.0, false);
}

// Stays in place when the camera zooms, as the hot spot is switched off, and counts from the play
// area's origin. QuickIcon does the opposite: it follows the camera and uses the position as it
// stands.
void Pixmap::HudIcon(int channel, int rank, TinyPoint pos)
{
    const TinyPoint corner(static_cast<int>(originX + pos.X), static_cast<int>(originY + pos.Y));
    DrawIcon(channel, rank, TinyRect(corner), 1.0, false);
}

void Pixmap::QuickIcon(int channel, int rank, TinyPoint pos)
{
    DrawIcon(channel, rank, TinyRect(pos), 1.0, true);
}

void Pixmap::QuickIcon(int channel, int rank, TinyPoint pos, double opacity, double rotation)
{
    DrawIcon(channel, rank, TinyRect(pos), opacity, rotation, true);
}

void Pixmap::DrawIcon(int channel, int icon, TinyRect rect, double opacity, bool useHotSpot)
{
    DrawIcon(channel, icon, rect, opacity, 0.0, useHotSpot);
}

bool Pixmap::IsHiddenPadIcon(int channel, int icon, TinyRect rect) const
{
    // On Android, or with a touch screen connected, no pad icon is hidden. Other channels are
    // never affected, even if their icons carry the same numbers.
    if (channel != Def::CHPAD || IsAndroid() ||
        Microsoft::Xna::Framework::Input::Touch::TouchPanel::GetCapabilities().getIsConnectedProperty()) {
        return false;
    }
    if (std::find(padGameplayIconNumbers.begin(), padGameplayIconNumbers.end(), icon) == padGameplayIconNumbers.end()) {
        return false;
    }
    // Icon 1 is also the setup slider's knob, which sits right of this line.
    return !(icon == 1 && rect.Left > 100);
}

void Pixmap::DrawIcon(int channel, int icon, TinyRect rect, double opacity, double rotationDeg, bool useHotSpot)
{
    DrawIcon(channel, icon, rect, opacity, rotationDeg, useHotSpot, true);
}

// The checks stand in the order in which the later steps need them: the picture must exist before
// its width can be divided into columns, and the grid must not be zero before it is divided by.
// Apart from the missing sprite batch, a failed check here just means that nothing is drawn.
void Pixmap::DrawIcon(int channel, int icon, TinyRect rect, double opacity, double rotationDeg, bool useHotSpot,
                      bool hideFingerControls)
{
    if (!spriteBatch) {
        LogError("Pixmap::DrawIcon called before LoadContent()");
        return;
    }
    // Other negative numbers are no icon either: they would address outside the sheet.
    if (icon < 0) {
        return;
    }
    if (hideFingerControls && IsHiddenPadIcon(channel, icon, rect)) {
        return;
    }
    const Texture2D* bitmap = GetBitmap(channel);
    if (bitmap == nullptr) {
        return;
    }
    const IconGrid grid = GetIconGrid(channel, icon);
    // Channels drawn only in parts have an empty grid; going on would divide by zero in
    // GetSrcRectangle.
    if (grid.gridX == 0 || grid.gridY == 0) {
        return;
    }

    const Rectangle source = GetSrcRectangle(*bitmap, icon, grid);
    if (source.Width == 0) {
        return;
    }
    Rectangle destination = GetDstRectangle(rect, grid.iconWidth, grid.iconHeight, useHotSpot);

    double rotation = 0;
    if (rotationDeg != 0) {
        // Callers give degrees, while both RotateAdjust and the sprite batch take radians.
        rotation = Misc::DegToRad(rotationDeg);
        destination = Misc::RotateAdjust(destination, rotation);
    }

    // A straight colour of (a, a, a, a): below full opacity the icon also darkens.
    // Out of range, the alpha byte would wrap (1.01 would draw almost nothing), so
    // opacity is held to 0 ... 1, and a NaN counts as 0.
    const double heldOpacity = opacity >= 0 ? std::min(opacity, 1.0) : 0.0;
    const int alpha = static_cast<int>(255 * heldOpacity);
    const Color color = Color::FromNonPremultiplied(255, 255, 255, alpha);

    // Each icon has a batch to itself, so icons appear in the order of the calls, later ones on
    // top. In a shared batch they would all have depth 0, and BackToFront sorting does not promise
    // to keep the order of equal depths.
    spriteBatch->Begin(SpriteSortMode::BackToFront, BlendState());
    spriteBatch->Draw(std::optional<Texture2D>(*bitmap), destination, source, color, static_cast<float>(rotation),
                      origin, effect, 0.0f);
    spriteBatch->End();
}

bool Pixmap::DrawPart(int channel, TinyPoint dest, TinyRect rect)
{
    return DrawPart(channel, dest, rect, 1.0);
}

// Copies a rectangle of the sheet itself, given in the picture's pixels, without icon numbers or
// camera zoom. The result is false if nothing could be drawn. Except for gauges, dest is a screen
// position that already includes the origin.
bool Pixmap::DrawPart(int channel, TinyPoint dest, TinyRect rect, double scale)
{
    if (!spriteBatch) {
        LogError("Pixmap::DrawPart called before LoadContent()");
        return false;
    }
    const Texture2D* bitmap = GetBitmap(channel);
    if (bitmap == nullptr) {
        return false;
    }

    if (channel == Def::CHJAUGE) {
        XELO::Logger::Debug("Pixmap::DrawPart ch5 BEFORE origin: dest=(" + std::to_string(dest.X) + "," +
                                std::to_string(dest.Y) + "), srcRect=(" + std::to_string(rect.Left) + "," +
                                std::to_string(rect.Top) + "," + std::to_string(rect.Right) + "," +
                                std::to_string(rect.Bottom) + "), zoom=" + std::to_string(scale),
                            XELO::LogCategory::APPLICATION);
        // Gauges are placed in play-area coordinates.
        dest = TinyPoint(static_cast<int>(originX + dest.X), static_cast<int>(originY + dest.Y));
        XELO::Logger::Debug("Pixmap::DrawPart ch5 AFTER origin: dest=(" + std::to_string(dest.X) + "," +
                                std::to_string(dest.Y) + "), origin=(" + std::to_string(originX) + "," +
                                std::to_string(originY) + ")",
                            XELO::LogCategory::APPLICATION);
    }

    // The scale applies to screen pixels directly; the pixmap's own zoom plays no part.
    const int width = rect.getWidthProperty();
    const int height = rect.getHeightProperty();
    const Rectangle source(rect.Left, rect.Top, width, height);
    // A part of 100 by 20 at a scale of 1.5 covers 150 by 30; fractions are cut off.
    const Rectangle destination(dest.X, dest.Y, static_cast<int>(width * scale), static_cast<int>(height * scale));

    spriteBatch->Begin(SpriteSortMode::BackToFront, BlendState());
    spriteBatch->Draw(*bitmap, destination, source, Microsoft::Xna::Framework::White);
    spriteBatch->End();
    return true;
}

// The margins are filled first, over the whole screen, and the picture is then drawn on top of
// them, so the order matters.
void Pixmap::DrawBackground()
{
    if (!spriteBatch) {
        LogError("Pixmap::DrawBackground called before LoadContent()");
        return;
    }
    const ScreenSize screen = GetScreenSize();

    // The picture's corner colour fills the margins around the play area.
    const Rectangle corner =
        GetSrcRectangle(bitmapBackground, 0,
                        {BackgroundCornerGrid, BackgroundCornerGrid, BackgroundCornerGrid, BackgroundCornerGrid, 0});
    const Rectangle whole(0, 0, static_cast<int>(screen.width), static_cast<int>(screen.height));
    spriteBatch->Begin(SpriteSortMode::BackToFront, BlendState());
    spriteBatch->Draw(bitmapBackground, whole, corner, Microsoft::Xna::Framework::White);
    // The batch must be ended before DrawPart, which begins one of its own: a second Begin without
    // an End is an error.
    spriteBatch->End();

    DrawPart(Def::CHDECOR, TinyPoint(static_cast<int>(originX), static_cast<int>(originY)),
             TinyRect(0, Def::LXIMAGE, 0, Def::LYIMAGE), 1.0);
}

// Turns a button into an icon of the pad sheet and draws it in its rectangle, which is used
// without the origin or the camera zoom.
void Pixmap::DrawInputButton(TinyRect rect, Def::ButtonGlyph glyph, bool pressed, bool selected)
{
    using G = Def::ButtonGlyph;
    // Stays negative for a glyph without a picture, such as None, and nothing is drawn then.
    int icon = -1;
    bool playOrCheat = false;
    switch (glyph) {
    case G::InitGamerA:
    case G::InitGamerB:
    case G::InitGamerC:
        // The three players have neighbouring icons, 4 to 6 when idle and 16 to 18 when selected:
        // B selected is 16 + 1 = 17. This requires the three glyphs to follow each other in the
        // enum.
        icon = (selected ? 16 : 4) + (static_cast<int>(glyph) - static_cast<int>(G::InitGamerA));
        break;
    case G::InitSetup:
    case G::PauseSetup:
        icon = 19;
        break;
    case G::InitPlay:
        icon = 7;
        break;
    case G::WinLostReturn:
        icon = 3;
        break;
    case G::SetupReturn:
    case G::PauseBack:
        icon = 8;
        break;
    case G::SetupSounds:
    case G::SetupJump:
    case G::SetupZoom:
    case G::SetupAccel:
        // The four switches share one pair of pictures, 13 for on and 21 for off.
        icon = selected ? 13 : 21;
        break;
    case G::SetupReset:
        icon = 20;
        break;
    case G::PauseMenu:
    case G::ResumeMenu:
        icon = 11;
        break;
    case G::PauseRestart:
        icon = 9;
        break;
    case G::PauseContinue:
    case G::ResumeContinue:
        icon = 10;
        break;
    case G::PlayPause:
        icon = 3;
        playOrCheat = true;
        break;
    case G::PlayJump:
        icon = 2;
        playOrCheat = true;
        break;
    case G::PlayAction:
        icon = 12;
        playOrCheat = true;
        break;
    case G::PlayDown:
        icon = 23;
        playOrCheat = true;
        break;
    default:
        // The test by range requires the glyphs from Cheat1 to Cheat9 to be consecutive, with no
        // other glyph between them.
        if (glyph >= G::Cheat1 && glyph <= G::Cheat9) {
            icon = 0;
            playOrCheat = true;
        }
        break;
    }
    if (icon < 0) {
        return;
    }
    // A pressed button turns fainter, and those used during play more so than menu buttons.
    const double opacity = pressed ? (playOrCheat ? 0.6 : 0.8) : 1.0;
    // The return button of the end screens shares its icon with the pause button, but
    // it is no finger control: without it a desktop player could not see the way back.
    DrawIcon(Def::CHPAD, icon, rect, opacity, 0.0, false, glyph != G::WinLostReturn);
    // The caption goes on after the icon so that it lies on top, and it is drawn even where
    // DrawIcon hides icon 0.
    if (glyph >= G::Cheat1 && glyph <= G::Cheat9) {
        DrawCheatCaption(rect, glyph);
    }
}

void Pixmap::DrawCheatCaption(TinyRect rect, Def::ButtonGlyph glyph)
{
    // The source is optional: until one is set, cheat buttons have no caption, and calling an
    // empty function would throw.
    if (!cheatCaptionSource) {
        return;
    }
    const std::string caption = cheatCaptionSource(glyph);
    // The text routine adds the origin again, so it is taken off the middle: a button 60 wide at
    // 200 with an origin of 40 gives 200 + 30 - 40 = 190.
    const TinyPoint pos(rect.Left + rect.getWidthProperty() / 2 - static_cast<int>(originX), rect.Top + 28);
    Text::DrawTextCenter(*this, pos, caption, 1.0);
}

} // namespace WindowsPhoneTorvelGlimo
