/*
 * Storage error derived directly from Exception, so handlers for SystemException do not catch it.
 */
#pragma once

#include "System/Exception.h"

#include <string>

namespace System::IO::IsolatedStorage {

class IsolatedStorageException : public System::Exception {
  public:
    explicit IsolatedStorageException(const std::string& message) : System::Exception(message) {}
};

} // namespace System::IO::IsolatedStorage
