/*
 * SystemException subtype that reuses its base's constructors and can be caught separately.
 */
#pragma once

#include "System/SystemException.h"

namespace System {

class ArgumentException : public SystemException {
  public:
    using SystemException::SystemException;
};

} // namespace System
