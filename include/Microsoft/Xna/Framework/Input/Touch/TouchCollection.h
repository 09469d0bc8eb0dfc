/*
 * Wraps an owned vector of touch locations with a count, iteration and checked indexing.
 */
#pragma once

#include "Microsoft/Xna/Framework/Input/Touch/TouchLocation.h"

#include <cstddef>
#include <vector>

namespace Microsoft::Xna::Framework::Input::Touch {

class TouchCollection {
  public:
    TouchCollection() = default;
    // Takes the vector by value and moves it in, so passing a temporary copies no elements.
    explicit TouchCollection(std::vector<TouchLocation> locations) : touches(std::move(locations)) {}

    int getCountProperty() const { return static_cast<int>(touches.size()); }
    bool empty() const { return touches.empty(); }

    // These are the vector's own iterators, which makes range-for work; the non-const pair lets
    // callers edit touches in place.
    std::vector<TouchLocation>::iterator begin() { return touches.begin(); }
    std::vector<TouchLocation>::iterator end() { return touches.end(); }
    std::vector<TouchLocation>::const_iterator begin() const { return touches.begin(); }
    std::vector<TouchLocation>::const_iterator end() const { return touches.end(); }

    // Throws std::out_of_range for an index at or past the count.
    TouchLocation& operator[](std::size_t index);
    const TouchLocation& operator[](std::size_t index) const;

  private:
    std::vector<TouchLocation> touches;
};

} // namespace Microsoft::Xna::Framework::Input::Touch
