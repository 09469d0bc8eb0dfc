#pragma once

#include "System/IO/FileMode.h"
#include "System/IO/IsolatedStorage/IsolatedStorageFileStream.h"

#include <filesystem>
#include <string>

namespace System::IO::IsolatedStorage {

// The per-user save directory. Every name is taken relative to it and may not leave it.
class IsolatedStorageFile {
  public:
    explicit IsolatedStorageFile(const std::filesystem::path& root);

    static IsolatedStorageFile GetUserStoreForApplication();
    static IsolatedStorageFile GetUserStoreForAssembly();

    const std::filesystem::path& getRootDirectoryProperty() const { return rootDirectory; }

    bool FileExists(const std::string& relativePath) const;
    IsolatedStorageFileStream OpenFile(const std::string& relativePath, FileMode mode) const;
    void DeleteFile(const std::string& relativePath) const;

  private:
    // False for names that are empty, absolute or climb above the root with "..".
    static bool staysInside(const std::string& relativePath);

    std::filesystem::path rootDirectory;
};

} // namespace System::IO::IsolatedStorage
