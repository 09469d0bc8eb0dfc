#include "System/IO/FileStream.h"

#include <climits>
#include <stdexcept>

namespace System::IO {

FileStream::FileStream(const std::string& path) : file(path, std::ios::in | std::ios::binary)
{
    if (!file.is_open()) {
        throw std::runtime_error("Failed to open file: " + path);
    }
    file.seekg(0, std::ios::end);
    const std::streamoff size = file.tellg();
    file.seekg(0, std::ios::beg);
    if (size > 0) {
        length = size > INT_MAX ? INT_MAX : static_cast<int>(size);
    }
}

int FileStream::Read(unsigned char* buffer, int offset, int count)
{
    if (!file.is_open() || buffer == nullptr || offset < 0 || count < 0) {
        return 0;
    }
    file.read(reinterpret_cast<char*>(buffer + offset), count);
    const auto read = static_cast<int>(file.gcount());
    // A short read at the end of the file is not an error for the next caller.
    file.clear();
    return read;
}

void FileStream::Close()
{
    if (file.is_open()) {
        file.close();
    }
}

} // namespace System::IO
