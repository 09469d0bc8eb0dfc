#pragma once

#include "System/IO/Stream.h"

#include <fstream>
#include <string>

namespace System::IO {

// Read-only binary access to a title file; throws std::runtime_error when it cannot be opened.
class FileStream : public Stream {
  public:
    explicit FileStream(const std::string& path);
    FileStream(const FileStream&) = delete;
    FileStream& operator=(const FileStream&) = delete;
    ~FileStream() override = default;

    int Read(unsigned char* buffer, int offset, int count) override;
    void Close() override;
    bool IsOpen() const { return file.is_open(); }
    // The size measured when the file was opened.
    int getLengthProperty() override { return length; }

  private:
    std::ifstream file;
    int length = 0;
};

} // namespace System::IO
