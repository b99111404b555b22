/*
 * Checks the value type that describes an asynchronous result as loading, data or error, and how
 * withPrevious carries an earlier value into a newer state. A table asks each state the same four
 * questions; the other tests cover reading the value, the error message and equality.
 */
#include "framework/state/async_value.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace tarvo;

namespace {
// Each call makes a new exception object, so two results with the same message still differ. Tests
// that expect equal errors reuse one result.
std::exception_ptr failure(const char* message) { return std::make_exception_ptr(std::runtime_error(message)); }
}  // namespace

TEST(AsyncValue, EachStateAnswersItsQuestions) {
    const auto down = failure("backend down");
    struct Case {
        const char* name;
        AsyncValue<int> value;
        bool loading, refreshing, hasValue, hasError;
    };
    // withPrevious carries a value over but not an error: loading after data counts as refreshing,
    // loading after an error as plain loading. An error after data has both a value and an error,
    // so the two are not exclusive.
    const Case cases[] = {
        {"loading", AsyncValue<int>::loading(), true, false, false, false},
        {"data", AsyncValue<int>::data(7), false, false, true, false},
        {"error", AsyncValue<int>::error(down), false, false, false, true},
        {"reloading after data", AsyncValue<int>::loading().withPrevious(AsyncValue<int>::data(7)), true, true, true,
         false},
        {"reloading after an error", AsyncValue<int>::loading().withPrevious(AsyncValue<int>::error(down)), true, false,
         false, false},
        {"error after data", AsyncValue<int>::error(down).withPrevious(AsyncValue<int>::data(7)), false, false, true,
         true},
        {"data after data", AsyncValue<int>::data(8).withPrevious(AsyncValue<int>::data(7)), false, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.value.isLoading(), c.loading);
        EXPECT_EQ(c.value.isRefreshing(), c.refreshing);
        EXPECT_EQ(c.value.hasValue(), c.hasValue);
        EXPECT_EQ(c.value.hasError(), c.hasError);
    }
    EXPECT_EQ(AsyncValue<int>::loading().withPrevious(AsyncValue<int>::data(7)).value(), 7);
    EXPECT_EQ(AsyncValue<int>::data(8).withPrevious(AsyncValue<int>::data(7)).value(), 8);
    // Reading the value of a state that holds none throws, so callers need hasValue first.
    EXPECT_THROW(AsyncValue<int>::loading().value(), std::bad_optional_access);
}

TEST(AsyncValue, AnErrorKeepsItsExceptionAndAReadableMessage) {
    struct Case {
        const char* name;
        std::exception_ptr error;
        QString message;
    };
    const Case cases[] = {
        {"a standard exception", failure("backend down"), "backend down"},
        {"something else thrown", std::make_exception_ptr(42), "Unknown error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto value = AsyncValue<int>::error(c.error);
        EXPECT_EQ(value.errorMessage(), c.message);
        // Pointer equality: the very same exception object must come back, not one with an equal
        // message.
        EXPECT_EQ(value.error(), c.error);
    }
}

TEST(AsyncValue, EqualWhenStateValueAndErrorAllMatch) {
    const auto down = failure("backend down");
    EXPECT_EQ(AsyncValue<int>::data(1), AsyncValue<int>::data(1));
    EXPECT_EQ(AsyncValue<int>::error(down), AsyncValue<int>::error(down));
    EXPECT_NE(AsyncValue<int>::data(1), AsyncValue<int>::data(2));
    // Both sides hold 1, but one is still loading, so the held value alone does not make them
    // equal.
    EXPECT_NE(AsyncValue<int>::data(1), AsyncValue<int>::loading().withPrevious(AsyncValue<int>::data(1)));
    EXPECT_NE(AsyncValue<int>::error(down), AsyncValue<int>::error(failure("backend down")));  // another failure
}
