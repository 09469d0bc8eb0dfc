#pragma once
// Shared by the decor and region content tests: the decor sheet's geometry
// and its art inventory.
#include "ContentPng.h"
#include "WindowsPhoneTorvelGlimo/GameFacts.h"
#include "art_inventory.h"

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace decortest {

using TestSupport::ContentPng;

// The decor sheet: 64-pixel icons, one-pixel gap and border.
constexpr int kCell = 64;
constexpr int kPitch = 65;
constexpr int kIcons = WindowsPhoneTorvelGlimo::kDecorIconCount;

struct Sheet {
    static constexpr TestSupport::IconGrid kGrid{kCell, kCell, kPitch - kCell};
    ContentPng pic;
    int columns = 0;
    int x(int icon) const { return kGrid.x(pic, icon); }
    int y(int icon) const { return kGrid.y(pic, icon); }
    // Pixel (px, py) of icon; outside the icon's 64 x 64 cell counts as transparent.
    const std::uint8_t* at(int icon, int px, int py) const { return pic.at(x(icon) + px, y(icon) + py); }
    double alpha(int icon, int px, int py) const
    {
        return px < 0 || py < 0 || px >= kCell || py >= kCell ? 0.0 : at(icon, px, py)[3] / 255.0;
    }
};

inline Sheet loadDecorSheet()
{
    ContentPng pic("icons/object-m");
    const int columns = Sheet::kGrid.columns(pic);
    return Sheet{std::move(pic), columns};
}

using Entry = contentgen::InventoryEntry;

// The inventory lines of the decor sheet.
inline std::vector<Entry> readDecorInventory()
{
    return TestSupport::readArtInventory("icons/object-m");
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
