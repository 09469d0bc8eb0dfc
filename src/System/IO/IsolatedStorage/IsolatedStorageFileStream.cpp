/*
 * Wraps a binary file stream with checked reads and writes in int-sized counts. The constructor
 * either leaves the stream open or throws. Bad read arguments give 0 bytes, whereas bad writes
 * throw, since lost output must not pass unnoticed.
 */
#include "System/IO/IsolatedStorage/IsolatedStorageFileStream.h"

#include "System/IO/IsolatedStorage/IsolatedStorageException.h"

#include <climits>
#include <system_error>

namespace System::IO::IsolatedStorage {

namespace {

std::ios::openmode openModeFor(FileMode mode)
{
    // Create makes the file or empties an existing one, and allows reading back. The other modes
    // open for reading only and need the file to exist.
    if (mode == FileMode::Create) {
        return std::ios::in | std::ios::out | std::ios::trunc | std::ios::binary;
    }
    return std::ios::in | std::ios::binary;
}

} // namespace

IsolatedStorageFileStream::IsolatedStorageFileStream(const std::filesystem::path& path, FileMode mode) : fullPath(path)
{
    // A parent that cannot be made shows up as the open failure below, which callers already handle.
    std::error_code ignored;
    if (fullPath.has_parent_path()) {
        std::filesystem::create_directories(fullPath.parent_path(), ignored);
    }
    stream.open(fullPath, openModeFor(mode));
    if (!stream.is_open()) {
        throw IsolatedStorageException("Failed to open isolated storage file: " + fullPath.string());
    }
}

int IsolatedStorageFileStream::Read(unsigned char* buffer, int offset, int count)
{
    if (!stream.is_open() || buffer == nullptr || offset < 0 || count < 0) {
        return 0;
    }
    stream.read(reinterpret_cast<char*>(buffer + offset), count);
    // Asking for 16 bytes with 10 left returns 10 and sets the end and fail flags, which would
    // block later operations unless cleared.
    const auto read = static_cast<int>(stream.gcount());
    // Reaching the end is not a failure of the stream.
    stream.clear();
    return read;
}

void IsolatedStorageFileStream::Write(const unsigned char* buffer, int offset, int count)
{
    if (!stream.is_open() || buffer == nullptr || offset < 0 || count < 0) {
        throw IsolatedStorageException("Invalid write operation on isolated storage stream.");
    }
    stream.write(reinterpret_cast<const char*>(buffer + offset), count);
    // Also catches a write to a stream that was opened for reading only.
    if (!stream) {
        throw IsolatedStorageException("Failed to write isolated storage file: " + fullPath.string());
    }
}

int IsolatedStorageFileStream::getLengthProperty() const
{
    std::error_code error;
    // Asks the file system by path, so it works after Close too. On error file_size returns the
    // largest value, which the cap below would turn into INT_MAX, hence the check first.
    const std::uintmax_t size = std::filesystem::file_size(fullPath, error);
    if (error) {
        return 0;
    }
    return size > static_cast<std::uintmax_t>(INT_MAX) ? INT_MAX : static_cast<int>(size);
}

void IsolatedStorageFileStream::Close()
{
    // Makes repeated calls harmless.
    if (stream.is_open()) {
        stream.close();
    }
}

} // namespace System::IO::IsolatedStorage
