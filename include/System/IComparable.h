/*
 * Interface for comparing with a T; the virtual destructor allows deletion through it.
 */
#pragma once

namespace System {

template <typename T> class IComparable {
  public:
    virtual int CompareTo(const T& other) const = 0;
    virtual ~IComparable() = default;
};

} // namespace System
