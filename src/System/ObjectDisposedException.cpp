/*
 * Builds the exception text from a message and an optional object name. The constructors that take
 * a name funnel into the one taking two strings, which composes the text for the base class and
 * stores the name separately.
 */
#include "System/ObjectDisposedException.h"

namespace System {

namespace {

std::string orEmpty(const char* text)
{
    // Building a std::string from a null pointer is undefined, so null becomes empty text.
    return text ? std::string(text) : std::string();
}

} // namespace

// A pointer to a literal needs no run-time initialisation, so it is ready even for exceptions
// thrown during static start-up.
const char* const ObjectDisposedException::defaultMessage = "Cannot access a disposed object.";

std::string ObjectDisposedException::compose(const std::string& message, const std::string& objectName)
{
    // An empty name adds no second line, so a null name ends up with the bare message.
    if (objectName.empty()) {
        return message;
    }
    return message + "\nObject name: '" + objectName + "'.";
}

ObjectDisposedException::ObjectDisposedException() : InvalidOperationException(defaultMessage) {}

ObjectDisposedException::ObjectDisposedException(const char* objectName)
    : ObjectDisposedException(orEmpty(objectName), std::string(defaultMessage))
{
}

ObjectDisposedException::ObjectDisposedException(const std::string& objectName)
    : ObjectDisposedException(objectName, std::string(defaultMessage))
{
}

// A null message becomes empty text, not the default message.
ObjectDisposedException::ObjectDisposedException(const char* objectName, const char* message)
    : ObjectDisposedException(orEmpty(objectName), orEmpty(message))
{
}

ObjectDisposedException::ObjectDisposedException(const std::string& objectName, const std::string& message)
    : InvalidOperationException(compose(message, objectName)), objectName_(objectName)
{
}

void ObjectDisposedException::ThrowIf(bool condition, const char* objectName)
{
    if (condition) {
        throw ObjectDisposedException(objectName);
    }
}

void ObjectDisposedException::ThrowIf(bool condition, const std::string& objectName)
{
    if (condition) {
        throw ObjectDisposedException(objectName);
    }
}

} // namespace System
