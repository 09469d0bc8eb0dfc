#pragma once

#include <memory>
#include <string>
#include <vector>

namespace System::Text {

// Strings already hold UTF-8, so this only moves bytes in and out of strings.
class Encoding {
  public:
    static std::shared_ptr<Encoding> UTF8();

    std::vector<unsigned char> GetBytes(const std::string& text) const;
    std::string GetString(const unsigned char* data, int index, int count) const;

  private:
    Encoding() = default;
};

} // namespace System::Text
