/*
 * Reads a stream's content into a string with a single Read sized by its length property. A null
 * stream or a non-positive length gives an empty string.
 */
#include "System/IO/StreamReader.h"

#include <vector>

namespace System::IO {

std::string StreamReader::ReadToEnd()
{
    if (stream == nullptr) {
        return {};
    }
    const int length = stream->getLengthProperty();
    if (length <= 0) {
        return {};
    }
    std::vector<unsigned char> bytes(static_cast<std::size_t>(length));
    const int read = stream->Read(bytes.data(), 0, length);
    // Only the bytes delivered are kept, so a short read leaves no zero padding.
    return std::string(reinterpret_cast<const char*>(bytes.data()), static_cast<std::size_t>(read > 0 ? read : 0));
}

} // namespace System::IO
