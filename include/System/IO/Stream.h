#pragma once

namespace System::IO {

class Stream {
  public:
    virtual ~Stream() = default;
    // Reads up to count bytes into buffer + offset; returns how many were read.
    virtual int Read(unsigned char* buffer, int offset, int count) = 0;
    virtual void Close() = 0;
    virtual int getLengthProperty() = 0;
};

} // namespace System::IO
