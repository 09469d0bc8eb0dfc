/*
 * Keeps stretched copies of sprites in a list ordered by last use, with a hash index that points
 * into the list. Get looks a copy up and moves it to the front; on a miss makeRoom evicts from the
 * back until the budget allows the new copy, and make renders it. List, index and byte count must
 * change together, since each eviction relies on all three. The cache owns the copies, and callers
 * borrow them.
 */
#include "XELO/Internal/Backends/SdlRenderer/ScaledSpriteCache.h"

#include <functional>

namespace XELO::Internal::Backends::SdlRenderer {

namespace {

// The texture's drawing state, put back after the copy is made.
struct TextureState {
    explicit TextureState(SDL_Texture* t) : texture(t)
    {
        SDL_GetTextureColorMod(texture, &r, &g, &b);
        SDL_GetTextureAlphaMod(texture, &a);
        SDL_GetTextureBlendMode(texture, &blend);
    }
    ~TextureState()
    {
        SDL_SetTextureColorMod(texture, r, g, b);
        SDL_SetTextureAlphaMod(texture, a);
        SDL_SetTextureBlendMode(texture, blend);
    }
    // A copied guard would write the saved state back a second time, possibly over later changes.
    TextureState(const TextureState&) = delete;
    TextureState& operator=(const TextureState&) = delete;

    SDL_Texture* texture;
    Uint8 r = 255;
    Uint8 g = 255;
    Uint8 b = 255;
    Uint8 a = 255;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
};

} // namespace

bool ScaledSpriteCache::Key::operator==(const Key& other) const
{
    return texture == other.texture && source.x == other.source.x && source.y == other.source.y &&
           source.w == other.source.w && source.h == other.source.h && width == other.width && height == other.height &&
           scaleMode == other.scaleMode;
}

// Mixes in the same fields that operator== compares, so equal keys hash alike. Multiplying before
// each xor makes the position count, so that 10x20 and 20x10 do not simply cancel out to the same
// value.
std::size_t ScaledSpriteCache::KeyHash::operator()(const Key& key) const
{
    std::size_t h = std::hash<std::uint32_t>()(key.texture);
    for (int v : {key.source.x, key.source.y, key.source.w, key.source.h, key.width, key.height,
                  static_cast<int>(key.scaleMode)}) {
        h = h * 1000003u ^ std::hash<int>()(v);
    }
    return h;
}

ScaledSpriteCache::ScaledSpriteCache(SDL_Renderer* target, const std::uint64_t* frames, std::size_t budgetBytes)
    : renderer(target), frameCounter(frames), budget(budgetBytes)
{
}

ScaledSpriteCache::~ScaledSpriteCache()
{
    for (Entry& entry : entries) {
        SDL_DestroyTexture(entry.scaled);
    }
}

SDL_Texture* ScaledSpriteCache::Get(SDL_Texture* texture, const SDL_Rect& source, int width, int height)
{
    if (texture == nullptr || width <= 0 || height <= 0 || source.w <= 0 || source.h <= 0) {
        return nullptr;
    }
    // An estimate at four bytes a pixel: 100x50 counts as 20000 bytes, whatever the texture's
    // format.
    const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    // A picture stretched over the whole screen is drawn once a frame anyway.
    if (size > budget / 8) {
        return nullptr;
    }
    SDL_ScaleMode scaleMode = SDL_SCALEMODE_LINEAR;
    SDL_GetTextureScaleMode(texture, &scaleMode);
    // The properties ID stands for the texture because an address can be reused once a texture is
    // destroyed. The scale mode belongs to the key since linear and nearest stretches give
    // different pixels.
    const Key key{SDL_GetTextureProperties(texture), source, width, height, scaleMode};
    const std::uint64_t frame = frameCounter != nullptr ? *frameCounter : 0;
    if (auto found = index.find(key); found != index.end()) {
        found->second->lastFrame = frame;
        // splice moves the node without invalidating iterators, so the one stored in index stays
        // good.
        entries.splice(entries.begin(), entries, found->second);
        return found->second->scaled;
    }
    if (!makeRoom(size)) {
        return nullptr;
    }
    SDL_Texture* scaled = make(texture, source, width, height);
    if (scaled == nullptr) {
        return nullptr;
    }
    entries.push_front(Entry{key, scaled, size, frame});
    index.emplace(key, entries.begin());
    bytes += size;
    return scaled;
}

bool ScaledSpriteCache::makeRoom(std::size_t needed)
{
    const std::uint64_t frame = frameCounter != nullptr ? *frameCounter : 0;
    while (bytes + needed > budget && !entries.empty()) {
        Entry& oldest = entries.back();
        // The back is the entry unused for longest, so if it is too recent, all others are too. In
        // frame 10 an entry last used in frame 9 stays and one from frame 8 goes. Adding to
        // lastFrame, not subtracting from frame, avoids wrapping at frame 0.
        if (oldest.lastFrame + 1 >= frame) {
            return false;
        }
        bytes -= oldest.bytes;
        SDL_DestroyTexture(oldest.scaled);
        // Must come before pop_back, because the key is read from the entry itself.
        index.erase(oldest.key);
        entries.pop_back();
    }
    return bytes + needed <= budget;
}

SDL_Texture* ScaledSpriteCache::make(SDL_Texture* texture, const SDL_Rect& source, int width, int height) const
{
    SDL_PixelFormat format = SDL_PIXELFORMAT_ARGB8888;
    if (SDL_PropertiesID props = SDL_GetTextureProperties(texture)) {
        format = static_cast<SDL_PixelFormat>(
            SDL_GetNumberProperty(props, SDL_PROP_TEXTURE_FORMAT_NUMBER, SDL_PIXELFORMAT_ARGB8888));
    }
    SDL_Texture* scaled = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, width, height);
    if (scaled == nullptr) {
        return nullptr;
    }
    // A copy can be made in the middle of a frame, so the target in use is remembered and put back
    // whether or not the copy succeeds.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    bool made = SDL_SetRenderTarget(renderer, scaled);
    if (made) {
        const TextureState keep(texture);
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        const SDL_FRect from{static_cast<float>(source.x), static_cast<float>(source.y), static_cast<float>(source.w),
                             static_cast<float>(source.h)};
        made = SDL_RenderTexture(renderer, texture, &from, nullptr);
        // The copy must be finished before the texture's state is put back.
        made = SDL_FlushRenderer(renderer) && made;
    }
    SDL_SetRenderTarget(renderer, previous);
    if (!made) {
        SDL_DestroyTexture(scaled);
        return nullptr;
    }
    // The copy already has its final size, so drawing it needs no further filtering.
    SDL_SetTextureScaleMode(scaled, SDL_SCALEMODE_NEAREST);
    return scaled;
}

} // namespace XELO::Internal::Backends::SdlRenderer
