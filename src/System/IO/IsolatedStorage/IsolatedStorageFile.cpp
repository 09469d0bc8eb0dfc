/*
 * Maps relative names onto files beneath one root directory, created on construction. Opening,
 * deleting and testing for existence each pass the name through staysInside first; a rejected name
 * reads as missing in FileExists and throws in the other two.
 */
#include "System/IO/IsolatedStorage/IsolatedStorageFile.h"

#include "System/IO/IsolatedStorage/IsolatedStorageException.h"
#include "Veltra/Storage/StoragePaths.h"

#include <system_error>

namespace System::IO::IsolatedStorage {

IsolatedStorageFile::IsolatedStorageFile(const std::filesystem::path& root) : rootDirectory(root)
{
    std::filesystem::create_directories(rootDirectory);
}

IsolatedStorageFile IsolatedStorageFile::GetUserStoreForApplication()
{
    return IsolatedStorageFile(Veltra::Storage::StoragePaths::GetIsolatedStorageRoot());
}

IsolatedStorageFile IsolatedStorageFile::GetUserStoreForAssembly()
{
    // Same root as the application store, so files made through one are visible through the other.
    return IsolatedStorageFile(Veltra::Storage::StoragePaths::GetIsolatedStorageRoot());
}

bool IsolatedStorageFile::staysInside(const std::string& relativePath)
{
    // Works on the text alone, so it also suits files that do not exist yet. Normalising folds
    // inner steps: "a/../b" becomes "b", while "a/../../b" becomes "../b" and is refused below.
    const std::filesystem::path normal = std::filesystem::path(relativePath).lexically_normal();
    // A rooted path must be refused because joining it could discard rootDirectory altogether.
    if (normal.empty() || normal.has_root_path()) {
        return false;
    }
    return *normal.begin() != "..";
}

bool IsolatedStorageFile::FileExists(const std::string& relativePath) const
{
    if (!staysInside(relativePath)) {
        return false;
    }
    // The error_code overload makes a failed lookup return false instead of throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(rootDirectory / relativePath, error);
}

IsolatedStorageFileStream IsolatedStorageFile::OpenFile(const std::string& relativePath, FileMode mode) const
{
    const std::filesystem::path fullPath = rootDirectory / relativePath;
    if (!staysInside(relativePath)) {
        throw IsolatedStorageException("Failed to open isolated storage file: " + fullPath.string());
    }
    return IsolatedStorageFileStream(fullPath, mode);
}

void IsolatedStorageFile::DeleteFile(const std::string& relativePath) const
{
    const std::filesystem::path fullPath = rootDirectory / relativePath;
    std::error_code error;
    // remove returns false without an error when the file is absent, so deleting a missing file
    // succeeds quietly.
    if (!staysInside(relativePath) || (!std::filesystem::remove(fullPath, error) && error)) {
        throw IsolatedStorageException("Failed to delete isolated storage file: " + fullPath.string());
    }
}

} // namespace System::IO::IsolatedStorage
