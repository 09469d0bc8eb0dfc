/*
 * Takes its constructors from SystemException, so handlers for that type catch it.
 */
#pragma once

#include "System/SystemException.h"

namespace System {

class UnauthorizedAccessException : public SystemException {
  public:
    using SystemException::SystemException;
};

} // namespace System
