#pragma once

#include "System/IO/Stream.h"

#include <string>

namespace System::IO {

// Reads a whole stream as bytes; the stream is borrowed, not owned.
class StreamReader {
  public:
    explicit StreamReader(Stream* source) : stream(source) {}

    std::string ReadToEnd();

  private:
    Stream* stream;
};

} // namespace System::IO
