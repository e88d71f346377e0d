/*
 * Covers the small calling helpers of the core: safe invocation of callbacks, assertions and the
 * singleton base. Recorder writes down each call it receives, so a test can compare both the order
 * and the arguments with one expected list. The assertion test works through two lists of checks,
 * once with logging and once with exceptions, and adapts its expectations to whether assertions
 * are enabled in the build.
 */
#include "core/Assert.h"
#include "core/SafeInvoke.h"
#include "core/Singleton.h"
#include "engine/system/Log.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Recorder {
    std::vector<std::string> calls;
    void First(int value) { calls.push_back("first " + std::to_string(value)); }
    void Second(int value) { calls.push_back("second " + std::to_string(value)); }
    // Throws without recording anything, so an empty call list after a failure means that no later
    // listener ran.
    void Fail(int) { throw std::runtime_error("listener failed"); }
};

TEST(SafeInvokeTest, CallsListenersInOrderAndNothingWhenUnset) {
    Recorder recorder;
    Event<int> callback;
    ActionExtensions::SafeInvoke(callback, 1);  // no listener: no effect, no error
    callback.Add(&recorder, &Recorder::First);
    callback.Add(&recorder, &Recorder::Second);
    ActionExtensions::SafeInvoke(callback, 7);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"first 7", "second 7"}));

    // An empty std::function throws std::bad_function_call when called directly; SafeInvoke has to
    // test it first for this line pair to pass.
    std::function<void(int, int)> single;
    ActionExtensions::SafeInvoke(single, 1, 2);
    int sum = 0;
    single = [&](int x, int y) { sum = x + y; };
    ActionExtensions::SafeInvoke(single, 1, 2);
    // The first call leaves sum at 3 and this one replaces it with 7, so the final check can only
    // pass if this second overload really calls through.
    SerializedEventExtensions::SafeInvoke(single, 3, 4);
    EXPECT_EQ(sum, 7);
}

TEST(SafeInvokeTest, EventListsAreRaisedOnlyWhenTheyExist) {
    Recorder recorder;
    EventList<int> list;
    list.Listeners().Add(&recorder, &Recorder::First);
    // A null list pointer is accepted and skipped: the expected calls start with "first 2", with
    // nothing for the value 1.
    const EventList<int>* missing = nullptr;
    SerializedEventExtensions::SafeInvoke(missing, 1);
    SerializedEventExtensions::SafeInvoke(&list, 2);
    SerializedEventExtensions::SafeInvoke(list, 3);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"first 2", "first 3"}));
}

TEST(SafeInvokeTest, AnErrorFromOneListenerEndsTheCall) {
    Recorder recorder;
    Event<int> callback;
    callback.Add(&recorder, &Recorder::Fail);
    callback.Add(&recorder, &Recorder::Second);
    EXPECT_THROW(ActionExtensions::SafeInvoke(callback, 1), std::runtime_error);
    EXPECT_TRUE(recorder.calls.empty());
}

TEST(AssertTest, FailedChecksLogOrThrowOnlyInBuildsWithAssertions) {
    using Core::Utils::Assert;
    int value = 3;
    // Each entry breaks exactly one check. The pair 1.0 and 1.1 fails with the default tolerance
    // and also with 0.05, since the difference is 0.1, and the entry with its own comparer fails
    // because that comparer always answers false.
    std::vector<std::function<void()>> failing{
        [] { Assert::IsTrue(false); },
        [] { Assert::IsFalse(true, "flag"); },
        [] { Assert::AreApproximatelyEqual(1.0f, 1.1f); },
        [] { Assert::AreApproximatelyEqual(1.0f, 1.1f, 0.05f, "close"); },
        [] { Assert::AreNotApproximatelyEqual(1.0f, 1.000001f); },
        [] { Assert::AreEqual(1, 2); },
        [] { Assert::AreNotEqual(std::string("a"), std::string("a")); },
        [] { Assert::AreEqual(1, 2, "", [](int, int) { return false; }); },
        [&] { Assert::IsNull(&value); },
        [] { Assert::IsNotNull(static_cast<int*>(nullptr)); },
    };
    std::vector<std::function<void()>> passing{
        [] { Assert::IsTrue(true); },
        [] { Assert::AreApproximatelyEqual(1.0f, 1.000001f); },
        [] { Assert::AreEqual(2, 2); },
        [] { Assert::IsNull(static_cast<int*>(nullptr)); },
    };
    // The flag is shared by the whole process, so its value is kept here and put back at the end;
    // the checks in between are non-fatal and cannot leave the test early.
    bool raise = Assert::raiseExceptions;
    int errors = Log::ErrorCount();
    Assert::raiseExceptions = false;
    for (auto& check : failing) EXPECT_NO_THROW(check());
    // Compares with the count taken before, because earlier tests may have logged errors too. With
    // assertions enabled the ten failing checks must add ten errors, one each; otherwise none.
    EXPECT_EQ(Log::ErrorCount() - errors, Assert::Enabled ? static_cast<int>(failing.size()) : 0);

    Assert::raiseExceptions = true;
    for (size_t i = 0; i < failing.size(); ++i) {
        if (Assert::Enabled)
            EXPECT_THROW(failing[i](), Core::Utils::AssertionException) << i;
        else
            EXPECT_NO_THROW(failing[i]()) << i;
    }
    for (auto& check : passing) EXPECT_NO_THROW(check());
    Assert::raiseExceptions = raise;
}

struct Counted : Singleton<Counted> {
    static inline int inits = 0;
    static inline Counted* seenInInit = nullptr;
    void Init() override {
        ++inits;
        // Asks for the instance from inside Init. This only ends if the instance is registered
        // before Init runs; otherwise the call would start another creation.
        seenInInit = &Instance();
    }
};

TEST(SingletonTest, MadeOnceOnFirstUseAndRegisteredBeforeInit) {
    Counted& first = Counted::Instance();
    EXPECT_EQ(&Counted::Instance(), &first);
    // The instance already exists at this point, so an explicit InitInstance must not run Init
    // again and inits stays at 1.
    Counted::InitInstance();
    EXPECT_EQ(Counted::inits, 1);
    EXPECT_EQ(Counted::seenInInit, &first);
}

}  // namespace
