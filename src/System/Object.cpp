/*
 * Provides identity-based defaults for equality and hashing, with the type name as text.
 */
#include "System/Object.h"

#include <cstdint>

namespace System {

std::string Object::ToString() const
{
    return GetTypeName();
}

bool Object::Equals(const Object* other) const
{
    return this == other;
}

int Object::GetHashCode() const
{
    // The mask keeps 31 bits of the address, so the hash is never negative.
    return static_cast<int>(reinterpret_cast<std::uintptr_t>(this) & 0x7FFFFFFFu);
}

bool Object::Equals(const Object* a, const Object* b)
{
    if (a == b) {
        return true;
    }
    if (a == nullptr || b == nullptr) {
        return false;
    }
    // Both are non-null here, so an overriding Equals can decide.
    return a->Equals(b);
}

} // namespace System
