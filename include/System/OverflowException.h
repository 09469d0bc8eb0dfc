/*
 * Hands its message straight to ArithmeticException, so a handler for that base catches it.
 */
#pragma once

#include "System/ArithmeticException.h"

namespace System {

class OverflowException : public ArithmeticException {
  public:
    explicit OverflowException(const char* message) : ArithmeticException(message) {}
};

} // namespace System
