#pragma once

#include <filesystem>

namespace Veltra::Storage {

// Decides where the per-user save directory lives: ".xelo_isolated_storage" in the working directory.
class StoragePaths {
  public:
    StoragePaths() = delete;

    // Creates the directory when missing; a failure throws std::filesystem::filesystem_error.
    static std::filesystem::path GetIsolatedStorageRoot();
};

} // namespace Veltra::Storage
