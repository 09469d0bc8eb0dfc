/*
 * Reads a whole file into memory after checking that it exists, is a regular file and is no larger
 * than the limit. A file error comes back as false with a short reason that leaves out the path,
 * and the bytes count only when the result is true.
 */
#include "XELO/Internal/FileBytes.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace XELO::Internal {

bool FileBytes::Read(const std::string& path, std::size_t limit, std::vector<unsigned char>& bytes,
                     std::string& reason)
{
    std::error_code error;
    // Symbolic links are followed, so a link to a regular file is accepted.
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (error || status.type() == std::filesystem::file_type::not_found) {
        reason = "file not found";
        return false;
    }
    if (status.type() != std::filesystem::file_type::regular) {
        reason = "not a regular file";
        return false;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) {
        reason = "cannot read the file size";
        return false;
    }
    // A file of exactly the limit passes. The test comes before the buffer is sized, so the limit
    // also bounds the memory taken.
    if (size > limit) {
        reason = "file larger than " + std::to_string(limit) + " bytes";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        reason = "cannot open the file";
        return false;
    }
    bytes.resize(static_cast<std::size_t>(size));
    // An empty file succeeds without a read; one that shrank since it was measured ends too early
    // and fails here.
    if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
        reason = "cannot read the file";
        return false;
    }
    // A file that grew since its size was taken is read only as far as that size.
    return true;
}

} // namespace XELO::Internal
