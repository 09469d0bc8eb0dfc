#pragma once

#include "System/Object.h"

#include <functional>
#include <vector>

namespace System {

// A list of subscribers called in subscription order. Handlers cannot be removed.
template <typename T> class EventHandler {
  public:
    using Handler = std::function<void(Object*, const T&)>;

    EventHandler() = default;

    EventHandler& operator+=(Handler handler)
    {
        handlers.push_back(std::move(handler));
        return *this;
    }

    // A handler must not subscribe to this same event while it is being raised.
    void Raise(Object* sender, const T& e) const
    {
        for (const Handler& handler : handlers) {
            if (handler) {
                handler(sender, e);
            }
        }
    }

    bool Empty() const { return handlers.empty(); }

    std::vector<Handler> handlers;
};

} // namespace System
