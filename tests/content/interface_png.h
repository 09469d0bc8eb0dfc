#pragma once

// Reads the generated interface pictures and their inventory back for the tests.

#include <SDL3/SDL.h>
#include <SDL3_image/SDL_image.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace InterfaceTest {

class Picture {
  public:
    explicit Picture(const std::string& asset)
    {
        const std::string path = std::string(TORVEL_CONTENT_DIR) + "/" + asset + ".png";
        SDL_Surface* loaded = IMG_Load(path.c_str());
        if (loaded == nullptr) {
            throw std::runtime_error("cannot load " + path + ": " + SDL_GetError());
        }
        surface_.reset(SDL_ConvertSurface(loaded, SDL_PIXELFORMAT_RGBA32));
        SDL_DestroySurface(loaded);
        if (!surface_) {
            throw std::runtime_error("cannot convert " + path + ": " + SDL_GetError());
        }
    }

    int width() const { return surface_->w; }
    int height() const { return surface_->h; }

    const std::uint8_t* at(int x, int y) const
    {
        return static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
    }
    std::uint8_t alpha(int x, int y) const { return at(x, y)[3]; }

    // Pixels of the rectangle with any ink at all.
    int ink(int x, int y, int w, int h, std::uint8_t threshold = 0) const
    {
        int n = 0;
        for (int py = y; py < y + h; ++py) {
            for (int px = x; px < x + w; ++px) {
                n += alpha(px, py) > threshold ? 1 : 0;
            }
        }
        return n;
    }

  private:
    struct Free {
        void operator()(SDL_Surface* s) const { SDL_DestroySurface(s); }
    };
    std::unique_ptr<SDL_Surface, Free> surface_;
};

struct Entry {
    std::string sheet;
    int first = 0;
    int last = 0;
    std::string name;
    std::string role;
};

// The interface's own inventory fragment: sheet, icons "n" or "a-b", name, role, description.
inline std::vector<Entry> readInventory()
{
    const std::string path = std::string(TORVEL_SOURCE_DIR) + "/content/inventory/interface.tsv";
    std::ifstream in(path);
    if (!in) {
        throw std::runtime_error("cannot read " + path);
    }
    std::vector<Entry> entries;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::vector<std::string> cols;
        std::stringstream ss(line);
        std::string col;
        while (std::getline(ss, col, '\t')) {
            cols.push_back(col);
        }
        if (cols.size() < 5) {
            throw std::runtime_error("short inventory line: " + line);
        }
        Entry e;
        e.sheet = cols[0];
        const auto dash = cols[1].find('-');
        e.first = std::stoi(cols[1].substr(0, dash));
        e.last = dash == std::string::npos ? e.first : std::stoi(cols[1].substr(dash + 1));
        e.name = cols[2];
        e.role = cols[3];
        entries.push_back(e);
    }
    return entries;
}

} // namespace InterfaceTest
