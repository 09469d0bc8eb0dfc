#pragma once

// Shared helpers for tests that need SDL without a display or a sound card.

#include <SDL3/SDL.h>
#include <SDL3_image/SDL_image.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace TestSupport {

// Chooses the offscreen video driver, SDL's software renderer and a silent audio driver. Call before
// anything initialises SDL (each test runs in its own process, so this holds for the whole test).
// The software renderer keeps pixel read-back exact and keeps the GPU driver's own allocations out
// of the leak checker.
inline void UseHeadlessDrivers(const char* audioDriver = "dummy")
{
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    // The window surface under the software renderer must not be a GPU texture either.
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    setenv("SDL_AUDIODRIVER", audioDriver, 1);
    SDL_SetHint(SDL_HINT_VIDEO_DRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_AUDIO_DRIVER, audioDriver);
}

// A fresh directory under the system's temporary folder, removed with everything in it.
class TempDir {
  public:
    explicit TempDir(const std::string& tag = "torvel")
    {
        const auto base = std::filesystem::temp_directory_path();
        for (int attempt = 0;; ++attempt) {
            path_ = base / (tag + "-" + std::to_string(SDL_GetTicksNS()) + "-" + std::to_string(attempt));
            if (std::filesystem::create_directories(path_)) {
                break;
            }
        }
    }
    ~TempDir()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

  private:
    std::filesystem::path path_;
};

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

// Writes a PNG of the given size whose pixel (x, y) is pixel(x, y). Returns false when SDL refuses.
template <typename PixelFn> bool WritePng(const std::string& path, int width, int height, PixelFn pixel)
{
    SDL_Surface* surface = SDL_CreateSurface(width, height, SDL_PIXELFORMAT_ABGR8888);
    if (surface == nullptr) {
        return false;
    }
    for (int y = 0; y < height; ++y) {
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::size_t>(y) * surface->pitch;
        for (int x = 0; x < width; ++x) {
            const Rgba c = pixel(x, y);
            row[x * 4 + 0] = c.r;
            row[x * 4 + 1] = c.g;
            row[x * 4 + 2] = c.b;
            row[x * 4 + 3] = c.a;
        }
    }
    const bool ok = IMG_SavePNG(surface, path.c_str());
    SDL_DestroySurface(surface);
    return ok;
}

// The renderer's current target read back as RGBA, in physical pixels.
class Snapshot {
  public:
    explicit Snapshot(SDL_Renderer* renderer)
    {
        SDL_Surface* read = SDL_RenderReadPixels(renderer, nullptr);
        if (read == nullptr) {
            return;
        }
        SDL_Surface* rgba = SDL_ConvertSurface(read, SDL_PIXELFORMAT_ABGR8888);
        SDL_DestroySurface(read);
        if (rgba == nullptr) {
            return;
        }
        width_ = rgba->w;
        height_ = rgba->h;
        pixels_.resize(static_cast<std::size_t>(width_) * height_);
        for (int y = 0; y < height_; ++y) {
            const auto* row =
                static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch;
            for (int x = 0; x < width_; ++x) {
                pixels_[static_cast<std::size_t>(y) * width_ + x] =
                    Rgba{row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]};
            }
        }
        SDL_DestroySurface(rgba);
    }

    bool valid() const { return !pixels_.empty(); }
    int width() const { return width_; }
    int height() const { return height_; }
    Rgba at(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) {
            return {};
        }
        return pixels_[static_cast<std::size_t>(y) * width_ + x];
    }

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Rgba> pixels_;
};

// Collects every line SDL logs while it exists, and restores the previous output function after.
class LogCapture {
  public:
    LogCapture()
    {
        SDL_GetLogOutputFunction(&previous_, &previousData_);
        SDL_SetLogOutputFunction(&LogCapture::collect, this);
    }
    ~LogCapture() { SDL_SetLogOutputFunction(previous_, previousData_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(const std::string& text) const { return count(text) > 0; }
    int count(const std::string& text) const
    {
        int n = 0;
        for (const auto& line : lines_) {
            if (line.find(text) != std::string::npos) {
                ++n;
            }
        }
        return n;
    }
    void clear() { lines_.clear(); }

  private:
    static void SDLCALL collect(void* self, int, SDL_LogPriority, const char* message)
    {
        static_cast<LogCapture*>(self)->lines_.emplace_back(message ? message : "");
    }

    SDL_LogOutputFunction previous_ = nullptr;
    void* previousData_ = nullptr;
    std::vector<std::string> lines_;
};

} // namespace TestSupport
