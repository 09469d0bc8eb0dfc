#pragma once

#include "Microsoft/Xna/Framework/Graphics/GraphicsDeviceManager.h"
#include "Microsoft/Xna/Framework/Graphics/SpriteBatch.h"
#include "Microsoft/Xna/Framework/Graphics/Texture2D.h"
#include "Microsoft/Xna/Framework/Rectangle.h"
#include "Microsoft/Xna/Framework/Vector2.h"
#include "WindowsPhoneTorvelGlimo/IGame1.h"
#include "WindowsPhoneTorvelGlimo/IPixmap.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>

namespace WindowsPhoneTorvelGlimo {

// The one drawing service: a sprite batch and one texture per image channel. It maps
// the 640 x 480 play area onto the viewport (zoom and centring origin, fixed at
// LoadContent) and adds the camera's zoom about a hot spot for world icons.
class Pixmap : public IPixmap {
  public:
    // Supplies the caption of a cheat button; the world engine knows them.
    using CheatCaptionSource = std::function<std::string(Def::ButtonGlyph)>;

    Pixmap(IGame1* game1, Microsoft::Xna::Framework::Graphics::GraphicsDeviceManager& graphics);
    ~Pixmap() override;
    Pixmap(const Pixmap&) = delete;
    Pixmap& operator=(const Pixmap&) = delete;

    TinyRect getDrawBoundsProperty() override;
    TinyPoint getOriginProperty() override;
    TinyPoint HotSpotToHud(TinyPoint pos) override;
    void SetHotSpot(double zoom, double x, double y) override;
    void DrawInputButton(TinyRect rect, Def::ButtonGlyph glyph, bool pressed, bool selected) override;
    void LoadContent() override;
    void StartLoading() override;
    bool LoadStep() override;
    void FinishLoading() override;
    void BackgroundCache(const std::string& name) override;
    bool Start() override;
    bool Finish() override;
    void DrawBackground() override;
    void DrawChar(int rank, TinyPoint pos, double size) override;
    void HudIcon(int channel, int rank, TinyPoint pos) override;
    void QuickIcon(int channel, int rank, TinyPoint pos) override;
    void QuickIcon(int channel, int rank, TinyPoint pos, double opacity, double rotation) override;
    bool DrawPart(int channel, TinyPoint dest, TinyRect rect) override;
    bool DrawPart(int channel, TinyPoint dest, TinyRect rect, double zoom) override;
    void DrawIcon(int channel, int icon, TinyRect rect, double opacity, bool useHotSpot) override;
    void DrawIcon(int channel, int icon, TinyRect rect, double opacity, double rotationDeg, bool useHotSpot) override;

    // Without a source the cheat buttons are drawn blank.
    void setCheatCaptionSourceProperty(CheatCaptionSource source) { cheatCaptionSource = std::move(source); }

    double getZoomProperty() const { return zoom; }

  private:
    // Grid pitch, icon size and spacing of a channel's sheet; a pitch of 0 means no icons.
    struct IconGrid {
        int gridX = 0;
        int gridY = 0;
        int iconWidth = 0;
        int iconHeight = 0;
        int gap = 0;
    };
    // The texture and icon grid that a channel number selects.
    struct ChannelSheet {
        int channel;
        Microsoft::Xna::Framework::Graphics::Texture2D Pixmap::*bitmap;
        IconGrid grid;
    };
    // A picture still to come and the member it goes into.
    struct PendingPicture {
        Microsoft::Xna::Framework::Graphics::Texture2D Pixmap::*bitmap;
        std::string asset;
    };
    struct ScreenSize {
        double width = 0;
        double height = 0;
    };

    static const ChannelSheet* FindSheet(int channel);
    static IconGrid GetIconGrid(int channel, int icon);
    static Microsoft::Xna::Framework::Rectangle
    GetSrcRectangle(const Microsoft::Xna::Framework::Graphics::Texture2D& bitmap, int icon, const IconGrid& grid);
    Microsoft::Xna::Framework::Rectangle GetDstRectangle(TinyRect rect, int iconWidth, int iconHeight,
                                                         bool useHotSpot) const;
    const Microsoft::Xna::Framework::Graphics::Texture2D* GetBitmap(int channel) const;
    Microsoft::Xna::Framework::Graphics::Texture2D LoadTexture(const std::string& asset);
    ScreenSize GetScreenSize() const;
    void UpdateGeometry();
    bool IsHiddenPadIcon(int channel, int icon, TinyRect rect) const;
    // hideFingerControls false draws a pad icon even where the touch controls are hidden.
    void DrawIcon(int channel, int icon, TinyRect rect, double opacity, double rotationDeg, bool useHotSpot,
                  bool hideFingerControls);
    void DrawCheatCaption(TinyRect rect, Def::ButtonGlyph glyph);
    void TakeNextPicture();
    bool IsPending(const Microsoft::Xna::Framework::Graphics::Texture2D Pixmap::*bitmap) const;

    IGame1* game1;
    Microsoft::Xna::Framework::Graphics::GraphicsDeviceManager& graphics;
    double zoom = 0;
    double originX = 0;
    double originY = 0;
    double hotSpotZoom = 1;
    double hotSpotX = 0;
    double hotSpotY = 0;
    std::unique_ptr<Microsoft::Xna::Framework::Graphics::SpriteBatch> spriteBatch;
    Microsoft::Xna::Framework::Graphics::Texture2D bitmapText;
    Microsoft::Xna::Framework::Graphics::Texture2D bitmapButton;
    Microsoft::Xna::Framework::Graphics::Texture2D bitmapJauge;
    Microsoft::Xna::Framework::Graphics::Texture2D bitmapGlimo;
    Microsoft::Xna::Framework::Graphics::Texture2D bitmapGlimo1;
    Microsoft::Xna::Framework::Graphics::Texture2D bitmapObject;
    Microsoft::Xna::Framework::Graphics::Texture2D bitmapElement;
    Microsoft::Xna::Framework::Graphics::Texture2D bitmapExplo;
    Microsoft::Xna::Framework::Graphics::Texture2D bitmapPad;
    Microsoft::Xna::Framework::Graphics::Texture2D bitmapTorvelGlimo;
    Microsoft::Xna::Framework::Graphics::Texture2D bitmapGlimoYoupie;
    Microsoft::Xna::Framework::Graphics::Texture2D bitmapGear;
    Microsoft::Xna::Framework::Graphics::Texture2D bitmapBackground;
    Microsoft::Xna::Framework::Vector2 origin;
    Microsoft::Xna::Framework::Graphics::SpriteEffects effect =
        Microsoft::Xna::Framework::Graphics::SpriteEffects::None;
    CheatCaptionSource cheatCaptionSource;
    std::deque<PendingPicture> pendingPictures;
};

} // namespace WindowsPhoneTorvelGlimo
