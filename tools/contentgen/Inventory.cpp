/*
 * Turns a tab-separated text file into inventory entries, one per line that is neither empty nor a
 * comment. The first malformed line ends the read with an exception naming the file and line.
 */
#include "Inventory.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace contentgen {

std::vector<InventoryEntry> readInventory(const std::filesystem::path& file)
{
    std::ifstream in(file);
    if (!in) {
        throw std::runtime_error("cannot read the art inventory " + file.string());
    }
    std::vector<InventoryEntry> out;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Skipped lines count too, so messages match the file.
        ++number;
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
            throw std::runtime_error(file.string() + ":" + std::to_string(number) + ": expected 5 tab-separated columns");
        }
        InventoryEntry e;
        e.sheet = cols[0];
        // "3-7" gives first 3 and last 7. "12" has no dash, so substr takes the whole text and
        // both become 12.
        const auto dash = cols[1].find('-');
        try {
            e.first = std::stoi(cols[1].substr(0, dash));
            e.last = dash == std::string::npos ? e.first : std::stoi(cols[1].substr(dash + 1));
        } catch (const std::exception&) {
            throw std::runtime_error(file.string() + ":" + std::to_string(number) + ": bad icon range '" + cols[1] + "'");
        }
        e.name = cols[2];
        e.role = cols[3];
        e.what = cols[4];
        out.push_back(std::move(e));
    }
    return out;
}

} // namespace contentgen
