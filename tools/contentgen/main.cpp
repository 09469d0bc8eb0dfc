/*
 * Turns the command line into one Output, merges the inventories into a single list and passes
 * that Output to the generators one after another. The exit code is 0 on success, 1 when a
 * standard exception stops the run and 2 when a required flag is missing.
 */
#include "Generators.h"

#include <chrono>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    contentgen::Output out;
    std::vector<std::filesystem::path> inventoryFiles;
    std::filesystem::path iconTheme;
    // Flags go in pairs with their values: with argc 4, i = 3 fails the test, so a last flag
    // without a value is ignored.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--out") {
            out.content = argv[i + 1];
        } else if (flag == "--review") {
            out.review = argv[i + 1];
        } else if (flag == "--icons") {
            iconTheme = argv[i + 1];
        } else if (flag == "--inventory") {
            inventoryFiles.push_back(argv[i + 1]);
        }
    }
    // The icon theme is optional and may reach makeAppIcon as an empty path.
    if (out.content.empty() || out.review.empty() || inventoryFiles.empty()) {
        std::cerr << "usage: torvel_contentgen --out DIR --review DIR --inventory FILE [--inventory FILE ...] [--icons THEME_DIR]\n";
        return 2;
    }
    try {
        const auto start = std::chrono::steady_clock::now();
        std::vector<contentgen::InventoryEntry> inventory;
        for (const auto& file : inventoryFiles) {
            auto part = contentgen::readInventory(file);
            inventory.insert(inventory.end(), part.begin(), part.end());
        }
        // Points at a local of this try block, so out.inventory must not be read after it ends.
        out.inventory = &inventory;
        contentgen::makeDecor(out);
        contentgen::makeHero(out);
        contentgen::makeElements(out);
        contentgen::makeInterface(out);
        contentgen::makeRegions(out);
        contentgen::makeSounds(out);
        contentgen::makeMusic(out);
        contentgen::makeAppIcon(out, iconTheme);
        const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::cout << "content generated in " << secs << " s\n";
    } catch (const std::exception& e) {
        std::cerr << "content generation failed: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
