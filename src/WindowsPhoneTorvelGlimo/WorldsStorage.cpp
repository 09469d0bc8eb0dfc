#include "WindowsPhoneTorvelGlimo/Worlds.h"

#include "System/IO/FileMode.h"
#include "System/IO/IsolatedStorage/IsolatedStorageException.h"
#include "XELO/Logger.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <optional>
#include <system_error>

#if defined(__EMSCRIPTEN__)
#include <emscripten/em_asm.h>
#elif defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace WindowsPhoneTorvelGlimo {

using System::IO::FileMode;
using System::IO::IsolatedStorage::IsolatedStorageException;
using System::IO::IsolatedStorage::IsolatedStorageFile;
using System::IO::IsolatedStorage::IsolatedStorageFileStream;

namespace {

// Makes sure the bytes of a closed file are on the disk itself, not only in the
// system's cache, before the file is renamed over the previous one.
void FlushFileToDisk(const std::filesystem::path& path)
{
#if !defined(__EMSCRIPTEN__) && (defined(__unix__) || defined(__APPLE__))
    const int fd = ::open(path.c_str(), O_RDONLY);
    const bool synced = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0) {
        ::close(fd);
    }
    if (!synced) {
        throw IsolatedStorageException("Failed to write isolated storage file: " + path.string());
    }
#else
    (void)path;
#endif
}

// Records the rename itself; a failure here still leaves a complete file, old or new.
void FlushDirectoryToDisk(const std::filesystem::path& directory)
{
#if defined(__EMSCRIPTEN__)
    // In a browser the folder is a copy in memory of the page's IndexedDB
    // store, which the page writes back here (see the web shell's storage).
    (void)directory;
    EM_ASM({
        if (Module.persistStorage) {
            Module.persistStorage();
        }
    });
#elif defined(__unix__) || defined(__APPLE__)
    const int fd = ::open(directory.c_str(), O_RDONLY);
    if (fd >= 0) {
        (void)::fsync(fd);
        ::close(fd);
    }
#else
    (void)directory;
#endif
}

void RemoveStaleTemporary(const std::filesystem::path& temporary)
{
    std::error_code error;
    if (std::filesystem::symlink_status(temporary, error).type() == std::filesystem::file_type::not_found) {
        return;
    }
    // A failure shows when the temporary is opened for writing, with the storage's own message.
    std::filesystem::remove_all(temporary, error);
}

std::string TemporaryName(const std::string& name)
{
    return name + ".new";
}

} // namespace

IsolatedStorageFile Worlds::getUserStoreForApplication()
{
    return IsolatedStorageFile::GetUserStoreForApplication();
}

void Worlds::WriteWholeBlock(IsolatedStorageFileStream& stream, const unsigned char* data, int count)
{
    stream.Write(data, 0, count);
}

std::optional<std::vector<unsigned char>> Worlds::ReadStorageFile(const std::string& name, std::size_t limit)
{
    const IsolatedStorageFile store = getUserStoreForApplication();
    if (!store.FileExists(name)) {
        return std::nullopt;
    }
    IsolatedStorageFileStream stream = store.OpenFile(name, FileMode::Open);
    const std::size_t length = static_cast<std::size_t>(std::max(stream.getLengthProperty(), 0));
    std::vector<unsigned char> bytes(std::min(length, limit));
    const int read = stream.Read(bytes.data(), 0, static_cast<int>(bytes.size()));
    stream.Close();
    bytes.resize(static_cast<std::size_t>(std::max(read, 0)));
    return bytes;
}

void Worlds::RemoveStaleTemporaries()
{
    try {
        const std::filesystem::path root = getUserStoreForApplication().getRootDirectoryProperty();
        for (const std::string* name : {&getGameDataFilenameProperty(), &getCurrentGameFilenameProperty()}) {
            RemoveStaleTemporary(root / TemporaryName(*name));
        }
    } catch (const std::exception& e) {
        // The next write removes it anyway, or fails with its own message.
        XELO::Logger::Error(std::string("Worlds::RemoveStaleTemporaries: ") + e.what());
    }
}

void Worlds::ReplaceStorageFile(const std::string& name, const unsigned char* data, std::size_t size,
                                const BlockWriter& writer)
{
    const std::string temporaryName = TemporaryName(name);
    std::optional<std::filesystem::path> root;
    try {
        const IsolatedStorageFile store = getUserStoreForApplication();
        root = store.getRootDirectoryProperty();
        const std::filesystem::path temporary = *root / temporaryName;
        // A crash between writing and renaming leaves the temporary behind; nothing
        // ever reads it, so it goes now, whatever it has become.
        RemoveStaleTemporary(temporary);
        {
            IsolatedStorageFileStream stream = store.OpenFile(temporaryName, FileMode::Create);
            if (size > 0) {
                (writer ? writer : BlockWriter(WriteWholeBlock))(stream, data, static_cast<int>(size));
            }
            stream.Close();
        }
        // Closing reports no error of its own, so a short file (full disk) shows only in its size.
        if (std::filesystem::file_size(temporary) != size) {
            throw IsolatedStorageException("Failed to write isolated storage file: " + temporary.string());
        }
        FlushFileToDisk(temporary);
        std::filesystem::rename(temporary, *root / name);
    } catch (...) {
        if (root) {
            std::error_code ignored;
            std::filesystem::remove(*root / temporaryName, ignored);
        }
        throw;
    }
    FlushDirectoryToDisk(*root);
}

} // namespace WindowsPhoneTorvelGlimo
