#pragma once

#include <string>

namespace System {

// Root of the reference-like classes. Concrete classes name themselves through GetTypeName.
class Object {
  public:
    Object() = default;
    Object(const Object&) = default;
    Object& operator=(const Object&) = default;
    virtual ~Object() = default;

    virtual std::string ToString() const;
    // Identity unless a class knows better.
    virtual bool Equals(const Object* other) const;
    // Derived from the address: stable for the object's lifetime and never negative.
    virtual int GetHashCode() const;
    virtual std::string GetTypeName() const = 0;

    static bool Equals(const Object* a, const Object* b);
    static bool ReferenceEquals(const Object* a, const Object* b) { return a == b; }
};

} // namespace System
