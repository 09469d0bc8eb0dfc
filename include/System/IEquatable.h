/*
 * Interface for typed equality; the const signature keeps implementers from altering either side.
 */
#pragma once

namespace System {

template <typename T> class IEquatable {
  public:
    virtual bool Equals(const T& other) const = 0;
    virtual ~IEquatable() = default;
};

} // namespace System
