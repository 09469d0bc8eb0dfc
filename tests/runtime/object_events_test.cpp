/*
 * Checks the equality, text and hash that Object provides, and how EventHandler delivers an event.
 * Two small subclasses separate identity from overridden equality, and Score carries a number
 * through Raise so that the handlers can record what reached them.
 */
#include "System/EventArgs.h"
#include "System/EventHandler.h"
#include "System/Object.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class Named : public System::Object {
  public:
    std::string GetTypeName() const override { return "\"Tests::Named\""; }
};

class SameKind : public Named {
  public:
    // The cast gives null for a null or unrelated pointer, so two SameKind objects are equal
    // whatever their addresses. That is what tells Equals from ReferenceEquals below.
    bool Equals(const System::Object* other) const override { return dynamic_cast<const SameKind*>(other); }
};

struct Score : System::EventArgs {
    int points = 0;
};

} // namespace

TEST(Object, StaticEqualsHandlesNullsBeforeAskingTheObject)
{
    Named a;
    Named b;
    SameKind c;
    SameKind d;
    EXPECT_TRUE(System::Object::Equals(nullptr, nullptr));
    EXPECT_FALSE(System::Object::Equals(&a, nullptr));
    // With null on the left there is no object whose virtual Equals could be called.
    EXPECT_FALSE(System::Object::Equals(nullptr, &a));
    EXPECT_TRUE(System::Object::Equals(&a, &a));
    EXPECT_FALSE(System::Object::Equals(&a, &b));
    EXPECT_TRUE(System::Object::Equals(&c, &d));
    EXPECT_FALSE(System::Object::ReferenceEquals(&c, &d));
}

TEST(Object, DefaultTextAndHash)
{
    Named a;
    EXPECT_EQ(a.ToString(), "\"Tests::Named\"");
    EXPECT_GE(a.GetHashCode(), 0);
    EXPECT_EQ(a.GetHashCode(), a.GetHashCode());
}

TEST(EventHandler, RaiseCallsEveryHandlerOnceInSubscriptionOrder)
{
    System::EventHandler<Score> changed;
    EXPECT_TRUE(changed.Empty());
    changed.Raise(nullptr, Score{}); // nobody listening: nothing happens

    Named sender;
    std::vector<std::string> calls;
    // The second += below returns the event itself, so the chained third handler joins the same
    // list; a returned copy would lose h3.
    changed += [&](System::Object* from, const Score& e) {
        EXPECT_EQ(from, &sender);
        calls.push_back("h1:" + std::to_string(e.points));
    };
    (changed += [&](System::Object*, const Score& e) { calls.push_back("h2:" + std::to_string(e.points)); }) +=
        [&](System::Object*, const Score&) { calls.push_back("h3"); };
    EXPECT_FALSE(changed.Empty());

    Score score;
    score.points = 7;
    changed.Raise(&sender, score);
    EXPECT_EQ(calls, (std::vector<std::string>{"h1:7", "h2:7", "h3"}));
}

TEST(EventHandler, AnEmptyCallableIsSkipped)
{
    System::EventHandler<System::EventArgs> event;
    int calls = 0;
    // This Handler holds nothing to call, yet Raise must go on to the next one.
    event += System::EventHandler<System::EventArgs>::Handler();
    event += [&](System::Object*, const System::EventArgs&) { ++calls; };
    event.Raise(nullptr, System::EventArgs());
    EXPECT_EQ(calls, 1);
}
