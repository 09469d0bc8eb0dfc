#pragma once

#include "System/IO/FileMode.h"

#include <filesystem>
#include <fstream>

namespace System::IO::IsolatedStorage {

// A save file opened inside the storage directory. Closing or destroying it flushes what was written.
class IsolatedStorageFileStream {
  public:
    IsolatedStorageFileStream(const std::filesystem::path& fullPath, FileMode mode);
    IsolatedStorageFileStream(IsolatedStorageFileStream&&) = default;
    IsolatedStorageFileStream& operator=(IsolatedStorageFileStream&&) = default;
    ~IsolatedStorageFileStream() = default;

    int Read(unsigned char* buffer, int offset, int count);
    void Write(const unsigned char* buffer, int offset, int count);
    // Size on disk; bytes not flushed yet are not counted.
    int getLengthProperty() const;
    void Close();
    bool IsOpen() const { return stream.is_open(); }

  private:
    std::fstream stream;
    std::filesystem::path fullPath;
};

} // namespace System::IO::IsolatedStorage
