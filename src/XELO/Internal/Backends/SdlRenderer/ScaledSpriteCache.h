#pragma once

#include <SDL3/SDL.h>

#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>

namespace XELO::Internal::Backends::SdlRenderer {

// Sprites already scaled to the size they are drawn at, for SDL's software
// renderer. There every scaled draw copies the source part, stretches it into a
// scratch surface and only then blends it; while the camera zooms, that is most of
// a frame. Kept here, a sprite is stretched once and then only blended, which
// gives the same pixels: the copy is made by the same stretch, without tint or
// blending, and drawn with the tint and blending of the draw it stands for.
class ScaledSpriteCache {
  public:
    // frameCounter counts the presented frames; entries drawn in the current or
    // the previous frame are never evicted, so that a full cache does not make
    // every draw of a frame throw out the one before it.
    ScaledSpriteCache(SDL_Renderer* renderer, const std::uint64_t* frameCounter, std::size_t budgetBytes);
    ~ScaledSpriteCache();
    ScaledSpriteCache(const ScaledSpriteCache&) = delete;
    ScaledSpriteCache& operator=(const ScaledSpriteCache&) = delete;

    // The part source of texture stretched to width x height, made on first use;
    // null when it is not worth keeping or cannot be made (then draw as usual).
    SDL_Texture* Get(SDL_Texture* texture, const SDL_Rect& source, int width, int height);

    std::size_t Bytes() const { return bytes; }
    std::size_t Entries() const { return entries.size(); }

  private:
    struct Key {
        SDL_PropertiesID texture;
        SDL_Rect source;
        int width;
        int height;
        SDL_ScaleMode scaleMode;
        bool operator==(const Key& other) const;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Entry {
        Key key;
        SDL_Texture* scaled;
        std::size_t bytes;
        std::uint64_t lastFrame;
    };

    SDL_Texture* make(SDL_Texture* texture, const SDL_Rect& source, int width, int height) const;
    // Frees room for bytes by dropping entries not drawn lately; false when there is none.
    bool makeRoom(std::size_t needed);

    SDL_Renderer* renderer;
    const std::uint64_t* frameCounter;
    std::size_t budget;
    std::size_t bytes = 0;
    // Most recently drawn first.
    std::list<Entry> entries;
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index;
};

} // namespace XELO::Internal::Backends::SdlRenderer
