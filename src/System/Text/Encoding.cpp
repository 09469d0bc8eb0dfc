/*
 * Copies bytes between strings and byte vectors unchanged, with no validation or conversion,
 * through one shared instance.
 */
#include "System/Text/Encoding.h"

namespace System::Text {

std::shared_ptr<Encoding> Encoding::UTF8()
{
    static const std::shared_ptr<Encoding> instance(new Encoding());
    return instance;
}

std::vector<unsigned char> Encoding::GetBytes(const std::string& text) const
{
    return std::vector<unsigned char>(text.begin(), text.end());
}

std::string Encoding::GetString(const unsigned char* data, int index, int count) const
{
    // Bad arguments give an empty string. The buffer's size is unknown here, so the caller must
    // guarantee index + count bytes.
    if (data == nullptr || count <= 0 || index < 0) {
        return {};
    }
    return std::string(reinterpret_cast<const char*>(data + index), static_cast<std::size_t>(count));
}

} // namespace System::Text
