#include "XELO/Application.h"

#include <SDL3/SDL.h>

namespace XELO {

namespace {
ApplicationIdentity& Declared()
{
    static ApplicationIdentity identity;
    return identity;
}
} // namespace

void Application::Declare(const ApplicationIdentity& identity)
{
    Declared() = identity;
    // Metadata is advisory: SDL keeps running with its own defaults if it is refused.
    if (!SDL_SetAppMetadata(identity.name.c_str(), identity.version.c_str(), identity.identifier.c_str())) {
        SDL_Log("[WindowDebug] SDL_SetAppMetadata failed: %s", SDL_GetError());
    }
}

const ApplicationIdentity& Application::Identity()
{
    return Declared();
}

} // namespace XELO
