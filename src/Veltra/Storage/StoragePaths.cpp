/*
 * Creates the storage folder below the process's current directory when needed and returns its
 * path; failures throw.
 */
#include "Veltra/Storage/StoragePaths.h"

namespace Veltra::Storage {

std::filesystem::path StoragePaths::GetIsolatedStorageRoot()
{
    const std::filesystem::path root = std::filesystem::current_path() / ".xelo_isolated_storage";
    std::filesystem::create_directories(root);
    return root;
}

} // namespace Veltra::Storage
