/*
 * Draws integers from one generator, seeded by the system's random device or by the caller for a
 * repeatable sequence. Upper bounds are exclusive.
 */
#include "System/Random.h"

#include "System/ArgumentOutOfRangeException.h"

#include <climits>

namespace System {

Random::Random() : generator(std::random_device{}()) {}

Random::Random(std::uint32_t seed) : generator(seed) {}

int Random::Next()
{
    return Next(0, INT_MAX);
}

int Random::Next(int maxValue)
{
    if (maxValue < 0) {
        throw ArgumentOutOfRangeException("maxValue must be >= 0");
    }
    if (maxValue == 0) {
        return 0;
    }
    return Next(0, maxValue);
}

int Random::Next(int minValue, int maxValue)
{
    if (maxValue < minValue) {
        throw ArgumentOutOfRangeException("minValue must be <= maxValue");
    }
    if (maxValue == minValue) {
        return minValue;
    }
    // The distribution includes both ends, hence the minus one: Next(1, 7) yields 1 to 6. Equal
    // bounds had to return earlier, as they would make this range inverted.
    std::uniform_int_distribution<int> distribution(minValue, maxValue - 1);
    return distribution(generator);
}

} // namespace System
