#pragma once

#include <functional>
#include <stdexcept>
#include <string>

namespace TestSupport {

// The message of what load throws; empty when it loads. Loaders refuse damaged
// files by throwing, and the tests compare the reason they give.
inline std::string ErrorOf(const std::function<void()>& load)
{
    try {
        load();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "";
}

} // namespace TestSupport
