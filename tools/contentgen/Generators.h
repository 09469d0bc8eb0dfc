#pragma once
#include "Canvas.h"
#include "Inventory.h"

#include <filesystem>
#include <vector>

namespace contentgen {

struct Output {
    std::filesystem::path content; // the game's Content folder
    std::filesystem::path review;  // review sheets for people, build tree only
    const std::vector<InventoryEntry>* inventory = nullptr;
};

// Each generator writes its own pictures or sounds under out.content and its
// review pictures under out.review.
void makeDecor(const Output& out);     // icons/object-m
void makeHero(const Output& out);      // icons/glimo, icons/glimo1, backgrounds/glimoyoupie
void makeElements(const Output& out);  // icons/element, icons/explo
void makeInterface(const Output& out); // icons/text, icons/button, icons/jauge, icons/pad,
                                       // backgrounds/torvelglimo, backgrounds/gear and the menu backgrounds
void makeRegions(const Output& out);   // backgrounds/decorNNN
void makeSounds(const Output& out);    // sounds/soundNNN.wav
void makeMusic(const Output& out);     // music/musicNN.ogg
// The window icon (window/icon.png in Content) and, when themeDir is given,
// the desktop icons in the hicolor layout (48 to 256 pixels and scalable).
void makeAppIcon(const Output& out, const std::filesystem::path& themeDir);

} // namespace contentgen
