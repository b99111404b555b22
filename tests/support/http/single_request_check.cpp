/*
 * Checks the request count first, because the comparisons need a request to read. Those are
 * non-fatal expectations, so all mismatches show in one run, and a true result means that exactly
 * one request came, not that it matched.
 */
#include "support/http/single_request_check.h"

#include "support/fake_backend.h"
#include "support/json_assertions.h"
#include "support/qt_printers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tarvo {

bool expectSingleRequest(const FakeBackend& backend, const ExpectedRequest& expected) {
    if (backend.requests().size() != 1) {
        ADD_FAILURE() << backend.requests().size() << " requests instead of one";
        return false;
    }
    const RecordedRequest& sent = backend.requests().first();
    EXPECT_EQ(sent.method, expected.method);
    EXPECT_EQ(sent.rawPath, expected.rawPath);
    EXPECT_EQ(sent.rawQueryString, expected.rawQuery);
    // Empty text is not JSON and JsonIs would throw on it, so an absent body is compared directly.
    if (expected.body.isEmpty())
        EXPECT_EQ(sent.body, QByteArray());
    else
        EXPECT_THAT(sent.body, JsonIs(expected.body.toStdString()));
    EXPECT_FALSE(sent.headers.contains("Idempotency-Key"));
    return true;
}

}  // namespace tarvo
