/*
 * Checks how syncFailureMessage turns an exception into the Arabic text shown to the user. Errors
 * that carry a usable explanation keep their own text, connection trouble gets one shared
 * sentence, and whatever is left counts as a rejection by the backend.
 */
#include "core/services/sync_failure_message.h"

#include "core/network/laravel/backend_api_exception.h"
#include "core/utils/format_error.h"
#include "core/utils/state_error.h"
#include "core/utils/type_error.h"
#include "core/utils/unsupported_operation_error.h"
#include "framework/async/timeout_error.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <QtCore/QString>

using namespace tarvo;
using namespace std::chrono_literals;

TEST(SyncFailureMessage, EachKindOfFailureGetsItsReason) {
    const QString unreachable = u"مش قادرين نوصل للسيستم. اتأكد من النت وجرب تاني."_s;
    const QString rejected = u"السيستم رفض العملية. راجع بيانات الشحنة وجرب تاني."_s;
    // Has a message of its own, yet the general rejection text is expected, so what the backend
    // says does not reach the user.
    const BackendApiException refused(422, u"validation_failed"_s, u"الحالة مش مسموحة"_s,
                                      std::nullopt, u"req-1"_s, false, false);
    struct Case {
        const char* name;
        // An exception_ptr can hold any thrown value or nothing, which lets the table include an
        // int and a null pointer beside real exception classes.
        std::exception_ptr error;
        QString reason;
    };
    // Three rows are plain runtime_errors that differ only in their text: there the wording alone
    // marks a connection failure. The StateError about a failed upload has no such wording and
    // falls through to the rejection.
    const Case cases[] = {
        {"unsupported with a message", std::make_exception_ptr(UnsupportedOperationError(u"قديمة"_s)),
         u"قديمة"_s},
        {"unsupported without one", std::make_exception_ptr(UnsupportedOperationError(QString())),
         u"العملية دي مش مدعومة. محتاجة مراجعة."_s},
        {"unreadable data", std::make_exception_ptr(FormatError(u"بايظة"_s)), u"بايظة"_s},
        {"backend offline", std::make_exception_ptr(BackendApiException::offline()), unreachable},
        {"backend time-out", std::make_exception_ptr(BackendApiException::timeout()), unreachable},
        {"backend refusal, its own message unused", std::make_exception_ptr(refused), rejected},
        {"a time limit", std::make_exception_ptr(TimeoutError(5ms)), unreachable},
        {"a socket text", std::make_exception_ptr(std::runtime_error("SocketException: reset by peer")), unreachable},
        {"a client text", std::make_exception_ptr(std::runtime_error("ClientException: gone")), unreachable},
        {"a lookup text", std::make_exception_ptr(std::runtime_error("Failed host lookup: api")), unreachable},
        {"a failed upload", std::make_exception_ptr(StateError(u"upload failed: 500"_s)), rejected},
        {"a payload of the wrong kind", std::make_exception_ptr(TypeError(u"\"shipmentId\" must be a text"_s)),
         rejected},
        {"not a std::exception", std::make_exception_ptr(42), rejected},
        {"no error at all", std::exception_ptr(), rejected},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(syncFailureMessage(c.error), c.reason);
    }
}
