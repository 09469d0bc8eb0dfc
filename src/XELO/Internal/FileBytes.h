#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace XELO::Internal {

// The loaders check a file's header before any decoder sees it, and then hand
// the decoder the very bytes they checked, so the file is read once, whole.
class FileBytes {
  public:
    FileBytes() = delete;

    // The bytes of the file; false with reason set when it is missing, not a
    // regular file, larger than limit or cannot be read.
    static bool Read(const std::string& path, std::size_t limit, std::vector<unsigned char>& bytes,
                     std::string& reason);
};

} // namespace XELO::Internal
