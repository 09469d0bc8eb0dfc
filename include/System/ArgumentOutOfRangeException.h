/*
 * Narrower ArgumentException, so a handler for that type catches this one too.
 */
#pragma once

#include "System/ArgumentException.h"

namespace System {

class ArgumentOutOfRangeException : public ArgumentException {
  public:
    using ArgumentException::ArgumentException;
};

} // namespace System
