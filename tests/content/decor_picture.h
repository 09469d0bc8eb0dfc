#pragma once
// Shared by the decor and region content tests: reads the generated PNGs and
// the decor sheet's art inventory.
#include <SDL3/SDL.h>
#include <SDL3_image/SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace decortest {

// A picture as straight RGBA bytes.
struct Picture {
    int w = 0, h = 0;
    std::vector<std::uint8_t> rgba;

    const std::uint8_t* at(int x, int y) const { return &rgba[(static_cast<size_t>(y) * w + x) * 4]; }
    double alpha(int x, int y) const { return at(x, y)[3] / 255.0; }
};

inline Picture loadPng(const std::string& path)
{
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (!raw)
        throw std::runtime_error("cannot load " + path + ": " + SDL_GetError());
    SDL_Surface* s = SDL_ConvertSurface(raw, SDL_PIXELFORMAT_RGBA32);
    SDL_DestroySurface(raw);
    if (!s)
        throw std::runtime_error("cannot convert " + path);
    Picture p;
    p.w = s->w;
    p.h = s->h;
    p.rgba.resize(static_cast<size_t>(p.w) * p.h * 4);
    for (int y = 0; y < p.h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
        std::copy(row, row + p.w * 4, p.rgba.begin() + static_cast<size_t>(y) * p.w * 4);
    }
    SDL_DestroySurface(s);
    return p;
}

inline std::string contentPath(const std::string& asset)
{
    return std::string(TORVEL_CONTENT_DIR) + "/" + asset + ".png";
}

// The decor sheet: 64-pixel icons, one-pixel gap and border.
constexpr int kCell = 64;
constexpr int kPitch = 65;
constexpr int kIcons = 441;

struct Sheet {
    Picture pic;
    int columns = 0;
    int x(int icon) const { return 1 + (icon % columns) * kPitch; }
    int y(int icon) const { return 1 + (icon / columns) * kPitch; }
    // Pixel (px, py) of icon; outside the icon's 64 x 64 cell counts as transparent.
    const std::uint8_t* at(int icon, int px, int py) const { return pic.at(x(icon) + px, y(icon) + py); }
    double alpha(int icon, int px, int py) const
    {
        return px < 0 || py < 0 || px >= kCell || py >= kCell ? 0.0 : at(icon, px, py)[3] / 255.0;
    }
};

inline Sheet loadDecorSheet()
{
    Sheet s;
    s.pic = loadPng(contentPath("icons/object-m"));
    s.columns = s.pic.w / kPitch;
    return s;
}

struct Entry {
    int first = 0, last = 0;
    std::string name, role, what;
};

// The lines of content/inventory/decor.tsv for the decor sheet.
inline std::vector<Entry> readDecorInventory()
{
    const std::string path = std::string(TORVEL_SOURCE_DIR) + "/content/inventory/decor.tsv";
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::vector<Entry> out;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> cols;
        std::stringstream ss(line);
        std::string c;
        while (std::getline(ss, c, '\t'))
            cols.push_back(c);
        if (cols.size() < 5 || cols[0] != "icons/object-m")
            continue;
        Entry e;
        const auto dash = cols[1].find('-');
        e.first = std::stoi(cols[1].substr(0, dash));
        e.last = dash == std::string::npos ? e.first : std::stoi(cols[1].substr(dash + 1));
        e.name = cols[2];
        e.role = cols[3];
        e.what = cols[4];
        out.push_back(e);
    }
    return out;
}

// Inventory line of every icon (index = icon).
inline std::vector<Entry> entryPerIcon(const std::vector<Entry>& entries)
{
    std::vector<Entry> per(kIcons);
    for (const Entry& e : entries) {
        for (int i = e.first; i <= e.last && i < kIcons; ++i)
            per[i] = e;
    }
    return per;
}

// A ground name is material.sides[.extra].
inline std::string part(const std::string& name, int k)
{
    std::stringstream ss(name);
    std::string p;
    for (int i = 0; std::getline(ss, p, '.'); ++i) {
        if (i == k)
            return p;
    }
    return "";
}

// How much higher than its cell the scene draws an icon.
inline int liftOf(int icon)
{
    if ((icon >= 107 && icon <= 109) || icon == 157)
        return 7;
    if (icon == 364)
        return 2;
    return 0;
}

// How colourful a pixel is: the spread between its strongest and weakest channel.
inline double chroma(const std::uint8_t* p)
{
    return (std::max({int{p[0]}, int{p[1]}, int{p[2]}}) - std::min({int{p[0]}, int{p[1]}, int{p[2]}})) / 255.0;
}

} // namespace decortest
