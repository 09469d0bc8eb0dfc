#pragma once
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Header-only so that the content tests read the inventory exactly as the
// generator does.
namespace contentgen {

// The project's single art inventory, relative to the source root; the
// column "sheet" tells which picture or sound family a line belongs to.
inline constexpr const char* kArtInventoryFile = "content/art-inventory.tsv";

// One line of the art inventory: what an icon of a sheet must show.
struct InventoryEntry {
    std::string sheet; // asset name, e.g. "icons/object-m"
    int first = 0;     // icon range, inclusive
    int last = 0;
    std::string name; // short identifier, e.g. "lava"
    std::string role; // category, e.g. "ground", "hazard", "hero", "blank"
    std::string what; // what the picture shows
};

// One non-comment line of a tab-separated file, split at the tabs.
struct TsvRow {
    int line = 0; // 1-based line number in the file, for messages
    std::vector<std::string> fields;
};

// Reads a tab-separated file, leaving out empty lines and lines starting with #.
inline std::vector<TsvRow> readTsvRows(const std::filesystem::path& file)
{
    std::ifstream in(file);
    if (!in) {
        throw std::runtime_error("cannot read the art inventory " + file.string());
    }
    std::vector<TsvRow> rows;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty() || line[0] == '#') {
            continue;
        }
        TsvRow row;
        row.line = number;
        std::stringstream ss(line);
        std::string col;
        while (std::getline(ss, col, '\t')) {
            row.fields.push_back(col);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// Reads the tab-separated inventory (sheet, icons, name, role, description;
// icons is "n" or "a-b"; lines starting with # are comments).
inline std::vector<InventoryEntry> readInventory(const std::filesystem::path& file)
{
    std::vector<InventoryEntry> out;
    for (const TsvRow& row : readTsvRows(file)) {
        const std::vector<std::string>& cols = row.fields;
        const std::string where = file.string() + ":" + std::to_string(row.line);
        if (cols.size() < 5) {
            throw std::runtime_error(where + ": expected 5 tab-separated columns");
        }
        InventoryEntry e;
        e.sheet = cols[0];
        const auto dash = cols[1].find('-');
        try {
            e.first = std::stoi(cols[1].substr(0, dash));
            e.last = dash == std::string::npos ? e.first : std::stoi(cols[1].substr(dash + 1));
        } catch (const std::exception&) {
            throw std::runtime_error(where + ": bad icon range '" + cols[1] + "'");
        }
        e.name = cols[2];
        e.role = cols[3];
        e.what = cols[4];
        out.push_back(std::move(e));
    }
    return out;
}

// The lines of one sheet, in file order.
inline std::vector<InventoryEntry> entriesOfSheet(const std::vector<InventoryEntry>& inventory, std::string_view sheet)
{
    std::vector<InventoryEntry> out;
    for (const InventoryEntry& e : inventory) {
        if (e.sheet == sheet) {
            out.push_back(e);
        }
    }
    return out;
}

} // namespace contentgen
