/*
 * Checks that the exception classes keep their message whichever base they are caught through, and
 * what text they carry when given none. Throwing through std::exception exercises what(), while
 * the narrower bases are read through getMessageProperty(). The disposed-object exception gets its
 * own table because its message is assembled from a text and an object name. Its conditional
 * thrower is checked last.
 */
#include "System/ArgumentOutOfRangeException.h"
#include "System/IO/IsolatedStorage/IsolatedStorageException.h"
#include "System/InvalidOperationException.h"
#include "System/ObjectDisposedException.h"
#include "System/OverflowException.h"
#include "System/UnauthorizedAccessException.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

// What a top-level handler that only knows the standard exception would print.
template <typename E> std::string caughtAsStandard(const E& thrown)
{
    try {
        // The template keeps the concrete type, so the throw copies a whole E; a parameter of a
        // base type would slice it.
        throw thrown;
    } catch (const std::exception& e) {
        // The text is copied into the returned string before the exception object, which owns it,
        // is destroyed.
        return e.what();
    }
}

} // namespace

TEST(ExceptionFamily, MessagesSurviveCatchingThroughAnyBase)
{
    EXPECT_EQ(caughtAsStandard(System::ArgumentOutOfRangeException("maxValue must be >= 0")), "maxValue must be >= 0");
    EXPECT_EQ(caughtAsStandard(System::OverflowException("TimeSpanTooLong")), "TimeSpanTooLong");
    EXPECT_EQ(caughtAsStandard(System::IO::IsolatedStorage::IsolatedStorageException("disk")), "disk");
    EXPECT_EQ(caughtAsStandard(System::InvalidOperationException()),
              "Operation is not valid due to the current state of the object.");

    // Each block catches through a different intermediate base. If a class stopped deriving from
    // it, the exception would pass the handler and fail the test.
    try {
        throw System::OverflowException("big");
    } catch (const System::ArithmeticException& e) {
        EXPECT_EQ(e.getMessageProperty(), "big");
    }
    try {
        throw System::ArgumentOutOfRangeException(std::string("range"));
    } catch (const System::SystemException& e) {
        EXPECT_EQ(e.getMessageProperty(), "range");
    }
    try {
        throw System::ObjectDisposedException("Sensor");
    } catch (const System::InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("Sensor"), std::string::npos);
    }
}

TEST(ExceptionFamily, NullAndDefaultMessagesAreEmpty)
{
    // A typed null pointer selects the C-string constructor, which has to turn null into empty
    // text.
    const char* none = nullptr;
    EXPECT_STREQ(System::Exception(none).what(), "");
    EXPECT_STREQ(System::Exception().what(), "");
    EXPECT_STREQ(System::ArgumentException().what(), "");
    // An explicit null gives an empty message, whereas the constructor without arguments supplies
    // the standard sentence checked above.
    EXPECT_STREQ(System::InvalidOperationException(none).what(), "");
    EXPECT_STREQ(System::UnauthorizedAccessException().what(), "");
}

TEST(ObjectDisposedException, MessageNamesTheObjectOnASecondLine)
{
    struct Case {
        System::ObjectDisposedException exception;
        const char* message;
        const char* name;
    };
    const char* none = nullptr;
    // A single argument is the object name; with two, the name comes first and the message second.
    // The name line is added only when the name is not empty, so an empty name with "gone" leaves
    // just "gone". A null message counts as empty but the line break stays, giving a text that
    // starts with a newline.
    const Case cases[] = {
        {System::ObjectDisposedException(), "Cannot access a disposed object.", ""},
        {System::ObjectDisposedException("Accelerometer"),
         "Cannot access a disposed object.\nObject name: 'Accelerometer'.", "Accelerometer"},
        {System::ObjectDisposedException(std::string("Stream")),
         "Cannot access a disposed object.\nObject name: 'Stream'.", "Stream"},
        {System::ObjectDisposedException(none), "Cannot access a disposed object.", ""},
        {System::ObjectDisposedException("", "gone"), "gone", ""},
        {System::ObjectDisposedException("Pad", "gone"), "gone\nObject name: 'Pad'.", "Pad"},
        {System::ObjectDisposedException(std::string("Pad"), std::string("gone")), "gone\nObject name: 'Pad'.", "Pad"},
        {System::ObjectDisposedException("Pad", none), "\nObject name: 'Pad'.", "Pad"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.exception.getMessageProperty(), c.message);
        EXPECT_EQ(c.exception.getObjectNameProperty(), c.name);
    }
}

TEST(ObjectDisposedException, ThrowIfThrowsOnlyWhenTheConditionHolds)
{
    EXPECT_NO_THROW(System::ObjectDisposedException::ThrowIf(false, "Accelerometer"));
    EXPECT_NO_THROW(System::ObjectDisposedException::ThrowIf(false, std::string("Accelerometer")));
    try {
        System::ObjectDisposedException::ThrowIf(true, std::string("Accelerometer"));
        // FAIL records the failure and returns from the test, so the handler below does not
        // swallow it.
        FAIL() << "no exception";
    } catch (const System::ObjectDisposedException& e) {
        EXPECT_EQ(e.getObjectNameProperty(), "Accelerometer");
    }
    // Repeats the throwing case with a C string, since the block above passes a std::string.
    EXPECT_THROW(System::ObjectDisposedException::ThrowIf(true, "x"), System::ObjectDisposedException);
}
