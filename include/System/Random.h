#pragma once

#include <cstdint>
#include <random>

namespace System {

class Random {
  public:
    // Seeded from the system's non-deterministic source: every run differs.
    Random();
    // A reproducible sequence, for tests and tools.
    explicit Random(std::uint32_t seed);

    // 0 … 2147483646
    int Next();
    // 0 … maxValue − 1 (0 when maxValue is 0)
    int Next(int maxValue);
    // minValue … maxValue − 1 (minValue when the bounds are equal)
    int Next(int minValue, int maxValue);

  private:
    std::mt19937 generator;
};

} // namespace System
