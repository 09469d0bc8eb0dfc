/*
 * Sibling of ArgumentException under SystemException, so handlers for the former do not catch it.
 */
#pragma once

#include "System/SystemException.h"

namespace System {

class ArithmeticException : public SystemException {
  public:
    using SystemException::SystemException;
};

} // namespace System
