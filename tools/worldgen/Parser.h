#pragma once

#include "Legend.h"
#include "Mission.h"

#include <string>

namespace worldgen {

// Reads the shared legend file (its "legend" and "biglegend" blocks) once and
// then any number of mission sources on top of it.
class Parser {
  public:
    Parser(const DecorInventory& inventory, const std::string& sharedLegend);
    Mission parse(const std::string& path) const;

  private:
    const DecorInventory& inventory_;
    Legend legend_;
    Legend bigLegend_;
};

} // namespace worldgen
