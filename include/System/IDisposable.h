/*
 * Interface for explicit clean-up; its own destructor does not call Dispose.
 */
#pragma once

namespace System {

class IDisposable {
  public:
    virtual void Dispose() = 0;
    virtual ~IDisposable() = default;
};

} // namespace System
