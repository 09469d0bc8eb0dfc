/*
 * Exception that carries a stock message when built without arguments.
 */
#pragma once

#include "System/SystemException.h"

namespace System {

class InvalidOperationException : public SystemException {
  public:
    // Inheriting constructors does not bring in the base's default one, so it is written out here.
    InvalidOperationException() : SystemException("Operation is not valid due to the current state of the object.") {}
    using SystemException::SystemException;
};

} // namespace System
