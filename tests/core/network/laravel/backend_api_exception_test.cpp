/*
 * Pins down what a BackendApiException exposes: its loggable text form, and the message, flags and
 * status of its ready-made failures. Both tests walk a table of exceptions built through the named
 * factories, and the first also calls the constructor directly.
 */
#include "core/network/laravel/backend_api_exception.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace tarvo;

TEST(BackendApiException, TextFormHoldsCodeStatusAndRequestIdOnly) {
    struct Case {
        BackendApiException error;
        const char* text;
    };
    // Absent values are printed as null. The 422 case carries a server message and field errors,
    // and neither may show up in the text. The last request id looks like QString::arg markers and
    // must come through untouched; chained arg calls could replace such markers once they were
    // inserted.
    const Case cases[] = {
        {BackendApiException::timeout(), "BackendApiException(timeout, status=null, requestId=null)"},
        {BackendApiException::offline(), "BackendApiException(offline, status=null, requestId=null)"},
        {BackendApiException::staleSession(), "BackendApiException(stale_session, status=null, requestId=null)"},
        {BackendApiException::invalidResponse(200, u"r-1"_s),
         "BackendApiException(invalid_response, status=200, requestId=r-1)"},
        {BackendApiException(422, "http_422", "secret server words Bearer tok",
                             BackendApiException::FieldErrors{{"password", {"hunter2"}}}, std::nullopt, false, false),
         "BackendApiException(http_422, status=422, requestId=null)"},
        {BackendApiException(500, "http_500", "m", std::nullopt, u"%1 %2"_s, false, false),
         "BackendApiException(http_500, status=500, requestId=%1 %2)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.error.toString(), QString::fromUtf8(c.text));
        // what() must give the same text as toString(), as UTF-8 bytes.
        EXPECT_STREQ(c.error.what(), c.text);
    }
}

TEST(BackendApiException, TheFixedFailuresCarryTheirFlagsAndTexts) {
    struct Case {
        BackendApiException error;
        const char* message;
        bool isOffline;
        bool isTimeout;
    };
    // A stale session and an invalid response set neither flag, so callers cannot take them for
    // connection trouble.
    const Case cases[] = {
        {BackendApiException::timeout(), "النت بطيء أو فاصل. جرب تاني.", false, true},
        {BackendApiException::offline(), "مفيش نت. اتأكد إنك متوصل وجرب تاني.", true, false},
        {BackendApiException::staleSession(), "الحساب اتغير وانت شغال. حدث الصفحة.", false, false},
        {BackendApiException::invalidResponse(204, std::nullopt), "وصلنا رد مش مفهوم من السيستم. جرب تاني.", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error.toString().toStdString());
        EXPECT_EQ(c.error.message(), QString::fromUtf8(c.message));
        EXPECT_EQ(c.error.isOffline(), c.isOffline);
        EXPECT_EQ(c.error.isTimeout(), c.isTimeout);
        EXPECT_FALSE(c.error.fieldErrors().has_value());
    }
    // An invalid response keeps the status it came with, even a success such as 204, while offline
    // has none because no answer arrived.
    EXPECT_EQ(BackendApiException::invalidResponse(204, std::nullopt).status(), 204);
    EXPECT_FALSE(BackendApiException::offline().status().has_value());
}
