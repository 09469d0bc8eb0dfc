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
// The installed game's desktop icon, a PNG outside the game's Content.
void makeAppIcon(const std::filesystem::path& file);

} // namespace contentgen
