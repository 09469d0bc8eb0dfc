/*
 * Reuses Exception's constructors unchanged and adds a narrower type to catch.
 */
#pragma once

#include "System/Exception.h"

namespace System {

class SystemException : public Exception {
  public:
    using Exception::Exception;
};

} // namespace System
